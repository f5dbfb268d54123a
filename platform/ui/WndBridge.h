// Internal: the one object that turns toolkit events of attached widgets into window messages,
// carries posted messages, and keeps the widget -> window table.
#pragma once

#include "platform/ui/UiTypes.h"

#include <QEvent>
#include <QObject>

class CWnd;
class QKeyEvent;

namespace tx::ui {

class WndBridge : public QObject {
public:
    static WndBridge& Instance();
    static const QEvent::Type PostedMessageEvent;

    void Register(QWidget* widget, CWnd* wnd);
    void Unregister(QWidget* widget);
    CWnd* Find(const QWidget* widget) const;

    // Whether `widget` or one of its descendants is handling an event right now.
    bool IsBusy(const QWidget* widget) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WndBridge();
};

// Whether the window only wraps a toolkit widget that no class of the program made (a widget
// a key or a lookup reached); such a widget keeps its toolkit behaviour.
bool IsTemporaryWindow(const CWnd* wnd);

// Queues a window message for the window attached to `widget`; dropped if the widget goes.
void PostToWidget(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam);
// A window destroyed while one of its events is handled is deleted later: from now on the
// messages posted to it or to a window inside it are dropped, as a destroyed window's queue is
// (its windows may still be there, the objects they show already gone).
void DropPostedMessages(QWidget* widget);

// The virtual key of a toolkit key, 0 when it has none.
UINT VirtualKeyOf(const QKeyEvent* event);
// The toolkit key of a virtual key that moves through a list (arrows up and down, page up and
// down, home, end), 0 for any other.
int NavigationKeyOf(UINT virtualKey);
// Sets the state GetKeyState answers while a key message is handled.
void SetKeyModifiers(bool ctrl, bool shift, bool alt);

// Installs the application-wide key filter that runs PreTranslateMessage (once per process).
void InstallKeyFilter();

} // namespace tx::ui
