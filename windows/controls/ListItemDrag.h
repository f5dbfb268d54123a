// ListItemDrag: moving the items of a list widget by dragging them with the left button. A
// two-pixel line marks where the dragged item would go; when the mouse leaves the list while
// dragging, the list scrolls, faster the further away. A release inside the list hands the
// move to the owner; a release outside moves nothing. Every left-button release is reported.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class CWnd;
class QFrame;
class QListWidget;
class QTimer;

class ListItemDrag : public QObject {
public:
    // `drop(source, target)`: move item `source` before item `target` (-1: after the last).
    using Drop = std::function<void(int source, int target)>;
    using Released = std::function<void()>;

    ListItemDrag(QListWidget* list, Drop drop, Released released = {});

    // The line that marks where the dragged item would go, in the list's item area: across
    // the target item's top, or under the last item when dropping after it; empty when no
    // place is marked (no drag, the source itself, or a place outside the item area).
    QRect DropMarkRect() const;
    // Milliseconds between two scrolling steps while the mouse is `distance` pixels outside the
    // list: 250 at the edge, shorter the further away.
    static int ScrollPeriod(int distance, int itemHeight);
    // Moves item `source` of `list` before item `target` (-1: after the last item), with all its
    // data, and makes it current without scrolling the list or notifying its signals.
    static void MoveItem(QListWidget& list, int source, int target);
    // MoveItem, then tells the parent of `owner` (the control holding the list) that the
    // selection changed (WM_COMMAND, LBN_SELCHANGE), once for the whole move.
    static void MoveItemAndNotify(CWnd& owner, QListWidget* list, int source, int target);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnPress(const QPoint& point);
    void OnDrag(const QPoint& point);
    void OnRelease(const QPoint& point);
    void ScrollStep();
    void StopScrolling();
    // Moves the mark to the current drop target.
    void PlaceDropMark();

    QListWidget* m_list;
    Drop m_drop;
    Released m_released;
    QPointer<QTimer> m_timer;
    QPointer<QFrame> m_dropMark;
    int m_dragSource = -1;
    int m_dropTarget = -1;
    bool m_dragging = false;
    int m_scrollInterval = 0;
    int m_scrollBy = 0; // +1 down, -1 up
};
