// Stock posting of the component lines of kit lines on the item side. A component posts in its
// own warehouse and period like a line; which counters it moves depends on whether its kit is
// sold in its components' place (kit types 2 and 3).
#include "tables/stats/SArticleStock.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CompteursArticle.h"
#include "tables/stats/Inventaire.h"

namespace kinds = tx::documents;

namespace tx::stats {

namespace {

// Kits of these two types are sold in their components' place, so the components take the order
// and sale movements themselves. Both tests in MajStockLigneComp depend on this answer.
bool EstKit(int typeKit) {
    return typeKit == 2 || typeKit == 3;
}

} // namespace

// Takes the item code from the record loaded in `articles`, not from the line, so the component's
// item must be read before the call.
bool SArticleStock::ApresInventaire(const tx::rec::LigneComp& comp) {
    return IsDateApresInventaire(m_inventaires, TexteChampZ(articles.Rec().Code()),
                                 TexteChampZ(comp.CodeDepot()), comp.DateLigne(),
                                 comp.DateLivraison());
}

bool SArticleStock::MajStatsLigneComp(tx::rec::LigneComp comp, double quantite, int typeKit,
                                      bool add) {
    // The item is read first because the unit cost below and the posting in PosteLigneComp both
    // work on the record loaded in `articles`.
    if (!LitArticle(comp.CodeArticle()) ||
        !artDepots.GetOrCreate(comp.CodeArticle(), comp.CodeDepot()))
        return false;
    const Precisions& p = AppContext::Get().precisions;
    // Only an addition takes the item's current cost. A removal values the line at the cost it
    // already carries, so it takes off 4 x 2.50 = 10 even if the item now costs 3.
    if (add) {
        double cout = articles.CoutUnitaire();
        RoundDecimals(cout, p.prix);
        comp.SetCoutMoyen(cout);
    }
    // The unit cost is rounded before it is multiplied. With 3 decimals for prices, 100 pieces at
    // 1.2346 are worth 100 x 1.235 = 123.50, not 123.46.
    double valeur = comp.Quantite() * comp.CoutMoyen();
    RoundDecimals(valeur, p.montant);
    return PosteLigneComp(comp, quantite, valeur, typeKit, add);
}

bool SArticleStock::PosteLigneComp(const tx::rec::LigneComp& comp, double quantite, double valeur,
                                   int typeKit, bool add) {
    // Nothing to move counts as success, so the caller carries on.
    if (!Bouge())
        return true;
    const tx::rec::Article a = articles.Rec();
    const std::string_view depot = TexteChampZ(comp.CodeDepot());
    if (!artDepots.GetOrCreate(a.Code(), depot))
        return false;
    // The movement date chooses the statistics year, and the line date stands in when it is
    // invalid. A line of 30 December 2023 delivered on 4 January 2024 opens the 2024 record.
    const EDate mouvement = comp.DateLivraison();
    const int year = mouvement.IsValid() ? mouvement.year : comp.DateLigne().year;
    if (!stats.OpenStat(a, depot, year, true))
        return false;
    stats.MajStatLigneComp(comp, a, quantite, valeur, typeKit, add);
    return MajStockLigneComp(comp, quantite, valeur, typeKit, add);
}

// Rereads the item at its position, moves its own counters and writes it back. An exit that skips
// EcritArticle must call Unlock itself, as the two early returns do.
bool SArticleStock::MajStockLigneComp(const tx::rec::LigneComp& comp, double q, double v,
                                      int typeKit, bool add) {
    const int32_t pos = articles.GetCurrent();
    if (!RelitArticle(pos))
        return false;
    tx::rec::Article a = articles.Rec();
    int kind = comp.TypePiece();
    // A manufacturing order is posted as a stock exit with its signs reversed: a quantity of -5
    // becomes an exit of 5. The switch then never sees the original kind.
    if (kind == kinds::kOrdreFabrication) {
        kind = kinds::kSortieStock;
        q = -q;
        v = -v;
    }
    const bool stocke = a.bNonStocke() == 0;
    const bool apres = ApresInventaire(comp);
    switch (kind) {
    case kinds::kEntreeStock:
        if (apres && stocke)
            Cumule(a, kEntrees, q, v, add);
        break;
    case kinds::kCommandeClient:
        // Only a kit sold in its components' place has its orders carried by them.
        if (!EstKit(typeKit) || !stocke) {
            articles.Unlock();
            return true;
        }
        Cumule(a, kCdeClient, q, v, add);
        break;
    case kinds::kBonLivraison:
    case kinds::kFacture:
    case kinds::kTicket:
    case kinds::kSortieStock:
        // A stocked component of any other kit type is left alone by deliveries, invoices and
        // tickets. Plain exits, converted manufacturing orders included, pass whatever the kit
        // type.
        if (kind != kinds::kSortieStock && !EstKit(typeKit) && stocke) {
            articles.Unlock();
            return true;
        }
        // A component that is not stock-managed goes on only for the kinds IsVenteFacturee
        // accepts. The break still leads to the write below, which ends the reread.
        if (!apres || (!stocke && !kinds::IsVenteFacturee(kind)))
            break;
        // Ticket sales take the line's net amount with tax after discounts, while the exit below
        // takes the value at cost. `m_stockSeul` holds back the first only.
        if (kind == kinds::kTicket && !m_stockSeul)
            Cumule(a, kVentesTickets, q, comp.NetTTCApresRemises(), add);
        Cumule(a, kSorties, q, v, add);
        break;
    default:
        break;
    }
    return EcritArticle(pos);
}

} // namespace tx::stats
