// The due-date schedules ("&Impressions" > "Echéancier" > "&Clients..." and "&Fournisseurs..."):
// the open due dates of the customers (sales documents) or of the suppliers (purchase
// documents) within a period and the payment methods chosen, in the order chosen, grouped by
// due date, third party or payment method when the order begins with one of them, each group
// with its sub-total and each currency with its total. Nothing is written.
#pragma once

#include "platform/report/TReport.h"

#include <cstdint>
#include <vector>

namespace tx::print {

// Side: the due dates' party type, 0 customers, 2 suppliers; `tiers`: the record positions of
// the customers or suppliers the schedule is limited to (none: all). False when cancelled.
bool PrintEcheancier(uint8_t side, const std::vector<int32_t>& tiers = {});

uint32_t PlayEcheancier(tx::report::SReport* context);

} // namespace tx::print
