// What the import wizard and an import run without any window share: the names the imported
// record gives the destination's fields, the columns a saved import format associates, and the
// log of a run.
#pragma once

#include "accounting/masterdata/ImportFormat.h"
#include "imports/ImportDriver.h"

#include <vector>

namespace tx::imports {
class ImportDestinationTable;
}

namespace tx::accounting {

// The field list names the elements of an array "PxVenteHT[2]", the imported record
// "PxVenteHT2".
Chaine ImportedRecordName(const Chaine& name);
// The fields the imports offer: the stored ones, those of category 7 included.
const ErFieldComposite* ImportableFields(tx::imports::ImportDestinationTable& destination);
// The columns of the file as `format` associates them: a column naming a field of the
// destination fills it, one naming anything else is read by the table's hooks under that name
// (the extra fields of an import), an unnamed one is left aside.
std::vector<tx::imports::ImportColumn>
FormatColumns(const ImportFormat& format, tx::imports::ImportDestinationTable& destination);
// The log of a run: the file (or source) imported, then one line for each line not imported with
// its reason, then the reason the run stopped.
Chaine ImportLog(const Chaine& source, const tx::imports::ImportReport& report);

} // namespace tx::accounting
