// A few months of the demonstration firm's life, dated back from the day the demonstration is
// made: a supplier's order received into stock and invoiced, customer quotes carried over to
// orders, deliveries and invoices (some stopping on the way, one invoice overdue and one still
// to fall due), the invoices' payments, the cheques remitted to the bank, and a supplier order
// still waiting. Each document is entered in its working copy and saved, and carried over, as the
// document windows and lists do it, so that stock, statistics, due dates, payments and the
// parties' figures are those a user's work leaves.
#pragma once

#include "platform/engine/EDate.h"

namespace tx::shell {

// Writes the activity into the open demonstration dossier (its items, customers, suppliers and
// bank already there); false at the first document, payment or remittance refused.
bool WriteDemoActivity(const EDate& today);

} // namespace tx::shell
