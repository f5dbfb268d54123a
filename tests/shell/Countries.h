// A country added to the open dossier's countries, for the tests whose parties live abroad.
#pragma once

#include "tables/reference/CPays.h"

#include <cstdint>

namespace tx::test {

// The number of the country `name` (two-letter code `iso`) added; -1 when it was not written.
inline int16_t AddCountry(const char* name, const char* iso) {
    CPays countries;
    countries.InitBuffer();
    countries.Rec().SetNomPays(name);
    countries.Rec().SetCodeIso(iso);
    return countries.Insert() >= 0 ? countries.Rec().NumPays() : int16_t(-1);
}

} // namespace tx::test
