// The computed area of an item-side statistics record (items, generic items): the figures of
// a period written behind the stored year record for the cards, stock windows and prints,
// with the sums of several records and the tests of what a record has to show. The offsets
// come from the table's generated record view, so one implementation serves both tables.
#pragma once

#include "tables/stats/StatLayout.h"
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

// `stockCMP` is kAbsent where the stock at the average cost is not computed.
struct ZoneCalculee {
    GroupeFigures ouverture, periode, fin, colonnes;
    int ouvSorties2, ouvStock, finSorties2, mouvementNet, libelles;
    int stockFin, stockVirtuel, stockCMP, valeurUnitaire, inventaireAppliquee;
    int finReserve, ouvReserve; // 16 bytes each, cleared, never computed
    int stored, buffer;
};

template <class R> constexpr ZoneCalculee ZoneDe() {
    ZoneCalculee z{};
    z.ouverture = {R::kOuvEntreesQteOffset,  R::kOuvSortiesQteOffset,  R::kOuvVentesQteOffset,
                   R::kOuvCdeCliQteOffset,   R::kOuvCdeFrnQteOffset,   R::kOuvCaisseQteOffset,
                   R::kOuvVentesNetHTOffset, R::kOuvVentesMargeOffset, R::kOuvVentesQteBaseOffset,
                   R::kOuvCaisseNetHTOffset, R::kOuvCaisseMargeOffset, R::kOuvVentesHeuresOffset};
    z.periode = {R::kPerEntreesQteOffset,  R::kPerSortiesQteOffset,  R::kPerVentesQteOffset,
                 R::kPerCdeCliQteOffset,   R::kPerCdeFrnQteOffset,   R::kPerCaisseQteOffset,
                 R::kPerVentesNetHTOffset, R::kPerVentesMargeOffset, R::kPerVentesQteBaseOffset,
                 R::kPerCaisseNetHTOffset, R::kPerCaisseMargeOffset, R::kPerVentesHeuresOffset};
    z.fin = {R::kFinEntreesQteOffset,  R::kFinSortiesQteOffset,  R::kFinVentesQteOffset,
             R::kFinCdeCliQteOffset,   R::kFinCdeFrnQteOffset,   R::kFinCaisseQteOffset,
             R::kFinVentesNetHTOffset, R::kFinVentesMargeOffset, R::kFinVentesQteBaseOffset,
             R::kFinCaisseNetHTOffset, R::kFinCaisseMargeOffset, R::kFinVentesHeuresOffset};
    z.colonnes = {R::kColEntreesOffset,     R::kColSortiesOffset,     R::kColVentesOffset,
                  R::kColCdeCliOffset,      R::kColCdeFrnOffset,      R::kColCaisseOffset,
                  R::kColVentesNetHTOffset, R::kColVentesMargeOffset, R::kColVentesQteBaseOffset,
                  R::kColCaisseNetHTOffset, R::kColCaisseMargeOffset, R::kColVentesHeuresOffset};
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

// The same figures in the tables that sum their items (families, collections), whose pairs
// are named as one field of two doubles.
template <class R> constexpr ZoneCalculee ZoneDeCote() {
    ZoneCalculee z{};
    z.ouverture = {R::kOuvEntreesOffset,     R::kOuvSortiesOffset,     R::kOuvVentesOffset,
                   R::kOuvCdeCliOffset,      R::kOuvCdeFrnOffset,      R::kOuvCaisseOffset,
                   R::kOuvVentesNetHTOffset, R::kOuvVentesMargeOffset, R::kOuvVentesQteBaseOffset,
                   R::kOuvCaisseNetHTOffset, R::kOuvCaisseMargeOffset, R::kOuvVentesHeuresOffset};
    z.periode = {R::kPerEntreesOffset,     R::kPerSortiesOffset,     R::kPerVentesOffset,
                 R::kPerCdeCliOffset,      R::kPerCdeFrnOffset,      R::kPerCaisseOffset,
                 R::kPerVentesNetHTOffset, R::kPerVentesMargeOffset, R::kPerVentesQteBaseOffset,
                 R::kPerCaisseNetHTOffset, R::kPerCaisseMargeOffset, R::kPerVentesHeuresOffset};
    z.fin = {R::kTotEntreesOffset,     R::kTotSortiesOffset,     R::kTotVentesOffset,
             R::kTotCdeCliOffset,      R::kTotCdeFrnOffset,      R::kTotCaisseOffset,
             R::kTotVentesNetHTOffset, R::kTotVentesMargeOffset, R::kTotVentesQteBaseOffset,
             R::kTotCaisseNetHTOffset, R::kTotCaisseMargeOffset, R::kTotVentesHeuresOffset};
    z.colonnes = {R::kColEntreesOffset,     R::kColSortiesOffset,     R::kColVentesOffset,
                  R::kColCdeCliOffset,      R::kColCdeFrnOffset,      R::kColCaisseOffset,
                  R::kColVentesNetHTOffset, R::kColVentesMargeOffset, R::kColVentesQteBaseOffset,
                  R::kColCaisseNetHTOffset, R::kColCaisseMargeOffset, R::kColVentesHeuresOffset};
    z.ouvSorties2 = R::kOuvSorties2Offset;
    z.ouvStock = R::kOuvStockOffset;
    z.finSorties2 = R::kTotSortiesQte2Offset;
    z.mouvementNet = R::kColMouvementNetOffset;
    z.libelles = R::kColLibellesOffset;
    z.stockFin = R::kStockFinQteOffset;
    z.stockVirtuel = R::kStockVirtuelQteOffset;
    z.stockCMP = kAbsent;
    z.valeurUnitaire = R::kStockValeurUnitaireOffset;
    z.inventaireAppliquee = R::kInventaireCumulOffset;
    z.finReserve = R::kTotReserveOffset;
    z.ouvReserve = R::kOuvReserveOffset;
    z.stored = R::kStoredLength;
    z.buffer = R::kBufferLength;
    return z;
}

// The item's costs a computation values with.
struct CoutsArticle {
    double prixRevient = 0;
    double cmp = 0; // weighted average cost
};

// Writes the period into the computed area: opening, period and figures to the end, stock and
// virtual stock at the end, the inventory base that applies, the columns the period reaches
// (the others keep what they held) with their labels, and the texts of the non-zero sales
// quantities as hours.
// The label of a monthly column: "<abbreviated month> <year>" in the user's language.
std::string LibelleMois(int mois, int annee);

void EcritPeriode(unsigned char* buffer, const ZoneCalculee& z, const StatPeriode& p,
                  const CoutsArticle& couts);
// Clears every computed figure; the texts and the labels stay.
void ResetZone(unsigned char* buffer, const ZoneCalculee& z);
// The same, and the stored accumulators after the key with the inventory base too; the key
// and the net amounts including tax stay.
void ResetCumuls(unsigned char* buffer, const ZoneCalculee& z, const StatLayout& l);
// Adds the computed figures of `other` into `buffer` (the labels it has copied) and sets both
// average unit values. Without `quantites` the quantities of the pairs are left (prints that sum
// families of different units add values only).
void AddCumuls(unsigned char* buffer, unsigned char* other, const ZoneCalculee& z,
               bool quantites = true);
// Whether the record has something to show: mode 0 sales (opening amounts rounded first),
// mode 1 stock movements; any other mode none.
bool HasStat(unsigned char* buffer, const ZoneCalculee& z, int mode);
// Stock value ÷ stock quantity when both are positive, else 0.
void CalcValeurMoyenne(unsigned char* buffer, const ZoneCalculee& z);

} // namespace tx::stats
