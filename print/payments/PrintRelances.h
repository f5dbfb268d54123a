// The dunning letters ("&Opérations" > "&Relances" > "&Impression des relances..."): the
// dialog sets the options; a preparation pass then walks the customers in the order chosen and
// decides who is dunned (overdue due dates not yet dunned at their level, or dunned again when
// allowed, for a total above the threshold), and plays one letter per customer into one output:
// an opening of the letter's level, one line per due date dunned, a closing with the total.
// Once the letters went out, each due date listed takes its new level (not for a preview) and
// each customer dunned the reference date as its last dunning date, in one transaction; a
// cancelled dialog writes nothing.
#pragma once

#include "platform/report/TReport.h"
#include "tables/payments/RelanceAvancee.h"

namespace tx::print {

class CPrintRelances;
class SPreparePrintRelances;

// The launcher of the menu command; `yesterday` (the dashboard's link) starts the reference
// date the day before today. False when the user cancelled.
bool OpenPrintRelances(bool yesterday);
// The advanced dunning window's run: its criteria (levels, thresholds, customer ranges and
// filters) in place of the kept options; its telephone flag lists every customer to call in
// one report ("Lettres de Relance2") instead of the letters.
bool OpenPrintRelances(const SRelanceAvancee& criteres);

// The preparation pass over the job's customers; `report` (none for a fax run) tells of a
// cancel. True when the run stopped on a cancel.
bool PrepareRelances(SPreparePrintRelances& job, tx::report::TReport* report);

// The report callbacks: the run (the preparation pass) and one letter.
uint32_t PlayPrepareRelances(tx::report::SReport* context);
uint32_t PlayLettresRelance(tx::report::SReport* context);

} // namespace tx::print
