// The bounds a customers' or suppliers' range page gives (COptionClient, COptionFournisseur) as
// the filter record of their table, which then walks only the parties within them.
#pragma once

#include "print/options/RangePages.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"

#include <cstring>

namespace tx::print {

// A bound into a zero-terminated field of a filter record, cut to its size.
template <size_t N> void CopyBound(char (&field)[N], const Chaine& text) {
    std::strncpy(field, text.c_str(), N - 1);
}

// Codes, company names, postcodes, representatives and families; the classification chosen
// (none: every one).
sCriteresClient CriteresClient(const RecordRange& range);
// Codes, names, postcodes and families; the state chosen (none: every one).
FiltreFourn FiltreFournisseur(const RecordRange& range);

} // namespace tx::print
