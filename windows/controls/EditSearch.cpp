/*
 * Lets the user drive a host's list while typing in its search box. PreTranslateMessage picks out
 * the keys meant for the host, finds it through ListHostOf and passes them to RouteSearchKey,
 * which other search editors can call as well. The wheel does not come as a message but through a
 * Qt event filter, which hands it to OnMouseWheel.
 */
#include "windows/controls/EditSearch.h"

#include "windows/controls/SearchHost.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

IMPLEMENT_DYNAMIC(EEditSearch, EEdit)

namespace {

bool IsMovingKey(UINT key) {
    return key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN;
}

// The host of a search box: a list window or a lookup dialog, not a search panel.
ISearchEditHost* ListHostOf(CWnd* parent) {
    ISearchEditHost* host = SearchHostOf(parent);
    return host && host->GetSearchHostKind() != ISearchEditHost::kSearchPanel ? host : nullptr;
}

class WheelFilter : public QObject {
public:
    // The filter is a QObject child of the box's widget, so it is deleted with that widget.
    WheelFilter(EEditSearch& edit, QObject* parent) : QObject(parent), m_edit(edit) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // A true result stops Qt from delivering the event to the box as well.
        return event->type() == QEvent::Wheel && m_edit.OnMouseWheel(event);
    }

private:
    EEditSearch& m_edit;
};

} // namespace

bool RouteSearchKey(CWnd& hostWnd, ISearchEditHost& host, UINT key) {
    if (key != VK_RETURN && key != VK_ESCAPE && !IsMovingKey(key))
        return false;
    // The focus leaves the box for the host's window before anything else, even when a moving key
    // then finds no target.
    hostWnd.SetFocus();
    if (key == VK_RETURN)
        host.ChooseFromSearch();
    else if (key == VK_ESCAPE)
        host.CloseFromSearch();
    else if (CWnd* target = host.GetSearchKeyTarget()) {
        target->SetFocus();
        target->SendMessage(WM_KEYDOWN, WPARAM(key));
    }
    // The key counts as handled even when the host had no list to send it to.
    return true;
}

QWidget* EEditSearch::CreateWidget(QWidget* parent) {
    QWidget* widget = EEdit::CreateWidget(parent);
    if (widget)
        widget->installEventFilter(new WheelFilter(*this, widget));
    return widget;
}

BOOL EEditSearch::PreTranslateMessage(MSG* pMsg) {
    const UINT key = UINT(pMsg->wParam);
    // Insert creates a record from the box as from the list: an empty list is all search box.
    if (pMsg->message == WM_KEYDOWN && key == VK_INSERT) {
        if (!ListHostOf(GetParent()))
            return EEdit::PreTranslateMessage(pMsg);
        // Posted rather than sent, so the command runs after this key has been dealt with.
        GetParent()->PostMessage(WM_COMMAND, WPARAM(tx::windows::kCmdNewRecord));
        return TRUE;
    }
    if (pMsg->message != WM_KEYDOWN || !(key == VK_RETURN || key == VK_ESCAPE || IsMovingKey(key)))
        return EEdit::PreTranslateMessage(pMsg);
    CWnd* parent = GetParent();
    if (ISearchEditHost* host = ListHostOf(parent))
        RouteSearchKey(*parent, *host, key);
    return TRUE;
}

bool EEditSearch::OnMouseWheel(QEvent* wheel) {
    ISearchEditHost* host = ListHostOf(GetParent());
    CWnd* list = host ? host->GetSearchKeyTarget() : nullptr;
    if (!list || !list->GetWidget())
        return false;
    list->SetFocus();
    // The event belongs to Qt and was addressed to the box, so the list gets a clone. sendEvent
    // does not take ownership, hence the unique_ptr.
    std::unique_ptr<QEvent> copy(wheel->clone());
    QApplication::sendEvent(list->GetWidget(), copy.get());
    return true;
}
