// What the opening of a dossier takes from the table classes: the company record's class and
// its reading, and the clean-up of the lock tables (only the rows of ended holders, this
// station's leftovers among them; never the rows of a running process).
#pragma once

#include "dossier/DossierSeams.h"

namespace tx::tables {

void RegisterDossierTables(tx::dossier::UpgradeSteps& steps);

} // namespace tx::tables
