// The walk over a run's entries once per distinct account or journal, letter case aside.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Transfert.h"
#include "dossier/GDataTable.h"

#include <string>
#include <string_view>

namespace tx::accounting {

inline Chaine TexteEcriture(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// Walks the entries in the order of `key`, calling `each` once per distinct value of `field`
// (case aside), with the first entry's record.
template <class Field, class Each>
void ParValeur(GDataTable& entries, int key, Field field, Each each) {
    entries.SetCurKey(key);
    bool first = true;
    Chaine previous;
    for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext()) {
        const tx::rec::Transfert r(entries.GetBuffer());
        Chaine value = TexteEcriture(field(r));
        value.MakeUpper();
        if (!first && value == previous)
            continue;
        first = false;
        previous = value;
        each(r);
    }
}

} // namespace tx::accounting
