/*
 * Adds a period to the page that chooses document numbers and copies. SetPeriod and OnInitDialog
 * may come in either order, as both end in BindPeriod, which does nothing until dates and controls
 * are there. The caller's dates are edited through pointers and must outlive the page.
 */
#include "print/options/OptionPieceRelance.h"

#include "print/options/OptionPeriode.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(COptionPieceRelance, COptionPrintPiece)

BOOL COptionPieceRelance::OnInitDialog() {
    COptionPrintPiece::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_periodCombo, *this, IDC_PERIOD);
    tx::windows::CreateInPlaceOf(m_startEdit, *this, IDC_START);
    tx::windows::CreateInPlaceOf(m_endEdit, *this, IDC_END);
    BindPeriod();
    return TRUE;
}

void COptionPieceRelance::SetPeriod(sDate* start, sDate* end, const Chaine& keyName) {
    m_start = start;
    m_end = end;
    m_periodKey = keyName;
    BindPeriod();
}

void COptionPieceRelance::BindPeriod() {
    if (m_start == nullptr || m_end == nullptr || !m_periodCombo.IsWindow())
        return;
    // The dates last confirmed for the report; today when there are none.
    constexpr const char* kStartValue = "Date D\xE9"
                                        "but";
    // Without a key both dates become today, whereas COptionPeriode leaves them alone; a missing
    // value resets only its own date.
    for (auto [date, value] : {std::pair{m_start, kStartValue}, {m_end, "Date Fin"}})
        if (m_periodKey.IsEmpty() || !EComboDefaultDate::ReadSavedDate(m_periodKey, value, *date))
            date->Today();
    BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, m_start, m_end, m_periodKey, false);
}
