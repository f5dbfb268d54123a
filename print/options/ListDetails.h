// The lines some reference lists print under each of their records (section 0): a discount
// code's grid rates, a promotion's items and item families, a representative's commission
// formulas, a customer family's periodic invoices. Each binds the lines' record to the report,
// walks the job's table (its selection, or the table within its range) and answers 0 when a play
// failed or was cancelled.
#pragma once

namespace tx::report {
class TReport;
}
class EDataTable;

namespace tx::print {

class SPrintOption;

// Sections 1 for each grid rate, 2 after the last, also for a code without any.
int PlayDiscountCodes(tx::report::TReport& report, EDataTable& codes, SPrintOption& job);
// Sections 1, 2 and 3 around the items; 4, 5 and 6 around the item families; a promotion's
// collective items are not printed.
int PlayPromotions(tx::report::TReport& report, EDataTable& promotions, SPrintOption& job);
// Sections 1 then 2 for each of the representative's commission formulas, 3 after the last,
// also for a representative without any.
int PlayRepresentatives(tx::report::TReport& report, EDataTable& representatives,
                        SPrintOption& job);
// Sections 1, 2 and 3 around the family's periodic invoices, when it has any.
int PlayCustomerFamilies(tx::report::TReport& report, EDataTable& families, SPrintOption& job);

} // namespace tx::print
