// The item data of the program's edit list boxes, kept on their items so that it follows them
// when the user moves, drags or deletes an entry.
#pragma once

#include "core/Chaine.h"
#include "windows/InPlaceControl.h"

#include <cstdint>
#include <functional>
#include <vector>

class CWnd;
class EListBox;

namespace tx::lists {

using tx::windows::CreateInPlaceOf;
// Appends an entry carrying `key`.
void AddKeyedItem(EListBox& list, const Chaine& text, uint32_t key);
// The keys of the entries, in list order.
std::vector<uint32_t> ItemKeys(EListBox& list);
// Empties the list.
void ClearItems(EListBox& list);
// Calls `changed` whenever the current entry changes.
void OnCurrentItemChanged(EListBox& list, std::function<void()> changed);

} // namespace tx::lists
