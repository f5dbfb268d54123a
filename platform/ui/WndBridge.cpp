// Toolkit events -> window messages, posted messages, and the widget -> window table.
#include "platform/ui/WndBridge.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTextEdit>
#include <QTimerEvent>
#include <QWidget>
#include <vector>

namespace tx::ui {

namespace {

QHash<const QWidget*, CWnd*>& Table() {
    static QHash<const QWidget*, CWnd*> table;
    return table;
}

std::vector<const QObject*>& DispatchStack() {
    static std::vector<const QObject*> stack;
    return stack;
}

struct DispatchGuard {
    explicit DispatchGuard(const QObject* o) { DispatchStack().push_back(o); }
    ~DispatchGuard() { DispatchStack().pop_back(); }
};

class PostedMessage : public QEvent {
public:
    PostedMessage(UINT m, WPARAM w, LPARAM l)
        : QEvent(WndBridge::PostedMessageEvent), message(m), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Set on a window destroyed whose deletion waits for the end of the event being handled.
constexpr const char* kDestroyedProperty = "txDestroyed";

bool InDestroyedWindow(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->property(kDestroyedProperty).toBool())
            return true;
    return false;
}

bool keyCtrl = false;
bool keyShift = false;
bool keyAlt = false;

LPARAM KeyData(const QKeyEvent* e) {
    return LPARAM(MAKELONG(WORD(e->isAutoRepeat() ? 2 : 1), WORD(e->nativeScanCode() & 0xFF)));
}

// Alt with a character is a mnemonic, never text: when no caption of the window carries it,
// it does nothing. The toolkit's fields would otherwise take the character (a combo box would
// jump to the first entry it begins, a field would get it typed).
bool IsUnmatchedMnemonic(const QKeyEvent& key, const QObject* target) {
    const Qt::KeyboardModifiers held = key.modifiers();
    if (!(held & Qt::AltModifier) || (held & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return qobject_cast<const QComboBox*>(target) || qobject_cast<const QLineEdit*>(target) ||
           qobject_cast<const QAbstractSpinBox*>(target) ||
           qobject_cast<const QTextEdit*>(target) || qobject_cast<const QPlainTextEdit*>(target) ||
           qobject_cast<const QAbstractItemView*>(target);
}

// The application-wide pass that gives PreTranslateMessage its chance on each key press.
class KeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        TrackModifiers(*event);
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A key reaches the focus widget, then its ancestors when ignored: translate it once.
        if (watched != QApplication::focusWidget() && QApplication::focusWidget())
            return false;
        return Translate(watched, key) || IsUnmatchedMnemonic(*key, watched);
    }

private:
    // The keys held are those of the user's last click or key: a right click after Ctrl+F4 is
    // not a Ctrl+right click.
    static void TrackModifiers(const QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: {
            const Qt::KeyboardModifiers held = static_cast<const QInputEvent&>(event).modifiers();
            SetKeyModifiers(held & Qt::ControlModifier, held & Qt::ShiftModifier,
                            held & Qt::AltModifier);
            break;
        }
        case QEvent::KeyRelease:
            switch (static_cast<const QKeyEvent&>(event).key()) {
            case Qt::Key_Control:
                keyCtrl = false;
                break;
            case Qt::Key_Shift:
                keyShift = false;
                break;
            case Qt::Key_Alt:
                keyAlt = false;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // The key as a window message, through PreTranslateMessage: true when it was taken.
    static bool Translate(QObject* watched, QKeyEvent* key) {
        const UINT vk = VirtualKeyOf(key);
        if (vk == 0)
            return false;
        SetKeyModifiers(key->modifiers() & Qt::ControlModifier,
                        key->modifiers() & Qt::ShiftModifier, key->modifiers() & Qt::AltModifier);
        MSG msg{CWnd::FromHandle(static_cast<QWidget*>(watched)), WM_KEYDOWN, vk, KeyData(key)};
        // A key pressed in a modal window is that window's: the windows it covers never see it
        // (Escape in a message box must not close the card that raised it). A modal window of
        // the toolkit's own, a message box, translates nothing.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            CWnd* modalWnd = CWnd::FromHandlePermanent(modal);
            return modalWnd && CWnd::WalkPreTranslateTree(modalWnd, &msg);
        }
        CWinApp* app = AfxGetApp();
        const BOOL handled =
            app ? app->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg);
        return handled != FALSE;
    }
};

} // namespace

const QEvent::Type WndBridge::PostedMessageEvent = QEvent::Type(QEvent::registerEventType());

WndBridge::WndBridge() = default;

WndBridge& WndBridge::Instance() {
    static WndBridge* bridge = new WndBridge;
    return *bridge;
}

void WndBridge::Register(QWidget* widget, CWnd* wnd) {
    Table().insert(widget, wnd);
    widget->installEventFilter(this);
}

void WndBridge::Unregister(QWidget* widget) {
    Table().remove(widget);
    widget->removeEventFilter(this);
}

CWnd* WndBridge::Find(const QWidget* widget) const {
    return Table().value(widget, nullptr);
}

bool WndBridge::IsBusy(const QWidget* widget) const {
    for (const QObject* o : DispatchStack())
        if (o == widget ||
            (o->isWidgetType() && widget->isAncestorOf(static_cast<const QWidget*>(o))))
            return true;
    return false;
}

bool WndBridge::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    CWnd* wnd = Find(widget);
    if (!wnd)
        return false;
    DispatchGuard guard(watched);
    switch (event->type()) {
    case QEvent::Close: {
        // A drop-down or a box of the toolkit closes as the toolkit closes it: the window
        // message's default would delete it, and a menu bar's drop-down would leave the bar.
        if (IsTemporaryWindow(wnd))
            return false;
        event->ignore();
        wnd->SendMessage(WM_CLOSE);
        return true;
    }
    case QEvent::Resize: {
        auto* r = static_cast<QResizeEvent*>(event);
        wnd->SendMessage(WM_SIZE, 0,
                         LPARAM(MAKELONG(WORD(r->size().width()), WORD(r->size().height()))));
        return false;
    }
    case QEvent::Timer: {
        auto it = wnd->m_timers.find(static_cast<QTimerEvent*>(event)->timerId());
        if (it == wnd->m_timers.end())
            return false;
        if (CWinApp* app = AfxGetApp())
            app->ResetIdle();
        wnd->SendMessage(WM_TIMER, it->second);
        return true;
    }
    case QEvent::FocusIn:
        wnd->SendMessage(WM_SETFOCUS);
        return false;
    case QEvent::FocusOut:
        wnd->SendMessage(WM_KILLFOCUS);
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT vk = VirtualKeyOf(key);
        if (vk == 0 || !wnd->FindMessageEntry(WM_KEYDOWN) ||
            (QApplication::focusWidget() && widget != QApplication::focusWidget()))
            return false;
        // The toolkit's own processing is the default; a handler that does not ask for it
        // consumes the key.
        QPointer<QWidget> alive(widget);
        wnd->WindowProc(WM_KEYDOWN, vk, KeyData(key));
        return !alive || Find(widget) != wnd || !wnd->m_lastDefaultRan;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::RightButton || !wnd->FindMessageEntry(WM_RBUTTONDOWN))
            return false;
        const QPoint p = m->position().toPoint();
        wnd->SendMessage(WM_RBUTTONDOWN, 0, PointToLParam({p.x(), p.y()}));
        return true;
    }
    case QEvent::ContextMenu: {
        if (!wnd->FindMessageEntry(WM_CONTEXTMENU))
            return false;
        const QPoint p = static_cast<QContextMenuEvent*>(event)->globalPos();
        wnd->SendMessage(WM_CONTEXTMENU, WPARAM(wnd), PointToLParam({p.x(), p.y()}));
        return true;
    }
    default:
        break;
    }
    if (event->type() == PostedMessageEvent) {
        if (InDestroyedWindow(widget))
            return true;
        auto* posted = static_cast<PostedMessage*>(event);
        wnd->SendMessage(posted->message, posted->wParam, posted->lParam);
        return true;
    }
    return false;
}

void PostToWidget(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication::postEvent(widget, new PostedMessage(message, wParam, lParam));
}

void DropPostedMessages(QWidget* widget) {
    widget->setProperty(kDestroyedProperty, true);
    QCoreApplication::removePostedEvents(widget, WndBridge::PostedMessageEvent);
    for (QWidget* child : widget->findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(child, WndBridge::PostedMessageEvent);
}

UINT VirtualKeyOf(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return UINT(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        return 0;
    }
}

int NavigationKeyOf(UINT virtualKey) {
    switch (virtualKey) {
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    default:
        return 0;
    }
}

void SetKeyModifiers(bool ctrl, bool shift, bool alt) {
    keyCtrl = ctrl;
    keyShift = shift;
    keyAlt = alt;
}

void InstallKeyFilter() {
    static QPointer<KeyFilter> filter;
    if (!filter && qApp) {
        filter = new KeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace tx::ui

short GetKeyState(int virtualKey) {
    bool down = false;
    switch (virtualKey) {
    case VK_CONTROL:
        down = tx::ui::keyCtrl;
        break;
    case VK_SHIFT:
        down = tx::ui::keyShift;
        break;
    case VK_MENU:
        down = tx::ui::keyAlt;
        break;
    default:
        break;
    }
    return down ? short(0x8000) : 0;
}
