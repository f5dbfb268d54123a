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

void YearEdit::InitControl() {
    CDateEdit::InitControl();
    SetDisplayFormat("yyyy");
}

void GEditTime::AfterInit() {
    EEditBtn::AfterInit();
    SetButtonBitmap(kTimeButtonBitmap);
}
