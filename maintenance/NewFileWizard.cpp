// The new-dossier wizard's pages.
#include "maintenance/NewFileWizard.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "maintenance/InfosFields.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FolderDialog.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/ModelData.h"

#include <filesystem>
#include <string>

namespace {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;
using tx::core::ResourceText;

// The titles offered before a company's or a contact's name.
std::vector<Chaine> NewFileTitres() {
    // The wizard's address and contact pages both offer this list.
    return tx::maintenance::SplitInfosTexts(ResourceText(ids::kInfosSocieteCivilitesContact));
}

} // namespace

// ---- the pages over the identity record ----

CNewFilePage::CNewFilePage(CNewFileWizard& sheet, UINT templateId, UINT title, UINT subtitle,
                           UINT comboId, std::vector<std::pair<UINT, InfosField>> fields)
    : CPageDeFeuille(sheet, sheet.m_infos, templateId, title, subtitle, comboId,
                     std::move(fields)) {}

// Leaving the page in either direction stores its texts in the sheet's record, so the pages after
// it start from what was typed here.
BOOL CNewFilePage::OnKillActive() {
    Ecrit(m_infos);
    return TRUE;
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

// The path starts as the base folder alone; a folder name is added once a company name is typed.
BOOL CNewFileSocPage::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    m_base = m_sheet.m_dossiersFolder;
    m_chemin = m_base;
    if (CWnd* name = GetDlgItem(kNom))
        name->SendMessage(tx::ui::EM_LIMITTEXT, 31);
    SetDlgItemText(kNom, m_nom.c_str());
    SetDlgItemText(kChemin, m_chemin.c_str());
    return TRUE;
}

// The folder name is kept, but the path is tested again, as the disk may have changed while
// another page was shown. With no name typed yet, Next is disabled.
BOOL CNewFileSocPage::OnSetActive() {
    Recalcule(false);
    return TRUE;
}

// Tries the name, then the name with 1, 2 and so on, until no such path exists under the base: if
// "Atelier" and "Atelier1" exist, the result is "Atelier2". The number is added before the name is
// made valid, so each candidate is tested in its final form. An empty result means that no folder
// can be named.
Chaine CNewFileSocPage::NomRepertoire(const Chaine& base, const Chaine& name) {
    if (name.IsEmpty())
        return Chaine();
    for (int n = 0;; ++n) {
        Chaine candidate = name;
        if (n > 0)
            candidate += Chaine(std::to_string(n).c_str());
        candidate.MakeValidFileName(true);
        // A name with nothing valid left in it becomes "_", which can still be numbered on the
        // next turns.
        if (candidate.IsEmpty())
            candidate = "_";
        candidate.Remove('\'');
        // Apostrophes alone leave no name to number.
        if (candidate.IsEmpty())
            return candidate;
        if (!Chemin(base, candidate).PathExists())
            return candidate;
    }
}

// Without a folder name the path is the base itself, which is what the page shows before a name is
// typed.
Chaine CNewFileSocPage::Chemin(const Chaine& base, const Chaine& folder) {
    if (folder.IsEmpty())
        return base;
    return CombinePathLike(base, folder);
}

// Trailing slashes are dropped, so "/data/" becomes "/data". The size test keeps the root "/" from
// becoming empty.
void CNewFileSocPage::SetBase(const Chaine& base) {
    std::string text = base.c_str();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    m_base = Chaine(text.c_str());
}

// With folderName true a free folder name is sought from the company name; with false the current
// one is kept and only the path is rebuilt. A kept name may already exist under a newly chosen
// base, and Next is then disabled until the name or the base changes.
void CNewFileSocPage::Recalcule(bool folderName) {
    if (folderName)
        m_repertoire = NomRepertoire(m_base, m_nom);
    m_chemin = Chemin(m_base, m_repertoire);
    SetDlgItemText(kChemin, m_chemin.c_str());
    const bool valid = !m_repertoire.IsEmpty() && !m_chemin.PathExists() && !m_nom.IsEmpty();
    Boutons(valid ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

// Each edit of the name looks for a free folder name again, so the number at its end can change
// while typing.
void CNewFileSocPage::OnDataChanged() {
    m_nom = Chaine(GetDlgItemText(kNom).c_str());
    Recalcule(true);
}

// Cancelling keeps the current base. A new base keeps the folder name already worked out.
void CNewFileSocPage::OnParcourir() {
    CFolderDialog choose(ResourceText(ids::kNewFileChoixRepertoire).c_str(), m_base.c_str(), this);
    if (choose.DoModal() != IDOK)
        return;
    SetBase(Chaine(choose.GetPathName().c_str()));
    Recalcule(false);
}

// Both conditions are checked again although Recalcule governs the button, since the folder may
// have been created in the meantime. Returning -1 keeps the wizard on this page; 0 lets it go on.
LRESULT CNewFileSocPage::OnWizardNext() {
    m_nom = Chaine(GetDlgItemText(kNom).c_str());
    const auto refuse = [this](uint32_t message) {
        ::TaskMessageBox(this, ResourceText(message), kTaskOk, nullptr, TaskIcon::Information, 0);
        return LRESULT(-1);
    };
    if (m_nom.IsEmpty())
        return refuse(ids::kNewFileRaisonSocialeVide);
    if (m_chemin.PathExists())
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
                   tx::maintenance::IdentificationFields()) {}

// m_pays must be tied to its control before OnInitDialog fills it and selects a country.
void CNewFileIdentificationPage::DoDataExchange(CDataExchange* pDX) {
    CNewFilePage::DoDataExchange(pDX);
    DDX_Control(pDX, kPays, m_pays);
}

BOOL CNewFileIdentificationPage::OnInitDialog() {
    CNewFilePage::OnInitDialog();
    FillCombo({ResourceText(ids::kNewFileStatutSa), ResourceText(ids::kNewFileStatutSarl),
               ResourceText(ids::kNewFileStatutEurl), ResourceText(ids::kNewFileStatutEirl)});
    // The whole VAT number stays hidden, as the country, key and SIREN controls show its parts.
    Montre(kNumeroTva, false);
    Montre(kNumeroTvaLibelle, false);
    // The countries that come with the program: the new dossier's own, before it exists.
    const std::vector<InfoPays> countries = tx::tables::ModelCountries();
    m_pays.FillPays(&countries);
    // A box always shows a country: France, the firm's own, until a VAT number names another.
    for (int item = 0; item < m_pays.GetCount(); ++item)
        if (m_pays.GetColumnText(item, 0) == Chaine("FR"))
            m_pays.SetCurSel(item);
    // This comes after the default country is selected, so that a VAT number already in the record
    // can replace France by its own country.
    tx::maintenance::ShowIdentification(*this, m_pays, kTvaIntra, m_sheet.m_infos);
    // A new firm is taken for a French one until told otherwise, so that the VAT key typed is
    // kept with its country.
    if (m_pays.GetCurSel() < 0)
        tx::maintenance::SelectCountry(m_pays, "FR");
    return TRUE;
}

// The SIREN is the first nine characters of the SIRET: 98765432100015 shows 987654321.
void CNewFileIdentificationPage::OnSiretChanged() {
    SetDlgItemText(kSiren, GetDlgItemText(kSiret).substr(0, 9).c_str());
}

// The order matters: upper case first, because the next two calls store what the controls hold.
// The base class stores the page's fields, then ReadIdentification stores the capital and the VAT
// number built from the country, key and SIREN.
BOOL CNewFileIdentificationPage::OnKillActive() {
    tx::maintenance::UpperCaseTexts(*this, {kSiret, 26803, kCle});
    CNewFilePage::OnKillActive();
    tx::maintenance::ReadIdentification(*this, m_pays, kTvaIntra, m_sheet.m_infos);
    return TRUE;
}

// ---- pages 3 and 4: the address and the contact ----

CNewFileAddressPage::CNewFileAddressPage(CNewFileWizard& sheet)
    : CNewFilePage(sheet, IDD_NEWFILE_ADRESSE, ids::kNewFileAdresseTitre,
                   ids::kNewFileAdresseSousTitre, 26816, tx::maintenance::AdresseFields()) {}

BOOL CNewFileAddressPage::OnInitDialog() {
    // Copied once, when the page is first shown: a name changed later on page 1 stays there.
    m_sheet.m_infos.SetText(infos::kRaisonSociale, m_sheet.m_soc.GetNom());
    // The base class fills the controls from the record, so the name had to be put there first.
    CNewFilePage::OnInitDialog();
    FillCombo(NewFileTitres());
    return TRUE;
}

CNewFileContactPage::CNewFileContactPage(CNewFileWizard& sheet)
    : CNewFilePage(sheet, IDD_NEWFILE_CONTACT, ids::kNewFileContactTitre,
                   ids::kNewFileContactSousTitre, 26816, tx::maintenance::ContactFields()) {}

// The contact's telephone and fax start as the company's, taken from the record as the earlier
// pages left it. This happens once, before the base class shows the fields, so numbers typed here
// are not replaced on a later visit.
BOOL CNewFileContactPage::OnInitDialog() {
    sInfos& record = m_sheet.m_infos;
    record.SetText(infos::kContactTelephone, record.Text(infos::kTelephone));
    record.SetText(infos::kContactFax, record.Text(infos::kFax));
    CNewFilePage::OnInitDialog();
    FillCombo(NewFileTitres());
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
    // The currencies of the open dossier; without one, those that come with the program.
    std::vector<InfoDevise>& currencies = AppTables::Get().ListeDevises;
    // The list is a reference into AppTables: currencies added here stay there, and OnWizardFinish
    // searches the same list.
    if (currencies.empty())
        currencies = tx::tables::ModelCurrencies();
    for (const InfoDevise& currency : currencies) {
        const int item = m_devises.AddString(currency.libelle.c_str());
        // Each item carries its currency's position, so the choice is found again without relying
        // on the order of the box. The euro is selected when the list has it.
        m_devises.SetItemData(item, DWORD_PTR(currency.position));
        if (currency.code == Chaine("EUR"))
            m_devises.SetCurSel(item);
    }
    return TRUE;
}

// The last page offers Finish in place of Next.
BOOL CNewFileDevisePage::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

// The position kept with the chosen item is looked up to get the currency's code. With nothing
// selected, m_codeDevise keeps the value it had.
BOOL CNewFileDevisePage::OnWizardFinish() {
    m_sheet.m_saisirBanque = Coche(kSaisirBanque);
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

BOOL CNewFileWizard::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Nothing can be typed on the later pages before a name is given on the first.
    if (LOWORD(wParam) == IDCANCEL && !m_soc.GetNom().IsEmpty() &&
        ::TaskMessageBox(this, ResourceText(ids::kNewFileAbandon), kTaskYes | kTaskNo, nullptr,
                         TaskIcon::Warning, 0) != kResultYes)
        return TRUE;
    // A confirmed Cancel, or one made before a name is typed, goes on to the base class like other
    // commands.
    return CPropertySheet::OnCommand(wParam, lParam);
}

// The pages come up in the order they are added, and later ones rely on it: the address page takes
// the name from m_soc, and the contact page takes the telephone and fax from the record.
CNewFileWizard::CNewFileWizard(const Chaine& dossiersFolder, CWnd* parent)
    : CPropertySheet(ids::kNewFileTitre, parent), m_soc(*this), m_identification(*this),
      m_adresse(*this), m_contact(*this), m_devise(*this), m_dossiersFolder(dossiersFolder) {
    AddPage(&m_soc);
    AddPage(&m_identification);
    AddPage(&m_adresse);
    AddPage(&m_contact);
    AddPage(&m_devise);
    SetWizardMode();
}
