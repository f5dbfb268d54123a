// The program's items list opened for a lines grid on the text typed so far, several items
// picked at once. In a dossier of ranges the list may also offer the master items on their tab.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class CWnd;
class EGrid;

namespace tx::entry {

struct ItemsPicked {
    // The items table, or the master items table when a master item was picked on its tab.
    uint32_t table = 0;
    std::vector<int32_t> positions;

    // The code of the one record picked, as the user would type it; empty when none or several
    // were picked.
    Chaine SingleCode() const;
};

struct ItemListChoice {
    // The master items have their tab (in a dossier of ranges).
    bool masterTab = false;
    // Several items may be picked at once.
    bool several = true;
};

// Opens the list over `parent`, searched from `text`; false when the user picked nothing.
bool PickItemsInList(CWnd* parent, const Chaine& text, ItemListChoice choice, ItemsPicked& picked);

// The list opened for the item-code cell of `column` in `grid`: one item picked, or a master
// item picked on its tab, goes into the cell as if typed; the items of several picked are
// handed back for the caller to make lines of them.
std::vector<int32_t> PickItemsForCell(EGrid& grid, uint32_t column, CWnd* parent,
                                      const Chaine& text, ItemListChoice choice);

} // namespace tx::entry
