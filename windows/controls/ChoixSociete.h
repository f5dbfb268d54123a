// The company record's choices the wizards offer in their combos: the price lists and
// the VAT codes (item data: the list's index, the VAT code).
#pragma once

#include "tables/base/ChoiceList.h"

class CComboBox;

namespace tx::windows {

ChoiceList ChoixTarifs();
ChoiceList ChoixTva();
void Remplit(CComboBox& combo, const ChoiceList& list);
// The entry whose item data is `data`, -1 when none.
int IndexDe(const ChoiceList& list, int32_t data);

} // namespace tx::windows
