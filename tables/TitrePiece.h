// The title of a document ("Facture N° ..."), which the documents layer knows how to make: the
// table classes that show a document they refer to ask it through this hook. Without an
// installed hook the title is empty.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tx::tables {

using TitrePieceFn = std::function<Chaine(uint8_t kind, std::string_view prefix, int32_t number)>;

void InstallTitrePiece(TitrePieceFn titre);
Chaine TitrePiece(uint8_t kind, std::string_view prefix, int32_t number);

} // namespace tx::tables
