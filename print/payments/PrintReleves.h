// The periodic statements of invoices ("&Relevés de factures..."): for each customer chosen
// that has invoice due dates to show, one statement listing them with a total per currency
// (one total when the amounts are in the dossier's currency), all the statements gathered in
// one output. The due dates are bounded as for the bills of exchange. Nothing is written.
#pragma once

#include "platform/report/TReport.h"

namespace tx::print {

uint32_t PlayRelevesPeriodiques(tx::report::SReport* context);
uint32_t PlayRelevePeriodique(tx::report::SReport* context);
// False when cancelled.
bool PrintRelevesFactures();

} // namespace tx::print
