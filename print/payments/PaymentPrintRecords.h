// What the payment-side prints do alike with their records: a record's text field as text,
// the currency record of a code, and a totals record played in the place of the record it
// sums (the models read the totals from the detail fields).
#pragma once

#include "core/Chaine.h"

#include <string_view>
#include <vector>

class CDevises;

namespace tx::print {

class TReportTarlen;

Chaine PaymentFieldText(std::string_view field);
// Reads the currency `code` into `devises`; an empty record when there is none.
void ReadPaymentCurrency(CDevises& devises, const Chaine& code);
// Plays `section` with `totals` in `buffer` (its first totals.size() bytes), then puts the
// record back; false when the play failed.
bool PlayTotalsInPlace(TReportTarlen& report, unsigned char* buffer,
                       const std::vector<unsigned char>& totals, int section);

} // namespace tx::print
