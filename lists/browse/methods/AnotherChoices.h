// Puts the choices a table class offers into the another combo of a list.
#pragma once

class CComboBox;
class ChoiceList;

// Empties `combo` and adds the choices with their item data; the list's selection is chosen
// without being reported (the controller applies its starting entry when Init selects it).
// Nothing without a combo.
void FillAnotherCombo(CComboBox* combo, const ChoiceList& choices);

// The same in the order the user reads them (each text at its place, whatever the case), the
// list's selected item selected.
void FillSortedCombo(CComboBox& combo, const ChoiceList& choices);
