// What the opening of a dossier takes from the table classes: the company record's class and
// its reading, and the clean-up of the lock tables (only the rows of ended holders, this
// station's leftovers among them; never the rows of a running process).
#pragma once

#include "dossier/DossierSeams.h"

#include <cstdint>

class EDataTable;

namespace tx::tables {

void RegisterDossierTables(tx::dossier::UpgradeSteps& steps);
// Reads the company record at opening (the first record of another table) and, from it and
// the warehouses, the item side's settings.
int32_t LitDossierRecord(EDataTable& record);

} // namespace tx::tables
