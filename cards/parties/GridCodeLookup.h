// The lookup behind a code column of a card's grid (the items or families of a price grid or a
// promotion, the departments of a representative): it asks the card for the program's list of
// its table, the text typed in the cell first searched there. One record picked gives its code
// to the cell (the lookup's table stays on that record); several picked are announced to the
// card (the list posts message 2136 with their positions), which adds a line for each.
#pragma once

#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <functional>
#include <vector>

namespace tx::parties {

class GridCodeLookup : public GEditCombo, public tx::windows::IChosenRecords {
public:
    using Chosen = std::function<void(const Chaine& code)>;

    // A hidden lookup inside `grid`, over `table`; `chosen` hears of the code of a single record
    // picked.
    bool CreateIn(CWnd& grid, uint32_t table, Chosen chosen);
    // Asks `card` for the list, `text` typed in the cell so far.
    void Open(CWnd& card, const Chaine& text);
    std::vector<int32_t>& ChosenIds() override { return m_ids; }

protected:
    // The record picked in the list: its code goes to the cell, not to a field of the card.
    void OnModifyValue() override;

private:
    // Wide enough for an item code and its terminating zero.
    char m_code[32] = {};
    Chosen m_chosen;
    std::vector<int32_t> m_ids;
};

} // namespace tx::parties
