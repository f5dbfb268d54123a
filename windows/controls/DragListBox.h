// GDragListBox: an edit list box whose items the user also reorders by dragging them, as in the
// cumulative options list (drop mark, scrolling outside the list, the parent told of a drop).
// After every left-button release, drag or simple click, the box sends itself
// WM_COMMAND with its own identifier and notification kNotifyReleased.
#pragma once

#include "windows/controls/EditListBox.h"
#include "windows/controls/ListItemDrag.h"

#include <QPointer>
#include <QRect>

class GDragListBox : public EListBox {
    DECLARE_DYNAMIC(GDragListBox)
public:
    static constexpr UINT kNotifyReleased = 2374;

    // Moves item `source` before item `target` (-1: after the last item) with its text and
    // data, selects it and tells the parent the selection changed.
    void MoveItem(int source, int target);
    QRect DropMarkRect() const { return m_drag ? m_drag->DropMarkRect() : QRect(); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    QPointer<ListItemDrag> m_drag;
};
