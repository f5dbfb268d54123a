// Binding the item card's controls to the fields of its working item record, by field name,
// and the small steps the card and its pages take on those controls.
#pragma once

#include <cstdint>

class CComboBox;
class EDate;
class CWnd;
class ChoiceList;
class EControl;

namespace tx::cards::items {

// The dictionary number of the field `name` of the table named `table`; 0 when there is none.
uint32_t TableVariable(const char* table, const char* name);
// The dictionary number of the item field `name`; 0 when there is none.
uint32_t ItemVariable(const char* name);

// Binds `control` to element `element` of the item field `name` of `record`; false when the
// dictionary has no such field.
bool BindItemField(EControl& control, const char* name, unsigned char* record, int element = 0);

// Makes `control` in place of `page`'s template control `id` (a check box keeps its caption)
// and binds it to element `element` of the item field `name` of `record`.
void PlaceItemField(CWnd& page, unsigned id, EControl& control, const char* name,
                    unsigned char* record, int element = 0);

// The day a new item's initial quantity enters the stock: today, or the last inventory of the
// default warehouse when that is later.
EDate InitialQuantityDate();

// Fills `combo` with `choices`, in their order.
void FillCombo(CComboBox& combo, const ChoiceList& choices);

// A combo filled with FillCombo whose items carry codes: selects the item of `code` (none when
// no item carries it), or gives the code of the item selected (false when none is).
void SelectCode(CComboBox& combo, int code);
bool SelectedCode(CComboBox& combo, int& code);

// Shows again the record's values in every bound control among `form`'s children.
void RedisplayBound(CWnd& form);

} // namespace tx::cards::items
