// The checks of accounting codes where they are typed (items, parties, families, banks,
// payment methods, tax rates, preferences): journal codes and account numbers, with the same
// rules and messages everywhere. The account lengths and root accounts of a linked accounting
// dossier are not checked here: no accounting dossier can be linked to this program's dossiers.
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

} // namespace tx::shell
