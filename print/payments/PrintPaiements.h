// The payments prints ("Paiements" > "&Clients..." and "&Fournisseurs...", and "Billets à
// ordre..."): the payments of a period received from customers or made to suppliers, within the
// payment methods chosen, in the order chosen, grouped by date, third party or payment method
// when the order begins with one of them, each followed by the due dates it settled, with group
// sub-totals and a total per currency; the promissory notes list the remitted supplier payments
// in euros by a promissory-note method, one section each. Nothing is written.
#pragma once

#include "platform/report/TReport.h"

#include <cstdint>
#include <vector>

namespace tx::print {

// Side: 0 customer payments, 2 supplier payments; `promissory` the promissory notes (supplier
// side); `tiers`: the record positions of the customers or suppliers the print is limited to
// (none: all). False when cancelled.
bool PrintPaiements(uint8_t side, bool promissory, const std::vector<int32_t>& tiers = {});

uint32_t PlayPaiements(tx::report::SReport* context);

} // namespace tx::print
