// CWnd over QWidget: attachment, message dispatch, family, text, state, geometry and timers.
#include "platform/ui/Wnd.h"

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/WndBridge.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace {

// The window of a widget that no framework class wraps; it lives as long as the widget.
class TempWnd : public CWnd {
protected:
    // FromHandle makes these objects with new and nobody else frees them, so the end of the widget
    // is also theirs.
    void PostNcDestroy() override { delete this; }
};

tx::ui::WndBridge& Bridge() {
    return tx::ui::WndBridge::Instance();
}

} // namespace

bool tx::ui::IsTemporaryWindow(const CWnd* wnd) {
    return dynamic_cast<const TempWnd*>(wnd) != nullptr;
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Every WindowProc still running for this window has its Current on the stack. Marking the
    // whole chain tells those calls that the object is gone and that no member may be touched.
    for (Current* c = m_current; c; c = c->outer)
        c->deleted = true;
    if (!m_widget)
        return;
    QWidget* w = m_widget;
    // Copied first, because Detach clears both members.
    const bool owns = m_ownsWidget;
    Detach();
    if (owns) {
        // A widget the bridge reports as busy is not deleted on the spot: it is hidden and left to
        // deleteLater, which frees it once control is back in the event loop.
        if (Bridge().IsBusy(w)) {
            tx::ui::DropPostedMessages(w);
            w->hide();
            w->deleteLater();
        } else {
            delete w;
        }
    }
}

CWnd* CWnd::FromHandlePermanent(const QWidget* widget) {
    return widget ? Bridge().Find(widget) : nullptr;
}

// Gives null only for a null widget. A widget without a window gets a temporary one, which stays
// registered, so the next lookup returns the same object.
CWnd* CWnd::FromHandle(QWidget* widget) {
    if (!widget)
        return nullptr;
    if (CWnd* wnd = Bridge().Find(widget))
        return wnd;
    auto* temp = new TempWnd;
    temp->Attach(widget, false);
    // Attach has just set this mark to true. A bare control is no window boundary, so lookups must
    // be able to pass through it.
    widget->setProperty("txWindow", false);
    return temp;
}

// A widget has at most one window and a window at most one widget; if either is taken, the call
// returns FALSE and changes nothing.
BOOL CWnd::Attach(QWidget* widget, bool owns) {
    if (!widget || m_widget || Bridge().Find(widget))
        return FALSE;
    m_widget = widget;
    m_ownsWidget = owns;
    Bridge().Register(widget, this);
    // Marks a window boundary: control lookups do not search inside another window.
    widget->setProperty("txWindow", true);
    // Kept on the heap so that Detach can cut the connection; otherwise the widget's end would
    // call a window that had let go of it.
    auto* conn = new QMetaObject::Connection(
        QObject::connect(widget, &QObject::destroyed, [this] { WidgetDestroyed(); }));
    m_destroyConnection = conn;
    // The style bit has to agree with the widget from the start, because ModifyStyle acts only on
    // a change of the bit.
    if (!widget->isEnabled())
        m_style |= WS_DISABLED;
    return TRUE;
}

// Returns the widget alive and gives up ownership, so the caller decides what becomes of it.
// Without a widget it returns null and does nothing.
QWidget* CWnd::Detach() {
    QWidget* w = m_widget;
    if (!w)
        return nullptr;
    // The toolkit's timer numbers are known only to this map, so the timers are stopped before it
    // is emptied.
    for (const auto& [qtId, id] : m_timers)
        w->killTimer(qtId);
    m_timers.clear();
    auto* conn = static_cast<QMetaObject::Connection*>(m_destroyConnection);
    // Has to happen before anyone deletes the widget, or WidgetDestroyed would run for a window
    // that no longer has one.
    QObject::disconnect(*conn);
    delete conn;
    m_destroyConnection = nullptr;
    Bridge().Unregister(w);
    w->setProperty("txWindow", QVariant());
    m_widget = nullptr;
    m_ownsWidget = false;
    return w;
}

void CWnd::WidgetDestroyed() {
    // The widget is being deleted under us: forget it without touching it, then let the
    // window end its life as its class wants.
    QWidget* w = m_widget;
    m_widget = nullptr;
    // The timers end with the widget, so only the map needs clearing.
    m_timers.clear();
    delete static_cast<QMetaObject::Connection*>(m_destroyConnection);
    m_destroyConnection = nullptr;
    tx::ui::WndBridge::Instance().Unregister(w);
    // Comes last because an override may delete this object, as TempWnd does.
    PostNcDestroy();
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent)
        return FALSE;
    CWnd* item = pParent->GetDlgItem(int(nID));
    if (!item)
        return FALSE;
    // Taken before the temporary window is detached and deleted, which would lose the way to the
    // widget.
    QWidget* w = item->GetWidget();
    if (item == this)
        return TRUE;
    // Only the plain stand-in of an unwrapped control can be replaced.
    if (!dynamic_cast<TempWnd*>(item))
        return FALSE;
    item->Detach();
    delete item;
    // Not owned: the destructor of this object leaves the control in its dialog.
    return Attach(w, false);
}

QWidget* CWnd::CreateWidget(QWidget* parent) {
    return new QWidget(parent);
}

BOOL CWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID) {
    if (m_widget)
        return FALSE;
    QWidget* parent = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    if ((dwStyle & WS_CHILD) && !parent)
        return FALSE;
    QWidget* w = CreateWidget(parent);
    if (!w)
        return FALSE;
    // An empty rectangle leaves the geometry the widget was created with.
    if (!rect.IsRectEmpty())
        w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    Attach(w, true);
    m_style = dwStyle;
    SetDlgCtrlID(int(nID));
    if (lpszWindowName)
        SetWindowText(lpszWindowName);
    tx::ui::ConnectNotifications(w);
    CREATESTRUCT cs{rect.left, rect.top, rect.Width(), rect.Height(), dwStyle, m_exStyle};
    // The handler finds the widget, its identifier and its text in place, but the window is not
    // yet shown. An answer of -1 refuses the creation, and the window is destroyed again.
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        // PostNcDestroy may delete this object in here, so nothing but the return follows.
        DestroyWindow();
        return FALSE;
    }
    // The WM_CREATE handler may have destroyed the window, so m_widget is tested before each step,
    // and the result tells whether it survived.
    if (m_widget && (dwStyle & WS_DISABLED))
        m_widget->setEnabled(false);
    if (m_widget && (dwStyle & WS_VISIBLE))
        m_widget->show();
    return m_widget != nullptr;
}

BOOL CWnd::DestroyWindow() {
    QWidget* w = m_widget;
    if (!w)
        return FALSE;
    // Handlers of WM_DESTROY may delete the widget; the guard then turns null, while w would
    // dangle.
    QPointer<QWidget> guard(w);
    {
        // What the window and its children save as they go is written once.
        const ERegBatch settings;
        // Children first hear of it too, as the window system tells every window of a tree.
        SendMessage(WM_DESTROY);
        if (guard) {
            // Takes in descendants at every depth. Temporary windows are passed over, as their
            // class has no handlers of its own.
            for (QWidget* child : w->findChildren<QWidget*>())
                if (CWnd* c = FromHandlePermanent(child); c && !dynamic_cast<TempWnd*>(c))
                    c->SendMessage(WM_DESTROY);
        }
    }
    // The guard is tested first: if the widget is gone, this object may be gone with it, and then
    // m_widget must not be read.
    if (!guard || m_widget != w)
        return TRUE;
    // Detaching first keeps the deletion below from reaching WidgetDestroyed, so PostNcDestroy is
    // called once, at the end.
    Detach();
    if (Bridge().IsBusy(w)) {
        tx::ui::DropPostedMessages(w);
        w->hide();
        // Outside its former parent, the widget is no longer found among that parent's children
        // while it waits for deletion.
        w->setParent(nullptr);
        w->deleteLater();
    } else {
        delete w;
    }
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

// Runs the message at once and needs no widget, unlike PostMessage, which returns FALSE without
// one.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_widget)
        return FALSE;
    tx::ui::PostToWidget(m_widget, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // One record for each message under way, linked to the one it interrupted. A message sent from
    // inside a handler thus has its own arguments, and Default() uses those of the innermost.
    Current cur{message, wParam, lParam, false, false, m_current};
    m_current = &cur;
    LRESULT result = 0;
    // The default runs only if nothing took the message, and not when a handler deleted the
    // window, since the call would go to a dead object.
    if (!OnWndMsg(message, wParam, lParam, &result) && !cur.deleted) {
        cur.defaultRan = true;
        result = DefWindowProc(message, wParam, lParam);
    }
    // cur lives on this stack, so the flag can still be read after the object is gone; m_current
    // and m_lastDefaultRan cannot be written then.
    if (cur.deleted)
        return result;
    m_current = cur.outer;
    m_lastDefaultRan = cur.defaultRan;
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (!OnNotify(wParam, lParam, &r))
            return FALSE;
        *pResult = r;
        return TRUE;
    }
    // The entry's thunk gets lParam both as a number and as a pointer, for messages that carry a
    // structure, such as WM_CREATE with its CREATESTRUCT.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    if (!entry)
        return FALSE;
    *pResult = entry->thunk(this, 0, wParam, lParam, reinterpret_cast<void*>(lParam));
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Closing means destroying unless a handler of WM_CLOSE keeps the message from getting
        // here. This object may be deleted by the call, so the function returns without touching
        // it.
        DestroyWindow();
        return 0;
    case WM_GETDLGCODE:
        return 0;
    default:
        break;
    }
    if (!m_widget)
        return 0;
    bool handled = false;
    const LRESULT r = tx::ui::StdControlProc(m_widget, message, wParam, lParam, &handled);
    return handled ? r : 0;
}

LRESULT CWnd::Default() {
    // Outside a message there is nothing to give a default to, and the result is 0.
    if (!m_current)
        return 0;
    // Set before the call, because the default of WM_CLOSE may delete this window.
    m_current->defaultRan = true;
    return DefWindowProc(m_current->message, m_current->wParam, m_current->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Without a control, the message comes from a menu (code 0) or a shortcut (code 1): both
    // are commands. A control's message carries its notification code.
    const int code = lParam == 0 ? int(CN_COMMAND) : int(HIWORD(wParam));
    // A control's wParam of 0x03000065 splits into identifier 0x65 (101) and notification code
    // 0x0300 (768).
    return OnCmdMsg(LOWORD(wParam), code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    // Carries the result pointer along, so that a handler can set the answer the sender of the
    // notification gets.
    tx::ui::NotifyInfo info{header, pResult};
    return OnCmdMsg(UINT(header->idFrom), tx::ui::NotifyCode(int(header->code)), &info, nullptr);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(CWnd* stopAt, MSG* pMsg) {
    // The first window to return TRUE takes the message. stopAt still has its own turn, as it is
    // compared after the call; a null stopAt lets the walk go up to the last parent.
    for (CWnd* wnd = pMsg->hwnd; wnd; wnd = wnd->GetParent()) {
        if (wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (wnd == stopAt)
            break;
    }
    return FALSE;
}

void CWnd::ApplyControlColors() {
    // Without a WM_CTLCOLOR handler no control is visited.
    if (!m_widget || !FindMessageEntry(WM_CTLCOLOR))
        return;
    for (QWidget* child : m_widget->findChildren<QWidget*>()) {
        if (child->property("txCtrlId").isNull())
            continue;
        // Only this window's own controls: those of child windows ask their own parent.
        QWidget* owner = child->parentWidget();
        // Climbs through plain containers to the nearest window boundary, which is the window this
        // control belongs to.
        while (owner && owner != m_widget && !owner->property("txWindow").toBool())
            owner = owner->parentWidget();
        if (owner != m_widget)
            continue;
        // New for each control, so a text colour set for one does not carry over to the next.
        CDC dc;
        tx::ui::CtlColorArgs args{&dc, FromHandle(child), CTLCOLOR_STATIC};
        auto brush = reinterpret_cast<HBRUSH>(SendMessage(WM_CTLCOLOR, 0, LPARAM(&args)));
        if (brush)
            tx::ui::SetBackground(child, brush->color);
        // Black is every control's own colour: only another one is applied.
        if (dc.GetTextColor() != 0)
            tx::ui::SetTextColour(child, dc.GetTextColor());
    }
}

CWnd* CWnd::GetParent() const {
    if (!m_widget)
        return nullptr;
    // Containers that no window wraps are skipped, and none is made for them here, unlike in
    // FromHandle.
    for (QWidget* p = m_widget->parentWidget(); p; p = p->parentWidget())
        if (CWnd* wnd = FromHandlePermanent(p))
            return wnd;
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    if (!m_widget)
        return nullptr;
    // For a window that is itself top-level, this is the window itself.
    return FromHandle(m_widget->window());
}

CFrameWnd* CWnd::GetParentFrame() const {
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (!m_widget)
        return nullptr;
    QWidget* found = tx::ui::FindControl(m_widget, nID);
    return found ? FromHandle(found) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return m_widget ? m_widget->property("txCtrlId").toInt() : 0;
}

void CWnd::SetDlgCtrlID(int nID) {
    if (m_widget)
        m_widget->setProperty("txCtrlId", nID);
}

// A window is not its own child. The toolkit counts ancestry only within one top-level window, so
// a dialog owned by this window is no child either.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return m_widget && pWnd && pWnd->m_widget && m_widget != pWnd->m_widget &&
           m_widget->isAncestorOf(pWnd->m_widget);
}

CWnd* CWnd::GetFocus() {
    return FromHandle(QApplication::focusWidget());
}

CWnd* CWnd::SetFocus() {
    // Read before the focus moves, since the caller gets the window that had it.
    CWnd* old = GetFocus();
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetActiveWindow() {
    // An open modal window comes before the one the toolkit calls active.
    if (QWidget* modal = QApplication::activeModalWidget())
        return FromHandle(modal);
    return FromHandle(QApplication::activeWindow());
}

std::string CWnd::GetClassName() const {
    return m_widget ? tx::ui::ClassNameOf(m_widget) : std::string();
}

void CWnd::SetWindowText(const char* text) {
    // Callers pass code page 1252 text and the toolkit gets its own string type; null counts as
    // empty text.
    if (m_widget)
        tx::ui::SetTextOf(m_widget, tx::ui::FromCp1252(text ? text : ""));
}

std::string CWnd::GetWindowText() const {
    return m_widget ? tx::ui::ToCp1252(tx::ui::TextOf(m_widget)) : std::string();
}

void CWnd::GetWindowText(Chaine& text) const {
    text.SetFromWindowText(this);
}

int CWnd::GetWindowText(char* buffer, int size) const {
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string text = GetWindowText();
    // One byte is kept for the terminator: "Nantes" into a buffer of size 5 copies 4 characters,
    // "Nant", and returns 4.
    const size_t count = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return int(count);
}

void CWnd::SetDlgItemText(int nID, const char* text) {
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(text);
}

void CWnd::SetWindowDataText(const char* text) {
    if (m_widget)
        tx::ui::SetDataTextOf(m_widget, tx::ui::FromCp1252(text ? text : ""));
}

void CWnd::SetDlgItemDataText(int nID, const char* text) {
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowDataText(text);
}

std::string CWnd::GetDlgItemText(int nID) const {
    CWnd* item = GetDlgItem(nID);
    return item ? item->GetWindowText() : std::string();
}

// The windows a window owns (its dialogs, its message boxes) are windows of their own: disabling
// their owner leaves them as they are, and the one in front keeps the keyboard where it was. Qt
// would disable them with it and take the focus from their buttons.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    if (!m_widget)
        return FALSE;
    const BOOL wasDisabled = !m_widget->isEnabled();
    // Noted before the owner is disabled, because afterwards neither the enabled state nor the
    // focus could be told. Owned windows that are disabled already are left out and stay so. The
    // pointers are guarded, as a window may disappear while others are enabled or focused.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> owned;
    if (!bEnable && !wasDisabled)
        for (QWidget* child : m_widget->findChildren<QWidget*>())
            if (child->isWindow() && child->isEnabled() &&
                child->parentWidget()->window() == m_widget)
                owned.emplace_back(child, child->focusWidget());
    m_widget->setEnabled(bEnable != FALSE);
    for (const auto& [window, focus] : owned) {
        if (window)
            window->setEnabled(true);
        if (window && focus)
            focus->setFocus();
    }
    m_style = bEnable ? (m_style & ~WS_DISABLED) : (m_style | WS_DISABLED);
    // Tells the state before the call and not success: disabling an enabled window returns FALSE.
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_widget && m_widget->isEnabled();
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!m_widget)
        return FALSE;
    // The earlier visibility is the return value, so showing a hidden window returns FALSE.
    const BOOL wasVisible = m_widget->isVisible();
    if (nCmdShow == SW_HIDE)
        m_widget->hide();
    else if (nCmdShow == SW_SHOWMAXIMIZED)
        m_widget->showMaximized();
    else
        m_widget->show();
    m_style = nCmdShow == SW_HIDE ? (m_style & ~WS_VISIBLE) : (m_style | WS_VISIBLE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return m_widget && m_widget->isVisible();
}

void CWnd::GetWindowRect(CRect* rect) const {
    if (!m_widget) {
        *rect = {};
        return;
    }
    // A top-level window is measured with its frame. A child's geometry is relative to its parent
    // and is mapped to the screen: at (10, 20), sized 100 by 30, in a parent whose origin is at
    // (200, 300), it gives 210, 320, 310, 350.
    const QRect g = m_widget->isWindow() ? m_widget->frameGeometry() : m_widget->geometry();
    const QPoint topLeft = m_widget->isWindow() || !m_widget->parentWidget()
                               ? g.topLeft()
                               : m_widget->parentWidget()->mapToGlobal(g.topLeft());
    *rect = {topLeft.x(), topLeft.y(), topLeft.x() + g.width(), topLeft.y() + g.height()};
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = m_widget ? CRect{0, 0, m_widget->width(), m_widget->height()} : CRect{};
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL) {
    if (m_widget)
        m_widget->setGeometry(x, y, cx, cy);
}

void CWnd::MoveWindow(const CRect& rect, BOOL bRepaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    if (!m_widget)
        return FALSE;
    // Position and size change unless their flag forbids it; the stacking order is not touched.
    if (!(flags & SWP_NOMOVE))
        m_widget->move(x, y);
    if (!(flags & SWP_NOSIZE))
        m_widget->resize(cx, cy);
    return TRUE;
}

void CWnd::ScreenToClient(CRect* rect) const {
    if (!m_widget)
        return;
    // Only the corner is mapped; width and height are carried over.
    const QPoint p = m_widget->mapFromGlobal(QPoint(rect->left, rect->top));
    *rect = {p.x(), p.y(), p.x() + rect->Width(), p.y() + rect->Height()};
}

void CWnd::ClientToScreen(CPoint* point) const {
    if (!m_widget)
        return;
    const QPoint p = m_widget->mapToGlobal(QPoint(point->x, point->y));
    *point = {p.x(), p.y()};
}

void CWnd::Invalidate(BOOL) {
    // Only asks for a repaint from the event loop, where several requests become one; UpdateWindow
    // paints before it returns.
    if (m_widget)
        m_widget->update();
}

void CWnd::UpdateWindow() {
    if (m_widget)
        m_widget->repaint();
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    const DWORD old = m_style;
    // Removal comes first, so a bit named in both arguments ends up set.
    m_style = (m_style & ~remove) | add;
    // The exclusive or leaves just the changed bits: adding WS_DISABLED a second time gives 0
    // there, and the widget is not touched.
    if (m_widget && ((old ^ m_style) & WS_DISABLED))
        m_widget->setEnabled(!(m_style & WS_DISABLED));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    m_exStyle = (m_exStyle & ~remove) | add;
    return TRUE;
}

void CWnd::RefreshMinMaxInfo() {
    if (!m_widget)
        return;
    // Filled with the widget's present limits, so a handler changes only those it cares about.
    MINMAXINFO mmi{};
    mmi.ptMinTrackSize = {m_widget->minimumWidth(), m_widget->minimumHeight()};
    mmi.ptMaxTrackSize = {m_widget->maximumWidth(), m_widget->maximumHeight()};
    SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&mmi));
    // Tested again because the handler may have destroyed the window. Of the answer, only the
    // minimum size is applied.
    if (m_widget)
        m_widget->setMinimumSize(mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!m_widget)
        return 0;
    // Setting an identifier again restarts its timer; without this, two would run under the same
    // identifier.
    KillTimer(nIDEvent);
    const int qtId = m_widget->startTimer(int(nElapse));
    if (qtId == 0)
        return 0;
    // The toolkit numbers timers itself; the map leads from its number to the window's identifier.
    m_timers[qtId] = nIDEvent;
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    // The map is keyed by the toolkit's number, so the identifier is searched among the values.
    // The loop returns right after erasing, which makes the iterator invalid.
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second == nIDEvent) {
            if (m_widget)
                m_widget->killTimer(it->first);
            m_timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

// Like most handlers below, the base passes the message under way to Default() with its original
// arguments, whatever the override handed on. Called outside a message, it does nothing and
// returns 0.
int CWnd::OnCreate(LPCREATESTRUCT) {
    return int(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    // No brush means that ApplyControlColors leaves the control's background as it is.
    return nullptr;
}
BOOL CWnd::OnHelpInfo(void*) {
    return BOOL(Default());
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    return UINT(Default());
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    // Reports the background as dealt with, without going through Default().
    return TRUE;
}
