// The status strategy.
#include "tables/stats/CStrat.h"

#include "core/Rounding.h"
#include "dictionary/rec/StatCli.h"
#include "dossier/AppContext.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/stats/CStatCli.h"

#include <cstring>

namespace tx::stats {

namespace {

// The strategy is a single record: this number is its key for reading, and WriteStrat forces it on
// writing.
constexpr uint16_t kNumero = 1;
constexpr int kSeuils = 4;

// Rounding to the amount precision keeps tiny remains of floating-point sums from passing for
// sales in the tests against 0.
double ArrondiCA(double v) {
    RoundDecimals(v, AppContext::Get().precisions.montant);
    return v;
}

// The last day of the current month.
EDate FinDuMois() {
    EDate e;
    e.Today();
    return EDate(e.GetLastDayOfMonth(), e.month, e.year);
}

EDate MoisAvant(EDate date, int mois) {
    date.SetNbMonths(-mois);
    return date;
}

} // namespace

// Works in whole months; the days of both dates are ignored. `periode` runs from the month of
// `debut` to that of `fin`, while `total` takes in all loaded months up to `fin`, including those
// before `debut`.
ChiffreAffaires CAClient(std::string_view client, const EDate& debut, const EDate& fin) {
    ChiffreAffaires ca;
    CStatCli stats;
    const auto annees = stats.ChargeAnnees(client, "", fin.year);
    const int premier = debut.year * 12 + debut.month, dernier = fin.year * 12 + fin.month;
    for (size_t i = 0; i < annees.size(); ++i) {
        // Entry 0 is the year of `fin` and each following entry one year earlier, so the list must
        // have no gaps.
        const int year = fin.year - int(i);
        for (int m = 1; m <= 12; ++m) {
            // Numbering months as year * 12 + month makes them comparable across years: November
            // 2023 is 24287 and February 2024 is 24290, three months later.
            const int mois = year * 12 + m;
            if (mois > dernier)
                continue;
            const double v =
                LitDouble(annees[i].data(), tx::rec::StatCli::kNetHTOffset + 8 * (m - 1));
            ca.total += v;
            if (mois >= premier)
                ca.periode += v;
        }
    }
    return ca;
}

CStrat::CStrat() : GDataTable(tx::rec::Strat::kTable) {}

void CStrat::InitBuffer() {
    GDataTable::InitBuffer();
    tx::rec::Strat r = Rec();
    r.SetNumStrat(kNumero);
    r.SetRegleSeuils(1);
    r.SetReglePeriodes(1);
}

void CStrat::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::Strat r = Rec();
    EDate today;
    today.Today();
    // These dates count back from today, whereas CalcStatutClient counts back from the last day of
    // the month.
    for (int k = 0; k < 4; ++k)
        r.SetDatesPeriodes(k, MoisAvant(today, r.Periodes(k)));
}

// Replaces only entries still at 0, so statuses already chosen are kept.
void CStrat::StatutsParDefaut() {
    tx::rec::Strat r = Rec();
    for (int i = 0; i < 16; ++i)
        if (r.Statuts(i) == 0)
            r.SetStatuts(i, CStatut::kAucun);
    if (r.StatutDefaut() == 0)
        r.SetStatutDefaut(CStatut::kAucun);
}

int32_t CStrat::ReadStrat() {
    const int32_t pos = GetEqual(0, &kNumero, sizeof kNumero);
    // Without a stored strategy the defaults are set in the buffer only; the negative position
    // tells the caller that no record exists.
    if (pos < 0)
        StatutsParDefaut();
    return pos;
}

int32_t CStrat::WriteStrat(const unsigned char* source) {
    TableTransaction transaction(*this);
    // The existing record is looked up and locked before the copy, because ReadStrat itself
    // changes the buffer and would overwrite the source's values.
    const int32_t pos = ReadStrat();
    if (pos >= 0 && !Lock(pos))
        return -1;
    std::memcpy(GetBuffer(), source, tx::rec::Strat::kStoredLength);
    Rec().SetNumStrat(kNumero);
    int32_t result;
    if (pos < 0) {
        // Runs after the copy, so it fills only the statuses the source left at 0.
        StatutsParDefaut();
        result = Insert();
    } else {
        result = Update(pos);
    }
    return transaction.Finish(result >= 0) ? result : -1;
}

void CStrat::CalcStatutClient(tx::rec::Client client, bool update, const ModeStatuts& m) {
    const tx::rec::Strat r = Rec();
    const std::string code(TexteChampZ(client.sCliCode()));
    const EDate fin = FinDuMois();
    bool decide = false;
    // Each call overwrites the status given before, which is how a later match wins.
    auto donne = [&](int seuil, int periode) {
        client.SetStatutStrategie(int16_t(StatutPour(seuil, periode)));
        decide = true;
    };
    if (r.RegleSeuils() != 0 && r.ReglePeriodes() != 0) {
        // Every threshold is tried, the later match wins; a threshold not above the one
        // before it never matches.
        for (int t = 0; t < kSeuils; ++t) {
            // With thresholds 100, 500, 500 and 800, the third is skipped and the fourth is tried.
            if (t > 0 && r.Seuil(t) <= r.Seuil(t - 1))
                continue;
            for (int p = 0; p < 4; ++p) {
                const double ca = CAClient(code, MoisAvant(fin, r.Periodes(p)), fin).periode;
                // The first period that reaches the threshold settles it. With thresholds 100 and
                // 500 and period sales of 300 and 800, threshold 0 matches period 0, then
                // threshold 1 matches period 1 and its status stays.
                if (r.Seuil(t) <= ca) {
                    donne(t, p);
                    break;
                }
            }
        }
    } else if (r.ReglePeriodes() != 0) {
        for (int p = 0; p < 4; ++p) {
            // Without the threshold rule, the first period with sales other than 0 decides, always
            // in row 0.
            if (ArrondiCA(CAClient(code, MoisAvant(fin, r.Periodes(p)), fin).periode) != 0) {
                donne(0, p);
                break;
            }
        }
    } else {
        // Only `total` is used, so the start date has no effect on the result. With thresholds
        // 100, 500, 1000 and 2000, a total of 600 ends on index 1.
        const double total = ArrondiCA(CAClient(code, EDate(1, fin.month, fin.year), fin).total);
        for (int k = 0; k < kSeuils; ++k)
            if (r.Seuil(k) <= total)
                donne(k, 0);
    }
    // Without a match and without this flag, the strategy status keeps the value it had on entry.
    if (!decide && m.fixesAussi)
        client.SetStatutStrategie(int16_t(r.StatutDefaut()));
    if (update && client.Statut() == CStatut::kInactif)
        client.SetStatut(client.StatutStrategie());
}

void CStrat::RecalcStatutClient(tx::rec::Client client, const EDate& prospect, const EDate& inactif,
                                const ModeStatuts& m, const PiecesDepuis& pieces) {
    // Set first, so that an unhandled mode leaves no status from an earlier calculation.
    client.SetStatutStrategie(CStatut::kAucun);
    if (m.mode != 1 && m.mode != 2)
        return;
    auto selonPieces = [&] {
        client.SetStatutStrategie(pieces(EDate(), false) ? CStatut::kClient : CStatut::kProspect);
    };
    if (m.fixesAussi) {
        // Inactivity is tested before the prospect date and ends the calculation, so it prevails
        // when both would apply.
        if (inactif.IsValid() && !pieces(inactif, true)) {
            client.SetStatutStrategie(CStatut::kInactif);
            return;
        }
        // Without a prospect date, having documents at all separates customers from prospects;
        // mode 2 then refines the customers by their sales.
        if (!prospect.IsValid()) {
            if (m.mode == 1)
                selonPieces();
            else if (pieces(EDate(), false))
                CalcStatutClient(client, false, m);
            else
                client.SetStatutStrategie(CStatut::kProspect);
            return;
        }
        if (!pieces(prospect, false)) {
            client.SetStatutStrategie(CStatut::kProspect);
            return;
        }
    }
    // Reached when the fixed statuses are not asked for, or when the customer has passed both date
    // tests. `update` is false, so only the strategy status changes.
    if (m.mode == 2)
        CalcStatutClient(client, false, m);
    else
        selonPieces();
}

} // namespace tx::stats
