// What the payment-side prints do alike with their records: a record's text field as text,
// the currency record of a code, and a totals record played in the place of the record it
// sums (the models read the totals from the detail fields); a payment method read by its code;
// a document or remittance number set against the bounds a print was given; the third parties
// a print is limited to.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CDevises;
class CEchLink;
class CModeRegl;
struct sNumeroPiece;

namespace tx::print {

class TReportTarlen;

Chaine PaymentFieldText(std::string_view field);
// Reads the currency `code` into `devises`; an empty record when there is none.
void ReadPaymentCurrency(CDevises& devises, const Chaine& code);
// Reads the payment method `code` into `modes`; false when there is none of that code.
bool ReadPaymentMethod(CModeRegl& modes, std::string_view code);
// A prefix and number within the bounds: a set prefix bound does not let a prefix sort before
// (after) it; with equal prefix bounds and a number bound not 0, the number lies between the
// two numbers.
bool NumberWithinBounds(std::string_view prefix, int32_t number, const sNumeroPiece& from,
                        const sNumeroPiece& to);
// A payment without its document's reference (`payment`, a payment record) takes that of its
// links, the last one staying.
void TakeLinkedReference(CEchLink& links, unsigned char* payment);
// Plays `section` with `totals` in `buffer` (its first totals.size() bytes), then puts the
// record back; false when the play failed.
bool PlayTotalsInPlace(TReportTarlen& report, unsigned char* buffer,
                       const std::vector<unsigned char>& totals, int section);

// The codes of the customers (side 0) or suppliers (side 2) at the record positions `parties`,
// those that cannot be read left out.
using PartyCodeSet = std::set<std::string, std::less<>>;
PartyCodeSet PartyCodes(uint8_t side, const std::vector<int32_t>& parties);

} // namespace tx::print
