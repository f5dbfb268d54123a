// The figures of an item-side statistics code over a period, from its year records: what was
// posted before the period (opening), in the period, and to its end, with the stock at the
// end and the twelve monthly columns that show the period. Computed from copies of the stored
// records: nothing is written, nothing is locked.
#pragma once

#include "platform/engine/EDate.h"
#include "tables/stats/CStatAnnee.h"

#include <array>

namespace tx::stats {

struct Paire {
    double qte = 0, val = 0;
    void Ajoute(const unsigned char* record, int offset, int month);
    void Somme(const Paire& o) {
        qte += o.qte;
        val += o.val;
    }
};

struct StatFigures {
    Paire entrees, sorties, ventes, cdeClients, cdeFourn, caisse;
    double netHT = 0, marge = 0, qteBase = 0, caisseNetHT = 0, caisseMarge = 0;
    void Somme(const StatFigures& o);
};

// One monthly column: the month it shows (none when the period does not reach it).
struct ColonneMois {
    bool ecrite = false;
    int mois = 0, annee = 0;
    StatFigures f;
};

struct StatPeriode {
    bool trouve = false; // some year record exists up to the end
    StatFigures ouverture, periode;
    Paire inventaire;          // the inventory base that applies
    Paire stock, stockVirtuel; // at the end of the period
    // Column 11 is the end date's month, column 10 the month before, and so on; a period of
    // more than a year leaves on each column the oldest month that falls on it.
    std::array<ColonneMois, 12> colonnes;
    // Opening plus period.
    StatFigures Fin() const;
};

// How a table reads its period. The item table applies its latest inventory base and shows
// the months the period reaches; the tables that sum their items (families, collections,
// generic items) add the bases of every year up to the end (each is the sum of its items'
// counts) and show the twelve months that end with the end month.
struct ReglesPeriode {
    bool sommeBases = false;
    bool douzeMois = false;
};

// The period from `debut` to `fin` (an invalid date stands for today) of one code and
// warehouse. A stock that is positive with a negative value is valued at `prixRevient`.
StatPeriode CalculePeriode(CStatAnnee& table, std::string_view code, std::string_view depot,
                           EDate debut, EDate fin, double prixRevient = 0,
                           const ReglesPeriode& regles = {});

// The same summed over every warehouse of the dossier, each computed from scratch.
StatPeriode CalculePeriodeDepots(CStatAnnee& table, std::string_view code, EDate debut, EDate fin);

// A positive quantity never carries a negative value: it is valued at the cost price then.
double ValeurPositive(double qte, double val, double prixRevient);

} // namespace tx::stats
