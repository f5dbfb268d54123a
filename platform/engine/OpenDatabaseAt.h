// A database opened under a path as the program holds it.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/Session.h"

#include <memory>

namespace tx::engine {

// Session::OpenDatabase for a path in the program's form (Windows-1252, either separator): the
// file system is asked under its native name; a server location is taken as it is.
int OpenDatabaseAt(const Chaine& path, OpenMode mode, std::shared_ptr<Database>& db);

// RemoveDatabaseFiles for a path in the program's form; a server location keeps its rows.
bool RemoveDatabaseFilesAt(const Chaine& path);

} // namespace tx::engine
