// The checks of the accounts and journals of a transfer's entries, before anything leaves:
// each account and each journal is checked once (letter case aside); the problems make the
// message the user sees and the detail of the error file, entry by entry.
#pragma once

#include "core/Chaine.h"

#include <vector>

class GDataTable;

namespace tx::accounting {

struct VerificationTransfert {
    // The message (empty when every account and journal is valid) and the detail for the
    // error file.
    Chaine message;
    Chaine detail;
    bool Valide() const { return message.IsEmpty(); }
};

// `manquants`: the journals the run found no code for, named when entries have no journal.
VerificationTransfert VerifierComptesJournaux(GDataTable& entries,
                                              const std::vector<Chaine>& manquants = {});

// Whether a document or payment in `devise` cannot go in a file of transfer type `type`: the
// formats of other accounting programs (types 3 to 10) carry the dossier's currency only.
bool DeviseRefusee(const Chaine& devise, int type, const Chaine& deviseDossier);

} // namespace tx::accounting
