// The working copies of the entry windows: a document under edition lives in the temporary
// tables until its save; a window that gives it up removes it from there.
#pragma once

#include "tables/company/PieceKey.h"

namespace tx::entry {

// Removes the working copy under `key`: its lines, component lines, payments, due dates and
// record, without effects.
void SupprimeCopie(const sPieceKey& key);

} // namespace tx::entry
