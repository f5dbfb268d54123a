// Replenishment proposal.
#include "tables/stats/Reappro.h"

#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"

namespace tx::stats {

// Gathers the stock, pending orders, consumption and limits into one Reappro, then hands it to the
// item's own CalcQteReappro, which does the calculation. The item must already be read.
void CalcQteReappro(CArticle& articles, CStatArt& stats, QteEnCours* enCours,
                    const DemandeReappro& d) {
    const tx::rec::Article a = articles.Rec();
    const std::string code(a.Code());
    const ArticleSociete& societe = ArticleSociete::Get();
    const bool multi = societe.MultiDepot();
    CArticle::Reappro r;
    r.stock = d.stock;
    r.deduction = d.deduction;
    // Orders from the item's counters, or from the warehouse's statistics.
    double cdeFourn = a.QteCdeFourn(), cdeClients = a.QteCdeClient();
    if (multi && d.depot != nullptr) {
        const StatPeriode p = CalculePeriode(stats, code, d.depot, EDate(), EDate());
        cdeFourn = p.Fin().cdeFourn.qte;
        cdeClients = p.Fin().cdeClients.qte;
    }
    // Without a QteEnCours the outstanding quantities are zero, so types 4 to 6 then project no
    // pending orders.
    auto enCoursDe = [&](int kind) {
        return enCours != nullptr ? enCours->CalcQteEnCours(code, kind, d.depot) : 0.0;
    };
    // Types 0 to 2 use the counters chosen above: both sides, customer orders alone, supplier
    // orders alone. Types 4 to 6 repeat that trio with the open documents. Type 3 and unknown
    // types set neither quantity.
    switch (d.type) {
    case 0:
        r.commandesFourn = cdeFourn, r.commandesClients = cdeClients;
        break;
    case 1:
        r.commandesClients = cdeClients;
        break;
    case 2:
        r.commandesFourn = cdeFourn;
        break;
    case 4:
        r.commandesFourn = enCoursDe(10), r.commandesClients = enCoursDe(21);
        break;
    case 5:
        r.commandesClients = enCoursDe(21);
        break;
    case 6:
        r.commandesFourn = enCoursDe(10);
        break;
    default:
        break;
    }
    // One missing date leaves the consumption unset. With no warehouse given, a multi-warehouse
    // dossier adds up its warehouses and a single one reads its default warehouse.
    if (d.debut.IsValid() && d.fin.IsValid()) {
        const StatPeriode p =
            multi && d.depot == nullptr
                ? CalculePeriodeDepots(stats, code, d.debut, d.fin)
                : CalculePeriode(stats, code,
                                 d.depot != nullptr ? d.depot : societe.depotDefaut.c_str(),
                                 d.debut, d.fin);
        r.consommation = p.periode.sorties.qte;
    }
    if (multi) {
        CArtReappro reappro;
        float maxi = 0, mini = 0, multiple = 0;
        reappro.GetReappro(code, d.depot, maxi, mini, multiple);
        r.mini = mini, r.maxi = maxi, r.multiple = multiple;
    } else {
        r.mini = a.StockMini(), r.maxi = a.StockMaxi(), r.multiple = a.MultipleReappro();
    }
    // This comes after the stored limits so that a multiple in the request wins: 6 requested
    // replaces an item's 12, while 0 keeps the 12.
    if (d.multiple != 0)
        r.multiple = d.multiple;
    articles.CalcQteReappro(r);
}

// The request is taken by value, so replacing its stock does not reach the caller's copy.
void CalcQteReapproDepot(CArticle& articles, CStatArt& stats, QteEnCours* enCours,
                         DemandeReappro d) {
    const tx::rec::Article a = articles.Rec();
    d.stock = ArticleSociete::Get().MultiDepot() && d.depot != nullptr
                  ? stats.StockALaDate(a.Code(), d.depot, EDate())
                  : a.StockReel();
    CalcQteReappro(articles, stats, enCours, d);
}

} // namespace tx::stats
