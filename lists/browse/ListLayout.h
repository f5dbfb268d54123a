// Where the controls of a list go in their window: the top row (sort choice from the left,
// then the search box, then the filter and "another" choices at fixed shares of the width),
// the grid under it (in the tab control when the list has tabs), and in a dialog the OK,
// Cancel and Help buttons along the bottom with the separator line above them. The warning
// text takes the grid's place. Controls absent from the window are left out, and the ones
// under them move up.
#pragma once

#include "platform/ui/UiTypes.h"

#include <map>

class CWnd;
class QObject;

// Control ids of a list window or lookup dialog.
enum : UINT {
    IDC_LAYOUT_SORT = 5538,
    IDC_LAYOUT_FILTER = 5539,
    IDC_LAYOUT_ANOTHER = 26805,
    IDC_LAYOUT_GRID = 27207,
    IDC_LAYOUT_WARNING = 26860,
    IDC_LAYOUT_TABS = 25368,
    IDC_LAYOUT_SEPARATOR = 26802,
    IDC_LAYOUT_HELP = 57670,
};

struct ListLayoutInput {
    CSize parent;
    bool dialog = false;
    bool tabs = false;
    bool filter = false;
    bool another = false;
    UINT searchId = 0;
    // False: the sort choice and search box are not shown, the grid (or tabs) starts at the top.
    bool topRow = true;
    int tabItemHeight = 0;
    // The preferred size of each control the window has, by id.
    std::map<UINT, CSize> sizes;
};

// The rectangle of each control of the input, in the parent's client coordinates.
std::map<UINT, CRect> ComputeListLayout(const ListLayoutInput& input);

// Keeps the controls of `parent` where ComputeListLayout puts them, now and whenever the
// window is resized; the layout belongs to the parent's window.
QObject* InstallListLayout(CWnd& parent, ListLayoutInput flags);
