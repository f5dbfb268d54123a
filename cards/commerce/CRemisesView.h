// The card of a discount code: its code and label above two pages. "Ventes" gives, for five
// breaks of quantity or turnover, the discount of each of the five price lists, and discounts
// per price grid; "Achats" gives five breaks with one discount each. Discounts are percentages
// or values. Saving refuses an empty code and thresholds that decrease, stamps the record, and
// writes the price-grid lines with it.
#pragma once

#include "cards/commerce/DiscountBreaks.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/items/PromosRemises.h"

#include <memory>
#include <string>
#include <vector>

class EPropertySheet;
class TableTransaction;

namespace tx::cards::commerce {
class DiscountSalesPage;
class DiscountPurchasePage;
} // namespace tx::cards::commerce

class CRemisesView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CRemisesView)
public:
    enum : UINT { kCode = 26929, kLabel = 26931, kPagesPlace = 27249 };
    enum Page { kSales, kPurchases };

    CRemisesView();
    ~CRemisesView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;
    BOOL SaveRecord() override;

    void ShowPage(Page page);
    tx::cards::commerce::DiscountSalesPage& Sales() { return *m_sales; }
    tx::cards::commerce::DiscountPurchasePage& Purchases() { return *m_purchases; }
    CRemiseMatrice& Breaks() { return m_breaks; }
    CRemiseGrilleTemp& GridLines() { return m_gridLines; }
    // The code of the record shown, as its grid lines carry it.
    std::string Code();
    // The user changed something on a page: the card enters modification.
    void TellModified(UINT id);

protected:
    LRESULT OnDiscountFieldModified(WPARAM wParam, LPARAM lParam);
    // Several price grids picked in their list: a line for each.
    LRESULT OnGridsChosen(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The working grid lines are those of the record's code again (the stored ones for a stored
    // code); those of the code shown before are dropped.
    void LoadGridLines();
    // Thresholds 2 to 5 that are not 0 may not fall below the one before them.
    bool CheckThresholds(const double* thresholds, int decimals, Page page);

    CRemiseMatrice m_breaks;
    CRemiseGrilleTemp m_gridLines;
    std::unique_ptr<TableTransaction> m_transaction;
    bool m_linesSaved = true;
    tx::cards::commerce::DiscountSalesPage* m_sales = nullptr;
    tx::cards::commerce::DiscountPurchasePage* m_purchases = nullptr;
    std::vector<std::unique_ptr<tx::parties::RecordPage>> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
