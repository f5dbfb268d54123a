// The cards of the reference tables (locations, units, the goods declaration's lists, activity
// and nomenclature codes, postal codes, departments, countries, contacts) under their tables'
// lists, each given what it takes of the list that opens it.
#pragma once

#include "cards/generic/ProgramCards.h"

namespace tx::shell {

void RegisterReferenceTableCards(CDocTemplate& masterFiles,
                                 const tx::cards::CardRegistrar& registrar);

} // namespace tx::shell
