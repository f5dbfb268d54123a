// The reorganisation of chosen tables of a closed dossier: every record is read and written
// back in the dictionary's current layout, so that each key the engine keeps beside the record
// is worked out anew from it. Each table is rebuilt in one transaction: a table whose rebuild
// fails stays as it was.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

namespace tx::dossier {

// Rebuilds `tables` (dictionary numbers; those the dossier's dictionary does not hold are
// passed over) of the dossier whose file is `dossierFile`, wherever its tables live. False when
// the dossier's dictionary cannot be loaded or a table's rebuild fails.
bool ReorganiseDossierTables(const Chaine& dossierFile, const std::vector<uint32_t>& tables);

} // namespace tx::dossier
