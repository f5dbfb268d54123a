// A dossier database taken whole at one moment, for backups: the database engine's own online
// copy from a connection of its own, so what other connections or processes commit meanwhile is
// either wholly in the copy or not at all, and never a copy of a live file.
#pragma once

#include <string>

namespace tx::engine {

// Writes the database file at `from`, as it stands at one committed moment, into a new file
// `to` (replaced when it exists). kFileNotFound when `from` is missing; kDiskFull when a disk
// is full, `fullFile` (when given) then naming `to` or, when the reading needed room beside
// `from` that its disk no longer has, `from`; kIoError when the copy cannot be made otherwise.
int SnapshotDatabase(const std::string& from, const std::string& to,
                     std::string* fullFile = nullptr);

// Checks a database file before it is trusted: it opens, the engine's structural check finds
// nothing wrong and it holds the engine's catalogue. kOk, else kNotAValidFile (or
// kFileNotFound when there is no file).
int CheckDatabaseFile(const std::string& path);

} // namespace tx::engine
