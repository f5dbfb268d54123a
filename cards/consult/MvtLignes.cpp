/*
 * Decides which document lines and kit component lines of an item count as stock movements. The
 * key range narrows the lines by item, kind and period; then CalcExtensions reads the line's
 * document and IsInFilter judges the line with it. CalcExtensions must therefore have run on the
 * current record before its IsInFilter. Both tables hold the criteria by reference, so the
 * criteria must outlive them.
 */
#include "cards/consult/MvtLignes.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Piece.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"

#include <algorithm>

using namespace tx::documents;

namespace {

// Both tables number the item and date key alike; the key by kind differs, hence two constants.
constexpr int kKeyArticleDate = 1;
constexpr int kKeyArticleKindDateLignes = 7;
constexpr int kKeyArticleKindDateComposants = 5;

// The kinds that move stock, as the tab of every kind lists them.
bool BougeStock(int kind) {
    switch (kind) {
    case kInventaire:
    case kReception:
    case kFactureFournisseur:
    case kEntreeStock:
    case kBonLivraison:
    case kFacture:
    case kSortieStock:
    case kOrdreFabrication:
    case kTransfert:
        return true;
    default:
        return false;
    }
}

bool HorsStock(std::string_view code) {
    // An item that cannot be found counts as stocked.
    CArticle items;
    return items.GetEqualCode(code) >= 0 && items.Rec().bNonStocke() != 0;
}

// Not dated before the last inventory of the item in the warehouse.
bool ApresInventaire(CArtInventaire& inventaires, std::string_view article, std::string_view depot,
                     const EDate& date) {
    // A line dated the day of the inventory stays, one dated the day before goes. An invalid date
    // passes without a lookup.
    return !date.IsValid() || !(date < inventaires.GetDateInventaire(article, depot, 1));
}

} // namespace

namespace tx::consult {

bool MouvementListe(const CriteresLignes& criteres, int kind, const tx::rec::Piece& piece,
                    bool horsStock) {
    // A kind chosen by itself skips this test, so its lines can be listed even if it is missing
    // from the switch above.
    if (criteres.kind == CriteresLignes::kAllKinds && !BougeStock(kind))
        return false;
    // An inventory moves the stock once carried into it; a delivery note or a reception no
    // longer does once invoiced (its invoice does).
    if (kind == kInventaire)
        return tx::documents::IsInventaireValide(piece);
    if (kind == kBonLivraison || kind == kReception)
        return piece.EtatTransfert() == 0 && !horsStock;
    return true;
}

void SetRangeMouvements(EDataTable& table, const CriteresLignes& criteres, std::string_view article,
                        bool composants) {
    SetRangeArticle(table, criteres, article, kKeyArticleDate,
                    composants ? kKeyArticleKindDateComposants : kKeyArticleKindDateLignes);
}

} // namespace tx::consult

void CMvtLigne::CalcExtensions() {
    // The base computes the amounts from the quantity as stored; the sign is turned only
    // afterwards. A transfer of 5 from A to B shows -5 when A is chosen, and 5 when B or no
    // warehouse is chosen.
    CLigneLue::CalcExtensions();
    tx::rec::Ligne line = Rec();
    // A transfer seen from the warehouse it leaves.
    if (!m_criteres.depot.empty() && line.TypePiece() == kTransfert &&
        TexteChampZ(line.CodeDepot()) == m_criteres.depot)
        line.SetQuantite(-line.Quantite());
}

bool CMvtLigne::IsInFilter() {
    const tx::rec::Ligne line = Rec();
    if (!m_criteres.devise.empty() && TexteChampZ(line.CodeDevise()) != m_criteres.devise)
        return false;
    std::string_view depot = TexteChampZ(line.CodeDepot());
    if (!m_criteres.depot.empty() && depot != m_criteres.depot) {
        // A transfer into the warehouse chosen.
        if (line.TypePiece() != kTransfert ||
            TexteChampZ(line.CodeDepotDestination()) != m_criteres.depot)
            return false;
        // The inventory that counts is now the one of the warehouse the transfer enters, not of
        // the one it leaves.
        depot = m_criteres.depot;
    }
    if (line.TypeLigne() != CLigne::kArticle || !m_criteres.DansPeriode(line.DateLigne()))
        return false;
    const std::string_view article = TexteChampZ(line.CodeArticle());
    // Without its document a line cannot be judged, as Piece() would not hold the right record.
    if (!ApresInventaire(m_inventaires, article, depot, line.DateLigne()) || !PieceLue())
        return false;
    const int kind = line.TypePiece();
    // The item is read just for the two kinds whose verdict depends on it, which spares a lookup
    // on the other lines.
    const bool horsStock = (kind == kBonLivraison || kind == kReception) && HorsStock(article);
    return tx::consult::MouvementListe(m_criteres, kind, Piece().Rec(), horsStock);
}

bool CMvtLigneCompo::IsInFilter() {
    const tx::rec::LigneComp component = Rec();
    if (!m_criteres.devise.empty() && TexteChampZ(component.CodeDevise()) != m_criteres.devise)
        return false;
    if (!m_criteres.depot.empty() && TexteChampZ(component.CodeDepot()) != m_criteres.depot)
        return false;
    if (!m_criteres.DansPeriode(component.DateLigne()))
        return false;
    const std::string_view article = TexteChampZ(component.CodeArticle());
    if (!ApresInventaire(m_inventaires, article, m_criteres.depot, component.DateLivraison()) ||
        !PieceLue())
        return false;
    const int kind = component.TypePiece();
    // The item tested is the component itself, not the kit it belongs to.
    const bool horsStock = (kind == kBonLivraison || kind == kReception) && HorsStock(article);
    return tx::consult::MouvementListe(m_criteres, kind, Piece().Rec(), horsStock);
}
