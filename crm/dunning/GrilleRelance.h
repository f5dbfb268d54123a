// What the dunning window and its due-date viewer do alike with their grid: put it in place of
// the form's placeholder, and show a menu at the point of a right click in it.
#pragma once

#include "platform/ui/UiTypes.h"

class CGridCtrl;
class CGridData;
class CWnd;

namespace tx::crm {

// The grid, over `data`, takes the place of control `placeholder` of `parent`.
void PlaceGrille(CGridCtrl& grid, CGridData& data, CWnd& parent, UINT placeholder);

// Menu resource `menu` at the point a right click (WM_GRID_CONTEXTMENU's `lParam`) gave, its
// commands enabled and sent as `target` says.
void MenuGrille(UINT menu, CGridCtrl& grid, LPARAM lParam, CWnd& target);

} // namespace tx::crm
