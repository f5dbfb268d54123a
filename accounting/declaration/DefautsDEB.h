// The customs defaults of one flow of the goods declaration: the company's for introductions
// and for expeditions, and those a customer or supplier family gives its members. The records
// keep them in the six settings that the family cards call their payment settings ("Regl..."):
// the same bytes, the family copying the company's of its side when it is created.
#pragma once

#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Societe.h"

#include <cstdint>
#include <string>

namespace tx::accounting {

enum FluxDEB : uint8_t { kIntroduction = 0, kExpedition = 1 };

struct DefautsDEB {
    int16_t regimePositif = 0; // for a value of zero or more
    int16_t regimeNegatif = 0;
    int32_t numCondLiv = 0;
    int16_t nature = 0;
    std::string condLiv;
    int32_t transport = 0;

    // The regime for a value of that sign.
    int16_t Regime(double valeur) const { return valeur < 0 ? regimeNegatif : regimePositif; }
};

DefautsDEB DefautsSociete(const tx::rec::Societe& societe, uint8_t flux);
DefautsDEB DefautsFamille(const tx::rec::FamCli& famille);
DefautsDEB DefautsFamille(const tx::rec::FamilleFourn& famille);

} // namespace tx::accounting
