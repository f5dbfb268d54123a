// Countries and towns added to the open dossier, for the tests whose parties live abroad or
// whose postcodes bring their towns.
#pragma once

#include "tables/reference/CPays.h"
#include "tables/reference/CVilles.h"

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

// The town `name` of postcode `code` in `country`; false when it was not written.
inline bool AddTown(int16_t country, const char* code, const char* name) {
    CVilles towns;
    towns.InitBuffer();
    towns.Rec().SetPaysVille(country);
    towns.Rec().SetCodePostal(code);
    towns.Rec().SetVille(name);
    return towns.Insert() >= 0;
}

} // namespace tx::test
