// The databases that hold a dossier's data, wherever the data lie (a data folder or a server
// location): its tables, then its saved filters, which have a database of their own (missing in
// a dossier that never saved one). The document locks are not data: their table is made again
// empty wherever the dossier goes.
#pragma once

#include "dossier/TarlenSchema.h"

#include <string>

namespace tx::dossier {

// "" names the tables' database.
inline constexpr const char* kDossierDatabases[] = {"", TarlenSchema::kFiltersFile};

// Database `name` of a data folder, or beside a server location as the dossier's schema places
// it there; empty when `place` looks like a server location but is not a valid one.
std::string DossierDatabaseOf(const std::string& place, const char* name);

} // namespace tx::dossier
