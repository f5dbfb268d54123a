// Where the dossier keeps its identity record (name, SIRET, address...): the single record of
// the information table. The table has no key to walk, so the record is read at its position,
// the first a new dossier gives.
#pragma once

#include <cstdint>

inline constexpr int32_t kPositionIdentite = 1;
