// The figures of a party-side statistics code (a customer, a supplier, their families) over a
// period: what was posted before the period's first month (opening), in its months (period),
// both together (to the end), and the twelve monthly columns that end with the end month,
// each labelled "<abbreviated month> <year>". Read from copies of the year records; the dates
// are taken as they are (an empty date is not today).
#pragma once

#include "platform/engine/EDate.h"
#include "tables/stats/CStatAnnee.h"

#include <array>
#include <string_view>

namespace tx::stats {

// One monthly figure of the record and where its computed copies lie.
struct FigureTiers {
    int mois, ouverture, periode, fin, colonnes;
    bool entier; // a 32-bit counter, else a double
};

struct ZoneTiers {
    std::array<FigureTiers, 3> figures{};
    int nombre = 0;
    int libelles = kAbsent;
    bool arrondir = false; // the amounts of the opening and to the end, to the amount decimals
};

// Customers and customer families: net amount, margin and document counter, rounded.
template <class R> constexpr ZoneTiers ZoneTiersClients() {
    ZoneTiers z;
    z.figures = {{{R::kNetHTOffset, R::kOuvNetHTOffset, R::kPerNetHTOffset, R::kFinNetHTOffset,
                   R::kColNetHTOffset, false},
                  {R::kMargeOffset, R::kOuvMargeOffset, R::kPerMargeOffset, R::kFinMargeOffset,
                   R::kColMargeOffset, false},
                  {R::kCompteurOffset, R::kOuvCompteurOffset, R::kPerCompteurOffset,
                   R::kFinCompteurOffset, R::kColCompteurOffset, true}}};
    z.nombre = 3;
    z.libelles = R::kColLibellesOffset;
    z.arrondir = true;
    return z;
}

// Suppliers and supplier families: the net amount alone, as posted.
template <class R> constexpr ZoneTiers ZoneTiersFournisseurs() {
    ZoneTiers z;
    z.figures[0] = {R::kNetHTOffset,    R::kOuvNetHTOffset, R::kPerNetHTOffset,
                    R::kFinNetHTOffset, R::kColNetHTOffset, false};
    z.nombre = 1;
    z.libelles = R::kColLibellesOffset;
    return z;
}

// Writes the period of `code` into `buffer`; 0 when the code has no year record up to the end
// (or the period ends before it starts), 1 otherwise.
int CalcPeriodeTiers(CStatAnnee& table, unsigned char* buffer, const ZoneTiers& z,
                     std::string_view code, const EDate& debut, const EDate& fin);
// Clears the computed figures and columns (not the labels).
void ResetCumulsTiers(unsigned char* buffer, const ZoneTiers& z);
// Copies the other record's labels and adds its computed figures and columns.
void AddCumulsTiers(unsigned char* buffer, const unsigned char* autre, const ZoneTiers& z);
// True when an opening or period figure is not 0.
bool HasStatTiers(const unsigned char* buffer, const ZoneTiers& z);

} // namespace tx::stats
