// Imported values: the text a source file gives for a field, put into that field only when it
// holds it whole. A text longer than its field, a number that is not one or does not fit the
// field's type, a date that does not exist are refused with the reason, never cut or guessed.
#pragma once

#include "core/Chaine.h"

class ErField;
class ErFieldComposite;

namespace tx::fields {

// Puts `text` into `dest`, converted to its type; false (dest unchanged) with the reason in
// `why` when the field cannot hold it. An empty text clears the field; a yes-or-no field takes
// the language's yes and no words ("Oui", "Non") as well as a number.
bool ImportValue(const Chaine& text, ErField& dest, Chaine& why);

// A decimal number: optional sign, digits with blanks (or non-breaking spaces) between groups,
// one '.' or ',' as decimal point, and an optional power of ten ("E-16"). False for anything
// else.
bool ParseImportNumber(const Chaine& text, double& value);

// The value of the imported column of that name as text (empty when the column is not
// imported), as a number and as a byte.
Chaine ImportedText(const ErFieldComposite& record, const Chaine& name);
double ImportedNumber(const ErFieldComposite& record, const Chaine& name);
int ImportedByte(const ErFieldComposite& record, const Chaine& name);

} // namespace tx::fields
