// Keys the program declares after a table was stored: a table written before its last keys
// were declared gets them as it opens, their values made from its records, so that a dossier
// made by an earlier program opens with the keys the program reads it by.
#pragma once

#include "platform/engine/Backend.h"
#include "platform/engine/KeyCodec.h"

#include <vector>

namespace tx::engine {

class SqlDatabase;

// Adds to the stored table of `spec` the keys of `keys` (the program's declared keys, in
// order) it does not have yet, and records the program's layout in the catalogue, in one
// transaction. Only keys appended after the stored ones are added: kBadRecordLength when the
// stored table differs otherwise (its length, its long fields, a key it has), or when it has
// extra keys (they take the numbers after the declared keys).
int AddDeclaredKeys(SqlDatabase& db, const TableSpec& spec, const std::vector<KeySpec>& keys);

} // namespace tx::engine
