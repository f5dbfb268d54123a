// The title of a document ("Facture N° ...") that the table classes show for a document they
// refer to: made from the stored document unless a hook is installed in its place.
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
