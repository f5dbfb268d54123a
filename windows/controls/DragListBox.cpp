/*
 * Hooks a ListItemDrag onto the base class's list widget, with one callback that moves the dropped
 * item and one that reports the button's release.
 */
#include "windows/controls/DragListBox.h"

#include <QListWidget>

IMPLEMENT_DYNAMIC(GDragListBox, EListBox)

QWidget* GDragListBox::CreateWidget(QWidget* parent) {
    QWidget* box = EListBox::CreateWidget(parent);
    m_drag = new ListItemDrag(
        List(), [this](int source, int target) { MoveItem(source, target); },
        [this] {
            // Notification code in the high 16 bits, control identifier in the low ones.
            SendMessage(WM_COMMAND, WPARAM((kNotifyReleased << 16) | UINT(GetDlgCtrlID())),
                        LPARAM(GetWidget()));
        });
    return box;
}

void GDragListBox::MoveItem(int source, int target) {
    ListItemDrag::MoveItemAndNotify(*this, List(), source, target);
}
