// The checks of accounting codes where they are typed (items, parties, families, banks,
// payment methods, tax rates, preferences): journal codes and account numbers, with the same
// rules and messages everywhere; and the accounts a transfer sends to a linked accounting
// dossier, which also keep that dossier's account lengths and root accounts.
#pragma once

#include "core/Chaine.h"

namespace tx::shell {

// The message a journal code gets; empty when it is valid. A code starts with a letter or a
// digit and goes on with letters, digits, blanks and dots.
Chaine JournalCodeProblem(const Chaine& code, bool required);

// The message an account number gets; empty when it is valid. A number starts with two digits
// (one digit alone when `rootAllowed`); the message ends with the field's `label` in
// parentheses when one is given.
Chaine AccountNumberProblem(const Chaine& account, bool required, bool rootAllowed,
                            const Chaine& label);

// The same for an account the accounting transfer posts, with the linked accounting dossier's
// rules beside when one is linked and its parameters read: no longer than that dossier's
// length for its kind (a party's when it begins with the dossier's customer or supplier root)
// plus 6, when it gives one, and not one of the root accounts of its chart.
Chaine TransferAccountProblem(const Chaine& account);

} // namespace tx::shell
