// The context menu of a card's editable grid: "&Insérer" and "&Supprimer" a line, offered while
// one line is selected, and the grid's "&Propriétés...".
#pragma once

#include "platform/ui/UiTypes.h"

class CWnd;
class EGrid;

namespace tx::parties {

enum : UINT { kGridLineMenu = 4472, kGridInsertLine = 5608, kGridDeleteLine = 5607 };

// Whether one line of `grid` is selected, which insert and delete act beside.
bool OneGridLineSelected(const EGrid& grid);
// The menu at `point` (in the grid's coordinates); its commands go to `target`.
void ShowGridLineMenu(EGrid& grid, CPoint point, CWnd& target);

} // namespace tx::parties
