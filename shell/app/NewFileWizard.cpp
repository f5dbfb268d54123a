// The new-dossier wizard's pages.
#include "shell/app/NewFileWizard.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FolderDialog.h"
#include "resources/StringIds.h"
#include "shell/app/DemoDossier.h"
#include "tables/company/AppTables.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>

namespace {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;
using tx::core::ResourceText;

// The titles offered before a company's or a contact's name.
constexpr std::initializer_list<const char*> kNewFileTitres = {
    "M.", "Mme", "Melle", "SARL", "SA", "EURL", "Soci\xE9t\xE9", "Entr.", "Asso."};

// The error goes into `error` instead of being thrown, so a path that cannot be examined counts as
// absent.
bool NewFilePathExists(const Chaine& path) {
    std::error_code error;
    return fs::exists(fs::path(path.c_str()), error);
}

} // namespace

// ---- the pages over the identity record ----

CNewFilePage::CNewFilePage(CNewFileWizard& sheet, UINT templateId, UINT title, UINT subtitle,
                           UINT comboId, std::vector<std::pair<UINT, InfosField>> fields)
    : CPageDeFeuille(sheet, templateId, title, subtitle), m_comboId(comboId),
      m_fields(std::move(fields)) {}

// Both the address and contact pages bind their title box this way, and the identification page
// its legal status. A page built with a combo id of 0 has no combo to bind.
void CNewFilePage::DoDataExchange(CDataExchange* pDX) {
    CPageDeFeuille::DoDataExchange(pDX);
    if (m_comboId != 0)
        DDX_Control(pDX, int(m_comboId), m_combo);
}

// Loads each control of the page's list from the sheet's shared record. The typing limit is one
// less than the field's size: a field of 10 takes 9 characters.
BOOL CNewFilePage::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    for (const auto& [id, field] : m_fields) {
        SetDlgItemText(int(id), m_sheet.m_infos.Text(field).c_str());
        if (CWnd* control = GetDlgItem(int(id)))
            control->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(field.size - 1));
    }
    return TRUE;
}

// Copies the same controls back into the shared record when the page is left, so the pages after
// it read what was typed. A pair added to the page's list is thus both loaded and saved. Nothing
// is checked here: the page can always be left.
BOOL CNewFilePage::OnKillActive() {
    for (const auto& [id, field] : m_fields)
        m_sheet.m_infos.SetText(field, Chaine(GetDlgItemText(int(id)).c_str()));
    return TRUE;
}

// The text in the box is read before the choices are added and put back after them, so the value
// loaded from the record stays even when it is not one of the choices. Call it after the base page
// has loaded its controls.
void CNewFilePage::FillCombo(std::initializer_list<const char*> texts) {
    const std::string typed = m_combo.GetWindowText();
    for (const char* text : texts)
        m_combo.AddString(text);
    m_combo.SetWindowText(typed.c_str());
}

// ---- page 1: the company's name and the dossier's folder ----

BEGIN_MESSAGE_MAP(CNewFileSocPage, CPageAssistant)
ON_EN_CHANGE(CNewFileSocPage::kNom, OnDataChanged)
ON_BN_CLICKED(CNewFileSocPage::kParcourir, OnParcourir)
END_MESSAGE_MAP()

CNewFileSocPage::CNewFileSocPage(CNewFileWizard& sheet)
    : CPageDeFeuille(sheet, IDD_NEWFILE_SOC, ids::kNewFileSocTitre, ids::kNewFileSocSousTitre) {
    // The first page is an exterior page.
    m_bHideHeader = TRUE;
}

BOOL CNewFileSocPage::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    m_base = Chaine(tx::shell::DossiersFolder().c_str());
    // No folder name is added to the path yet, so the box first shows the base folder alone.
    m_chemin = m_base;
    if (CWnd* name = GetDlgItem(kNom))
        name->SendMessage(tx::ui::EM_LIMITTEXT, 31);
    SetDlgItemText(kNom, m_nom.c_str());
    SetDlgItemText(kChemin, m_chemin.c_str());
    return TRUE;
}

BOOL CNewFileSocPage::OnSetActive() {
    // Coming back to this page keeps the folder name already worked out and only checks again
    // whether the path is free.
    Recalcule(false);
    return TRUE;
}

// Finds a folder name, made from the company's name, that is not yet taken under `base`. The bare
// name is tried first, then the name with 1, 2 and so on: if "Dupont" and "Dupont1" exist, the
// result is "Dupont2". An empty name gives an empty result, which Recalcule takes as not valid.
Chaine CNewFileSocPage::NomRepertoire(const Chaine& base, const Chaine& name) {
    if (name.IsEmpty())
        return Chaine();
    for (int n = 0;; ++n) {
        Chaine candidate = name;
        if (n > 0)
            candidate += Chaine(std::to_string(n).c_str());
        // The number is added before the cleaning, so the name tested on disk is exactly the name
        // returned.
        candidate.MakeValidFileName(true);
        if (candidate.IsEmpty())
            candidate = "_";
        candidate.Remove('\'');
        // Apostrophes alone leave no name to number.
        if (candidate.IsEmpty())
            return candidate;
        if (!NewFilePathExists(Chemin(base, candidate)))
            return candidate;
    }
}

// Without a folder name the path is the base itself, so the user sees where the dossier would go
// before typing a name.
Chaine CNewFileSocPage::Chemin(const Chaine& base, const Chaine& folder) {
    if (folder.IsEmpty())
        return base;
    return Chaine((fs::path(base.c_str()) / folder.c_str()).string().c_str());
}

// Drops the slashes at the end, so "/data//" becomes "/data". The size test keeps a lone "/", the
// root folder, from becoming empty.
void CNewFileSocPage::SetBase(const Chaine& base) {
    std::string text = base.c_str();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    m_base = Chaine(text.c_str());
}

// Works out the path shown and whether Next is offered. With `folderName` true the folder is named
// afresh from the company's name; with false the present folder name is kept and only joined to
// the base again.
void CNewFileSocPage::Recalcule(bool folderName) {
    if (folderName)
        m_repertoire = NomRepertoire(m_base, m_nom);
    m_chemin = Chemin(m_base, m_repertoire);
    SetDlgItemText(kChemin, m_chemin.c_str());
    // The folder must be new: an existing path, an empty folder name or an empty company name
    // leaves the page with no button enabled. Back is not offered either, as this is the first
    // page.
    const bool valid = !m_repertoire.IsEmpty() && !NewFilePathExists(m_chemin) && !m_nom.IsEmpty();
    Boutons(valid ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

void CNewFileSocPage::OnDataChanged() {
    m_nom = Chaine(GetDlgItemText(kNom).c_str());
    Recalcule(true);
}

// A new base keeps the folder name. If that name is already taken there, Next stays disabled until
// the name or the base changes. Cancelling changes nothing.
void CNewFileSocPage::OnParcourir() {
    CFolderDialog choose(ResourceText(ids::kNewFileChoixRepertoire).c_str(), m_base.c_str(), this);
    if (choose.DoModal() != IDOK)
        return;
    SetBase(Chaine(choose.GetPathName().c_str()));
    Recalcule(false);
}

// Checks again at the moment of leaving, since the folder may have been created by something else
// after the last Recalcule. Returning -1 keeps the wizard on this page, and 0 lets it go on.
LRESULT CNewFileSocPage::OnWizardNext() {
    m_nom = Chaine(GetDlgItemText(kNom).c_str());
    const auto refuse = [this](uint32_t message) {
        ::TaskMessageBox(this, ResourceText(message), kTaskOk, nullptr, TaskIcon::Information, 0);
        return LRESULT(-1);
    };
    if (m_nom.IsEmpty())
        return refuse(ids::kNewFileRaisonSocialeVide);
    if (NewFilePathExists(m_chemin))
        return refuse(ids::kNewFileRepertoireExiste);
    return 0;
}

// ---- page 2: the legal identification ----

BEGIN_MESSAGE_MAP(CNewFileIdentificationPage, CPageAssistant)
ON_EN_CHANGE(CNewFileIdentificationPage::kSiret, OnSiretChanged)
END_MESSAGE_MAP()

CNewFileIdentificationPage::CNewFileIdentificationPage(CNewFileWizard& sheet)
    : CNewFilePage(sheet, IDD_NEWFILE_IDENTIFICATION, ids::kNewFileIdentificationTitre,
                   ids::kNewFileIdentificationSousTitre, kStatut,
                   {{26797, infos::kActivites},
                    {26803, infos::kNaf},
                    {kSiret, infos::kSiret},
                    {kStatut, infos::kStatut}}) {}

void CNewFileIdentificationPage::DoDataExchange(CDataExchange* pDX) {
    CNewFilePage::DoDataExchange(pDX);
    DDX_Control(pDX, kPays, m_pays);
}

BOOL CNewFileIdentificationPage::OnInitDialog() {
    CNewFilePage::OnInitDialog();
    FillCombo({ResourceText(ids::kNewFileStatutSa).c_str(),
               ResourceText(ids::kNewFileStatutSarl).c_str(),
               ResourceText(ids::kNewFileStatutEurl).c_str(),
               ResourceText(ids::kNewFileStatutEirl).c_str()});
    Montre(kNumeroTva, false);
    Montre(kNumeroTvaLibelle, false);
    // A capital of 0 is taken as not given and leaves the box empty.
    const double capital = m_sheet.m_infos.Capital();
    if (capital != 0)
        SetDlgItemText(kCapital, std::to_string(capital).c_str());
    // The countries of the open dossier; none without one.
    m_pays.FillPays(nullptr);
    if (CWnd* key = GetDlgItem(kCle))
        key->SendMessage(tx::ui::EM_LIMITTEXT, 2);
    // Splits the stored VAT number by position: two characters of country, two of key, then the
    // SIREN. "FR12345678901" selects FR and shows "12" and "345678901". The size tests matter
    // because substr throws when its start lies beyond the end of the text.
    const std::string vat = m_sheet.m_infos.Text(infos::kTvaIntra).c_str();
    if (vat.size() >= 2) {
        for (int item = 0; item < m_pays.GetCount(); ++item)
            if (std::string(m_pays.GetColumnText(item, 0).c_str()) == vat.substr(0, 2))
                m_pays.SetCurSel(item);
        SetDlgItemText(kCle, vat.substr(2, 2).c_str());
        SetDlgItemText(kSiren, vat.size() > 4 ? vat.substr(4).c_str() : "");
    }
    return TRUE;
}

// The SIREN is the first nine characters of the SIRET: "12345678900012" gives "123456789". Each
// change of the SIRET replaces what the SIREN box held.
void CNewFileIdentificationPage::OnSiretChanged() {
    SetDlgItemText(kSiren, GetDlgItemText(kSiret).substr(0, 9).c_str());
}

// The capitals are put into the controls first, because the base method and the VAT number below
// read the controls, not these local texts.
BOOL CNewFileIdentificationPage::OnKillActive() {
    for (const UINT upper : {UINT(kSiret), UINT(26803), UINT(kCle)}) {
        Chaine text(GetDlgItemText(int(upper)).c_str());
        SetDlgItemText(int(upper), text.MakeUpper().c_str());
    }
    CNewFilePage::OnKillActive();
    std::string capital = GetDlgItemText(kCapital);
    // from_chars accepts only a point as decimal mark, so "1500,50" is turned into "1500.50"
    // before it is read.
    std::replace(capital.begin(), capital.end(), ',', '.');
    // Stays 0 when the text does not start with a number, so an empty box stores a capital of 0.
    double value = 0;
    std::from_chars(capital.data(), capital.data() + capital.size(), value);
    m_sheet.m_infos.SetCapital(value);
    // With no country selected, the VAT number in the record is left as it was.
    const int country = m_pays.GetCurSel();
    if (country >= 0) {
        Chaine vat;
        // The key always fills exactly two places, cut or padded with a space, so that the SIREN
        // starts at the fifth character, where OnInitDialog looks for it. FR, "5" and "123456789"
        // give "FR5 123456789".
        vat.Format("%s%-2.2s%s", m_pays.GetColumnText(country, 0).c_str(),
                   GetDlgItemText(kCle).c_str(), GetDlgItemText(kSiren).c_str());
        m_sheet.m_infos.SetText(infos::kTvaIntra, vat);
    }
    return TRUE;
}

// ---- pages 3 and 4: the address and the contact ----

CNewFileAddressPage::CNewFileAddressPage(CNewFileWizard& sheet)
    : CNewFilePage(sheet, IDD_NEWFILE_ADRESSE, ids::kNewFileAdresseTitre,
                   ids::kNewFileAdresseSousTitre, 26816,
                   {{26816, infos::kTitre},
                    {26793, infos::kRaisonSociale},
                    {25125, infos::kAdresse},
                    {26822, infos::kCodePostal},
                    {26872, infos::kVille},
                    {25127, infos::kPays},
                    {26824, infos::kTelephone},
                    {25216, infos::kFax},
                    {25218, infos::kSiteWeb}}) {}

BOOL CNewFileAddressPage::OnInitDialog() {
    // Copied once, when the page is first shown: a name changed later on page 1 stays there.
    m_sheet.m_infos.SetText(infos::kRaisonSociale, m_sheet.m_soc.GetNom());
    // Comes after the copy, because it loads the controls from the record.
    CNewFilePage::OnInitDialog();
    FillCombo(kNewFileTitres);
    return TRUE;
}

CNewFileContactPage::CNewFileContactPage(CNewFileWizard& sheet)
    : CNewFilePage(sheet, IDD_NEWFILE_CONTACT, ids::kNewFileContactTitre,
                   ids::kNewFileContactSousTitre, 26816,
                   {{26816, infos::kContactTitre},
                    {26825, infos::kContactNom},
                    {25133, infos::kContactFonction},
                    {26824, infos::kContactTelephone},
                    {25216, infos::kContactFax},
                    {25217, infos::kContactEmail},
                    {26827, infos::kNotes}}) {}

// Proposes the company's telephone and fax for the contact, as the address page stored them when
// it was left. They must be in the record before the base method loads the controls.
BOOL CNewFileContactPage::OnInitDialog() {
    sInfos& record = m_sheet.m_infos;
    record.SetText(infos::kContactTelephone, record.Text(infos::kTelephone));
    record.SetText(infos::kContactFax, record.Text(infos::kFax));
    CNewFilePage::OnInitDialog();
    FillCombo(kNewFileTitres);
    return TRUE;
}

// ---- page 5: the dossier currency ----

CNewFileDevisePage::CNewFileDevisePage(CNewFileWizard& sheet)
    : CPageDeFeuille(sheet, IDD_NEWFILE_DEVISE, ids::kNewFileDeviseTitre,
                     ids::kNewFileDeviseSousTitre) {}

void CNewFileDevisePage::DoDataExchange(CDataExchange* pDX) {
    CPageDeFeuille::DoDataExchange(pDX);
    DDX_Control(pDX, kDevise, m_devises);
}

BOOL CNewFileDevisePage::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // The currencies of the open dossier; none without one.
    for (const InfoDevise& currency : AppTables::Get().ListeDevises) {
        const int item = m_devises.AddString(currency.libelle.c_str());
        // The currency's position travels with its line, so OnWizardFinish finds the currency
        // without relying on the order of the list.
        m_devises.SetItemData(item, DWORD_PTR(currency.position));
        if (currency.code == Chaine("EUR"))
            m_devises.SetCurSel(item);
    }
    return TRUE;
}

BOOL CNewFileDevisePage::OnSetActive() {
    // The last page offers Finish in place of Next.
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

// Turns the chosen line back into a currency code through the position kept with it. With no line
// chosen, the sheet's `m_codeDevise` stays unchanged.
BOOL CNewFileDevisePage::OnWizardFinish() {
    const int item = m_devises.GetCurSel();
    if (item >= 0) {
        const auto position = int32_t(m_devises.GetItemData(item));
        for (const InfoDevise& currency : AppTables::Get().ListeDevises)
            if (currency.position == position)
                m_sheet.m_codeDevise = currency.code;
    }
    return TRUE;
}

// ---- the sheet ----

IMPLEMENT_DYNAMIC(CNewFileWizard, CPropertySheet)

CNewFileWizard::CNewFileWizard(CWnd* parent)
    : CPropertySheet(ids::kNewFileTitre, parent), m_soc(*this), m_identification(*this),
      m_adresse(*this), m_contact(*this), m_devise(*this) {
    // The order added is the order shown, and the pages depend on it: the address page takes the
    // name from the first page, and the contact page takes the telephone and fax from the address
    // page.
    AddPage(&m_soc);
    AddPage(&m_identification);
    AddPage(&m_adresse);
    AddPage(&m_contact);
    AddPage(&m_devise);
    SetWizardMode();
}
