/*
 * Carries each entry's key in the Qt user-role data of its list item, so the key lives and dies
 * with that item. The helpers reach the items through the QListWidget inside the box's widget;
 * without one, keys read as an empty list and clearing does nothing.
 */
#include "lists/grid/ListItems.h"

#include "platform/ui/Wnd.h"
#include "windows/controls/EditListBox.h"

#include <QListWidget>
#include <QRect>
#include <QWidget>

namespace tx::lists {

namespace {
QListWidget* ListWidgetOf(EListBox& list) {
    return list.GetWidget() != nullptr ? list.GetWidget()->findChild<QListWidget*>() : nullptr;
}
} // namespace

void AddKeyedItem(EListBox& list, const Chaine& text, uint32_t key) {
    const int index = list.AddString(text);
    // The text is appended even when no key can be attached; a negative index marks an entry that
    // was not added.
    if (QListWidget* widget = ListWidgetOf(list); widget != nullptr && index >= 0)
        widget->item(index)->setData(Qt::UserRole, key);
}

std::vector<uint32_t> ItemKeys(EListBox& list) {
    std::vector<uint32_t> keys;
    if (QListWidget* widget = ListWidgetOf(list))
        for (int i = 0; i < widget->count(); ++i)
            keys.push_back(widget->item(i)->data(Qt::UserRole).toUInt());
    return keys;
}

void ClearItems(EListBox& list) {
    if (QListWidget* widget = ListWidgetOf(list))
        widget->clear();
}

void OnCurrentItemChanged(EListBox& list, std::function<void()> changed) {
    // The widget is also the connection's context, so the callback is dropped with it. A second
    // call adds a callback.
    if (QListWidget* widget = ListWidgetOf(list))
        QObject::connect(widget, &QListWidget::currentRowChanged, widget,
                         [changed = std::move(changed)](int) { changed(); });
}

} // namespace tx::lists
