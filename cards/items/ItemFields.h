// Binding the item card's controls to the fields of its working item record, by field name,
// and the small steps the card and its pages take on those controls.
#pragma once

#include <cstdint>

class CComboBox;
class CWnd;
class ChoiceList;
class EControl;

namespace tx::cards::items {

// Binds `control` to element `element` of the item field `name` of `record`; false when the
// dictionary has no such field.
bool BindItemField(EControl& control, const char* name, unsigned char* record, int element = 0);

// Fills `combo` with `choices`, in their order.
void FillCombo(CComboBox& combo, const ChoiceList& choices);

// Shows again the record's values in every bound control among `form`'s children.
void RedisplayBound(CWnd& form);

} // namespace tx::cards::items
