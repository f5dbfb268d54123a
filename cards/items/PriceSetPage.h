// A page of one of the item's two price sets (the current prices, or the new prices that take
// effect at a date): the purchase price, the approach costs and cost price it gives, and for
// each of the five price levels the coefficient, the prices excluding and including VAT, the
// margin, the margin rate and the VAT code. A change to any of them runs the item's price rules
// on the card's record (the item table's calculator, on the page's set) and shows the result
// at once; a level kept including VAT takes its price including VAT only, the other levels
// their price excluding VAT.
#pragma once

#include "cards/items/ItemPage.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"

#include <array>
#include <memory>
#include <vector>

class CFamille;

namespace tx::cards::items {

// The name of price level `n` in the company record, "Tarif n" when it has none.
Chaine PriceLevelName(int n);

class PriceSetPage : public ItemPage {
public:
    // The columns of a price level, in their order on the page.
    enum Column { kCoefficient, kPriceExclVat, kPriceInclVat, kMargin, kMarginRate, kVat };
    static constexpr int kLevels = 5, kColumns = 6;

    ~PriceSetPage() override;

    // Activation computes the five prices again from their coefficients and the cost price.
    BOOL OnSetActive() override;
    void Reload() override;
    EEdit& Cell(int level, Column column) { return *m_cells[size_t(level)][size_t(column)]; }
    EEdit& PurchasePrice() { return m_purchase; }
    static UINT CellId(int level, Column column);

protected:
    // `second`: the page of the new prices.
    PriceSetPage(CArticleView& card, UINT templateId, bool second);

    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    // The purchase price was changed: the page's coefficients rule, then the prices follow.
    virtual void OnPurchasePriceChanged() = 0;
    // A price of the set was changed by the user (before its rule runs).
    virtual void OnPriceEdited() {}
    // Each level's prices from its coefficient (or, with the family's choice and outside an
    // activation, the coefficients from the prices), rounded.
    void RecomputePrices(bool onActivation);
    // The coefficient a level takes when no other is given: the family's when the item has one,
    // else the company's default.
    double DefaultCoefficient(int level);
    // Reads the item's family into `family`; false when the item has none or it is unknown.
    bool ReadFamily(CFamille& family);

    const bool m_second;

private:
    // The rule of a level's column; false when the value is refused.
    bool OnCellChanged(int level, Column column);
    void MakeGrid();

    EEdit m_purchase;
    EStatic m_approach, m_cost;
    std::array<std::array<std::unique_ptr<EEdit>, kColumns>, kLevels> m_cells;
    std::vector<std::unique_ptr<CWnd>> m_labels;
};

} // namespace tx::cards::items
