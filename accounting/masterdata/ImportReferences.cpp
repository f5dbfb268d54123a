// The smaller imports' pages, dialog and wizards (see ImportReferences.h).
#include "accounting/masterdata/ImportReferences.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/CGamme.h"
#include "tables/items/EcoMobilier.h"
#include "tables/reference/CPays.h"
#include "tables/reference/ImportOptions.h"

namespace {

namespace ids = tx::res::ids;

// Holds the option pages of the smaller imports, the dialog that asks for a range level, and the
// wizards that refuse to run without their code field. Each page loads its controls when it is
// initialised or activated, and writes them into the wizard's auxiliary data when it is left, so
// the import later reads its options from there and not from the controls. The catalogue page also
// keeps its three flags in the format's free text through PImpDrapeauxPage.
enum : unsigned {
    IDC_IMPCAT_RECOPIE = 27578,
    IDC_IMPCAT_PX_VENTE = 27661,
    IDC_IMPCAT_COEFF = 25887,
    IDC_IMPVILLES_PAYS = 26864,
    IDC_IMPECO_ORGANISME = 26241,
    IDC_IMPGAMMES_NIVEAU1 = 27478,
    IDC_IMPGAMMES_NIVEAU2 = 26368,
    IDC_IMPGAMMES_NIVEAU3 = 26369,
};

// The data goes to the index AddString returns, since a sorted combo may insert the text elsewhere
// than at its end. The selection is copied as a position, so it is right only where the combo
// keeps the list's order.
void FillImportCombo(CComboBox& combo, const ChoiceList& list) {
    for (const ChoiceList::Item& item : list.Items())
        combo.SetItemData(combo.AddString(item.text.c_str()), DWORD_PTR(item.data));
    combo.SetCurSel(list.GetCurSel());
}

} // namespace

// ----- supplier catalogue -----

BEGIN_MESSAGE_MAP(PImpCatalogueFournisseur, CWizPropertyPage)
ON_BN_CLICKED(IDC_IMPCAT_RECOPIE, OnRecopie)
ON_COMMAND_RANGE(IDC_IMPCAT_PX_VENTE, IDC_IMPCAT_PX_VENTE, OnRecalcul)
ON_COMMAND_RANGE(IDC_IMPCAT_COEFF, IDC_IMPCAT_COEFF, OnRecalcul)
END_MESSAGE_MAP()

PImpCatalogueFournisseur::PImpCatalogueFournisseur(ImportWizard& sheet)
    : PImpDrapeauxPage(sheet, IDD_IMP_CATALOGUE) {}

// The flags are read again on each activation, because another format may have been loaded on the
// first page in between. OnRecopie comes last to bring the two recalculation buttons in line with
// the copy box just set.
BOOL PImpCatalogueFournisseur::OnSetActive() {
    PImpDrapeauxPage::OnSetActive();
    LitDrapeaux({IDC_IMPCAT_RECOPIE, IDC_IMPCAT_PX_VENTE, IDC_IMPCAT_COEFF});
    // One recalculation is always chosen: the sale prices unless the format says otherwise.
    if (!Coche(IDC_IMPCAT_PX_VENTE) && !Coche(IDC_IMPCAT_COEFF))
        Coche(IDC_IMPCAT_PX_VENTE, true);
    OnRecopie();
    return TRUE;
}

// The recalculation choice only matters when the purchase prices are copied, so both buttons
// follow the copy box. Their checks are not changed here.
void PImpCatalogueFournisseur::OnRecopie() {
    const bool recopie = Coche(IDC_IMPCAT_RECOPIE);
    Active(IDC_IMPCAT_PX_VENTE, recopie);
    Active(IDC_IMPCAT_COEFF, recopie);
}

// Both buttons are mapped through one-id command ranges, because a range handler receives the id
// of the control clicked and a plain click handler does not.
void PImpCatalogueFournisseur::OnRecalcul(UINT id) {
    CocheSeul({IDC_IMPCAT_PX_VENTE, IDC_IMPCAT_COEFF}, id);
}

// The ids are given in the same order as in OnSetActive, since the flags are matched by position
// alone. A format without flags, left untouched, gives false, true, false: no copy, sale prices,
// no coefficient. The recalculation flags are stored even when the copy is off.
BOOL PImpCatalogueFournisseur::OnKillActive() {
    auto& options = *static_cast<ECatalogueFournisseurAuxImport*>(m_sheet.GetAuxData());
    const std::array<bool, 3> flags =
        EcritDrapeaux({IDC_IMPCAT_RECOPIE, IDC_IMPCAT_PX_VENTE, IDC_IMPCAT_COEFF});
    options.RecopiePxAchat = flags[0];
    options.RecalcPxVenteHT = flags[1];
    options.RecalcCoeff = flags[2];
    return TRUE;
}

// ----- postcodes -----

PImpVilles::PImpVilles(ImportWizard& sheet) : CPageImport(sheet, IDD_IMP_VILLES) {}

// The default country already in the auxiliary data decides which entry is selected.
BOOL PImpVilles::OnInitDialog() {
    CPageImport::OnInitDialog();
    m_pays.SubclassDlgItem(IDC_IMPVILLES_PAYS, this);
    // The countries as the table holds them now, the default one selected.
    CPays().LoadListePays();
    ChoiceList pays;
    CPays::FillListePays(pays, static_cast<EVillesAuxImport*>(m_sheet.GetAuxData())->PaysDefaut);
    FillImportCombo(m_pays, pays);
    return TRUE;
}

// Without a selection the earlier default country is kept. The stored value is the entry's data,
// not its position.
BOOL PImpVilles::OnKillActive() {
    const int chosen = m_pays.GetCurSel();
    if (chosen >= 0)
        static_cast<EVillesAuxImport*>(m_sheet.GetAuxData())->PaysDefaut =
            static_cast<int16_t>(m_pays.GetItemData(chosen));
    return TRUE;
}

// ----- eco-participation -----

CImportEcoMobilier::CImportEcoMobilier(ImportWizard& sheet)
    : CPageImport(sheet, IDD_IMP_ECO_MOBILIER) {}

BOOL CImportEcoMobilier::OnInitDialog() {
    CPageImport::OnInitDialog();
    m_organismes.SubclassDlgItem(IDC_IMPECO_ORGANISME, this);
    ChoiceList organismes;
    CBaremeEcoMobilier::FillComboOrganismes(organismes);
    FillImportCombo(m_organismes, organismes);
    return TRUE;
}

// The position in the list is itself the value stored, unlike the country page which reads the
// entry's data, so the order in which FillComboOrganismes adds the bodies matters. No selection
// gives 0, the same as the first entry.
BOOL CImportEcoMobilier::OnKillActive() {
    const int chosen = m_organismes.GetCurSel();
    static_cast<EEcoMobilierAuxImport*>(m_sheet.GetAuxData())->OrganismeEco =
        static_cast<uint8_t>(chosen < 0 ? 0 : chosen);
    return TRUE;
}

// ----- the range level -----

BEGIN_MESSAGE_MAP(CImportGammes, GDialog)
ON_COMMAND_RANGE(IDC_IMPGAMMES_NIVEAU1, IDC_IMPGAMMES_NIVEAU1, OnNiveau)
ON_COMMAND_RANGE(IDC_IMPGAMMES_NIVEAU2, IDC_IMPGAMMES_NIVEAU2, OnNiveau)
ON_COMMAND_RANGE(IDC_IMPGAMMES_NIVEAU3, IDC_IMPGAMMES_NIVEAU3, OnNiveau)
END_MESSAGE_MAP()

CImportGammes::CImportGammes(CWnd* parent) : GDialog(IDD_IMPORT_GAMMES, parent) {}

// Shows one button per level in use, under that level's own label. With 2 levels, buttons 1 and 2
// get their labels and button 3 is hidden; level 1 is shown whatever the count. The first button
// is checked to agree with the initial value of m_niveau.
BOOL CImportGammes::OnInitDialog() {
    GDialog::OnInitDialog();
    const unsigned radios[] = {IDC_IMPGAMMES_NIVEAU1, IDC_IMPGAMMES_NIVEAU2, IDC_IMPGAMMES_NIVEAU3};
    const int levels = NbNiveauxGammes();
    for (int level = 1; level <= 3; ++level) {
        CWnd* radio = GetDlgItem(int(radios[level - 1]));
        if (radio == nullptr)
            continue;
        if (level == 1 || levels >= level)
            radio->SetWindowText(GetLibelleGamme(level).c_str());
        else
            radio->ShowWindow(SW_HIDE);
    }
    if (CWnd* first = GetDlgItem(int(IDC_IMPGAMMES_NIVEAU1)))
        first->SendMessage(BM_SETCHECK, 1);
    return TRUE;
}

// m_niveau follows each click, so it holds 1 when no button was touched. An id other than the
// first two counts as level 3, which the message map limits to the third button.
void CImportGammes::OnNiveau(UINT id) {
    m_niveau = id == IDC_IMPGAMMES_NIVEAU1 ? 1 : id == IDC_IMPGAMMES_NIVEAU2 ? 2 : 3;
}

// ----- the wizards -----

bool ImportCodeWizard::CanImport() {
    // Finish calls this before the run, and a false result keeps the wizard open on its last page.
    // A field withdrawn with RemoveField counts as not imported even if a column still names it.
    if (IsFieldImported(m_code))
        return true;
    ::TaskMessageBox(this, tx::core::ResourceText(m_refus), kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

// The string is the record's field name, which IsFieldImported compares without regard to case.
// The last argument is the message shown when no column supplies it.
ImportVilles::ImportVilles(CWnd* parent)
    : ImportCodeWizard(ids::kImportVillesTitre, parent, "CodePostal", ids::kImpCodeAbsent) {}

ImportFamilleArticle::ImportFamilleArticle(CWnd* parent)
    : ImportCodeWizard(ids::kImportFamillesTitre, parent, "CodeFam", ids::kImpFamilleCodeAbsent) {}

ImportArtMaster::ImportArtMaster(CWnd* parent)
    : ImportCodeWizard(ids::kImportArtMasterTitre, parent, "CodeMaster", ids::kImpCodeAbsent) {}

ImportGammes::ImportGammes(CWnd* parent)
    : ImportCodeWizard(ids::kImportGammesTitre, parent, "Code", ids::kImpCodeAbsent) {}
