/*
 * Opens a grid's line menu with insert and delete greyed unless exactly one row is selected, so
 * none or two rows grey both.
 */
#include "cards/parties/GridLineMenu.h"

#include "platform/ui/Menu.h"
#include "windows/controls/EGrid.h"

namespace tx::parties {

bool OneGridLineSelected(const EGrid& grid) {
    return grid.IsWindow() && grid.GetSelectedRows().size() == 1;
}

void ShowGridLineMenu(EGrid& grid, CPoint point, CWnd& target) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kGridLineMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    const UINT one = OneGridLineSelected(grid) ? MF_ENABLED : MF_GRAYED;
    for (const UINT id : {UINT(kGridInsertLine), UINT(kGridDeleteLine)})
        popup->EnableMenuItem(id, one);
    // TrackPopupMenu expects screen coordinates, whereas the point comes in the grid's own.
    grid.ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &target);
}

} // namespace tx::parties
