// The prices page of the master-item card ("Tarifs"): the purchase price, landed costs, cost
// price, parafiscal tax and, for the price list of the selected tab, the coefficient, the
// prices excluding and including tax, the margins and the VAT code of the variant items. A list
// entered including tax takes its price including tax only, the others their price excluding
// tax (the master's family decides, or the dossier's default without a family). A typed value
// reaches the variants of its row, each of which works out its dependent prices again.
#pragma once

#include "cards/items/ArtMasterGridPage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TabNotify.h"

class CCalculPrix;

class CArtMasterTarifs : public CArtMasterGestionGrille {
public:
    static constexpr int kPriceLists = 5;
    enum : UINT { kTemplate = 4622, kListTabs = 27627, kMenu = 7090, kLandedCostsCommand = 20455 };
    // The variables: the four of every list, then the arrays of the lists' values.
    enum : uint32_t {
        kPurchase = 1125,
        kLandedCosts = 7208,
        kCostPrice = 1126,
        kParafiscalTax = 1130,
        kPriceExclTax = 31500,
        kCoefficient = 31501,
        kVatCode = 31502,
        kPriceInclTax = 31529,
        kMargin = 31530,
        kMarginRate = 31531,
    };

    // The column of price list `list` of one of the arrays.
    static constexpr uint32_t ListColumn(uint32_t array, int list) {
        return ElementColumn(array, list);
    }

    explicit CArtMasterTarifs(CArtMasterView& card);
    ~CArtMasterTarifs() override;

    BOOL OnInitDialog() override;
    // The grid shows price list `list` (0 to 4), as the tab's selection does.
    void SelectPriceList(int list);
    // Whether the list's price including tax is the one typed.
    bool IsEnteredInclTax(int list);
    // The menu of a row that stands for variants: their landed-cost formula.
    void ShowGridMenu(CPoint point) override;
    // The landed-cost formula of the focused row's variants: the first one's (starting from the
    // family's above a final item) in the formula dialog; the others take the formula kept
    // there, or after Cancel the first one's own, each checked and its prices worked out again.
    void OnLandedCosts();

protected:
    bool IsColumnEditable(uint32_t column) override;
    void RecomputeVariant(uint32_t column, unsigned char* record) override;
    // The VAT codes and the parafiscal taxes are picked from the company's.
    bool GetColumnChoices(uint32_t column, ChoiceList& choices) override;
    void OnListTabChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // A variant's cost price and landed costs from its formula, then its five lists from their
    // prices.
    void RecomputeFromLandedCosts(CCalculPrix& prices);

    CTabCtrl m_tabs;
};
