// The bank details the bank card and the customer card's bank page edit alike: the IBAN in
// three parts and the French account reference (RIB) beside it, each rebuilt from the other;
// the RIB shows only for a French or empty IBAN.
#pragma once

#include "core/BankIdentifiers.h"

#include <cstddef>
#include <span>

class CWnd;

namespace tx::parties {

// Pads the parts of a RIB on the left with zeros (bank 5, branch 5, account 11, key 2).
void PadRIB(sRIB& rib);
// The IBAN rebuilt from a RIB; a RIB whose key does not hold gives an IBAN that is not valid.
// An IBAN that already carries the RIB is kept as it is.
void RibToIban(const sRIB& rib, EIBAN& iban);
// A French IBAN's RIB parts (true), the IBAN unchanged; any other IBAN leaves the RIB empty
// (false).
bool IbanToRib(const EIBAN& iban, sRIB& rib);
// The IBAN typed in its three fields kept as the banks' files take it, upper case without
// blanks; true when that changed it.
bool NormaliseIBAN(EIBAN& iban);
// An IBAN the cards keep as valid: its check digits hold, and a French one's RIB key too.
bool IsSoundIBAN(const EIBAN& iban);
// A French IBAN whose RIB key does not belong to its account: the RIB is what to correct;
// otherwise an IBAN that is not sound has mistyped check digits.
bool IsRibKeyWrong(const EIBAN& iban);
// The RIB controls of `page` shown for a French or empty IBAN, hidden otherwise.
void ShowRibControls(CWnd& page, const EIBAN& iban, std::span<const unsigned> ids);
// The RIB's labels and edits of `page`, each pair (bank, branch, account, key) with the tip of
// what it holds: the bank code's label reads "Agence", which a user takes for the branch.
struct RibField {
    unsigned label, edit;
};
void SetRibTips(CWnd& page, const RibField (&fields)[4]);
// What became of a BIC typed on a card.
enum class BicTaken { Unchanged, Rewritten, Refused };
// The BIC object set from its text (`width` bytes), the text then written as the banks' files
// take it, upper case without blanks (Rewritten when that changed it). A filled text that is no
// BIC is Refused: the text and the object are cleared, as the cards do not keep it.
BicTaken TakeBIC(char* text, size_t width, EBIC& bic);

} // namespace tx::parties
