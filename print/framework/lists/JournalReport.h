// The play of the sales and purchase journals (section numbers of the sales side; the purchase
// side has no representative and no parafiscal tax, and its sections after 5 come one earlier):
// 0 a document, 1 the header of a third party's or representative's group, 2 3 4 the day,
// week and month subtotals, then the third party's and representative's subtotals, the grand
// total of a currency, and the summary tables (header, one line per entry, total) of VAT by
// rate, parafiscal tax by rate, payment methods and currencies. The documents are read in the
// order chosen, one currency after the other when they are not printed in the dossier's.
#pragma once

#include "platform/report/TReport.h"

#include <cstdint>

namespace tx::print {

uint32_t PrintJournalCallback(tx::report::SReport* context);

} // namespace tx::print
