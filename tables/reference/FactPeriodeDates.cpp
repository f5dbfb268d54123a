// Periodic invoicing: the next invoicing date from the frequency and the alert date.
#include "tables/reference/CFactPeriode.h"

#include <algorithm>

namespace {
enum : uint8_t {
    kHebdo = 0,
    kMensuel = 1,
    kTrimestriel = 2,
    kSemestriel = 3,
    kAnnuel = 4,
    kBimestriel = 5
};
constexpr uint8_t kDernier = 5, kJourFixe = 127;
constexpr int kRangMax = 4;
// Far more rounds than any period of validity needs; a bound against a record that never ends.
constexpr int kToursMax = 1200;

// Months of one period.
int Pas(uint8_t frequence) {
    switch (frequence) {
    case kTrimestriel:
        return 3;
    case kSemestriel:
        return 6;
    case kAnnuel:
        return 12;
    case kBimestriel:
        return 2;
    default:
        return 1;
    }
}

EDate Veille(EDate date) {
    date.PreviousDay();
    return date;
}

// Day `day` of the date's month, or its last day when the month is shorter.
EDate JourOuDernier(EDate date, int day) {
    date.day = uint8_t(std::clamp(day, 1, date.GetNbDaysOfMonth()));
    return date;
}

// Weekdays are numbered 1 Monday .. 7 Sunday, as the record's NomJour and GetDayOfWeek.
EDate NiemeJourSemaine(EDate date, int weekday, int rank) {
    date.day = 1;
    while (date.GetDayOfWeek() != weekday)
        date.NextDay();
    date.Add(7 * (rank - 1), 0, 0);
    return date;
}

EDate DernierJourSemaine(EDate date, int weekday) {
    date.SetLastDayOfMonth();
    while (date.GetDayOfWeek() != weekday)
        date.PreviousDay();
    return date;
}
} // namespace

bool CFactPeriode::ProchainJourHebdo(EDate& date) const {
    auto r = Rec();
    bool any = false;
    for (int d = 0; d < 7; ++d)
        any = any || r.Hebdo(d);
    if (!any)
        return false;
    // The flags count days from Sunday (0).
    for (int tries = 0; tries <= 7; ++tries) {
        date.NextDay();
        if (r.Hebdo(date.GetDayOfWeek() % 7))
            return true;
    }
    return false;
}

EDate CFactPeriode::JourDuMois(EDate month, bool trim) {
    auto r = Rec();
    if (r.TypeJour() == kJourFixe)
        return JourOuDernier(month, r.JourLe());
    if (r.NomJour() == 0) {
        if (r.TypeJour() == kDernier)
            return JourOuDernier(month, 31);
        if (r.TypeJour() == 0)
            r.SetTypeJour(1);
        return JourOuDernier(month, r.TypeJour());
    }
    const int weekday = (r.NomJour() - 1) % 7 + 1;
    if (r.TypeJour() == kDernier)
        return DernierJourSemaine(month, weekday);
    if (trim && r.TypeJour() > kRangMax)
        r.SetTypeJour(kRangMax);
    return NiemeJourSemaine(month, weekday, std::clamp<int>(r.TypeJour(), 1, kRangMax));
}

bool CFactPeriode::CalcDateSuivante(bool first) {
    auto r = Rec();
    if (r.Frequence() == kTrimestriel)
        return CalcDateSuivanteTrim(first, EDate());
    const EDate last = r.DateFactPeriodique(), debut = r.DateDebut();
    const bool valid = last.IsValid();
    EDate date = valid ? last : Veille(debut);
    if (r.Frequence() == kHebdo)
        return ProchainJourHebdo(date) && Termine(first, date);

    const int pas = Pas(r.Frequence());
    if (r.Frequence() == kMensuel)
        date.SetNbMonths(1);
    else if (valid)
        // The month within the period was placed by the first date: one period on keeps it.
        date.SetNbMonths(pas);
    else {
        date.NextDay();
        date.SetNbMonths(r.TypeMois());
    }
    date = JourDuMois(date, false);

    // A weekday of a given rank may fall on the start or the last invoice; a fixed day and the
    // last day of the month must come after the start. Before the first invoice, a day number
    // or a last weekday equal to the start is kept.
    const bool rang = r.NomJour() != 0 && r.TypeJour() != kDernier && r.TypeJour() != kJourFixe;
    const bool finDeMois =
        r.TypeJour() == kJourFixe || (r.NomJour() == 0 && r.TypeJour() == kDernier);
    bool tropTot = date < debut || (valid && (rang ? date < last : date <= last));
    if (date == debut && !rang)
        tropTot = tropTot || valid || finDeMois;
    if (tropTot) {
        date.SetNbMonths(pas);
        date = JourDuMois(date, false);
    }
    return Termine(first, date);
}

bool CFactPeriode::CalcDateSuivanteTrim(bool first, EDate date) {
    auto r = Rec();
    const EDate last = r.DateFactPeriodique(), debut = r.DateDebut();
    const bool valid = last.IsValid();
    if (!date.IsValid())
        date = valid ? last : Veille(debut);
    if (r.Frequence() == kHebdo)
        return ProchainJourHebdo(date) && Termine(first, date);

    const int pas = Pas(r.Frequence());
    for (int tour = 0; tour < kToursMax; ++tour) {
        if (valid)
            date.SetNbMonths(pas);
        else {
            date.NextDay();
            date.SetNbMonths(r.TypeMois());
        }
        date = JourDuMois(date, true);
        if (!(date < debut))
            break;
        if (pas > 1)
            date.SetNbMonths(pas - 1);
        date.SetLastDayOfMonth();
    }
    return Termine(first, date);
}

bool CFactPeriode::Termine(bool first, EDate date) {
    auto r = Rec();
    const EDate fin = r.DateFin();
    // An end date left empty sets no end.
    if (date < r.DateDebut() || (!fin.IsEmpty() && date > fin)) {
        r.SetDateSuivante(EDate());
        return false;
    }
    if (first && !r.DateFactPeriodique().IsValid())
        r.SetDateFactPeriodique(date);
    r.SetDateSuivante(date);
    CalcDateAlerte();
    return true;
}

bool CFactPeriode::CalcDateAlerte() {
    auto r = Rec();
    const EDate debut = r.DateDebut(), fin = r.DateFin();
    EDate alerte = r.AlerteSurDateSuivante() ? r.DateSuivante() : fin;
    if (alerte.IsEmpty()) {
        r.SetAlerteTraitee(true);
        return false;
    }
    alerte.Add(-r.NbJoursAlerte(), 0, 0);
    if (alerte < debut)
        alerte = debut;
    else if (!fin.IsEmpty() && alerte > fin)
        alerte = EDate();
    if (alerte == r.DateAlerte())
        return false;
    r.SetDateAlerte(alerte);
    if (r.AlerteTraitee()) {
        CFAlerte alertes;
        if (alertes.FindAlerte(r.CodeTiers(), r.PiecePrefixe(), r.PieceNumero()) >= 0) {
            alertes.Rec().SetbTraitee(true);
            alertes.Update();
        }
    }
    r.SetAlerteTraitee(false);
    return true;
}
