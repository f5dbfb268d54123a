// The lock files of the dossier's documents and long operations: "<name>.lck" in the dossier's
// data folder, held exclusively for as long as the returned object lives, by a second window of
// this workstation as much as by another workstation.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"

#include <cstdint>
#include <memory>

namespace tx::shell {

// The lock name of document kind `kind`; for kind 0, the text of string `stringId` (the long
// operations' names), empty when that is 0 too.
Chaine LockFileName(int kind, uint32_t stringId);

// Holds the lock of `kind` / `stringId` in `folder`; null when it is held elsewhere or the file
// cannot be created.
std::unique_ptr<MarkerFile> OpenLockFile(const Chaine& folder, int kind, uint32_t stringId);

} // namespace tx::shell
