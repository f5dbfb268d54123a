// The two pages of the discount-code card. "Ventes": the kind of break and of discount, the
// grid of the thresholds and of the five price lists' discounts at each break, and the grid of
// the discounts per price grid. "Achats": the kind of break and of discount, five thresholds and
// their five discounts.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/GridCodeLookup.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <array>

class CRemisesView;

namespace tx::cards::commerce {

// The grid of the breaks: its rows named after the thresholds and the company's price lists,
// every change told to the card.
class BreaksGridMsg : public EGridMsg {
public:
    explicit BreaksGridMsg(CRemisesView& card) : m_card(card) {}
    Chaine GetTitleLine(int row) override;
    bool IsEditCol(uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CRemisesView& m_card;
};

// The grid of the discounts per price grid: editable once the code has a code, a line kept only
// with a price grid, which its first column picks in the price grids' list.
class GridLinesMsg : public EGridMsg {
public:
    GridLinesMsg(CRemisesView& card, tx::parties::GridCodeLookup& lookup)
        : m_card(card), m_lookup(lookup) {}
    bool IsEditCol(uint32_t column) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    bool HasLookup(uint32_t column) override;
    void OnOpenList(uint32_t column, const Chaine& text) override;

private:
    CRemisesView& m_card;
    tx::parties::GridCodeLookup& m_lookup;
};

// What both pages share: the radio buttons of the kind of break and of discount, each
// choice handed to the page's own setter.
class DiscountKindsPage : public tx::parties::RecordPage {
public:
    enum : UINT { kQuantity = 26932, kTurnover = 26934, kPercent = 26206, kValue = 26121 };

    DiscountKindsPage(CRemisesView& card, UINT templateId);
    BOOL OnInitDialog() override;

protected:
    // The record's break kind (1 turnover, 0 quantity) and discount kind (1 percent, 0 value).
    virtual void SetBreakKind(uint8_t turnover) = 0;
    virtual void SetPercent(uint8_t percent) = 0;
    void OnQuantity() { SetBreakKind(0); }
    void OnTurnover() { SetBreakKind(1); }
    void OnPercent() { SetPercent(1); }
    void OnValue() { SetPercent(0); }
    DECLARE_MESSAGE_MAP()

    CRemisesView& m_card;
};

class DiscountSalesPage : public DiscountKindsPage {
public:
    enum : UINT {
        kBreaksPlace = 25362,
        kLinesPlace = 25363,
    };
    // The columns of the grid lines: the price grid, then the discount at each break.
    static constexpr uint32_t kGridCode = 52491, kGridRates = 52492;

    explicit DiscountSalesPage(CRemisesView& card);
    ~DiscountSalesPage() override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The record shown again: its kinds, its breaks and its grid lines.
    void Reload() override;

    EGrid& Breaks() { return m_breaks; }
    EGrid& Lines() { return m_lines; }
    // The price grids picked in their list, given by their positions: a line for each, from
    // the line in focus on, the line being typed giving way.
    void AddLines(const std::vector<int32_t>& positions);
    tx::parties::GridCodeLookup& GridLookup() { return m_gridLookup; }

protected:
    void SetBreakKind(uint8_t turnover) override;
    void SetPercent(uint8_t percent) override;

private:
    // The breaks' columns with the decimals of the kind of break, titled "Remise" with " (%)"
    // for percentages, as are the grid lines' discount columns.
    void BuildColumns();

    BreaksGridMsg m_breaksMsg;
    tx::parties::GridCodeLookup m_gridLookup;
    GridLinesMsg m_linesMsg;
    EGrid m_breaks;
    EGrid m_lines;
};

class DiscountPurchasePage : public DiscountKindsPage {
public:
    enum : UINT { kThresholdsLabel = 25799, kRatesLabel = 25507 };
    static constexpr std::array<UINT, 5> kThresholds{25820, 27036, 27037, 27038, 27039};
    static constexpr std::array<UINT, 5> kRates{27029, 27030, 27031, 27032, 27033};

    explicit DiscountPurchasePage(CRemisesView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;

protected:
    void SetBreakKind(uint8_t turnover) override;
    void SetPercent(uint8_t percent) override;

private:
    // The labels and the thresholds' decimals follow the record's kinds.
    void ShowKinds();

    std::array<tx::parties::PageEdit*, 5> m_thresholds{};
};

// The decimals of a break: those of a turnover or of a quantity.
int BreakDecimals(const DDico& dico, bool turnover);

} // namespace tx::cards::commerce
