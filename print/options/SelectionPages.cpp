/*
 * Sets up the pages that bound a print by items, customers or suppliers. Each constructor
 * registers its pairs of edits and its combo's starting choice with the shared range page, and
 * each OnInitDialog names the page's table before the base builds the controls. FillChoiceList
 * supplies the combo's entries. For items and customers, a change in that combo is also passed to
 * the orders on the dialog's first page.
 */
#include "print/options/SelectionPages.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "print/framework/PrintDlg.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/ChoixListes.h"

// The four control numbers are the code's two edits, then the designation's two.
COptionArticle::COptionArticle()
    : TRangeOptionPage(kTemplate, LookupRef::Article, LookupRef::LibArticle,
                       {25079, 25080, 25070, 25073}) {
    // Hands over new edits for both ends of the pair and names the RecordRange member that
    // receives the families.
    AddBoundPair(IDC_FAMILY_FROM, IDC_FAMILY_TO, LookupRef::Famille,
                 std::make_unique<EEditCodeFam>(), std::make_unique<EEditCodeFam>(),
                 &tx::print::RecordRange::families, PairKind::kToLast);
    SetChoice(IDC_NATURE, kAllNatures, false);
}

void COptionArticle::FillChoiceList(ChoiceList& natures) {
    FillComboNatures(natures);
}

// Messages not handled here go straight to CPrintDefaultPage's map; a handler mapped in a class
// between the two would not be reached.
BEGIN_MESSAGE_MAP(COptionArticle, CPrintDefaultPage)
ON_CBN_SELCHANGE(IDC_NATURE, OnNature)
END_MESSAGE_MAP()

BOOL COptionArticle::OnInitDialog() {
    // Set ahead of the base call so that the base's initialisation already finds the table.
    SetDicoTable(tx::rec::Article::kTable);
    return TRangeOptionPage::OnInitDialog();
}

// With a nature chosen, the first page's orders begin with it, so that the items of that nature
// are one run of its key.
void COptionArticle::OnNature() {
    // Null when the template has no such control or it is not wrapped as a combo box; a negative
    // selection means that none is made.
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_NATURE)));
    if (combo == nullptr || combo->GetCurSel() < 0)
        return;
    // The item data is narrowed in two steps, so a stored -1 arrives as -1 whether the data is 32
    // or 64 bits wide.
    if (CTriVariableComboPrint* orders = FirstPageOrders())
        orders->SetNature(int16_t(int32_t(combo->GetItemData(combo->GetCurSel()))));
}

BEGIN_MESSAGE_MAP(COptionClient, CPrintDefaultPage)
ON_CBN_SELCHANGE(IDC_CLASSIFICATION, OnClassification)
END_MESSAGE_MAP()

COptionClient::COptionClient(UINT templateId, bool furtherBounds)
    : TRangeOptionPage(
          templateId, LookupRef::Client, LookupRef::LibClient,
          {IDC_CUSTOMER_FROM, IDC_CUSTOMER_TO, IDC_CUSTOMER_NAME_FROM, IDC_CUSTOMER_NAME_TO}) {
    // The classification is set up before the early return, so a page without the further bounds
    // still has it.
    SetChoice(IDC_CLASSIFICATION, 0);
    if (!furtherBounds)
        return;
    using R = tx::print::RecordRange;
    AddPostcodeBounds(IDC_POSTCODE_FROM, IDC_POSTCODE_TO);
    AddBoundPair(IDC_REPR_FROM, IDC_REPR_TO, LookupRef::Representant,
                 std::make_unique<EEditCodeRepr>(), std::make_unique<EEditCodeRepr>(),
                 &R::representatives, PairKind::kPlain);
    AddBoundPair(IDC_FAMILY_FROM, IDC_FAMILY_TO, LookupRef::FamilleClient,
                 std::make_unique<EEditFamCliCode>(), std::make_unique<EEditFamCliCode>(),
                 &R::families, PairKind::kToLast);
}

BOOL COptionClient::OnInitDialog() {
    SetDicoTable(tx::rec::Client::kTable);
    // The base runs first, as the controls disabled below must exist by then. Each is looked up
    // separately, since a template may lack either.
    TRangeOptionPage::OnInitDialog();
    // A dossier that does not classify its customers offers no classification.
    if (ModeStatuts::Societe().mode == 0)
        for (const UINT id : {IDC_CLASSIFICATION, IDC_CLASSIFICATION_LABEL})
            if (CWnd* control = GetDlgItem(int(id)))
                control->EnableWindow(FALSE);
    return TRUE;
}

void COptionClient::FillChoiceList(ChoiceList& statuses) {
    const ModeStatuts mode = ModeStatuts::Societe();
    // Without classification the list gets no status entries.
    if (mode.mode == 0)
        return;
    CStatut table;
    for (const CStatut::Entree& entry : table.EntreesCombo(mode, false))
        statuses.AddItem(entry.libelle, entry.valeur);
}

// Windows sends this notification for the user's selections, not for one set by code, so the
// starting choice does not come through here.
void COptionClient::OnClassification() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_CLASSIFICATION)));
    if (combo == nullptr || combo->GetCurSel() < 0)
        return;
    if (CTriVariableComboPrint* orders = FirstPageOrders())
        orders->SetEtat(int16_t(combo->GetItemData(combo->GetCurSel())));
}

COptionFournisseur::COptionFournisseur(UINT templateId)
    : TRangeOptionPage(
          templateId, LookupRef::Fournisseur, LookupRef::LibFournisseur,
          {IDC_SUPPLIER_FROM, IDC_SUPPLIER_TO, IDC_SUPPLIER_NAME_FROM, IDC_SUPPLIER_NAME_TO}) {
    // kAllStates is 2, which keeps it apart from the 0 and 1 that FillChoiceList gives the active
    // and inactive states.
    SetChoice(IDC_STATE, kAllStates);
    AddPostcodeBounds(IDC_POSTCODE_FROM, IDC_POSTCODE_TO);
    AddBoundPair(IDC_FAMILY_FROM, IDC_FAMILY_TO, LookupRef::FamilleFourn,
                 std::make_unique<EEditFamFrnCode>(), std::make_unique<EEditFamFrnCode>(),
                 &tx::print::RecordRange::families, PairKind::kToLast);
}

BOOL COptionFournisseur::OnInitDialog() {
    SetDicoTable(tx::rec::Fourn::kTable);
    return TRangeOptionPage::OnInitDialog();
}

// This class maps no handler for the combo, so a state chosen leaves the first page's orders as
// they are.
void COptionFournisseur::FillChoiceList(ChoiceList& states) {
    states.AddItem(tx::core::ResourceText(tx::res::ids::kEtatActif), 0);
    states.AddItem(tx::core::ResourceText(tx::res::ids::kEtatInactif), 1);
}
