/*
 * Looks an item up by its code, then has its statistics computed for one depot and reads the final
 * stock from them.
 */
#include "doclists/transfers/StockDepot.h"

#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

namespace tx::doclists {

bool StockDepot(std::string_view code, std::string_view depot, double& stock) {
    CArticle items;
    const std::string key = KeyText(code, tx::rec::Article::kCodeWidth);
    // An empty or unknown code returns false and leaves `stock` untouched.
    if (code.empty() || items.GetEqual(0, key.data(), int(key.size())) < 0)
        return false;
    tx::stats::CStatArt stats(0, false);
    stats.InitBuffer();
    // When the calculation returns 0, the stock comes from a reinitialised record and the result
    // is still true.
    if (stats.CalcStat(items.Rec(), depot, EDate(), EDate()) == 0)
        stats.InitBuffer();
    stock = stats.Rec().StockFinQte();
    return true;
}

} // namespace tx::doclists
