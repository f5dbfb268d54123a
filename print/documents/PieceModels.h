// The report model family and model of a document kind: "Pieces " + side ("de Vente!",
// "d'achat!", "de stock!") + the kind's word, with "HT" or "TTC" for the priced kinds; the
// model is the one the document was last printed with when the library still has it, else
// the dossier's "Modeles.ini", else the user's last choice.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::report {
class SPrintBase;
}

namespace tx::print {

// The report model family of a document kind, with its "HT" or "TTC" suffix for priced kinds.
Chaine PieceModelFamily(int kind, bool taxIncluded);

// Sets the job's family (with its suffix) and model; returns the family without the suffix.
// `modelIds` points at the document's eight model identifiers (quote, order, delivery note,
// invoice; without then with tax), or is null. With `ensureExists`, a model the library does
// not list becomes the family's first.
Chaine GetPieceModel(int kind, bool taxIncluded, tx::report::SPrintBase& job,
                     const uint64_t* modelIds, bool ensureExists);

} // namespace tx::print
