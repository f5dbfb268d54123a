// The objects of customer-relation actions (a call, a meeting, ...), per action type. An
// empty table gets the default objects when first opened.
#pragma once

#include "dictionary/rec/Objet.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"

class CObjet : public GDataTable {
public:
    CObjet();

    tx::rec::Objet Rec() const { return tx::rec::Objet(GetBuffer()); }

    // The object of this type and label, added when absent; -1 for an empty label.
    int32_t FindOrInsert(int16_t type, const Chaine& label);
    // The objects of a type (every object for type 0), with their identifiers.
    void FillCombo(int16_t type, ChoiceList& list);
    // The label of the action type.
    void CalcExtensions() override;

    static constexpr int kTable = tx::rec::Objet::kTable;
    static constexpr int kNbTypes = 7;
};
