// What a list window and a lookup dialog do alike with the controls a table's controller may
// use above the grid: the another combo (a second criterion such as a country or a
// classification), the saved-filter combo, the tips of the controls, and the tabs that switch
// a list between the items and the master items.
#pragma once

#include <cstdint>
#include <vector>

class CBrowseGridMethod;
class CDC;
class CComboBox;
class CTabCtrl;
class CWnd;
class GEditCombo;

// The list's warning text (26860, shown while its order has no index in the file) is red:
// the owners' WM_CTLCOLOR handlers call this for each control.
void ColorListWarning(CDC& dc, const CWnd* control);

// A controller that uses the another combo gets `combo`, emptied and filled by it, and the
// combo shows; otherwise the combo is hidden and the controller has none.
void StartAnotherCombo(CBrowseGridMethod& method, CComboBox& combo);

// Tips over the search box ("Zone de recherche"), the sort choice ("Tris"), the filter choice
// ("Filtres") and the another combo (the controller's title and tip, else its label's texts).
void SetListTips(CWnd& search, CComboBox& sort, CComboBox& filter, CComboBox& another,
                 const CBrowseGridMethod& method);

// The tables a list of `table` switches between by its tabs: the items and the master items
// when ranges are in use and the list is one of them; none otherwise.
std::vector<uint32_t> ItemTabTables(uint32_t table);
// Whether a list opened for `field` (null: none) offers its tabs: not for a field that edits a
// cell of a grid.
bool FieldTakesTabs(const GEditCombo* field);
// Puts one tab per table (captioned with the table's name) and selects the tab of `current`.
void FillTableTabs(CTabCtrl& tabs, const std::vector<uint32_t>& tables, uint32_t current);
