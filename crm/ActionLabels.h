// The kinds and priorities of the customer-relations actions as the screens show them: the
// label of a value, the kind of a label, and the priorities' combo box, which offers them in a
// fixed order, each item carrying its value.
#pragma once

#include "core/Chaine.h"
#include "tables/base/ChoiceList.h"

#include <cstdint>

class CComboBox;

class CTypeAction {
public:
    // "Toutes" for any value that is not a kind (0 included).
    void GetLabel(uint16_t type, Chaine& label) const;
    // The kind whose label is `label` (case ignored); 0 when none is.
    static uint16_t FromLabel(const Chaine& label);
    // The kinds, item data the kind: with `emailsOnly` the two e-mail kinds, sent first;
    // otherwise "Toutes" (0), then the call, note, task, e-mail, letter and sale kinds (no SMS).
    // The first item is selected.
    void FillCombo(ChoiceList& list, bool emailsOnly) const;
};

class CPrioriteAction {
public:
    // "Aucune" for any value that is not a priority (0 included).
    void GetLabel(uint16_t priorite, Chaine& label) const;
    // "Aucune", then from the lowest priority to the highest; the first item is selected.
    void FillCombo(CComboBox& combo) const;
    void FillCombo(ChoiceList& list) const;
};
