// The small record cards (bank, address, deal, delivery term, levy scale) under their tables:
// each table's list (and any window opening one of its records) opens its own card.
#pragma once

#include "cards/generic/ProgramCards.h"

namespace tx::shell {

// Makes each card the card class of its table and hands `registrar` its opener from the
// table's list, over `masterFiles` (the application's master-file template).
void RegisterReferenceCards(CDocTemplate& masterFiles, const tx::cards::CardRegistrar& registrar);

} // namespace tx::shell
