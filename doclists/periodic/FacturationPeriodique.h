// Periodic invoicing: the customers' periodic invoices whose dates have come become pending
// invoices, one per due date (each periodic invoice then advanced to its following date); the
// pending invoices chosen become invoices copied from their model documents, numbered in date
// order, each written with the removal of its pending invoice or not at all.
#pragma once

#include "platform/engine/EDate.h"

#include <cstdint>
#include <string>
#include <vector>

class CFPeriode;

namespace tx::doclists {

// The customers whose periodic invoices are prepared: every one unless `upper` is given.
struct CustomerRange {
    std::string lower, upper;
};

// Expands every customer periodic invoice due by `limit` into pending invoices of `pending`;
// a pending invoice already there is not made twice (its periodic invoice is then left as it
// is). Simulated, the periodic invoices are advanced in memory only: the dossier keeps them as
// they were. -1 when an insertion failed, which ends the preparation.
int PreparerFactures(CFPeriode& pending, const EDate& limit, const CustomerRange& range = {},
                     bool simulate = false);
// Whether a pending invoice's customer exists and is not put to sleep, and its model exists.
bool FactureAGenererValide(const CFPeriode& pending);
// The date the user gave the invoices to generate that would come before the dossier's last
// invoice: those dated before `avant` are dated `date`. Several may so fall on one date, which
// the pending invoices themselves could not (one per customer, date and model).
struct Redatage {
    EDate avant, date;
    EDate Applique(const EDate& prevue) const {
        return avant.IsValid() && prevue < avant ? date : prevue;
    }
};
// Generates the selected pending invoices of `pending`, in date order, dated as `redatage`
// says; the positions of the invoices written.
std::vector<int32_t> GenererFactures(CFPeriode& pending, const Redatage& redatage = {});
// The amount (net before tax) of the invoice each selected pending invoice of `pending` would
// give, into the pending invoice; nothing else is written, no number taken. A model shared by
// several pending invoices is computed once.
void SimulerFactures(CFPeriode& pending);

} // namespace tx::doclists
