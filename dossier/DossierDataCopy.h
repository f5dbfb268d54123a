// A dossier's data copied whole from where they lie to another place (a data folder or a server
// location): every database of the dossier (DossierDatabases.h), each table checked against its
// source. A dossier that never saved a filter has no filters' database to copy.
#pragma once

#include "platform/engine/DatabaseCopy.h"

#include <string>
#include <vector>

namespace tx::dossier {

// The tables copied are added to `copied`; the engine's status of the first failure (kOk when
// every database is copied and checked). The target's databases are made when missing; a
// table that already holds records there is not overwritten (kDuplicateKey).
int CopyDossierDatabases(const std::string& from, const std::string& to,
                         std::vector<tx::engine::TableCopy>& copied);

} // namespace tx::dossier
