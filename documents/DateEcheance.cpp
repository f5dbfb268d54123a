// The due-date rule of payment terms.
#include "documents/DateEcheance.h"

namespace tx::documents {

namespace {

// The end of the decade that holds `d`: the 10th, the 20th or the 30th (February's last day),
// and the 31st moves to the 10th of the next month.
void FinDeDecade(EDate& d) {
    if (d.day <= 10)
        d.day = 10;
    else if (d.day <= 20)
        d.day = 20;
    else if (d.day <= 30)
        d.day = uint8_t(d.month == 2 ? d.GetNbDaysOfMonth() : 30);
    else {
        d.day = 10;
        d.SetNbMonths(1);
    }
}

// Moves `d` to day `jour` of its month when not yet past (the month's last day at most), else
// to day `jour` of the next month.
void JourDuMois(EDate& d, int type, int jour) {
    const int c = d.day;
    const int dernier = d.GetNbDaysOfMonth();
    if (c <= jour) {
        d.day = uint8_t(jour < dernier ? jour : dernier);
        return;
    }
    // The end of January with a day above 29 goes to the end of February, not into March.
    if (type == kFinDeMois && d.month == 1 && jour > 29)
        jour = EDate(1, 2, d.year).GetNbDaysOfMonth();
    d += dernier - c + jour;
}

} // namespace

EDate CalcDateEcheance(const EDate& base, int days, int type, int jourDuMois, bool enMois) {
    EDate d = base;
    if (d.IsNull())
        return d;
    if (type == kFinDeMoisPlusJours)
        d.SetLastDayOfMonth();
    if (enMois && (type == kFinDeMois || type == kFinDeMoisPlusJours)) {
        const int mois = days / 30;
        d.SetNbMonths(mois);
        if (type == kFinDeMoisPlusJours)
            d += days - 30 * mois;
        else
            d.SetLastDayOfMonth();
    } else {
        d += days;
        if (type == kFinDeMois)
            d.SetLastDayOfMonth();
    }
    if (jourDuMois != 0)
        JourDuMois(d, type, jourDuMois);
    if (type == kFinDeDecade)
        FinDeDecade(d);
    return d;
}

} // namespace tx::documents
