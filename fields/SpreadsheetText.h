// Text in the delimited files that spreadsheets open. A value a spreadsheet would evaluate as a
// formula goes out behind an apostrophe (the form spreadsheets show as text); the program's own
// import takes the apostrophe off again, so that a value read back is the value written.
#pragma once

#include <string_view>

namespace tx::fields {

// Whether the export writes `text` behind the apostrophe: a leading "=" or "@" (or a tab or
// carriage return), a leading "+" or "-" that starts neither a number nor an international
// phone number, and, so that the import can tell the guard from the data, a text that is
// apostrophes before such a text.
bool NeedsFormulaGuard(std::string_view text);

// `field` as it was before the export's guard: without its first apostrophe when the rest is
// a guarded text, else unchanged.
std::string_view WithoutFormulaGuard(std::string_view field);

} // namespace tx::fields
