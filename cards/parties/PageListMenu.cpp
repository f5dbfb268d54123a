#include "cards/parties/PageListMenu.h"

#include "platform/ui/Menu.h"
#include "windows/controls/DataListCtrl.h"

#include <QTreeWidget>

#include <vector>

namespace tx::parties {

void ConnectPageListMenu(EDataListCtrl& list, UINT menuId, std::span<const UINT> commands,
                         std::function<bool(UINT)> enabled, CWnd& target) {
    auto* tree = qobject_cast<QTreeWidget*>(list.GetWidget());
    if (tree == nullptr)
        return;
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QWidget::customContextMenuRequested, tree,
                     [tree, menuId, ids = std::vector<UINT>(commands.begin(), commands.end()),
                      enabled = std::move(enabled), &target](QPoint at) {
                         CMenu menu;
                         CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
                         if (popup == nullptr)
                             return;
                         for (UINT id : ids)
                             popup->EnableMenuItem(id, enabled(id) ? MF_ENABLED : MF_GRAYED);
                         const QPoint screen = tree->viewport()->mapToGlobal(at);
                         popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x(),
                                               screen.y(), &target);
                     });
}

} // namespace tx::parties
