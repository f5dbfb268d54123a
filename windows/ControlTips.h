// The tool tip of a window's item, from the string table.
#pragma once

#include <cstdint>
#include <initializer_list>

class CWnd;

namespace tx::windows {

// Item `id` of `parent` shows string `text` as its tool tip; nothing when there is no such item.
void SetItemTip(CWnd& parent, unsigned id, uint32_t text);

struct ItemTip {
    unsigned id;
    uint32_t text;
};
// The same for each of `tips`.
void SetItemTips(CWnd& parent, std::initializer_list<ItemTip> tips);

} // namespace tx::windows
