// Files of the current user's program folder that hold secrets (passwords): created readable and
// writable by their owner only before anything is written to them, and read only while they
// stay so.
#pragma once

#include "core/Chaine.h"

namespace tx::os {

// The file `name` of the current user's program folder; empty when that folder is unknown.
Chaine PrivateFilePath(const char* name);
// Whether the file exists and only its owner, the current user, may read or change it.
bool IsPrivateFile(const Chaine& path);
// Creates the file (and its folder) when missing and makes it private; false when it could not
// be made so. A file replaced later keeps its permissions.
bool MakePrivateFile(const Chaine& path);

} // namespace tx::os
