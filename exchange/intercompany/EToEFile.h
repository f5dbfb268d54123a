// The exchanged documents file "Pieces.xml": the documents of the open dossier at the given
// positions of the documents table written with their lines, component lines, line
// descriptions, promotions, texts, shipping cost and payments, and described in the mail.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

struct EToEMsg;

namespace tx::exchange {

inline constexpr const char* kNomFichierEchange = "Pieces.xml";

} // namespace tx::exchange

// Writes the file at `path` and appends each written document's description to the
// message's data text (no message: no description). The number of documents written; 0 (with
// a message box, no file) when none was, or when the file could not be written whole.
int32_t WriteEToEFile(const std::vector<int32_t>& positions, const Chaine& path, EToEMsg* message);
