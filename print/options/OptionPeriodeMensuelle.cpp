/*
 * Edits a range of whole months and, in the ranking pages, a choice between an ordered listing and
 * a ranking cut to a number of lines. SetDates restores and binds the job's dates, whose day parts
 * do not matter until OnApplyMonths widens them to full months. The ranking pages pass both their
 * initial state and the radio clicks through Choose, and Count reads the number only while a
 * ranking is chosen.
 */
#include "print/options/OptionPeriodeMensuelle.h"

#include "print/framework/PrintDlg.h"
#include "windows/InPlaceControl.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(COptionPeriodeMensuelle, CPrintDefaultPage)
IMPLEMENT_DYNAMIC(COptionPeriodeClassement, COptionPeriodeMensuelle)

BEGIN_MESSAGE_MAP(COptionPeriodeMensuelle, CPrintDefaultPage)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyMonths)
ON_MESSAGE(kMsgPeriodChanged, OnDateChanged)
END_MESSAGE_MAP()

BOOL COptionPeriodeMensuelle::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_periodCombo, *this, IDC_PERIOD);
    tx::windows::CreateInPlaceOf(m_startEdit, *this, IDC_START);
    tx::windows::CreateInPlaceOf(m_endEdit, *this, IDC_END);
    // The edits show their months ("12/2027 (décembre)"), not a first day the print does not
    // stop at.
    m_startEdit.InitControl();
    m_endEdit.InitControl();
    return TRUE;
}

void COptionPeriodeMensuelle::SetDates(sDate* start, sDate* end, const Chaine& keyName) {
    m_start = start;
    m_end = end;
    m_keyName = keyName;
    if (start == nullptr || end == nullptr || !m_periodCombo.IsWindow())
        return;
    // The literal is split because a hex escape takes in every hex digit that follows, and the b
    // of "but" is one.
    constexpr const char* kStartValue = "Date D\xE9"
                                        "but";
    if (!keyName.IsEmpty())
        for (auto [date, value] : {std::pair{start, kStartValue}, {end, "Date Fin"}})
            EComboDefaultDate::ReadSavedDate(keyName, value, *date);
    // The edit shows a month: a day the next month lacks must not make the date invalid.
    end->day = 1;
    BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, start, end, keyName, false);
}

LRESULT COptionPeriodeMensuelle::OnApplyMonths(WPARAM wParam, LPARAM lParam) {
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    if (m_start == nullptr || m_end == nullptr)
        return 0;
    m_start->day = 1;
    // Day 1 exists in every month, so the end is valid before it moves to the last day: 15/02/2028
    // becomes 01/02/2028, then 29/02/2028.
    m_end->day = 1;
    m_end->SetLastDayOfMonth();
    m_periodCombo.SaveSettings();
    return 0;
}

LRESULT COptionPeriodeMensuelle::OnDateChanged(WPARAM wParam, LPARAM lParam) {
    // SendMessage returns once the dialog has handled the change; without a dialog the message is
    // dropped.
    if (CPrintDlg* dialog = GetPrintDlg())
        dialog->SendMessage(kMsgPeriodChanged, wParam, lParam);
    return 0;
}

int32_t COptionPeriodeClassement::Count() const {
    // A number left in the disabled edit does not count.
    if (m_ranking == StatRanking::None)
        return 0;
    return CountOf(GetDlgItem(IDC_COUNT), kMaxCount);
}

int32_t CountOf(const CWnd* edit, int32_t max) {
    if (edit == nullptr)
        return 0;
    // Text with no leading number gives 0, "12x" gives 12, and 5000 with a max of 1000 gives 1000.
    // Comparing as long before the cast keeps huge values from wrapping.
    const long count = std::strtol(edit->GetWindowText().c_str(), nullptr, 10);
    return count < 0 ? 0 : count > max ? max : int32_t(count);
}

BOOL COptionPeriodeClassement::OnInitDialog() {
    COptionPeriodeMensuelle::OnInitDialog();
    if (CWnd* edit = GetDlgItem(IDC_COUNT))
        edit->SetWindowText("0");
    Choose(StatRanking::None);
    return TRUE;
}

BOOL COptionPeriodeClassement::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only the radios given to the constructor are matched; other commands go on to the base page.
    for (const auto& [id, ranking] : m_radios)
        if (LOWORD(wParam) == id && HIWORD(wParam) == BN_CLICKED) {
            Choose(ranking);
            return TRUE;
        }
    return COptionPeriodeMensuelle::OnCommand(wParam, lParam);
}

void COptionPeriodeClassement::Choose(StatRanking ranking) {
    m_ranking = ranking;
    for (const auto& [id, choice] : m_radios)
        if (CWnd* radio = GetDlgItem(id))
            radio->SendMessage(BM_SETCHECK, WPARAM(choice == ranking ? 1 : 0));
    // A ranking prints the first N lines by its figure; the plain listing follows an order.
    const bool ranked = ranking != StatRanking::None;
    for (const UINT id : {UINT(IDC_COUNT), UINT(IDC_COUNT_SPIN)})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(ranked);
    if (CWnd* orders = GetDlgItem(tx::print::IDC_SORT_VARIABLE))
        orders->EnableWindow(!ranked);
}
