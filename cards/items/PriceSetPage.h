// A page of one of the item's two price sets (the current prices, or the new prices that take
// effect at a date): the purchase price, the approach costs and cost price it gives, and a
// grid of the five price levels, one row each under the level's name, with the coefficient,
// the prices excluding and including VAT, the margin, the margin rate and the VAT code picked
// from the dossier's rates. A change to any of them runs the item's price rules on the card's
// record (the item table's calculator, on the page's set) and shows the result at once; a
// level kept including VAT takes its price including VAT only, the other levels their price
// excluding VAT. The grid's menu opens its display properties; its columns are kept under the
// page's layout.
#pragma once

#include "cards/items/ItemPage.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/EGrid.h"

#include <memory>

class CFamille;
class GDataTable;

namespace tx::cards::items {

// The name of price level `n` in the company record, "Tarif n" when it has none.
Chaine PriceLevelName(int n);

class PriceSetPage : public ItemPage {
public:
    // The columns of a price level, in their order in the grid.
    enum Column { kCoefficient, kPriceExclVat, kPriceInclVat, kMargin, kMarginRate, kVat };
    static constexpr int kLevels = 5, kColumns = 6;
    enum : UINT { kMenu = 4466, kProperties = 5584 };

    ~PriceSetPage() override;

    // Activation computes the five prices again from their coefficients and the cost price.
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void Reload() override;
    EEdit& PurchasePrice() { return m_purchase; }
    // The grid of the levels (row n: level n) and the grid's column of `column`.
    EGrid& Grid() { return m_grid; }
    uint32_t ColumnOf(Column column) const;

    // The grid's questions: whether the focused level's `column` may be typed, and the value
    // typed there (in the grid's row) given to the item; false when its rule refuses it.
    bool IsCellEditable(uint32_t column);
    bool OnCellModified(uint32_t column);
    // Row n is titled with the name of price level n.
    Chaine RowTitle(int row) const;
    void ShowGridMenu(CPoint point);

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
    void OnProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    const bool m_second;

private:
    // The rule of a level's column; false when the value is refused.
    bool OnCellChanged(int level, Column column);
    void MakeGrid();
    // The grid's rows hold the five levels of the card's record again.
    void LoadRows();
    // Level `level` of the page's set between the card's record and a grid row.
    void LevelToRow(int level, unsigned char* row);
    void RowToLevel(const unsigned char* row, int level);
    const char* Layout() const;

    EEdit m_purchase;
    EStatic m_approach, m_cost;
    std::unique_ptr<GDataTable> m_rows;
    std::unique_ptr<EGridMsg> m_msg;
    EGrid m_grid;
};

} // namespace tx::cards::items
