// What a list window and a lookup dialog do alike with their search box and sort choice.
#pragma once

#include "platform/ui/UiTypes.h"

class CBrowseGridMethod;
class CComboBox;
class CEdit;

// The controller's sort orders, each with its key number as item data; the current one chosen.
void FillSortCombo(CComboBox& combo, const CBrowseGridMethod& method);
// A character typed in the grid, given to the search box (Backspace takes the last one away);
// the box gets the focus and the caret goes to the end.
void TypeIntoSearch(CEdit& search, UINT character);
