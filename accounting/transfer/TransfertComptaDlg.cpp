// The accounting transfer's dialog and its run.
#include "accounting/transfer/TransfertComptaDlg.h"

#include "accounting/transfer/PieceNonTransferes.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <filesystem>

namespace ids = tx::res::ids;
using tx::accounting::ParamTransfert;
using tx::core::ResourceText;

IMPLEMENT_DYNAMIC(CTransfertComptaDlg, GDialog)

BEGIN_MESSAGE_MAP(CTransfertComptaDlg, GDialog)
ON_BN_CLICKED(CTransfertComptaDlg::kVentes, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kAchats, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kPaiementsClients, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kPaiementsFourns, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kRetransfert, AvertirRetransfert)
END_MESSAGE_MAP()

namespace {

constexpr int kLockAchat = 12;
constexpr int kLockVente = 23;

struct TypeTransfertListe {
    int type;
    const char* text;
    bool tousFormats; // listed only with Ctrl held
};
// The formats the program writes, in the order of the list.
constexpr TypeTransfertListe kTypesTransfert[] = {
    {0, "Format QVX", false},
    {11, "Format GESTIMUM", true},
    {1, "Format Expert", false},
};

ERegKey CleTransfertComptable() {
    return ERegKey(kRegAppUser, ResourceText(ids::kTransfertComptable));
}

ERegKey CleFichierTransfert() {
    return ERegKey(kRegAppUser, ResourceText(ids::kTransfertEnComptabilite));
}

} // namespace

CTransfertComptaDlg::CTransfertComptaDlg(CWnd* parent, bool tousFormats)
    : GDialog(IDD, parent), m_tousFormats(tousFormats) {}

BOOL CTransfertComptaDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    sDate today;
    today.Today();
    m_periode.Cree(*this, today, today, nullptr);
    m_types.SubclassDlgItem(kTypes, this);
    for (const TypeTransfertListe& type : kTypesTransfert) {
        if (type.tousFormats && !m_tousFormats)
            continue;
        m_types.SetItemData(m_types.AddString(type.text), DWORD_PTR(type.type));
    }
    m_types.SetCurSel(0);
    const bool analytique =
        ERegValue(CleTransfertComptable(), ResourceText(ids::kTransfertAnalytique)).GetBool(false);
    if (CWnd* box = GetDlgItem(kAnalytique))
        box->SendMessage(BM_SETCHECK, analytique ? 1 : 0);
    if (CWnd* ini = GetDlgItem(kSauvegarderIni))
        ini->ShowWindow(SW_HIDE);
    MajBoutonOK();
    return TRUE;
}

bool CTransfertComptaDlg::Coche(UINT id) const {
    CWnd* box = const_cast<CTransfertComptaDlg*>(this)->GetDlgItem(int(id));
    return box != nullptr && box->SendMessage(BM_GETCHECK) == 1;
}

void CTransfertComptaDlg::MajBoutonOK() {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(Coche(kVentes) || Coche(kAchats) || Coche(kPaiementsClients) ||
                         Coche(kPaiementsFourns));
}

void CTransfertComptaDlg::AvertirRetransfert() {
    if (Coche(kRetransfert))
        TaskMessageBox(this, ResourceText(ids::kAvertirRetransfert), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
}

int CTransfertComptaDlg::GetTypeTransfert() const {
    const int selection = m_types.GetCurSel();
    return selection < 0 ? 0 : int(m_types.GetItemData(selection));
}

ParamTransfert CTransfertComptaDlg::LireParametres() const {
    ParamTransfert param;
    param.dateDebut = m_periode.Du();
    param.dateFin = m_periode.Au();
    param.ExercicesDepuisPeriode();
    param.typeTransfert = GetTypeTransfert();
    param.ventes = Coche(kVentes);
    param.achats = Coche(kAchats);
    param.paiementsClients = Coche(kPaiementsClients);
    param.paiementsFourns = Coche(kPaiementsFourns);
    param.analytique = Coche(kAnalytique);
    param.retransfert = Coche(kRetransfert);
    return param;
}

void CTransfertComptaDlg::OnOK() {
    LancerTransfert(LireParametres());
    GDialog::OnOK();
}

Chaine CTransfertComptaDlg::ChoisirFichier(int) {
    Chaine proposed =
        ERegValue(CleFichierTransfert(), ResourceText(ids::kFichierDeTransfert)).Get(Chaine());
    if (proposed.IsEmpty())
        proposed = ResourceText(ids::kFichierTransfertDefaut);
    CFileDialog dialog(FALSE, "txt", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       ResourceText(ids::kFiltreTransfertTexte).c_str(), this);
    if (dialog.DoModal() != IDOK)
        return Chaine();
    return Chaine(dialog.GetPathName().c_str());
}

bool CTransfertComptaDlg::LancerTransfert(const ParamTransfert& param) {
    const tx::accounting::TransfertServices& services = tx::accounting::GetTransfertServices();
    std::unique_ptr<MarkerFile> achat, vente, transfert;
    if (services.verrou) {
        achat = services.verrou(kLockAchat, 0);
        vente = achat ? services.verrou(kLockVente, 0) : nullptr;
        if (!achat || !vente) {
            TaskMessageBox(this, ResourceText(ids::kTransfertQuitterSaisie), kTaskOk, nullptr,
                           TaskIcon::Information, 0);
            return false;
        }
        transfert = services.verrou(0, ids::kMarqueTransCpt);
        if (!transfert) {
            TaskMessageBox(this, ResourceText(ids::kTransfertComptaEnCours), kTaskOk, nullptr,
                           TaskIcon::Information, 0);
            return false;
        }
    }
    const int type = param.typeTransfert;
    const Chaine fichier = ChoisirFichier(type);
    if (fichier.IsEmpty())
        return false;
    tx::accounting::TransfertRun run;
    if (run.TransfererPieces(param, true)) {
        if (run.Exporter(fichier, type, param)) {
            m_fichier = fichier;
            ERegKey key = CleFichierTransfert();
            key.Create();
            ERegValue(key, ResourceText(ids::kFichierDeTransfert)).Set(fichier);
        } else {
            TaskMessageBox(this, ResourceText(ids::kErreurCreationFichier), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
        }
    } else if (run.Echec()) {
        SignalerErreurs(run.Verification());
    } else if (!run.AExclus()) {
        TaskMessageBox(this, ResourceText(ids::kAucunePieceTrouvee), kTaskOk | kTaskCancel, nullptr,
                       TaskIcon::Information, 0);
    }
    if (run.NbEcritures() != 0)
        TaskMessageBox(this, Chaine().FormatRes(ids::kEcrituresGenerees, run.NbEcritures()),
                       kTaskOk | kTaskCancel, nullptr, TaskIcon::Information, 0);
    if (!run.Echec() && run.AExclus()) {
        CPieceNonTransferes sheet(run.VentesExclues(), run.AchatsExclus(),
                                  run.PaiementsClientsExclus(), run.PaiementsFournsExclus(), this);
        sheet.DoModal();
    }
    ERegKey analytique = CleTransfertComptable();
    analytique.Create();
    ERegValue(analytique, ResourceText(ids::kTransfertAnalytique)).Set(param.analytique ? 1 : 0);
    JournaliserEvenement(param);
    return true;
}

void CTransfertComptaDlg::SignalerErreurs(
    const tx::accounting::VerificationTransfert& verification) {
    if (TaskMessageBox(this, verification.message + ResourceText(ids::kTransfertEnregistrerErreurs),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) != IDYES)
        return;
    CFileDialog dialog(FALSE, "txt", ResourceText(ids::kErreursTransfertFichier).c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       ResourceText(ids::kFiltreDocumentsTexte).c_str(), this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::filesystem::path path(dialog.GetPathName());
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        TaskMessageBox(this, ResourceText(ids::kErreurCreationFichier), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    const Chaine text = verification.message + verification.detail;
    std::fputs(text.c_str(), file);
    std::fclose(file);
    ShellOpenFile(path.c_str(), this);
}

void CTransfertComptaDlg::JournaliserEvenement(const ParamTransfert& param) const {
    Chaine text;
    if (!m_fichier.IsEmpty())
        text = m_fichier + "\n";
    const auto dateText = [](const EDate& date) {
        return Chaine().Format("%02d/%02d/%04d", date.day, date.month, date.year);
    };
    text += Chaine().FormatRes(ids::kDuAu, dateText(param.dateDebut).c_str(),
                               dateText(param.dateFin).c_str());
    text += "\n";
    const std::pair<bool, uint32_t> words[] = {{param.ventes, ids::kBarSales},
                                               {param.achats, ids::kBarPurchases},
                                               {param.paiementsClients, ids::kPaiementsClients},
                                               {param.paiementsFourns, ids::kPaiementsFournisseurs},
                                               {param.analytique, ids::kTransfertAnalytique},
                                               {param.retransfert, ids::kRetransfert}};
    for (const auto& [on, word] : words)
        if (on)
            text += ResourceText(word) + " ";
    text += "\n";
    AddEventLog("CPT", text, Chaine(), false);
}
