// What the payments windows take from the running program: the lock files of the dossier that
// keep two windows (or a window and a run) off the same payments.
#pragma once

#include "documents/MarkerFile.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tx::payments {

// Holds the dossier's lock file named by string `stringId`; null when it is held elsewhere.
using LockOpener = std::function<std::unique_ptr<MarkerFile>(uint32_t stringId)>;
void SetLockOpener(LockOpener opener);
std::unique_ptr<MarkerFile> OpenLock(uint32_t stringId);

} // namespace tx::payments
