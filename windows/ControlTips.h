// The tool tip of a window's item, from the string table.
#pragma once

#include <cstdint>

class CWnd;

namespace tx::windows {

// Item `id` of `parent` shows string `text` as its tool tip; nothing when there is no such item.
void SetItemTip(CWnd& parent, unsigned id, uint32_t text);

} // namespace tx::windows
