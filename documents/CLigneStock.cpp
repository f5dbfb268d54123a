// Stock lines filled from their item: counts, entries and exits carry a cost and, for a count,
// the stock the statistics give for the line's warehouse.
#include "documents/CLigne.h"

#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

using tx::rec::Article;
using tx::rec::Ligne;

void CLigne::InitFromArticleStock(CArticle& items, int kind) {
    Ligne l = Rec();
    const Article a = items.Rec();
    l.SetPrixRevient(kind == tx::documents::kEntreeStock ? a.PxRevient() : items.CoutUnitaire());
    if (kind == tx::documents::kInventaire) {
        std::string depot(TexteChampZ(l.CodeDepot()));
        if (depot.empty())
            depot = DocumentContext::Get().defaultWarehouse.c_str();
        // Every movement on file up to today, read from copies of the year records.
        tx::stats::CStatArt stats(0, false);
        EDate today;
        today.Today();
        l.SetStockTheorique(stats.StockALaDate(TexteChampZ(a.Code()), depot, today));
    }
    ChargeDescription(a.Code());
    l.SetDesignation(a.Designation());
    l.SetTexteArticle(a.TexteFam3());
    l.SetVolumeUnitaire(a.VolumeUnitaire());
    l.SetPoidsBrutUnitaire(a.PoidsUnite());
    l.SetPoidsNetUnitaire(a.PoidsNet());
    l.SetConditionnement(a.Colisage());
}
