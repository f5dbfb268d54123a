// What a list window and a lookup dialog do alike with their search box, sort choice and the
// menu of their grid.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <vector>

class CBrowseGridMethod;
class CComboBox;
class CEdit;
class CGridData;
class CWnd;
class Chaine;

// The controller's sort orders, each with its key number as item data; the current one chosen.
// The orders that search one of the `excluded` variables are left out.
void FillSortCombo(CComboBox& combo, const CBrowseGridMethod& method,
                   const std::vector<uint32_t>& excluded = {});
// The first popup of menu `menuId` at the grid's point `lParam` (a CPoint*, null: the grid's
// corner); its choice comes to `owner` as a command.
void ShowGridMenu(CWnd& grid, UINT menuId, LPARAM lParam, CWnd* owner);
// A character typed in the grid, given to the search box (Backspace takes the last one away);
// the box gets the focus and the caret goes to the end.
void TypeIntoSearch(CEdit& search, UINT character);

// The user's setting that a list or lookup opened for a field starts with an empty search,
// positioned on the field's text instead of restricted to it.
bool EmptiesSearchForField();
// Puts a field's text into the search box, the caret at its end (the setting off).
void PrefillSearch(CEdit& search, const Chaine& text);
// Shows every record from the first one `text` selects, the search box emptied (the setting
// on); nothing for an empty text.
void ShowFromSearchText(CBrowseGridMethod& method, CEdit& search, CGridData& data,
                        const Chaine& text);
