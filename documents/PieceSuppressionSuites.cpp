// Effects of a document's deletion on items, customers and suppliers.
#include "documents/PieceSuppressionSuites.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/SArticleStock.h"

using tx::engine::View;

namespace tx::documents {

// The walk covers whatever range the caller has set on the cursor, so that restriction must be in
// place first. It ends past the last component, and the caller has to reposition before reading a
// record again.
void RetireComposantsFabrication(CLigneComp& comps) {
    tx::stats::SArticleStock stock;
    for (int32_t pos = comps.GetFirst(); pos >= 0; pos = comps.GetNext())
        stock.MajStatsLigneComp(comps.Rec(), comps.Rec().Quantite(), 0, false);
}

// The deleted document must already be gone from the table, or the search would find it again as
// the last one. True also covers the cases with nothing to rewrite: no document of the kind
// remains, or the customer or supplier no longer exists.
bool MajDerniereFactureTiers(const tx::rec::Piece& supprimee) {
    const int kind = supprimee.TypePiece();
    const std::string cle = std::string(1, char(kind)) + KeyText(supprimee.CodeTiers(), 11);
    GDataTable pieces(tx::rec::Piece::kTable);
    // The same kind and code serve as both bounds, so GetLast stays within this third party's
    // documents of this kind.
    pieces.SetKeyRange(2, cle.data(), int(cle.size()), cle.data(), int(cle.size()));
    if (pieces.GetLast() < 0)
        return true;
    const auto derniere = View<tx::rec::Piece>(pieces);
    const bool fournisseur = IsCoteFournisseur(kind);
    GDataTable tiers(fournisseur ? int(tx::rec::Fourn::kTable) : int(tx::rec::Client::kTable));
    const std::string code = KeyText(supprimee.CodeTiers(), 11);
    const int32_t pos = tiers.GetEqual(0, code.data(), int(code.size()));
    if (pos < 0)
        return true;
    // The lock is taken before any field changes; if it fails, nothing has been written.
    if (!tiers.Lock(pos))
        return false;
    if (fournisseur) {
        auto f = View<tx::rec::Fourn>(tiers);
        f.SetDateDerniereFacture(derniere.DatePiece());
        f.SetPrefixeDerniereFacture(derniere.Prefixe());
        f.SetNumDerniereFacture(derniere.Numero());
    } else if (kind == kTicket) {
        // Till receipts have their own three fields, so deleting one leaves the customer's last
        // invoice reference alone.
        auto c = View<tx::rec::Client>(tiers);
        c.SetDateDernierTicket(derniere.DatePiece());
        c.SetPrefixeDernierTicket(derniere.Prefixe());
        c.SetNumDernierTicket(uint32_t(derniere.Numero()));
    } else {
        auto c = View<tx::rec::Client>(tiers);
        c.SetDateDerniereFacture(derniere.DatePiece());
        c.SetPrefixeDerniereFacture(derniere.Prefixe());
        c.SetNumDerniereFacture(uint32_t(derniere.Numero()));
    }
    return tiers.Update(pos) >= 0;
}

} // namespace tx::documents
