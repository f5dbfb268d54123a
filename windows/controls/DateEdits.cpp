#include "windows/controls/DateEdits.h"

#include "core/Loc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/controls/PeriodCombo.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <string_view>

IMPLEMENT_DYNAMIC(GDateEdit, EDateEdit)
IMPLEMENT_DYNAMIC(CDateEdit, GDateEdit)
IMPLEMENT_DYNAMIC(MonthYearEdit, CDateEdit)
IMPLEMENT_DYNAMIC(YearEdit, CDateEdit)
IMPLEMENT_DYNAMIC(GEditTime, EEditBtn)

namespace {

constexpr int kNoticeMs = 1500;
constexpr UINT kTimeButtonBitmap = 4784;

// Shows text in the main frame's status bar for a moment, with a beep; the interface keeps
// running meanwhile.
void StatusNotice(const Chaine& text) {
    QApplication::beep();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CStatusBar* bar = frame ? frame->GetMessageBar() : nullptr;
    if (!bar || !bar->IsWindow())
        return;
    bar->SetPaneText(0, text);
    QPointer<QWidget> widget = bar->GetWidget();
    QTimer::singleShot(kNoticeMs, widget, [bar, widget] {
        if (widget)
            bar->SetPaneText(0, "");
    });
}

} // namespace

void GDateEdit::Refuse(int index) {
    if (index == 0) {
        // A text that is no date (31/02/2026) is told, and stays to be corrected.
        Chaine typed;
        GetWindowText(typed);
        Chaine text;
        text.FormatRes(tx::res::ids::kNotADate, typed.c_str());
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
        SetFocus();
        return;
    }
    StatusNotice(ELoc::Instance().ValidationMessage(index));
    // A date outside the limits is not stored: show the stored date again, so that the
    // screen never shows a date the record does not hold.
    ValueInString();
}

void CDateEdit::OnModifyValue() {
    EControl::OnModifyValue();
    if (m_periodCombo && IsBound())
        m_periodCombo->TakeTypedDate(GetValue()->AsDate());
    if (CWnd* parent = GetParent())
        parent->PostMessage(tx::windows::kMsgFieldModified, WPARAM(GetDlgCtrlID()), 0);
}

void MonthYearEdit::InitControl() {
    CDateEdit::InitControl();
    SetDisplayFormat("M/yyyy (MMMM)");
}

namespace {

// "M/yyyy" or "M/yy" (a / - . or blank between them), the month's name in brackets after them
// or not: the first of that month. False for any other text.
bool ReadMonthYear(const Chaine& text, sDate& month) {
    std::string_view rest(text.c_str());
    const auto blanks = [&rest] {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
    };
    // The digits that start the rest, as a number; how many there were.
    const auto number = [&rest](int& value) {
        size_t count = 0;
        value = 0;
        for (; count < rest.size() && rest[count] >= '0' && rest[count] <= '9'; ++count)
            value = value * 10 + (rest[count] - '0');
        rest.remove_prefix(count);
        return count;
    };
    int monthNumber = 0, year = 0;
    blanks();
    if (const size_t digits = number(monthNumber); digits == 0 || digits > 2)
        return false;
    blanks();
    if (!rest.empty() && (rest.front() == '/' || rest.front() == '-' || rest.front() == '.'))
        rest.remove_prefix(1);
    blanks();
    const size_t yearDigits = number(year);
    if (yearDigits != 2 && yearDigits != 4)
        return false;
    blanks();
    if (!rest.empty() && (rest.front() != '(' || rest.back() != ')'))
        return false;
    month = sDate(1, monthNumber, yearDigits == 2 ? 2000 + year : year);
    return monthNumber >= 1 && monthNumber <= 12 && month.IsValid();
}

} // namespace

bool MonthYearEdit::ParseInto(const Chaine& text, ErBuffer& value) const {
    sDate month;
    if (ReadMonthYear(text, month)) {
        value.SetDate(month);
        return true;
    }
    if (!CDateEdit::ParseInto(text, value))
        return false;
    month = value.AsDate();
    if (!month.IsEmpty()) {
        month.day = 1;
        value.SetDate(month);
    }
    return true;
}

void YearEdit::InitControl() {
    CDateEdit::InitControl();
    SetDisplayFormat("yyyy");
}

void GEditTime::AfterInit() {
    EEditBtn::AfterInit();
    SetButtonBitmap(kTimeButtonBitmap);
}
