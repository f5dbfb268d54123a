// The computed area of an item-side statistics record (items, generic items): the figures of
// a period written behind the stored year record for the cards, stock windows and prints,
// with the sums of several records and the tests of what a record has to show. The offsets
// come from the table's generated record view, so one implementation serves both tables.
#pragma once

#include "tables/stats/StatPeriode.h"

#include <string>

namespace tx::stats {

// Where one group of figures lies: pairs (quantity, value), single figures and the text of
// the sales quantity as hours. The monthly columns are groups repeated 12 times.
struct GroupeFigures {
    int entrees, sorties, ventes, cdeClients, cdeFourn, caisse;
    int netHT, marge, qteBase, caisseNetHT, caisseMarge;
    int heures;
};

struct ZoneCalculee {
    GroupeFigures ouverture, periode, fin, colonnes;
    int ouvSorties2, ouvStock, finSorties2, mouvementNet, libelles;
    int stockFin, stockVirtuel, stockCMP, valeurUnitaire, inventaireAppliquee;
    int finReserve, ouvReserve;  // 16 bytes each, cleared, never computed
    int stored, buffer;
};

template <class R>
constexpr ZoneCalculee ZoneDe() {
    ZoneCalculee z{};
    z.ouverture = {R::kOuvEntreesQteOffset, R::kOuvSortiesQteOffset, R::kOuvVentesQteOffset,
                   R::kOuvCdeCliQteOffset, R::kOuvCdeFrnQteOffset, R::kOuvCaisseQteOffset,
                   R::kOuvVentesNetHTOffset, R::kOuvVentesMargeOffset,
                   R::kOuvVentesQteBaseOffset, R::kOuvCaisseNetHTOffset,
                   R::kOuvCaisseMargeOffset, R::kOuvVentesHeuresOffset};
    z.periode = {R::kPerEntreesQteOffset, R::kPerSortiesQteOffset, R::kPerVentesQteOffset,
                 R::kPerCdeCliQteOffset, R::kPerCdeFrnQteOffset, R::kPerCaisseQteOffset,
                 R::kPerVentesNetHTOffset, R::kPerVentesMargeOffset,
                 R::kPerVentesQteBaseOffset, R::kPerCaisseNetHTOffset,
                 R::kPerCaisseMargeOffset, R::kPerVentesHeuresOffset};
    z.fin = {R::kFinEntreesQteOffset, R::kFinSortiesQteOffset, R::kFinVentesQteOffset,
             R::kFinCdeCliQteOffset, R::kFinCdeFrnQteOffset, R::kFinCaisseQteOffset,
             R::kFinVentesNetHTOffset, R::kFinVentesMargeOffset, R::kFinVentesQteBaseOffset,
             R::kFinCaisseNetHTOffset, R::kFinCaisseMargeOffset, R::kFinVentesHeuresOffset};
    z.colonnes = {R::kColEntreesOffset, R::kColSortiesOffset, R::kColVentesOffset,
                  R::kColCdeCliOffset, R::kColCdeFrnOffset, R::kColCaisseOffset,
                  R::kColVentesNetHTOffset, R::kColVentesMargeOffset,
                  R::kColVentesQteBaseOffset, R::kColCaisseNetHTOffset,
                  R::kColCaisseMargeOffset, R::kColVentesHeuresOffset};
    z.ouvSorties2 = R::kOuvSortiesQte2Offset;
    z.ouvStock = R::kOuvStockQteOffset;
    z.finSorties2 = R::kFinSortiesQte2Offset;
    z.mouvementNet = R::kColMouvementNetOffset;
    z.libelles = R::kColLibellesOffset;
    z.stockFin = R::kStockFinQteOffset;
    z.stockVirtuel = R::kStockVirtuelQteOffset;
    z.stockCMP = R::kStockValeurCMPOffset;
    z.valeurUnitaire = R::kStockValeurUnitaireOffset;
    z.inventaireAppliquee = R::kInventaireQteAppliqueeOffset;
    z.finReserve = R::kFinReserveOffset;
    z.ouvReserve = R::kOuvReserveOffset;
    z.stored = R::kStoredLength;
    z.buffer = R::kBufferLength;
    return z;
}

// The item's costs a computation values with.
struct CoutsArticle {
    double prixRevient = 0;
    double cmp = 0;  // weighted average cost
};

// Writes the period into the computed area: opening, period and figures to the end, stock and
// virtual stock at the end, the inventory base that applies, the columns the period reaches
// (the others keep what they held) with their labels, and the texts of the non-zero sales
// quantities as hours.
// The label of a monthly column: "<abbreviated month> <year>" in the user's language.
std::string LibelleMois(int mois, int annee);

void EcritPeriode(unsigned char* buffer, const ZoneCalculee& z, const StatPeriode& p,
                  const CoutsArticle& couts);
// Clears the stored accumulators after the key, the inventory base and every computed figure;
// the key, the net amounts including tax, the texts and the labels stay.
void ResetCumuls(unsigned char* buffer, const ZoneCalculee& z, const StatLayout& l);
// Adds the computed figures of `other` into `buffer` (labels copied) and sets both average
// unit values.
void AddCumuls(unsigned char* buffer, unsigned char* other, const ZoneCalculee& z);
// Whether the record has something to show: mode 0 sales (opening amounts rounded first),
// mode 1 stock movements; any other mode none.
bool HasStat(unsigned char* buffer, const ZoneCalculee& z, int mode);
// Stock value ÷ stock quantity when both are positive, else 0.
void CalcValeurMoyenne(unsigned char* buffer, const ZoneCalculee& z);

} // namespace tx::stats
