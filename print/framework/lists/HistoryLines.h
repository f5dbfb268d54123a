// What the histories and the stock movements share: whether a report's amounts are in the
// dossier's currency, the amounts of a line or component line computed from its document, and
// the description that opens a group's title.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class CLigne;
class CLigneComp;
class CPiece;

namespace tx::print {

// The report's settings key (named after its dialog's caption) says "DeviseLocale"; true when
// it says nothing.
bool HistoryInLocalCurrency(const Chaine& reportKey);

// Reads the document of the current line (component line) into `documents`, makes it the
// line's header and computes the line's amounts with the document's rates, in the dossier's
// currency when `localCurrency`. False, nothing computed, when the document is gone.
bool CalcLineFromDocument(CLigne& lines, CPiece& documents, bool localCurrency);
bool CalcComponentFromDocument(CLigneComp& components, CPiece& documents, bool localCurrency);

// What the group titles open with: the dictionary item's description, else its heading, else
// its name.
Chaine RubricDescription(uint32_t rubric);

} // namespace tx::print
