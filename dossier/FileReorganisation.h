// The reorganisation of chosen tables of a closed dossier: every record is read and written
// back in the dictionary's current layout, so that each key the engine keeps beside the record
// is worked out anew from it. Each table is rebuilt in one transaction: a table whose rebuild
// fails stays as it was. The upgrade of an older dossier rewrites its tables the same way, each
// record converted on its way.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <vector>

class EFieldSet;
class ESchema;
class FormerLayout;

namespace tx::dossier {

// Rebuilds `tables` (dictionary numbers; those the dossier's dictionary does not hold are
// passed over) of the dossier whose file is `dossierFile`, wherever its tables live. False when
// the dossier's dictionary cannot be loaded or a table's rebuild fails.
bool ReorganiseDossierTables(const Chaine& dossierFile, const std::vector<uint32_t>& tables);

// What a rebuild does to each record on its way: `record` holds it in the program's layout
// (cast field by field, by name and type, from the layout it was stored in), `old` reads the
// record as it was stored.
using RecordRewrite = std::function<void(unsigned char* record, const EFieldSet& old)>;

// Rewrites every record of table `number` in one transaction (a savepoint inside an open one),
// keeping its position and long fields. `former` is the layout its records are stored in when
// it is not the program's (nullptr: the program's). False when a record cannot be read or
// written, or the stored table does not have the former layout's length or the program's keys
// and long fields; what the table's transaction wrote is then rolled back.
bool RewriteTable(uint32_t number, ESchema& schema, const FormerLayout* former,
                  const RecordRewrite& rewrite);

} // namespace tx::dossier
