// The lookup edits of the document lists' searches: a code's or name's beginning, typed, or a
// record picked in the table's list.
#pragma once

#include "windows/controls/LookupEdits.h"

class GEditCombo;

namespace tx::doclists {

// Binds `edit` to the table of `ref`, its value in `field` of `size` bytes. A beginning typed
// stays as it is: leaving the edit neither completes it nor opens the list. False when the
// edit could not be bound.
bool BindPrefixLookup(GEditCombo& edit, LookupRef ref, char* field, int size);

} // namespace tx::doclists
