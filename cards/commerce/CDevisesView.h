// The card of a currency: its code, label, unit names, symbol and euro-zone flag, and below them
// the history of its rates against the dossier's currency. A rate typed for the card's date
// rewrites that date's line or adds one; a line chosen in the history shows its date and rate;
// Delete takes the chosen line out of the history, never the currency. The history is edited
// in a working copy, loaded with the currency shown and written back once the currency is
// saved; restoring the card forgets the lines changed.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/HistDev.h"
#include "tables/reference/CHistDev.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <array>

class CDevisesView;

namespace tx::cards::commerce {

// The history grid tells the card which line the user chose.
class RateHistoryMsg : public EGridMsg {
public:
    explicit RateHistoryMsg(CDevisesView& card) : m_card(card) {}
    void OnSetFocusLine(int row, uint32_t column) override;

private:
    CDevisesView& m_card;
};

} // namespace tx::cards::commerce

class CDevisesView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CDevisesView)
public:
    enum : UINT {
        kCode = 25262,
        kLabel = 25264,
        kEuroZone = 26331,
        kUnit = 25948,
        kSubUnit = 25949,
        kSymbol = 26022,
        kRate = 25951,
        kRateDate = 26841,
        kHistoryPlace = 27207,
        kDeleteLine = 6327,
    };

    CDevisesView();
    ~CDevisesView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override { return CheckCode(); }
    // The history of the currency is replaced by the working lines.
    void OnRecordSaved() override;

    EGrid& History() { return m_grid; }
    // The date whose rate the card shows and a typed rate is entered for.
    EDate RateDate() { return tx::rec::HistDev(m_line.data()).DateTaux(); }
    // The line of `row` of the history: its date and rate go to the card.
    void ShowLine(int row);

protected:
    void OnDeleteLine();
    void OnUpdateDeleteLine(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    Chaine Code();
    // The working copy holds the stored lines of the currency shown.
    void LoadHistory();
    // A rate above 0 typed for a currency with a code is written for the card's date.
    void EnterRate();
    // The card shows `date` and `rate`.
    void ShowRate(const EDate& date, double rate);
    // The date moved: the card shows that date's rate, 0 when it has none.
    void OnDateLeft();

    CHistDevTemp m_lines;
    tx::cards::commerce::RateHistoryMsg m_msg{*this};
    EGrid m_grid;
    // The card's date, in a line of the history's layout that its date edit is bound to.
    std::array<unsigned char, tx::rec::HistDev::kBufferLength> m_line{};
    tx::parties::PageEdit m_date;
    CWnd* m_rate = nullptr;
};
