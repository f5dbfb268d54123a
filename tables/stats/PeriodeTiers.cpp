// Party-side statistics over a period.
#include "tables/stats/PeriodeTiers.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/stats/ZoneCalculee.h"

#include <cstring>

namespace tx::stats {

namespace {

// Bytes of one column label: up to 20 characters and the closing zero.
constexpr int kLibelle = 21;

double Lit(const unsigned char* b, int at, bool entier) {
    if (!entier)
        return LitDouble(b, at);
    // Copied bytewise because the offset need not be aligned for an int32_t. A double holds any
    // 32-bit counter exactly, so counters and amounts can share the same sums.
    int32_t v;
    std::memcpy(&v, b + at, sizeof v);
    return v;
}

void Ecrit(unsigned char* b, int at, bool entier, double v) {
    if (!entier) {
        EcritDouble(b, at, v);
        return;
    }
    const int32_t n = int32_t(v);
    std::memcpy(b + at, &n, sizeof n);
}

int Largeur(const FigureTiers& f) {
    return f.entier ? 4 : 8;
}

// The figures of month m of a year record.
void AjouteMoisTiers(double (&somme)[3], const ZoneTiers& z, const unsigned char* annee, int m) {
    for (int i = 0; i < z.nombre; ++i) {
        const FigureTiers& f = z.figures[size_t(i)];
        // The months lie side by side from `mois`: with 8-byte amounts, March is 16 bytes after
        // January. The value is added to `somme`, so the caller starts it at 0.
        somme[i] += Lit(annee, f.mois + Largeur(f) * (m - 1), f.entier);
    }
}

} // namespace

int CalcPeriodeTiers(CStatAnnee& table, unsigned char* b, const ZoneTiers& z, std::string_view code,
                     const EDate& debut, const EDate& fin) {
    // Entry i of `annees` is the year fin.year - i. A period that ends before it starts loads
    // nothing and ends like a code without records: no figures are computed and the result is 0.
    const auto annees = fin < debut ? decltype(table.ChargeAnnees(code, "", 0)){}
                                    : table.ChargeAnnees(code, "", fin.year);
    const int montant = AppContext::Get().precisions.montant;
    double ouverture[3] = {}, periode[3] = {};
    if (!annees.empty()) {
        // Months before the first month open, oldest year first.
        for (size_t i = annees.size(); i-- > 0;) {
            const int year = fin.year - int(i);
            if (year > debut.year)
                break;
            // For a period from April 2023 to February 2024, 2022 gives its twelve months, 2023
            // gives January to March, and 2024 ends the loop.
            const int mois = year < debut.year ? 12 : debut.month - 1;
            for (int m = 1; m <= mois; ++m)
                AjouteMoisTiers(ouverture, z, annees[i].data(), m);
        }
        // Both end months count: April 2023 to February 2024 is 12 + 2 - 4 + 1 = 11 months. They
        // are walked back from the end, and a month whose year is not loaded adds nothing.
        const int n = 12 * (fin.year - debut.year) + fin.month - debut.month + 1;
        for (int i = 0; i < n; ++i) {
            EDate d = fin;
            d.SetNbMonths(-i);
            const size_t index = size_t(fin.year - d.year);
            if (index < annees.size())
                AjouteMoisTiers(periode, z, annees[index].data(), d.month);
        }
        // The twelve months that end with the end month, as far as records are loaded.
        for (int k = 11; k >= 0; --k) {
            // Column 11 is the end month and column 0 the one eleven months earlier: for February
            // 2024 they run back to March 2023. Years only get older as k falls, so the first one
            // not loaded ends the loop, and the columns and labels before it keep what the buffer
            // held.
            EDate d = fin;
            d.SetNbMonths(k - 11);
            const size_t index = size_t(fin.year - d.year);
            if (index >= annees.size())
                break;
            double mois[3] = {};
            AjouteMoisTiers(mois, z, annees[index].data(), d.month);
            for (int i = 0; i < z.nombre; ++i) {
                const FigureTiers& f = z.figures[size_t(i)];
                Ecrit(b, f.colonnes + Largeur(f) * k, f.entier, mois[i]);
            }
            // The whole label is zeroed first, so a shorter text leaves no trace of the previous
            // one and always ends with a zero.
            std::memset(b + z.libelles + kLibelle * k, 0, kLibelle);
            const std::string libelle = LibelleMois(d.month, d.year).substr(0, kLibelle - 1);
            std::memcpy(b + z.libelles + kLibelle * k, libelle.data(), libelle.size());
        }
        for (int i = 0; i < z.nombre; ++i) {
            const FigureTiers& f = z.figures[size_t(i)];
            Ecrit(b, f.ouverture, f.entier, ouverture[i]);
            Ecrit(b, f.periode, f.entier, periode[i]);
            // Summed from the unrounded figures; the rounding comes afterwards and applies to the
            // opening and the end, not to the period.
            Ecrit(b, f.fin, f.entier, periode[i] + ouverture[i]);
        }
    }
    if (z.arrondir)
        for (int i = 0; i < z.nombre; ++i) {
            const FigureTiers& f = z.figures[size_t(i)];
            if (f.entier)
                continue;
            for (int at : {f.ouverture, f.fin}) {
                double v = LitDouble(b, at);
                RoundDecimals(v, montant);
                EcritDouble(b, at, v);
            }
        }
    return annees.empty() ? 0 : 1;
}

void ResetCumulsTiers(unsigned char* b, const ZoneTiers& z) {
    for (int i = 0; i < z.nombre; ++i) {
        const FigureTiers& f = z.figures[size_t(i)];
        for (int at : {f.ouverture, f.periode, f.fin})
            Ecrit(b, at, f.entier, 0);
        // Zero bytes read as 0 both for a 32-bit counter and for a double, so one fill clears the
        // twelve columns of either kind.
        std::memset(b + f.colonnes, 0, size_t(12 * Largeur(f)));
    }
}

// Column k is added to column k whatever the labels say, so both records must have been computed
// for the same end month. The sums are not rounded again.
void AddCumulsTiers(unsigned char* b, const unsigned char* autre, const ZoneTiers& z) {
    std::memcpy(b + z.libelles, autre + z.libelles, 12 * kLibelle);
    for (int i = 0; i < z.nombre; ++i) {
        const FigureTiers& f = z.figures[size_t(i)];
        auto ajoute = [&](int at) {
            Ecrit(b, at, f.entier, Lit(b, at, f.entier) + Lit(autre, at, f.entier));
        };
        for (int at : {f.ouverture, f.periode, f.fin})
            ajoute(at);
        for (int k = 0; k < 12; ++k)
            ajoute(f.colonnes + Largeur(f) * k);
    }
}

bool HasStatTiers(const unsigned char* b, const ZoneTiers& z) {
    for (int i = 0; i < z.nombre; ++i) {
        const FigureTiers& f = z.figures[size_t(i)];
        // The end figure is not tested because it can cancel out: an opening of 100 and a period
        // of -100 end at 0 but still count as statistics.
        if (Lit(b, f.ouverture, f.entier) != 0 || Lit(b, f.periode, f.entier) != 0)
            return true;
    }
    return false;
}

} // namespace tx::stats
