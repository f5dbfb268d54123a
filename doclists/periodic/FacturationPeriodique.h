// Periodic invoicing: the customers' periodic invoices whose dates have come become pending
// invoices, one per due date (each periodic invoice then advanced to its following date); the
// pending invoices chosen become invoices copied from their model documents, numbered in date
// order, each written with the removal of its pending invoice or not at all.
#pragma once

#include "platform/engine/EDate.h"

#include <cstdint>
#include <vector>

class CFPeriode;

namespace tx::doclists {

// Expands every customer periodic invoice due by `limit` into pending invoices of `pending`;
// a pending invoice already there is not made twice (its periodic invoice is then left as it
// is). -1 when an insertion failed, which ends the preparation.
int PreparerFactures(CFPeriode& pending, const EDate& limit);
// Whether a pending invoice's customer exists and is not put to sleep, and its model exists.
bool FactureAGenererValide(const CFPeriode& pending);
// Generates the selected pending invoices of `pending`, in date order; the positions of the
// invoices written.
std::vector<int32_t> GenererFactures(CFPeriode& pending);

} // namespace tx::doclists
