// The figures of an item-side statistics code over a period, from its year records: what was
// posted before the period (opening), in the period, and to its end, with the stock at the
// end. Computed from copies of the stored records: nothing is written, nothing is locked.
#pragma once

#include "platform/engine/EDate.h"
#include "tables/stats/CStatAnnee.h"

namespace tx::stats {

struct Paire {
    double qte = 0, val = 0;
    void Ajoute(const unsigned char* record, int offset, int month);
};

struct StatFigures {
    Paire entrees, sorties, ventes, cdeClients, cdeFourn, caisse;
    double netHT = 0, marge = 0;
};

struct StatPeriode {
    bool trouve = false;        // some year record exists up to the end
    StatFigures ouverture, periode;
    Paire inventaire;           // the inventory base that applies
    Paire stock, stockVirtuel;  // at the end of the period
    // Opening plus period.
    StatFigures Fin() const;
};

// The period from `debut` to `fin` (an invalid date stands for today) of one code and
// warehouse; the inventory base that applies is the latest one on file up to the end year.
StatPeriode CalculePeriode(CStatAnnee& table, std::string_view code, std::string_view depot,
                           EDate debut, EDate fin);

} // namespace tx::stats
