/*
 * Ties one EGridSettings object to an editable grid. Load points it at the prefixed name, and Save
 * and ShowProperties go on with the name loaded last, so Load has to come first.
 */
#include "lists/grid/EGridLayout.h"

#include "lists/grid/EGridPropSheet.h"
#include "platform/ui/Menu.h"
#include "windows/controls/EGrid.h"

bool EGridLayout::Load(EGrid& grid, const Chaine& name) {
    // The key is selected even when nothing was saved, so a later Save still has its destination.
    return m_settings.Load((GetLayoutVersionPrefix() + name).c_str()) &&
           m_settings.LoadColumns(grid);
}

void EGridLayout::Save(const EGrid& grid) {
    if (grid.GetData() != nullptr)
        m_settings.SaveColumns(grid);
}

void EGridLayout::ShowProperties(EGrid& grid, CWnd* parent, const std::vector<uint32_t>& hidden,
                                 const std::vector<uint32_t>& hiddenTables) {
    if (grid.GetData() == nullptr)
        return;
    grid.SaveCurrent();
    EGridPropSheet sheet(m_settings, grid, parent);
    sheet.SetVariableList(hidden);
    sheet.SetTableList(hiddenTables);
    sheet.DoModal();
}

void EGridLayout::ShowHeadingMenu(EGrid& grid, CPoint point, CWnd* owner) {
    constexpr UINT kHeadingMenu = 4466;
    CMenu menu;
    if (!menu.LoadMenu(kHeadingMenu))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        // TrackPopupMenu expects screen coordinates.
        grid.ClientToScreen(&point);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner);
    }
}
