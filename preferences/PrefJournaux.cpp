/*
 * Edits the accounting link and the journal settings of the company record. The link can change
 * through the box, the list or a file picked by browsing; each way ends in StoreLink, which writes
 * the key and applies the link at once, without waiting for the sheet's OK. Key 0 means no link.
 * The list items hold indexes into m_cles, which FillDossiers rebuilds together with the list.
 */
#include "preferences/PrefJournaux.h"

#include "core/ResourceText.h"
#include "fields/ErBuffer.h"
#include "platform/os/DynFolders.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "tables/accounting/LienCompta.h"
#include "windows/RadioGroups.h"

IMPLEMENT_DYNAMIC(CNewPrefJournaux, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefJournaux, PrefPage)
ON_BN_CLICKED(CNewPrefJournaux::kFamillesArticles, OnFamillesArticles)
ON_BN_CLICKED(CNewPrefJournaux::kFamillesTiers, OnFamillesTiers)
ON_BN_CLICKED(CNewPrefJournaux::kLier, OnLier)
ON_LBN_SELCHANGE(CNewPrefJournaux::kDossiers, OnSelectDossier)
ON_BN_CLICKED(CNewPrefJournaux::kParcourir, OnParcourir)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// The kinds of accounting dossiers, the program's own first.
constexpr const char* kKinds[] = {"Compta", "ComptaA"};

} // namespace

BOOL CNewPrefJournaux::OnInitDialog() {
    PrefPage::OnInitDialog();
    // The list must be attached before FillDossiers adds entries to it.
    m_dossiers.SubclassDlgItem(kDossiers, this);
    const uint64_t cle = tx::tables::CleDossierCompta(Company());
    FillDossiers(cle);
    // The box reflects the stored key even when no listed dossier has that key; EnableLink then
    // reads the box, so it comes after.
    SetButtonCheck(kLier, cle != 0);
    EnableLink();
    const struct {
        UINT id;
        uint32_t offset;
    } journals[] = {
        {kVente, Societe::kJlVenteOffset},
        {kAchat, Societe::kJlAchatOffset},
        {kBanque, Societe::kJlBanqueOffset},
        {kEncaissement, Societe::kJournalEncaissementDefautOffset},
        {kDecaissements, Societe::kJlDecaissementOffset},
    };
    // The five journal codes are bound with the same width, that of the sales journal.
    for (const auto& j : journals)
        BindCompanyEdit(j.id, kTypeZString, j.offset, int(Societe::kJlVenteWidth));
    BindCompanyCheck(kPointage, Societe::kPointageReglementsOffset);
    BindCompanyCheck(kDetailReglementsFourn, Societe::kDetailReglementsFournOffset);
    BindCompanyCheck(kDetailReglementsClients, Societe::kDetailReglementsClientsOffset);
    BindCompanyCheck(kDetailComposants, Societe::kDetailComposantsOffset);
    tx::windows::GroupRadios(*this, {kFamillesArticles, kFamillesTiers});
    // The radios are not bound to a field: their state is derived here, and the click handlers
    // write the record.
    if (Company().TransfertAnalytiqueTiers() != 0)
        ChooseRadio(kFamillesTiers, kFamillesArticles);
    else
        ChooseRadio(kFamillesArticles, kFamillesTiers);
    MarkShown();
    return TRUE;
}

void CNewPrefJournaux::OnFamillesArticles() {
    Company().SetTransfertAnalytiqueTiers(0);
}

void CNewPrefJournaux::OnFamillesTiers() {
    Company().SetTransfertAnalytiqueTiers(1);
}

// Safe to call again after a dossier is added, since list and keys are both emptied first. When no
// dossier has the key `cle`, nothing is selected.
void CNewPrefJournaux::FillDossiers(uint64_t cle) {
    m_dossiers.ResetContent();
    m_cles.clear();
    for (const char* kind : kKinds) {
        const EFoldersArray known = EDynFolders::Default(kind);
        for (const EFolder& folder : known.GetFolders()) {
            EFolder dossier = folder;
            Chaine name;
            // Without a company name, the dossier is listed under its path, so it can still be
            // recognised and chosen.
            if (!dossier.GetRaisonSociale(name) || name.IsEmpty())
                name = folder.GetIniPath();
            const int index = m_dossiers.AddString(name.c_str());
            m_cles.push_back(folder.GetQVXKey());
            // The item data is pointer-sized and could not hold a 64-bit key in a 32-bit build,
            // hence the index into m_cles.
            m_dossiers.SetItemData(index, DWORD_PTR(m_cles.size() - 1));
            if (folder.GetQVXKey() == cle)
                m_dossiers.SetCurSel(index);
        }
    }
}

uint64_t CNewPrefJournaux::SelectedKey() const {
    const int index = m_dossiers.GetCurSel();
    if (index < 0)
        return 0;
    const size_t at = size_t(m_dossiers.GetItemData(index));
    // An index outside m_cles, including the error value of GetItemData, counts as no selection.
    return at < m_cles.size() ? m_cles[at] : 0;
}

// The record keeps the link for later sessions; the second call makes it effective now. Both must
// receive the same key.
void CNewPrefJournaux::StoreLink(uint64_t cle) {
    tx::tables::SetCleDossierCompta(Company(), cle);
    tx::tables::LierDossierCompta(cle);
}

void CNewPrefJournaux::EnableLink() {
    const bool on = IsButtonChecked(kLier);
    for (const UINT id : {UINT(kDossiers), UINT(kParcourir)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(on);
}

void CNewPrefJournaux::OnLier() {
    // Unticking stores 0 but leaves the list selection, so ticking again restores the link to the
    // selected dossier. Ticking with nothing selected stores 0 until a dossier is chosen.
    StoreLink(IsButtonChecked(kLier) ? SelectedKey() : 0);
    EnableLink();
}

void CNewPrefJournaux::OnSelectDossier() {
    const uint64_t cle = SelectedKey();
    // Choosing a dossier implies the link, so the box is ticked to agree with the key stored next.
    if (cle != 0)
        SetButtonCheck(kLier, true);
    StoreLink(cle);
    EnableLink();
}

void CNewPrefJournaux::OnParcourir() {
    // The labels and extensions follow the order of kKinds: the program's own dossiers first, then
    // the other kind.
    const Chaine filter = Chaine().FormatRes(
        tx::res::ids::kFiltreDossiersCompta,
        tx::core::ResourceText(tx::res::ids::kDossierKindAccounting).c_str(),
        EDynFolders::GetExtension(kKinds[0]).c_str(), EDynFolders::GetExtension(kKinds[0]).c_str(),
        tx::core::ResourceText(tx::res::ids::kDossierKindAccountingOther).c_str(),
        EDynFolders::GetExtension(kKinds[1]).c_str(), EDynFolders::GetExtension(kKinds[1]).c_str());
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter.c_str(),
                       this);
    if (dialog.DoModal() == IDOK)
        UseFolder(Chaine(dialog.GetPathName().c_str()));
}

bool CNewPrefJournaux::UseFolder(const Chaine& path) {
    EFolder folder;
    // A key of 0 is refused because it would be stored as the absence of a link.
    if (!folder.Open(path) || folder.GetQVXKey() == 0)
        return false;
    for (const char* kind : kKinds) {
        const Chaine extension = EDynFolders::GetExtension(kind);
        // The kind is recognised by the end of the path, ignoring case. An empty extension would
        // match every path, so it is passed over, and the length test keeps Right within the path.
        if (extension.IsEmpty() || path.GetLength() < extension.GetLength() ||
            path.Right(extension.GetLength()).CompareNoCase(extension) != 0)
            continue;
        // Registered before FillDossiers reads the known dossiers again, so that the new one can
        // be listed and selected.
        EDynFolders::Default(kind).SetMRU(folder);
        FillDossiers(folder.GetQVXKey());
        SetButtonCheck(kLier, true);
        StoreLink(folder.GetQVXKey());
        EnableLink();
        return true;
    }
    return false;
}
