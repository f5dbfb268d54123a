// The lookup behind a code column of a card's grid (the items or families of a price grid or a
// promotion, the departments of a representative, the levies of a supplier's items): it asks
// the card for the program's list of its table, or opens the program's lookup dialog over it,
// the text typed in the cell first searched there. One record picked gives its code to the cell
// (the lookup's table stays on that record); several picked are announced to the card (the
// list posts message 2136 with their positions), which adds a line for each. A table coded by
// number gives the cell its record's number written out.
#pragma once

#include "windows/controls/GEditCombo.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <functional>
#include <vector>

namespace tx::parties {

class GridCodeLookup : public GEditCombo, public tx::windows::IChosenRecords {
public:
    using Chosen = std::function<void(const Chaine& code)>;
    // The code of a record of the table, for a table not coded by text.
    using CodeOf = std::function<Chaine(const unsigned char* record)>;

    // A hidden lookup inside `grid`, over `table` in the order of its key `key`; `chosen` hears
    // of the code of a single record picked, given by `codeOf` when it is set.
    bool CreateIn(CWnd& grid, uint32_t table, Chosen chosen, int key = 0, CodeOf codeOf = {});
    // Asks `card` for the list, `text` typed in the cell so far.
    void Open(CWnd& card, const Chaine& text);
    // Opens the program's lookup dialog over `parent` instead, `text` typed in the cell so far.
    void OpenDialog(CWnd& parent, const Chaine& text);
    std::vector<int32_t>& ChosenIds() override { return m_ids; }

protected:
    // The record picked in the list: its code goes to the cell, not to a field of the card.
    void OnModifyValue() override;

private:
    // Wide enough for an item code and its terminating zero.
    char m_code[32] = {};
    Chosen m_chosen;
    CodeOf m_codeOf;
    std::vector<int32_t> m_ids;
};

} // namespace tx::parties
