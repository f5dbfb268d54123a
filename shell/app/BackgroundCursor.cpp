// The pointer over the program while its services work in the background: the arrow with an
// hourglass, so that the user knows the program is busy yet may go on working. A wait cursor
// (work the user waits for) always shows instead.
#include "platform/report/Printers.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/WaitCursor.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"

#include <QWidget>

namespace {
QWidget* MainWindowWidget(const CTarlenApp& app) {
    CMainFrame* frame = app.GetMainFrame();
    return frame ? frame->GetWidget() : nullptr;
}
} // namespace

void CTarlenApp::DoWaitCursor(int code) {
    if (tx::ui::WaitCursorCount() + code <= 0 && IsBackgroundWorkRunning()) {
        tx::ui::ResetWaitCursor();
        ShowAppStartingCursor();
        return;
    }
    tx::ui::DefaultDoWaitCursor(code);
}

bool CTarlenApp::IsBackgroundWorkRunning() const {
    if (tx::ui::WaitCursorCount() > 0)
        return false;
    return !tx::report::PrnControl::CanCloseApp() || tx::sms::Sending();
}

void CTarlenApp::ShowAppStartingCursor() {
    QWidget* window = MainWindowWidget(*this);
    if (tx::ui::WaitCursorCount() > 0 || window == nullptr)
        return;
    window->setCursor(Qt::BusyCursor);
}

void CTarlenApp::UpdateBackgroundCursor() {
    if (IsBackgroundWorkRunning()) {
        ShowAppStartingCursor();
        return;
    }
    // Only the pointer set above goes: the window sets no other of its own.
    QWidget* window = MainWindowWidget(*this);
    if (window != nullptr && window->testAttribute(Qt::WA_SetCursor) &&
        window->cursor().shape() == Qt::BusyCursor)
        window->unsetCursor();
}
