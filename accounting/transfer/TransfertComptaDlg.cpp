// The accounting transfer's dialog and its run.
#include "accounting/transfer/TransfertComptaDlg.h"

#include "accounting/export/ExportOptionsDlg.h"
#include "accounting/transfer/DemandeTransfert.h"
#include "accounting/transfer/FichierIniSauvegarde.h"
#include "accounting/transfer/PieceNonTransferes.h"
#include "accounting/transfer/TransfertCptJlBqDlg.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Loc.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "core/UsageLog.h"
#include "documents/DossierLock.h"
#include "dossier/AppContext.h"
#include "dossier/EEventLog.h"
#include "dossier/PieceKinds.h"
#include "platform/os/EnvironmentOptions.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "tables/accounting/CDossierCompta.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

namespace ids = tx::res::ids;
using tx::accounting::OptionsExport;
using tx::accounting::ParamTransfert;
using tx::core::ResourceText;

// Lets the user choose a period, the kinds of pieces and a format, then turns the pieces into
// accounting entries that go to a file or to the linked accounting dossier. The dialog, the
// automatic run, the command line and a kept request all end in LancerTransfert, which takes the
// locks, runs the transfer, exports, reports and logs. Messages pass mostly through Dire, which
// suits them to the way the run was started. A recorded transfer shows its settings locked and is
// run again by its number. Printing builds the entries in the same way but exports nothing.
IMPLEMENT_DYNAMIC(CTransfertComptaDlg, GDialog)

BEGIN_MESSAGE_MAP(CTransfertComptaDlg, GDialog)
ON_BN_CLICKED(CTransfertComptaDlg::kVentes, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kAchats, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kPaiementsClients, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kPaiementsFourns, MajBoutonOK)
ON_BN_CLICKED(CTransfertComptaDlg::kRetransfert, AvertirRetransfert)
ON_BN_CLICKED(CTransfertComptaDlg::kSauvegarderIni, SauvegarderIni)
ON_CONTROL(CBN_DROPDOWN, IDOK, MenuImpression)
ON_COMMAND(CTransfertComptaDlg::kApercu, Apercu)
ON_COMMAND(CTransfertComptaDlg::kImprimer, Imprimer)
ON_COMMAND(CTransfertComptaDlg::kPdf, Pdf)
END_MESSAGE_MAP()

namespace {

// The environment options that offer to save the settings for the automatic transfer.
constexpr uint32_t kOptionsSauvegardeIni = 0x4 | 0x400;

// These four types are named because the code below treats them specially; the other types of the
// list matter here only as values handed to the export.
constexpr int kTypeDossierCompta = 2;
constexpr int kTypeCEGID = 5;
constexpr int kTypeCoalaExpert = 9;
// "Le fichier de transfert n'a pas pu être écrit entièrement (...)": nothing was marked.
constexpr uint32_t kTransfertIncomplet = 75723;
constexpr int kTypeCEGID_PGI = 10;
// The usage log's event of a transfer run.
constexpr int kEvenementTransfert = 2500;

// When a kind of transfer is offered.
enum class Offert { Toujours, TousFormats, DossierCompta };
// One row of the format list: the type stored as item data and passed to the export, the text
// shown, and the condition under which the row is offered.
struct TypeTransfertListe {
    int type;
    const char* text;
    Offert offert;
};
// The kinds of transfer, in the order of the list: the files the program writes, and the linked
// accounting dossier itself.
constexpr TypeTransfertListe kTypesTransfert[] = {
    {0, "Format QVX", Offert::Toujours},
    {11, "Format GESTIMUM", Offert::TousFormats},
    {kTypeDossierCompta, "QVX Sorbane", Offert::DossierCompta},
    {1, "Format Expert", Offert::Toujours},
    {3, "Format API - Comptabilit\xe9 Gamme 8 / APISOFT - Comptabilit\xe9 Expert Version 2.00",
     Offert::TousFormats},
    {4, "Format CCMX - Winner", Offert::TousFormats},
    {kTypeCEGID, "Format CEGID - Sisco II Cabinet Version 6.8", Offert::TousFormats},
    {kTypeCEGID_PGI, "Format CEGID - PGI", Offert::TousFormats},
    {6, "Format CIEL - Comptabilit\xe9 Version 8.00", Offert::TousFormats},
    {7, "Format COALA - Comptabilit\xe9 Version 2.4", Offert::TousFormats},
    {kTypeCoalaExpert, "Interface Expert (COALA)", Offert::TousFormats},
    {8, "Format COTE OUEST - Bilan Plus Version 7.1", Offert::TousFormats},
};

// The linked accounting dossier, when its parameters can be read: its record.
std::optional<tx::rec::Dossier> DossierComptaLisible(CDossier& dossier) {
    // The link is tested first, so the table is not read when no accounting dossier is linked. The
    // caller supplies the table object, which thus outlives the returned record.
    if (AppContext::Get().LienCompta == 0 || dossier.GetFirst() < 0)
        return std::nullopt;
    return dossier.Rec();
}

// The dossier number of the CEGID file name: at most five characters, zeros in front.
Chaine NumeroSurCinq(const Chaine& numero) {
    std::string text(numero.c_str());
    // Cutting comes before padding, so 5 minus the size cannot go below zero. "42" becomes
    // "00042", "1234567" becomes "12345", and an empty number gives "00000".
    text.resize(std::min<size_t>(text.size(), 5));
    text.insert(0, 5 - text.size(), '0');
    return Chaine(text.c_str());
}

// The user's key for the analytic switch. The dialog and the command line read it, and
// LancerTransfert writes it after a run that is not a recorded one.
ERegKey CleTransfertComptable() {
    return ERegKey(kRegAppUser, ResourceText(ids::kTransfertComptable));
}

// The user's key for the last transfer file, which ChoisirFichier proposes and LancerTransfert
// updates after a successful export.
ERegKey CleFichierTransfert() {
    return ERegKey(kRegAppUser, ResourceText(ids::kTransfertEnComptabilite));
}

} // namespace

// A new transfer: no recorded number is given, so the settings come from the controls or from the
// parameters a caller passes in.
CTransfertComptaDlg::CTransfertComptaDlg(CWnd* parent, bool tousFormats)
    : GDialog(IDD, parent), m_tousFormats(tousFormats) {}

// A recorded transfer shown in another template. Such a template may lack some controls, which is
// why the code tests the result of GetDlgItem and SubclassDlgItem.
CTransfertComptaDlg::CTransfertComptaDlg(UINT templateId, CWnd* parent, int32_t transfert,
                                         const ParamTransfert& enregistre)
    : GDialog(templateId, parent), m_tousFormats(false), m_transfert(transfert),
      m_enregistre(enregistre) {}

// A recorded transfer in the standard template. With apercuSeul the OK button previews the entries
// instead of transferring them.
CTransfertComptaDlg::CTransfertComptaDlg(CWnd* parent, bool tousFormats, int32_t transfert,
                                         const ParamTransfert& enregistre, bool apercuSeul)
    : GDialog(IDD, parent), m_tousFormats(tousFormats), m_transfert(transfert),
      m_enregistre(enregistre), m_apercuSeul(apercuSeul) {}

// The order matters: the format list is filled before InitTransfertEnregistre selects the recorded
// format in it, and the OK button is updated last, once the boxes have their final state.
BOOL CTransfertComptaDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // A recorded transfer gets its period in InitTransfertEnregistre, so the period controls are
    // created only once, with today as both bounds for a new transfer.
    if (!TransfertEnregistre()) {
        sDate today;
        today.Today();
        m_periode.Cree(*this, today, today, nullptr);
    }
    if (m_ok.SubclassDlgItem(IDOK, this)) {
        m_ok.SetPushButtonStyle(GXTPButton::kStyleSplit);
        if (m_apercuSeul)
            m_ok.SetWindowText(ResourceText(ids::kBoutonApercu).c_str());
    }
    // A variant without the choice of format has its own.
    if (m_types.SubclassDlgItem(kTypes, this))
        RemplirTypes();
    // The switch starts as the last kept transfer left it, or off when nothing has been stored. A
    // recorded transfer overwrites it below with its own value.
    const bool analytique =
        ERegValue(CleTransfertComptable(), ResourceText(ids::kTransfertAnalytique)).GetBool(false);
    if (CWnd* box = GetDlgItem(kAnalytique))
        box->SendMessage(BM_SETCHECK, analytique ? 1 : 0);
    // The button is hidden unless at least one of the two option bits is set; either is enough.
    if (CWnd* ini = GetDlgItem(kSauvegarderIni))
        ini->ShowWindow((GetEnvironmentOptions() & kOptionsSauvegardeIni) != 0 ? SW_SHOW : SW_HIDE);
    if (TransfertEnregistre())
        InitTransfertEnregistre();
    MajBoutonOK();
    return TRUE;
}

// Fills the list with the formats on offer. The linked dossier is looked up once before the loop,
// since the answer is the same for every row.
void CTransfertComptaDlg::RemplirTypes() {
    CDossier compta;
    const bool lie = DossierComptaLisible(compta).has_value();
    int choisi = 0;
    for (const TypeTransfertListe& type : kTypesTransfert) {
        if ((type.offert == Offert::TousFormats && !m_tousFormats) ||
            (type.offert == Offert::DossierCompta && !lie))
            continue;
        const int index = m_types.AddString(type.text);
        // Skipped rows shift the positions, so the type is stored with the item and the index is
        // never used as a type. With a linked dossier and the short list, type 2 stands at index 1
        // and type 1 at index 2.
        m_types.SetItemData(index, DWORD_PTR(type.type));
        // The linked accounting dossier is chosen first.
        if (type.offert == Offert::DossierCompta)
            choisi = index;
    }
    m_types.SetCurSel(choisi);
}

// Shows the recorded settings and locks them, since Retransferer works from the transfer's number
// and not from these controls.
void CTransfertComptaDlg::InitTransfertEnregistre() {
    m_periode.Cree(*this, m_enregistre.dateDebut, m_enregistre.dateFin, nullptr);
    // A custom period leaves the recorded dates as they are.
    if (auto* periode = dynamic_cast<CComboBox*>(GetDlgItem(PeriodeSaisie::kPeriode))) {
        periode->SetCurSel(periode->FindStringExact(-1, ResourceText(ids::kPeriodCustom).c_str()));
        periode->ShowWindow(SW_HIDE);
    }
    // The dates stay visible but cannot be edited, because another period would not describe the
    // recorded transfer.
    for (const UINT id : {UINT(PeriodeSaisie::kDu), UINT(PeriodeSaisie::kAu)})
        if (auto* date = dynamic_cast<CDateEdit*>(GetDlgItem(int(id)))) {
            date->ValueInString();
            date->EnableWindow(FALSE);
        }
    const std::pair<UINT, bool> boxes[] = {{kVentes, m_enregistre.ventes},
                                           {kAchats, m_enregistre.achats},
                                           {kPaiementsClients, m_enregistre.paiementsClients},
                                           {kPaiementsFourns, m_enregistre.paiementsFourns},
                                           {kAnalytique, m_enregistre.analytique},
                                           {kRetransfert, m_enregistre.retransfert}};
    // A box the template does not have is skipped; the others are set and then disabled.
    for (const auto& [id, checked] : boxes)
        if (CWnd* box = GetDlgItem(int(id))) {
            box->SendMessage(BM_SETCHECK, checked ? 1 : 0);
            box->EnableWindow(FALSE);
        }
    // The format it was sent in, when offered (a variant offers none).
    if (m_types.GetSafeHwnd() == nullptr)
        return;
    // The comparison is made on the stored type. If the recorded format is not on offer, no row
    // matches and the choice made by RemplirTypes stays.
    for (int i = 0; i < m_types.GetCount(); ++i)
        if (int(m_types.GetItemData(i)) == m_enregistre.typeTransfert)
            m_types.SetCurSel(i);
    // Outside preview mode the list stays enabled, so a recorded transfer can be sent again in
    // another format; LireParametres picks up that choice.
    if (m_apercuSeul)
        m_types.EnableWindow(FALSE);
}

// A box missing from the template counts as not ticked, so callers need no test of their own. The
// cast is there because GetDlgItem is called on a non-const window.
bool CTransfertComptaDlg::Coche(UINT id) const {
    CWnd* box = const_cast<CTransfertComptaDlg*>(this)->GetDlgItem(int(id));
    return box != nullptr && box->SendMessage(BM_GETCHECK) == 1;
}

void CTransfertComptaDlg::MajBoutonOK() {
    // A new transfer needs at least one of the four kinds of pieces. The analytic and retransfer
    // boxes only modify a transfer and do not enable the button. A recorded transfer can be run
    // whatever its boxes show.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TransfertEnregistre() || Coche(kVentes) || Coche(kAchats) ||
                         Coche(kPaiementsClients) || Coche(kPaiementsFourns));
}

// Runs on each click of the box, but warns only when the click has ticked it.
void CTransfertComptaDlg::AvertirRetransfert() {
    if (Coche(kRetransfert))
        TaskMessageBox(this, ResourceText(ids::kAvertirRetransfert), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
}

void CTransfertComptaDlg::SauvegarderIni() {
    const tx::accounting::TransfertServices& services = tx::accounting::GetTransfertServices();
    // The service may not be set; the parameter file is then looked up with an empty dossier path.
    const Chaine dossier = services.dossier ? services.dossier() : Chaine();
    CFichierIniSauvegarde dialog(LireParametres(), tx::accounting::FichierParametres(dossier),
                                 this);
    dialog.DoModal();
}

// Single outlet for messages that must also work without a user. A command-line run drops them, an
// automatic run writes them to its log, and otherwise a box is shown. The buttons and the icon
// count only for the box, and the answer is not returned, so a real question cannot be asked
// through here.
void CTransfertComptaDlg::Dire(const Chaine& text, unsigned buttons, TaskIcon icon) {
    if (m_ligneDeCommande)
        return;
    // Flushing after each message keeps the lines already written even if the run ends abruptly.
    if (Automatique())
        m_log << text.c_str() << '\n' << std::flush;
    else
        TaskMessageBox(this, text, buttons, nullptr, icon, 0);
}

// Runs one section of the automatic transfer's settings. The result, error and log names are
// appended to the dossier path as they are, with no separator added. Having m_fichier set
// beforehand is what lets LancerTransfert go without ChoisirFichier.
void CTransfertComptaDlg::TransfererAutomatiquement(const tx::accounting::SectionTransfert& section,
                                                    const Chaine& dossier) {
    m_fichier = dossier + section.resultat;
    m_fichierErreurs = dossier + section.erreur;
    m_journaux = section.journaux;
    // A log that cannot be written loses the messages, not the run.
    m_automatique = true;
    m_log.open(tx::core::NativePath(dossier + section.log), std::ios::binary | std::ios::trunc);
    // The currency is checked while the log is open and m_automatique is set, so a refusal is
    // written to the log. The flag is cleared only after the run, since Dire depends on it.
    if (section.param.typeTransfert != kTypeDossierCompta || MemeDeviseQueCompta())
        LancerTransfert(section.param);
    m_log.close();
    m_automatique = false;
}

// Without a selection the result is type 0, the first row of the list, which is offered in every
// case.
int CTransfertComptaDlg::GetTypeTransfert() const {
    const int selection = m_types.GetCurSel();
    return selection < 0 ? 0 : int(m_types.GetItemData(selection));
}

ParamTransfert CTransfertComptaDlg::LireParametres() const {
    // Only the format is taken from the dialog for a recorded transfer; the rest must stay as it
    // was recorded.
    if (TransfertEnregistre()) {
        ParamTransfert param = m_enregistre;
        param.typeTransfert = GetTypeTransfert();
        return param;
    }
    ParamTransfert param;
    param.dateDebut = m_periode.Du();
    param.dateFin = m_periode.Au();
    // Called once both dates are set, because it takes no argument and works from the period
    // already in the structure.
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
    if (m_apercuSeul) {
        // The command is posted, not called, so the preview starts from the message map after OnOK
        // has returned, just as if it had been chosen in the menu.
        PostMessage(WM_COMMAND, kApercu);
        return;
    }
    const ParamTransfert param = LireParametres();
    // LancerTransfert does not compare the currencies itself, so every entry point makes this
    // check before calling it.
    if (param.typeTransfert == kTypeDossierCompta && !MemeDeviseQueCompta())
        return;
    // A run that stopped (its checks refused the entries, the file was not chosen) keeps the
    // dialog and its choices for the user to try again.
    if (LancerTransfert(param))
        GDialog::OnOK();
}

// Tells whether entries may go into the linked accounting dossier, and reports the refusal itself;
// callers only have to stop on false.
bool CTransfertComptaDlg::MemeDeviseQueCompta() {
    CDossier dossier;
    const std::optional<tx::rec::Dossier> compta = DossierComptaLisible(dossier);
    // Without a readable linked dossier there is nothing to compare. That case is left to
    // VersDossierCompta in LancerTransfert, which stops the run.
    if (!compta)
        return true;
    const Chaine devise(std::string(compta->Devise()).c_str());
    // An accounting dossier that names no currency keeps the dossier's.
    if (devise.IsEmpty() || devise == tx::accounting::TransfertSociete::Lire().devise)
        return true;
    // Without a user no box may open, as nobody could close it, so both texts go through Dire as
    // one message.
    if (SansUtilisateur()) {
        Dire(ResourceText(ids::kTransfertEcrituresImpossible) + "\n" +
                 ResourceText(ids::kDeviseDossierComptaDifferente),
             kTaskOk, TaskIcon::Error);
        return false;
    }
    CXTPTaskDialog box(this);
    box.SetWindowTitle(GetWindowText().c_str());
    box.SetMainInstruction(ResourceText(ids::kTransfertEcrituresImpossible).c_str());
    box.SetContent(ResourceText(ids::kDeviseDossierComptaDifferente).c_str());
    box.SetCommonButtons(TDCBF_OK_BUTTON);
    box.SetMainIcon(TD_ERROR_ICON);
    box.DoModal();
    return false;
}

// Transfers a single day, all four kinds of pieces, into the linked accounting dossier, with the
// analytic switch as the user last left it. The date serves as both ends of the period.
void CTransfertComptaDlg::TransfererEnLigneDeCommande(const EDate& date) {
    ParamTransfert param;
    param.dateDebut = param.dateFin = date;
    param.ExercicesDepuisPeriode();
    param.ventes = param.achats = param.paiementsClients = param.paiementsFourns = true;
    param.moisPaiementsClientsAvant = 12;
    param.typeTransfert = kTypeDossierCompta;
    param.analytique =
        ERegValue(CleTransfertComptable(), ResourceText(ids::kTransfertAnalytique)).GetBool(false);
    // No one is there: nothing is asked nor shown.
    m_ligneDeCommande = true;
    if (MemeDeviseQueCompta())
        LancerTransfert(param);
    // Reset after the run so that later messages from the same object are shown again.
    m_ligneDeCommande = false;
}

// Runs a transfer whose parameters were prepared elsewhere; the controls are not read. Messages
// and questions appear as in the dialog.
void CTransfertComptaDlg::TransfererDemande(const ParamTransfert& param) {
    if (param.typeTransfert == kTypeDossierCompta && !MemeDeviseQueCompta())
        return;
    LancerTransfert(param);
}

// Finds the path of the file to write and completes the export options. False means that the user
// gave up, and the transfer must not start. The financial years set by the caller are replaced
// only for the formats whose own dialog asks for them.
bool CTransfertComptaDlg::ChoisirFichier(int type, OptionsExport& options) {
    Chaine proposed =
        ERegValue(CleFichierTransfert(), ResourceText(ids::kFichierDeTransfert)).Get(Chaine());
    if (proposed.IsEmpty())
        proposed = ResourceText(ids::kFichierTransfertDefaut);
    // For these two types the name is built from the dossier number, so "42" gives SI00042.TRT for
    // type 5 and PGI00042.TRA for type 10.
    if (type == kTypeCEGID || type == kTypeCEGID_PGI) {
        // The CEGID programs take the file by the name their dossier number gives it: only the
        // folder is chosen.
        if (m_fichier.IsEmpty())
            m_fichier = proposed;
        CExportComptaExpertCEGIDDlg cegid(this);
        cegid.DoModal();
        const Chaine name = Chaine().Format(type == kTypeCEGID ? "SI%s.TRT" : "PGI%s.TRA",
                                            NumeroSurCinq(cegid.m_numeroDossier).c_str());
        CFolderDialog folder((ResourceText(ids::kSelectionDossierDestination) + name).c_str(),
                             m_fichier.GetParentDirectory().c_str(), this);
        if (folder.DoModal() != IDOK)
            return false;
        options.debutExercice = cegid.m_debut;
        options.finExercice = cegid.m_fin;
        options.longueurCompte = cegid.m_longueurComptes;
        options.cibles = {cegid.m_racineClient, cegid.m_racineFournisseur};
        m_fichier = CombinePathLike(Chaine(folder.GetPathName().c_str()), name);
        return true;
    }
    // The user is asked only when no name is held yet; a name already in m_fichier is used as it
    // stands.
    if (m_fichier.IsEmpty()) {
        CFileDialog dialog(FALSE, "txt", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           ResourceText(ids::kFiltreTransfertTexte).c_str(), this);
        if (dialog.DoModal() != IDOK)
            return false;
        m_fichier = Chaine(dialog.GetPathName().c_str());
    }
    // This format also asks for the bounds of the financial year, which replace those derived from
    // the period. It is asked after the file, so cancelling the file dialog ends the matter at
    // once.
    if (type == kTypeCoalaExpert) {
        CExportComptaExpertCoalaExpertDlg coala(this);
        coala.DoModal();
        options.debutExercice = coala.m_debut;
        options.finExercice = coala.m_fin;
    }
    return true;
}

// Turns the result of an export into one message. Success is silent here, since LancerTransfert
// announces the number of entries itself.
void CTransfertComptaDlg::SignalerExport(tx::accounting::ResultatExport result, int type) {
    using tx::accounting::ResultatExport;
    if (result == ResultatExport::Ecrit)
        return;
    if (result == ResultatExport::NonCree) {
        // A folder typed or kept from an earlier transfer may be gone: say which.
        const std::filesystem::path native(tx::core::NativePath(m_fichier));
        // The error_code overload keeps an unreadable path from throwing; is_directory then
        // returns false and the folder is reported as absent.
        std::error_code error;
        if (!m_fichier.IsEmpty() && native.has_parent_path() &&
            !std::filesystem::is_directory(native.parent_path(), error)) {
            // Named as the file is, in the user's own form.
            const std::string fichier(m_fichier.c_str());
            // The text before the last slash or backslash is kept, so "compta/mars.txt" names the
            // folder "compta".
            const std::string dossier = fichier.substr(0, fichier.find_last_of("/\\"));
            Dire(Chaine().FormatRes(
                     ids::kFichierNonEcrit, m_fichier.c_str(),
                     Chaine().FormatRes(ids::kCauseDossierAbsent, dossier.c_str()).c_str()) +
                     "\n" + ResourceText(ids::kAucunePieceMarquee),
                 kTaskOk, TaskIcon::Error);
            return;
        }
        Dire(ResourceText(ids::kErreurCreationFichier), kTaskOk, TaskIcon::Error);
        return;
    }
    if (result == ResultatExport::Incomplet) {
        Dire(ResourceText(kTransfertIncomplet), kTaskOk, TaskIcon::Error);
        return;
    }
    if (result == ResultatExport::DisquePlein || result == ResultatExport::NonEcrit) {
        const uint32_t cause =
            result == ResultatExport::DisquePlein ? ids::kCauseDisquePlein : ids::kCauseEcriture;
        Dire(Chaine().FormatRes(ids::kFichierNonEcrit, m_fichier.c_str(),
                                ResourceText(cause).c_str()) +
                 "\n" + ResourceText(ids::kAucunePieceMarquee),
             kTaskOk, TaskIcon::Error);
        return;
    }
    // Results not handled above are reported as an invalid file name, with the wording chosen by
    // type: one text for type 5, the other for the rest.
    const uint32_t nomInvalide =
        type == kTypeCEGID ? ids::kNomFichierSiscoInvalide : ids::kNomFichierPGIInvalide;
    if (SansUtilisateur()) {
        Dire(ResourceText(nomInvalide), kTaskOk, TaskIcon::Error);
        return;
    }
    CXTPTaskDialog box(this);
    box.SetWindowTitle(ResourceText(ids::kModeleExport).c_str());
    box.SetContent(ResourceText(nomInvalide).c_str());
    box.SetMainIcon(TD_ERROR_ICON);
    box.DoModal();
}

// Carries out a transfer from start to finish. False means that it stopped before running (a lock
// refused, no file chosen, no accounting dossier to write to) or that the run failed; OnOK then
// leaves the dialog open.
bool CTransfertComptaDlg::LancerTransfert(const ParamTransfert& param) {
    const tx::accounting::TransfertServices& services = tx::accounting::GetTransfertServices();
    // The three locks are held by these local pointers, so every return below releases them. They
    // must stay in scope until the export is over, so that no invoice is entered and no second
    // transfer starts meanwhile.
    std::unique_ptr<MarkerFile> achat, vente, transfert;
    if (services.verrou) {
        achat = services.verrou(kFactureFournisseur, 0);
        // The sales lock is tried only once the purchase lock is held. If it is refused, the
        // purchase lock is released on return.
        vente = achat ? services.verrou(kFacture, 0) : nullptr;
        if (!achat || !vente) {
            // When LockFileFailed() is true the run stops as well, but without blaming an entry in
            // progress.
            if (!LockFileFailed())
                Dire(ResourceText(ids::kTransfertQuitterSaisie), kTaskOk, TaskIcon::Information);
            return false;
        }
        // Taken last, this marker keeps two transfers from running at once; its refusal has its
        // own message.
        transfert = services.verrou(0, ids::kMarqueTransCpt);
        if (!transfert) {
            if (!LockFileFailed())
                Dire(ResourceText(ids::kTransfertComptaEnCours), kTaskOk, TaskIcon::Information);
            return false;
        }
    }
    // Cleared for each attempt, so a failed second try does not keep the success of the first.
    m_transfertEffectue = false;
    const int type = param.typeTransfert;
    const bool versCompta = type == kTypeDossierCompta;
    // Read before ChoisirFichier fills m_fichier; afterwards a name given in advance could not be
    // told from one just chosen.
    const bool nomDonne = !m_fichier.IsEmpty();
    OptionsExport options;
    options.debutExercice = param.debutExercice;
    options.finExercice = param.finExercice;
    // The automatic run writes the file its test names, with the period's financial years; the
    // accounting dossier takes the entries without a file.
    if (versCompta)
        m_fichier = Chaine();
    else if (!Automatique() && !ChoisirFichier(type, options))
        return false;
    tx::accounting::TransfertRun run;
    PreparerRun(run);
    if (versCompta && !run.VersDossierCompta())
        return false;
    // A recorded transfer is rebuilt from its number, a new one from the parameters. The flag is
    // true here and false in ImprimerEcritures, which only shows the entries.
    const bool transfere =
        TransfertEnregistre() ? run.Retransferer(m_transfert) : run.TransfererPieces(param, true);
    if (transfere && versCompta) {
        const tx::accounting::ResultatExport result = run.EcrireDossierCompta();
        // Only a complete write counts as a transfer done; any other result leaves the flag false
        // and is explained by SignalerExport.
        m_transfertEffectue = result == tx::accounting::ResultatExport::Ecrit;
        SignalerExport(result, type);
    } else if (transfere) {
        const tx::accounting::ResultatExport result = run.Exporter(m_fichier, type, options);
        m_transfertEffectue = result == tx::accounting::ResultatExport::Ecrit;
        // A CEGID file's name is its dossier number's: it is not proposed next time.
        if (result == tx::accounting::ResultatExport::Ecrit && !nomDonne && type != kTypeCEGID &&
            type != kTypeCEGID_PGI) {
            // The key is created before the value is set, since it may not exist yet on a first
            // transfer. Only a name chosen during this run is kept, not one set beforehand.
            ERegKey key = CleFichierTransfert();
            key.Create();
            ERegValue(key, ResourceText(ids::kFichierDeTransfert)).Set(m_fichier);
        }
        SignalerExport(result, type);
    } else if (run.Echec()) {
        // A run that transfers nothing has three causes, told apart here: failed checks list their
        // errors, excluded pieces are shown further down, and otherwise no piece was found.
        SignalerErreurs(run.Verification());
    } else if (!run.AExclus()) {
        Dire(ResourceText(ids::kAucunePieceTrouvee), kTaskOk | kTaskCancel, TaskIcon::Information);
    }
    if (run.NbEcritures() != 0)
        Dire(Chaine().FormatRes(ids::kEcrituresGenerees, run.NbEcritures()), kTaskOk | kTaskCancel,
             TaskIcon::Information);
    // The sheet of excluded pieces needs a user to read it; without one a single message says that
    // some were left out. Neither appears after failed checks, whose errors have already been
    // reported.
    if (!run.Echec() && run.AExclus() && SansUtilisateur()) {
        Dire(ResourceText(ids::kPieceNonTransferesLog), kTaskOk, TaskIcon::Information);
    } else if (!run.Echec() && run.AExclus()) {
        CPieceNonTransferes sheet(run.VentesExclues(), run.AchatsExclus(),
                                  run.PaiementsClientsExclus(), run.PaiementsFournsExclus(), this);
        sheet.DoModal();
    }
    // The analytic switch of a recorded transfer is not the user's choice: it is not kept.
    if (!TransfertEnregistre()) {
        // Stored even when the run failed, so the next dialog opens with the user's last choice.
        ERegKey analytique = CleTransfertComptable();
        analytique.Create();
        ERegValue(analytique, ResourceText(ids::kTransfertAnalytique))
            .Set(param.analytique ? 1 : 0);
    }
    // Both logs are written for failed runs too. Runs stopped earlier by a lock or a cancelled
    // file choice have already returned and leave no trace in them.
    JournaliserEvenement(param);
    JournaliserUsage(param, run);
    return !run.Echec();
}

// Applies to a run the settings that a transfer and a print share. The callback captures this
// dialog, so the run must not outlive it; both callers keep the run as a local variable.
void CTransfertComptaDlg::PreparerRun(tx::accounting::TransfertRun& run) {
    if (m_journaux)
        run.RemplacerJournaux(*m_journaux);
    // Without a user the bank journal is not asked: the checks tell the entries without one.
    if (!SansUtilisateur())
        run.DemanderJournalBanque([this](const Chaine& texte) -> std::optional<Chaine> {
            // Closing the question without OK gives no journal, which the empty optional tells the
            // run.
            CTransfertCptJlBqDlg question(texte, this);
            if (question.DoModal() != IDOK)
                return std::nullopt;
            return question.Journal();
        });
}

// Opens the menu of the split OK button. The chosen command comes back to this dialog through the
// message map, as Apercu, Imprimer or Pdf.
void CTransfertComptaDlg::MenuImpression() {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenuImpression) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // The entries print with the shipped model on the printer set for the program.
    for (const UINT id : {5629u, 25160u})
        popup->EnableMenuItem(id, MF_GRAYED);
    // OK itself previews.
    if (m_apercuSeul)
        popup->RemoveMenu(kApercu, MF_BYCOMMAND);
    const CPoint at = m_ok.MenuPoint();
    popup->TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
}

// Builds the entries as a transfer would and hands them to the print service; endCode is the menu
// command and tells preview, print and PDF apart. No lock is taken and no file is written.
void CTransfertComptaDlg::ImprimerEcritures(int endCode) {
    const tx::accounting::TransfertServices& services = tx::accounting::GetTransfertServices();
    // Without a print service nothing is prepared, so the user is not asked for a bank journal in
    // vain.
    if (!services.imprimer)
        return;
    // Remembered for JournaliserUsage, which reports it if a transfer into the accounting dossier
    // follows.
    m_action = endCode == kApercu ? "Preview" : endCode == kImprimer ? "Print" : "PDF";
    tx::accounting::TransfertRun run;
    PreparerRun(run);
    const bool prepare = TransfertEnregistre() ? run.Retransferer(m_transfert)
                                               : run.TransfererPieces(LireParametres(), false);
    if (!prepare) {
        // The two reasons for having nothing to print are told apart: failed checks list their
        // errors, otherwise no piece matched.
        if (run.Echec())
            SignalerErreurs(run.Verification());
        else
            Dire(ResourceText(ids::kAucunePieceTrouvee), kTaskOk, TaskIcon::Information);
        return;
    }
    // The preview of a new transfer can transfer what it shows.
    if (endCode == kApercu && !TransfertEnregistre())
        tx::accounting::GarderDemandeTransfert(LireParametres());
    tx::accounting::TablesTransfert& tables = run.Tables();
    // The dialog closes with the command as its result, so its caller learns which output was
    // made. If the service returns false, the dialog stays open.
    if (services.imprimer(endCode, tables.ecritures, tables.analytiques))
        EndDialog(endCode);
}

// Reports failed checks. Without a user the errors go straight to the file named by the section;
// with one, saving them is offered and the saved file is then opened.
void CTransfertComptaDlg::SignalerErreurs(
    const tx::accounting::VerificationTransfert& verification) {
    if (SansUtilisateur()) {
        // The message is given before the file is written, so it is not lost if the file cannot be
        // created.
        Dire(verification.message, kTaskOk, TaskIcon::Error);
        if (!EcrireErreurs(m_fichierErreurs, verification))
            Dire(ResourceText(ids::kErreurCreationFichier), kTaskOk, TaskIcon::Error);
        return;
    }
    if (TaskMessageBox(this, verification.message + ResourceText(ids::kTransfertEnregistrerErreurs),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) != IDYES)
        return;
    CFileDialog dialog(FALSE, "txt", ResourceText(ids::kErreursTransfertFichier).c_str(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       ResourceText(ids::kFiltreDocumentsTexte).c_str(), this);
    if (dialog.DoModal() != IDOK)
        return;
    const Chaine path(dialog.GetPathName().c_str());
    if (!EcrireErreurs(path, verification)) {
        TaskMessageBox(this, ResourceText(ids::kErreurCreationFichier), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    ShellOpenProgramFile(path, this);
}

// Writes the message followed by the detail, replacing any earlier content. False when the path is
// empty or the file cannot be opened or closed properly.
bool CTransfertComptaDlg::EcrireErreurs(const Chaine& path,
                                        const tx::accounting::VerificationTransfert& verification) {
    const std::filesystem::path native(tx::core::NativePath(path));
    if (native.empty())
        return false;
    // A folder that cannot be created is not reported here; the fopen below then fails and gives
    // the result.
    std::error_code error;
    if (native.has_parent_path())
        std::filesystem::create_directories(native.parent_path(), error);
    FILE* file = std::fopen(native.c_str(), "wb");
    if (file == nullptr)
        return false;
    const Chaine text = verification.message + verification.detail;
    std::fputs(text.c_str(), file);
    // Text still in the buffer reaches the disk only on closing, so the result of fclose is part
    // of the answer.
    return std::fclose(file) == 0;
}

// Sends one usage event per run, with the format, the outcome and the number of entries. Does
// nothing when no usage log is set.
void CTransfertComptaDlg::JournaliserUsage(const ParamTransfert& param,
                                           tx::accounting::TransfertRun& run) const {
    tx::core::UsageLog* log = tx::core::GetUsageLog();
    if (log == nullptr)
        return;
    // The language's words for true and false.
    const auto mot = [](bool value) {
        return std::string(ELoc::Instance().StandardWord(value ? 7 : 8).c_str());
    };
    // Into a file, the run's action is the file's; into the accounting dossier, the one of the
    // print buttons last used.
    log->Log(kEvenementTransfert,
             {{"TransfertType", std::to_string(param.typeTransfert)},
              {"Success", mot(!run.Echec())},
              {"Entries", std::to_string(run.Ecritures().GetNbDatas(true))},
              {"DossierComptaQVX", mot(AppContext::Get().LienCompta != 0)},
              {"Action",
               param.typeTransfert == kTypeDossierCompta ? m_action : std::string("Corvalis")}});
}

// Writes a readable trace of the run to the event log: the file if there is one, the period, then
// the ticked choices. A transfer into the accounting dossier has no file line, as LancerTransfert
// has emptied m_fichier.
void CTransfertComptaDlg::JournaliserEvenement(const ParamTransfert& param) const {
    Chaine text;
    if (!m_fichier.IsEmpty())
        text = m_fichier + "\n";
    const auto dateText = [](const EDate& date) {
        // Zeros are added in front, so 5 March 2024 reads 05/03/2024 whatever the system's date
        // settings.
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
    // Only the choices that are on add their word, each followed by a space; with none on, the
    // line stays empty.
    for (const auto& [on, word] : words)
        if (on)
            text += ResourceText(word) + " ";
    text += "\n";
    AddEventLog("CPT", text, Chaine(), false);
}
