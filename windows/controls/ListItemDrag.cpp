/*
 * Watches the mouse events of a list's viewport and turns press, moves and release into a drag
 * from a source row to a target row. The press sets the source, the moves set the target and the
 * mark, and the release calls the drop callback, then clears the state. While the mouse is outside
 * the viewport, a timer moves the target and scrolls the list. The drag leaves the order of the
 * items alone: changing it is up to the callback, for which the static MoveItem functions are
 * there.
 */
#include "windows/controls/ListItemDrag.h"

#include "platform/ui/Wnd.h"

#include <QFrame>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr int kEdgePeriod = 250; // ms per item when the mouse is just outside the list
constexpr int kDropMarkHeight = 2;
} // namespace

ListItemDrag::ListItemDrag(QListWidget* list, Drop drop, Released released)
    : QObject(list), m_list(list), m_drop(std::move(drop)), m_released(std::move(released)) {
    // A scroll area's viewport receives the mouse events over the items, in the coordinates that
    // indexAt and visualItemRect use.
    m_list->viewport()->installEventFilter(this);
    m_timer = new QTimer(this);
    QObject::connect(m_timer, &QTimer::timeout, this, [this] { ScrollStep(); });
    m_dropMark = new QFrame(m_list->viewport());
    m_dropMark->setStyleSheet("background: black");
    m_dropMark->hide();
}

bool ListItemDrag::eventFilter(QObject* watched, QEvent* event) {
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse()->button() == Qt::LeftButton)
            OnPress(mouse()->position().toPoint());
        break;
    case QEvent::MouseMove:
        if (mouse()->buttons() & Qt::LeftButton)
            OnDrag(mouse()->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        if (mouse()->button() == Qt::LeftButton)
            OnRelease(mouse()->position().toPoint());
        break;
    default:
        break;
    }
    // The base filter returns false, so the list still handles the mouse events itself.
    return QObject::eventFilter(watched, event);
}

int ListItemDrag::ScrollPeriod(int distance, int itemHeight) {
    // Whole item heights count. With items of 20 pixels, 0 to 19 pixels away gives 250 ms, 20
    // gives 125 and 45 gives 83. qMax prevents a division by zero.
    return kEdgePeriod / (distance / qMax(1, itemHeight) + 1);
}

void ListItemDrag::MoveItem(QListWidget& list, int source, int target) {
    if (source < 0 || source >= list.count() || source == target)
        return;
    const int top = list.verticalScrollBar()->value();
    // The owner sends one notice for the whole move.
    const QSignalBlocker quiet(&list);
    list.setUpdatesEnabled(false);
    QListWidgetItem* item = list.takeItem(source);
    // takeItem has already moved the rows after the source up by one, so a target beyond it loses
    // one: row 1 moved before row 4 goes in at 3, while row 4 moved before row 1 goes in at 1.
    // count() no longer includes the item, so using it appends.
    const int at = target < 0 ? list.count() : (source < target ? target - 1 : target);
    list.insertItem(at, item);
    list.setCurrentRow(at);
    // setCurrentRow can scroll the list to the item, so the saved position is put back before
    // painting resumes.
    list.verticalScrollBar()->setValue(top);
    list.setUpdatesEnabled(true);
}

void ListItemDrag::MoveItemAndNotify(CWnd& owner, QListWidget* list, int source, int target) {
    if (list)
        MoveItem(*list, source, target);
    if (CWnd* parent = owner.GetParent())
        parent->SendMessage(WM_COMMAND,
                            WPARAM((UINT(LBN_SELCHANGE) << 16) | UINT(owner.GetDlgCtrlID())),
                            LPARAM(owner.GetWidget()));
}

void ListItemDrag::OnPress(const QPoint& point) {
    StopScrolling();
    // A press on empty space leaves the source at -1, and OnDrag then ignores the moves that
    // follow.
    m_dragSource = m_dropTarget = -1;
    m_dragging = false;
    const QModelIndex index = m_list->indexAt(point);
    if (index.isValid()) {
        m_dragSource = index.row();
        m_list->setCurrentRow(m_dragSource);
    }
}

void ListItemDrag::OnDrag(const QPoint& point) {
    if (m_dragSource < 0)
        return;
    // Set by a move, not by the press, so a plain click reaches OnRelease without calling the drop
    // callback.
    m_dragging = true;
    const QRect inside = m_list->viewport()->rect();
    if (!inside.contains(point)) {
        const int itemHeight = qMax(1, m_list->sizeHintForRow(0));
        const bool below = point.y() >= inside.bottom();
        const int distance = below ? point.y() - inside.bottom() : inside.top() - point.y();
        const int period = ScrollPeriod(qMax(0, distance), itemHeight);
        m_scrollBy = below ? 1 : -1;
        // The timer is restarted only when the period changes; otherwise every mouse move outside
        // the list would reset it and add a step of its own.
        if (period != m_scrollInterval) {
            m_scrollInterval = period;
            m_timer->start(period);
            ScrollStep();
        }
        return;
    }
    StopScrolling();
    const QModelIndex index = m_list->indexAt(point);
    const int target = index.isValid() ? index.row() : -1;
    // The mark may have been hidden while the target stayed the same, so a hidden mark is placed
    // again too.
    if (target != m_dropTarget || m_dropMark->isHidden()) {
        m_dropTarget = target;
        PlaceDropMark();
    }
}

void ListItemDrag::PlaceDropMark() {
    if (!m_dropMark)
        return;
    QRect line;
    const int count = m_list->count();
    if (m_dragging && m_dropTarget != m_dragSource && count > 0) {
        const bool after = m_dropTarget < 0 || m_dropTarget >= count;
        const QRect item = m_list->visualItemRect(m_list->item(after ? count - 1 : m_dropTarget));
        const int y = after ? item.bottom() : item.top() + 1;
        line = QRect(item.left(), y, item.width() - 1, kDropMarkHeight);
    }
    // The line is empty when there is nothing to mark. A target scrolled out of view has its
    // corner outside the viewport, and its mark is hidden as well.
    if (line.isEmpty() || !m_list->viewport()->rect().contains(line.topLeft())) {
        m_dropMark->hide();
        return;
    }
    m_dropMark->setGeometry(line);
    m_dropMark->show();
}

QRect ListItemDrag::DropMarkRect() const {
    return m_dropMark && !m_dropMark->isHidden() ? m_dropMark->geometry() : QRect();
}

void ListItemDrag::OnRelease(const QPoint& point) {
    if (m_dragging) {
        StopScrolling();
        if (m_list->viewport()->rect().contains(point))
            m_drop(m_dragSource, m_dropTarget);
        else
            m_list->viewport()->update();
    }
    // Cleared after the callback, which needs both rows. With no drag under way, PlaceDropMark
    // then hides the mark.
    m_dragSource = m_dropTarget = -1;
    m_dragging = false;
    PlaceDropMark();
    if (m_released)
        m_released();
}

void ListItemDrag::ScrollStep() {
    const int last = m_list->count() - 1;
    // A target of -1 means after the last item, so it counts as one past the end. In a list of 10
    // it is taken as 10, and a step up gives row 9; a step down is also held at 9.
    const int current = m_dropTarget < 0 ? last + 1 : m_dropTarget;
    m_dropTarget = qBound(0, current + m_scrollBy, last);
    QScrollBar* bar = m_list->verticalScrollBar();
    bar->setValue(bar->value() + m_scrollBy);
    PlaceDropMark();
}

void ListItemDrag::StopScrolling() {
    if (m_timer)
        m_timer->stop();
    // With the interval cleared, the next exit from the list finds a different period and OnDrag
    // starts the timer again.
    m_scrollInterval = 0;
}
