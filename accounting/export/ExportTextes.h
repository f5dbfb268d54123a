// The texts every export writer builds its lines from: fields that keep their line, dates by
// pattern, exact amounts with a fixed number of decimals and the decimal point, the due date of
// an entry.
#pragma once

#include "core/Chaine.h"
#include "core/Currency.h"
#include "platform/engine/EDate.h"

#include <string>

namespace tx::accounting {

// A text in a line of separated fields: the separator and the double quote become blanks, as
// the receiving programs read no field that holds them.
std::string Champ(const char* text, char separator);
// `date` by a pattern of "dd", "MM", "yy" and "yyyy" ("ddMMyy", "dd/MM/yyyy").
Chaine DateExport(const EDate& date, const char* pattern);
// The due date, or today without one.
EDate EcheanceOuAujourdhui(const EDate& date);
// `amount` rounded half away from zero to `decimals` decimals, written with '.' and without
// grouping ("-1234.50"); zeros pad past the amount's own four decimals.
Chaine MontantExport(const ECurrency& amount, int decimals);
// The same right-aligned in `width` characters (a longer text is kept whole).
Chaine MontantExport(const ECurrency& amount, int decimals, int width);

} // namespace tx::accounting
