/*
 * Lets one pair of dates be edited through either of two sets of controls, months or days.
 * ChooseMonthly is the hub: SetDates and clicks on the radios lead to it, and on a change it saves
 * the combo being left and rebinds the other set through ShowForm. m_monthly also decides what
 * happens when the options are applied, since OnWndMsg keeps typed days from the month rounding
 * inherited from the base page.
 */
#include "print/options/OptionPeriodeJours.h"

#include "print/options/OptionPeriode.h"
#include "windows/InPlaceControl.h"

#include <initializer_list>
#include <utility>

BOOL COptionPeriodeJours::OnInitDialog() {
    COptionPeriodeMensuelle::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_dayCombo, *this, IDC_DAY_PERIOD);
    tx::windows::CreateInPlaceOf(m_dayStart, *this, IDC_DAY_START);
    tx::windows::CreateInPlaceOf(m_dayEnd, *this, IDC_DAY_END);
    return TRUE;
}

void COptionPeriodeJours::SetDates(sDate* start, sDate* end, const Chaine& keyName) {
    COptionPeriodeMensuelle::SetDates(start, end, keyName);
    // Set first so that ChooseMonthly sees no change and saves or rebinds nothing; the daily
    // controls are bound when the user switches to them.
    m_monthly = true;
    ChooseMonthly(true);
}

void COptionPeriodeJours::ShowForm(CDateEdit& startEdit, CDateEdit& endEdit,
                                   EComboDefaultDate& combo, const Chaine& keyName) {
    // The combo does not compute dates of its own period: it shows the dates carried over.
    combo.m_notifyAtInit = false;
    BindPeriodControls(startEdit, endEdit, combo, m_start, m_end, keyName, false);
    combo.m_notifyAtInit = true;
    combo.TakeTypedDate(*m_start);
}

Chaine COptionPeriodeJours::DailyKey() const {
    // An empty key stays empty, so that nothing is kept under the bare suffix.
    return m_keyName.IsEmpty() ? Chaine() : m_keyName + " Journali\xE8res";
}

void COptionPeriodeJours::ChooseMonthly(bool monthly) {
    const bool changed = monthly != m_monthly;
    m_monthly = monthly;
    if (changed && m_start != nullptr && m_end != nullptr) {
        // The form left keeps its period; the one shown takes the same dates, as typed.
        if (monthly) {
            // Saved before the days are cut below, where 31 March becomes 28 March in the job's
            // own dates.
            m_dayCombo.SaveSettings();
            // A month edit shows no day: a day the next month lacks must not make it invalid.
            for (sDate* date : {m_start, m_end})
                if (date->day > 28)
                    date->day = 28;
            ShowForm(m_startEdit, m_endEdit, m_periodCombo, m_keyName);
        } else {
            m_periodCombo.SaveSettings();
            ShowForm(m_dayStart, m_dayEnd, m_dayCombo, DailyKey());
        }
    }
    // BM_SETCHECK sends no BN_CLICKED, so this does not come back through OnCommand.
    for (const auto& [id, checked] : {std::pair{UINT(IDC_MONTHLY), monthly}, {IDC_DAILY, !monthly}})
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, WPARAM(checked ? 1 : 0));
    for (const auto& [id, shown] : {std::pair{UINT(IDC_PERIOD), monthly},
                                    {IDC_START, monthly},
                                    {IDC_END, monthly},
                                    {IDC_DAY_PERIOD, !monthly},
                                    {IDC_DAY_START, !monthly},
                                    {IDC_DAY_END, !monthly}})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    // Runs on every call, also when the form was already the chosen one.
    OnFormChosen();
}

BOOL COptionPeriodeJours::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if ((id == IDC_MONTHLY || id == IDC_DAILY) && HIWORD(wParam) == BN_CLICKED) {
        ChooseMonthly(id == IDC_MONTHLY);
        return TRUE;
    }
    return COptionPeriodeMensuelle::OnCommand(wParam, lParam);
}

BOOL COptionPeriodeJours::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Days reach the job as they were typed, not rounded to whole months.
    if (message == tx::print::kMsgApplyOptions && !m_monthly) {
        // Calling the base handler directly passes over OnApplyMonths: 5 to 20 March stays so,
        // where the monthly form would give 1 to 31 March.
        CPrintDefaultPage::OnApplyOptions(wParam, lParam);
        m_dayCombo.SaveSettings();
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    return COptionPeriodeMensuelle::OnWndMsg(message, wParam, lParam, result);
}
