// The replenishment proposal of an item: the quantity to order so that its projected stock
// reaches the maximum once it has fallen to the minimum. The stock is projected from pending
// orders (seven ways) and, over a consumption period, from the statistics; the outstanding
// quantities of open documents come from the documents side through QteEnCours.
#pragma once

#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

#include <optional>

namespace tx::stats {

// Outstanding quantities of the open documents of a kind (10 supplier orders, 21 customer
// orders) for the item, in one warehouse or all (null).
class QteEnCours {
public:
    virtual ~QteEnCours() = default;
    virtual double CalcQteEnCours(std::string_view article, int kind, const char* depot) = 0;
};

struct DemandeReappro {
    int type = 0;        // 0..6: how pending orders project the stock
    double multiple = 0; // 0: the item's (or the warehouse's)
    EDate debut, fin;    // the consumption period, both needed
    const char* depot = nullptr;
    double stock = 0;
    double deduction = 0;
};

// Sets the item's QteAReapprovisionner. The item is the current record of `articles`.
void CalcQteReappro(CArticle& articles, CStatArt& stats, QteEnCours* enCours,
                    const DemandeReappro& d);
// The same from the item's own stock (`d.stock` is not read): in a multi-warehouse dossier
// with a warehouse given, its stock there as the statistics give it, otherwise StockReel.
void CalcQteReapproDepot(CArticle& articles, CStatArt& stats, QteEnCours* enCours,
                         DemandeReappro d);

} // namespace tx::stats
