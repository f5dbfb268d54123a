// The item's counters in one warehouse, loaded from its statistics.
#include "tables/stats/SArticleStock.h"

#include "dossier/PieceKinds.h"

namespace kinds = tx::documents;

namespace tx::stats {

// Replaces the counters of the item in memory with the warehouse's figures at `date`, then applies
// `quantite` as a movement of `kind`. Nothing is written to a table here.
void SArticleStock::ChargeStockDepot(int kind, double quantite, std::string_view depot,
                                     const EDate& date) {
    // Without a warehouse the item keeps the counters it has.
    if (depot.empty())
        return;
    tx::rec::Article a = articles.Rec();
    // A reader of its own: the posting cursor's buffer stays as it was.
    CStatArt lecture(0, false);
    lecture.InitBuffer();
    // When CalcStat returns 0, the counters are taken from a blank record.
    if (lecture.CalcStat(a, depot, date, date) == 0)
        lecture.InitBuffer();
    const tx::rec::StatArt s = lecture.Rec();
    a.SetStockReel(s.StockFinQte());
    a.SetQteEntrees(s.FinEntreesQte());
    a.SetStockVirtuel(s.StockVirtuelQte());
    a.SetQteSorties(s.FinSortiesQte());
    a.SetQteInventaire(s.InventaireQteAppliquee());
    a.SetQteCdeClient(s.FinCdeCliQte());
    a.SetQteCdeFourn(s.FinCdeFrnQte());
    // An inventory replaces the counted quantity and leaves the stock as loaded. An exit of 3
    // takes a real stock of 10 to 7 and a virtual stock of 8 to 5.
    switch (kind) {
    case kinds::kInventaire:
        a.SetQteInventaire(quantite);
        break;
    case kinds::kEntreeStock:
        a.SetStockReel(a.StockReel() + quantite);
        a.SetQteEntrees(a.QteEntrees() + quantite);
        a.SetStockVirtuel(a.StockVirtuel() + quantite);
        break;
    case kinds::kSortieStock:
        a.SetStockReel(a.StockReel() - quantite);
        a.SetStockVirtuel(a.StockVirtuel() - quantite);
        a.SetQteSorties(a.QteSorties() + quantite);
        break;
    default:
        break;
    }
}

} // namespace tx::stats
