// The customer and supplier account roots of the dossier, as the export files place the parties'
// accounts: which accounts are a party's, and how they move to the roots of another dossier.
#pragma once

#include "accounting/export/ExportCompta.h"

namespace tx::accounting {

// The company's roots of the customers' and suppliers' accounts; without one, the party
// account the transfer posts by default ("41", "40").
RacinesComptes RacinesDuDossier();

// Whether `numero` begins with `racine`; an empty root names no account.
bool CommencePar(const char* numero, const Chaine& racine);

// `numero` with its dossier customer root (else its supplier root) replaced by the target's
// root of the same side; any other number as it is.
Chaine Rebaser(const char* numero, const RacinesComptes& dossier, const RacinesComptes& cible);

} // namespace tx::accounting
