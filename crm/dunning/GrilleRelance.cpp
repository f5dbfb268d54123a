/*
 * Puts a grid into a form in place of a placeholder control, and opens a popup menu over it on a
 * right click.
 */
#include "crm/dunning/GrilleRelance.h"

#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "platform/ui/Menu.h"

#include <QMenu>
#include <QVBoxLayout>

namespace tx::crm {

void PlaceGrille(CGridCtrl& grid, CGridData& data, CWnd& parent, UINT placeholder) {
    CWnd* place = parent.GetDlgItem(placeholder);
    // A second call does nothing once the grid has its window.
    if (place == nullptr || grid.IsWindow())
        return;
    grid.SetGridData(&data);
    data.SetGridCtrl(&grid);
    // The grid takes the id after the placeholder's, so that id must be free in the form.
    grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect{}, &parent, placeholder + 1);
    auto* layout = new QVBoxLayout(place->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid.GetWidget());
}

void MenuGrille(UINT menu, CGridCtrl& grid, LPARAM lParam, CWnd& target) {
    CMenu resource;
    CMenu* popup = resource.LoadMenu(menu) ? resource.GetSubMenu(0) : nullptr;
    if (lParam == 0 || popup == nullptr || popup->GetQMenu() == nullptr)
        return;
    tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), &target);
    // lParam carries the address of a point in the cell area, which the menu needs in screen
    // coordinates.
    const CPoint point = grid.CellAreaToScreen(*reinterpret_cast<const CPoint*>(lParam));
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &target);
}

} // namespace tx::crm
