/*
 * Attaches a context menu to a list's tree and sends the chosen command to a target window as
 * WM_COMMAND. The enabled callback is kept with the connection and asked at each opening, so the
 * greyed entries follow the page's state.
 */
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
    // Qt emits customContextMenuRequested only under this policy.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The ids are copied because the span may not outlast this call. The target is held by
    // reference and must outlive the tree, whose destruction ends the connection.
    QObject::connect(tree, &QWidget::customContextMenuRequested, tree,
                     [tree, menuId, ids = std::vector<UINT>(commands.begin(), commands.end()),
                      enabled = std::move(enabled), &target](QPoint at) {
                         const UINT chosen =
                             TrackPageMenu(*tree->viewport(), CPoint(at.x(), at.y()), menuId, ids,
                                           enabled, target);
                         if (chosen != 0)
                             target.SendMessage(WM_COMMAND, chosen);
                     });
}

UINT TrackPageMenu(QWidget& view, CPoint at, UINT menuId, std::span<const UINT> commands,
                   const std::function<bool(UINT)>& enabled, CWnd& owner) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    // A menu that fails to load gives 0, just like one closed without a choice.
    if (popup == nullptr)
        return 0;
    for (UINT id : commands)
        popup->EnableMenuItem(id, enabled(id) ? MF_ENABLED : MF_GRAYED);
    const QPoint screen = view.mapToGlobal(QPoint(at.x, at.y));
    return UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x(),
                                      screen.y(), &owner));
}

} // namespace tx::parties
