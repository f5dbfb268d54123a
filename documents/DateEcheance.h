// The due date of an instalment: the document date moved by the payment terms (a number of
// days, a term type, a day of the month and a switch that reads the days as months). Every
// document uses this rule, whatever dictionary version stamped it.
#pragma once

#include "platform/engine/EDate.h"

namespace tx::documents {

// Term types of an instalment (one byte per instalment of a payment condition).
enum TypeTerme : int { kNet = 0, kFinDeMois = 1, kFinDeDecade = 2, kFinDeMoisPlusJours = 3 };

// `days` counted from `base` (as whole months of 30 days plus the rest under `enMois` with the
// end-of-month types), then the end-of-month rule, the day of the month (0: none) and the
// decade rounding. `base` is not changed.
EDate CalcDateEcheance(const EDate& base, int days, int type, int jourDuMois, bool enMois);

} // namespace tx::documents
