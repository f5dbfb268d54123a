// The net amount to pay of a document written out in words, in its currency or the dossier's,
// into the document's record, for prints and e-mailed documents.
#pragma once

#include <string_view>

class CPiece;

namespace tx::documents {

// With `enDevisesDossier`, or for a document without a currency code, the words name the
// dossier's currency `deviseDossier`; a currency the currencies table does not know leaves the
// text as it was.
void EcritMontantEnLettres(CPiece& pieces, bool enDevisesDossier, std::string_view deviseDossier);

} // namespace tx::documents
