// Countries: looked up by name, created when an import names one the dossier lacks.
#pragma once

#include "dictionary/rec/Pays.h"
#include "dossier/GDataTable.h"
#include "tables/ChoiceList.h"

class CPays : public GDataTable {
public:
    CPays();

    tx::rec::Pays Rec() const { return tx::rec::Pays(GetBuffer()); }

    // The number of the country with this name (turned to upper case, in the caller's text
    // too), the country being created when absent; -1 when it can be neither found nor created.
    int32_t GetOrInsertPays(Chaine& name);
    // Selects the entry with the country's name; the first entry for number 0; nothing changes
    // for a number the table does not have.
    void SelectComboPays(ChoiceList& list, int16_t number);
};
