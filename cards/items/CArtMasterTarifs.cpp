/*
 * Shows and recomputes the selling prices of a master's variants, one column set per price list,
 * with the tab index serving as both list number and column set number. A typed value reaches
 * RecomputeVariant, which attaches a CCalculPrix to the variant's record and works out the
 * dependent prices in place. The landed-cost formula takes another path: the grid menu leads to
 * OnLandedCosts, which edits copies of the records, stores them back and rebuilds the grid. In
 * both paths the cost price has to be settled before the lists that depend on it.
 */
#include "cards/items/CArtMasterTarifs.h"

#include "cards/items/ArtMasterVariants.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/CDlgFraisApproche.h"
#include "cards/items/PriceSetPage.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"
#include "tables/items/CFamille.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CArtMasterTarifs, CArtMasterGestionGrille)
ON_NOTIFY(TCN_SELCHANGE, CArtMasterTarifs::kListTabs, OnListTabChanged)
ON_COMMAND(CArtMasterTarifs::kLandedCostsCommand, OnLandedCosts)
END_MESSAGE_MAP()

CArtMasterTarifs::CArtMasterTarifs(CArtMasterView& card)
    : CArtMasterGestionGrille(card, kTemplate, kPriceLists) {
    using tx::core::ResourceText;
    namespace ids = tx::res::ids;
    // The four shared columns are declared again in each of the five sets, so they stay in view
    // whichever list's tab is selected.
    for (int n = 0; n < kPriceLists; ++n) {
        for (uint32_t shared : {kPurchase, kLandedCosts, kCostPrice, kParafiscalTax})
            DeclareColumn(shared, n);
        DeclareColumn(ListColumn(kCoefficient, n), n, ResourceText(ids::kColonneCoefficient));
        DeclareColumn(ListColumn(kPriceExclTax, n), n, ResourceText(ids::kColonnePrixVenteHT));
        DeclareColumn(ListColumn(kPriceInclTax, n), n, ResourceText(ids::kColonnePrixVenteTTC));
        DeclareColumn(ListColumn(kMargin, n), n, ResourceText(ids::kColonneMarge));
        DeclareColumn(ListColumn(kMarginRate, n), n, ResourceText(ids::kColonnePourcMarge));
        DeclareColumn(ListColumn(kVatCode, n), n, ResourceText(ids::kAccountsVat));
    }
    // Both figures result from the landed-cost formula: RecomputeVariant has no case for them, and
    // they change through the purchase price or OnLandedCosts.
    AddReadOnlyVariable(kLandedCosts);
    AddReadOnlyVariable(kCostPrice);
}

CArtMasterTarifs::~CArtMasterTarifs() = default;

BOOL CArtMasterTarifs::OnInitDialog() {
    CArtMasterGestionGrille::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_tabs, *this, kListTabs);
    // Tabs go in by list number, so the index GetCurSel returns can be passed unchanged to
    // SelectColumnSet.
    for (int n = 0; n < kPriceLists; ++n)
        m_tabs.InsertItem(n, tx::cards::items::PriceLevelName(n).c_str());
    m_tabs.SetCurSel(0);
    return TRUE;
}

void CArtMasterTarifs::SelectPriceList(int list) {
    // SetCurSel sends no TCN_SELCHANGE, so OnListTabChanged does not run and the column set has to
    // be switched here as well.
    m_tabs.SetCurSel(list);
    SelectColumnSet(list);
}

void CArtMasterTarifs::OnListTabChanged(NMHDR*, LRESULT* result) {
    SelectColumnSet(m_tabs.GetCurSel());
    *result = 0;
}

bool CArtMasterTarifs::IsEnteredInclTax(int list) {
    // The family is read again at each call, so the answer follows the family now in the master's
    // record. Any value but 0 in the list's Arrondi means entry including tax.
    CFamille family;
    if (m_card.ReadMasterFamily(family))
        return family.Rec().Arrondi(list) != 0;
    return ArticleSociete::Get().arrondiDefaut != 0;
}

bool CArtMasterTarifs::IsColumnEditable(uint32_t column) {
    // FieldOf splits a column into its variable and its list. The two price tests are opposites,
    // so exactly one of them can be typed: if Arrondi(2) is 1, list 2 takes its price including
    // tax and refuses the one excluding tax.
    const Field field = FieldOf(column);
    if (field.variable == kPriceExclTax)
        return !IsEnteredInclTax(field.element);
    if (field.variable == kPriceInclTax)
        return IsEnteredInclTax(field.element);
    return true;
}

bool CArtMasterTarifs::GetColumnChoices(uint32_t column, ChoiceList& choices) {
    // Without a company record there is nothing to choose from, and false says that the column has
    // no list.
    CSociete* company = AppTables::Get().societe;
    if (company == nullptr)
        return false;
    if (column == kParafiscalTax)
        company->FillComboTPF(choices, AppTables::Get().DeviseDossier());
    else if (FieldOf(column).variable == kVatCode)
        company->FillComboTVA(choices);
    else
        return false;
    return true;
}

// Works on the caller's record through the attached calculator. The purchase price and the
// parafiscal tax feed all five lists; the other columns handled here belong to one list and
// recompute that one alone.
void CArtMasterTarifs::RecomputeVariant(uint32_t column, unsigned char* record) {
    CCalculPrix prices;
    prices.AttacherArticle(record);
    const int list = ColumnSet();
    const auto round = [&prices](int n) { prices.ArrondirPrix(n, false); };
    const auto isListColumn = [column, list](uint32_t array) {
        return column == ListColumn(array, list);
    };
    if (column == kPurchase) {
        // With the family's choice of coefficients, the prices stay and the coefficients follow;
        // a new master's variants always take their prices from the coefficients.
        CFamille family;
        // With derive true, CalcPrixVente keeps the price and works out the coefficient; with
        // false it goes from coefficient to price. A missing family, or one whose ReglageFamInit
        // is not 1, gives false.
        const bool derive = !m_card.IsNewMaster() && m_card.ReadMasterFamily(family) &&
                            family.Rec().ReglageFamInit() == 1;
        // The cost price comes first because the selling prices of the loop are based on it.
        prices.CalcPrixRevient(false);
        for (int n = 0; n < kPriceLists; ++n) {
            prices.CalcPrixVente(n, derive, false, 0);
            round(n);
        }
    } else if (column == kParafiscalTax) {
        for (int n = 0; n < kPriceLists; ++n) {
            prices.CalcPrixVente(n, false, false, 0);
            round(n);
        }
    } else if (isListColumn(kCoefficient)) {
        prices.CalcPrixVente(list, false, false, 0);
        round(list);
    } else if (isListColumn(kPriceExclTax)) {
        // The price was typed, so the flag is true: the coefficient adapts to it instead of
        // overwriting it.
        prices.CalcPrixVente(list, true, false, 0);
        round(list);
    } else if (isListColumn(kPriceInclTax)) {
        // The price excluding tax is derived from the typed one first, and the coefficient then
        // follows from that result. ArrondirPrix is not called in this branch, so the typed price
        // does not go through rounding.
        prices.CalcPrixHT(list, false, false);
        prices.CalcPrixVente(list, true, false, 0);
    } else if (isListColumn(kMargin)) {
        // The margin gives the price excluding tax, which has to exist before the price including
        // tax can be worked out; rounding comes last, on the finished pair.
        prices.CalcPrixDepuisMarge(list, false);
        prices.CalcPrixTTC(list, false);
        round(list);
    } else if (isListColumn(kMarginRate)) {
        prices.CalcPrixDepuisPourcMarge(list, false);
        prices.CalcPrixTTC(list, false);
        round(list);
    } else if (isListColumn(kVatCode)) {
        prices.CalcPrixTTC(list, false);
        round(list);
    }
}

namespace {

using tx::rec::Article;

// The landed-cost formula of an item record: its four operands and six operators.
constexpr uint32_t kFormulaOffset = Article::kOperandeOffset;
// The span runs from the first operand through the sixth operator byte, so a single block copy
// moves the whole formula. It relies on the operators lying after the operands in the record.
constexpr uint32_t kFormulaWidth = Article::kOperateurOffset + 6 - Article::kOperandeOffset;

std::vector<unsigned char> FormulaOf(const std::vector<unsigned char>& record) {
    return {record.begin() + kFormulaOffset, record.begin() + kFormulaOffset + kFormulaWidth};
}

// Copies a fixed kFormulaWidth bytes without checking sizes, so the formula must come from
// FormulaOf or a span of the same width.
void SetFormula(std::vector<unsigned char>& record, const std::vector<unsigned char>& formula) {
    std::memcpy(record.data() + kFormulaOffset, formula.data(), kFormulaWidth);
}

} // namespace

void CArtMasterTarifs::ShowGridMenu(CPoint point) {
    if (RowVariants(Grid().GetFocusRow()).empty())
        return;
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // TrackPopupMenu expects screen coordinates, while the point arrives relative to the grid. The
    // page is the menu's owner, which brings the chosen command to its own message map.
    Grid().ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// The calculator must already be attached to the record to change. The lists keep their prices and
// their coefficients adapt to the new cost price, whatever the family's ReglageFamInit says.
void CArtMasterTarifs::RecomputeFromLandedCosts(CCalculPrix& prices) {
    prices.CalcPrixRevient(false);
    for (int n = 0; n < kPriceLists; ++n) {
        prices.CalcPrixVente(n, true, false, 0);
        prices.ArrondirPrix(n, false);
    }
}

void CArtMasterTarifs::OnLandedCosts() {
    const std::vector<size_t> variants = RowVariants(Grid().GetFocusRow());
    if (variants.empty())
        return;
    // The entry in progress is saved before any record is copied, since the copies are later
    // stored back whole and would otherwise overwrite it with the older value.
    Grid().SaveCurrent();
    std::vector<unsigned char> first = VariantRecord(variants.front());
    // The first variant's own formula, kept when the dialog is cancelled.
    std::vector<unsigned char> kept = FormulaOf(first);
    if (!IsFinalItem()) {
        // Above a final item the dialog starts from the family's formula (the dossier's without
        // a family).
        CArticle model;
        model.InitBuffer();
        if (CFamille family; m_card.ReadMasterFamily(family))
            tx::cards::items::ApplyFamily(model, family.GetBuffer());
        // Only the local copy receives the family's formula, so cancelling the dialog leaves the
        // first variant's stored record as it was.
        SetFormula(first,
                   std::vector<unsigned char>(model.GetBuffer() + kFormulaOffset,
                                              model.GetBuffer() + kFormulaOffset + kFormulaWidth));
    }
    CCalculPrix prices;
    // The dialog and the calculator share the bytes of first, so what the user sets there is what
    // RecomputeFromLandedCosts reads. The vector must not be resized while attached.
    prices.AttacherArticle(first.data());
    tx::cards::items::CDlgFraisApproche dialog(m_card, first.data(), prices);
    // Cancel skips storing the first variant but not the loop below. With variants 4, 7 and 9, OK
    // gives all three the dialog's formula; Cancel leaves 4 alone and gives 7 and 9 the formula 4
    // already had.
    if (dialog.DoModal() == IDOK) {
        RecomputeFromLandedCosts(prices);
        kept = FormulaOf(first);
        StoreVariant(variants.front(), first);
    }
    for (size_t k = 1; k < variants.size(); ++k) {
        std::vector<unsigned char> record = VariantRecord(variants[k]);
        SetFormula(record, kept);
        // The calculator is moved to this variant's copy before the check; otherwise it would
        // still work on the previous record.
        prices.AttacherArticle(record.data());
        // A formula that gives a cost below the purchase price keeps the variant's lists.
        if (tx::cards::items::CheckLandedCostFormula(m_card, record.data(), prices))
            RecomputeFromLandedCosts(prices);
        // Stored even when the check fails: the variant then has the new formula with its former
        // price lists.
        StoreVariant(variants[k], record);
    }
    // Records were changed without a grid entry, so the card is told explicitly that it has been
    // modified.
    m_card.SendMessage(tx::windows::kMsgFieldModified, kGridPlace, 0);
    RebuildGrid();
}
