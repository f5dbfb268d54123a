// The title of a document as screens, messages and payment texts name it: the word of its kind
// (a negative invoice is a credit note), then its number text; a document being created is
// "Nouvelle" or "Nouveau" and its kind word.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string_view>

namespace tx::pieces {

// The word of a kind, a credit note's word when `avoir`; empty for a kind without one.
Chaine MotTitre(int kind, bool avoir);
// The title of document (kind, prefix, number) whose total excluding taxes is `totalHT`.
Chaine TitrePiece(int kind, std::string_view prefixe, int32_t numero, double totalHT,
                  bool creation);

} // namespace tx::pieces
