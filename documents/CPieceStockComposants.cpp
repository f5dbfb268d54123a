// Stock effects that reach beyond the line itself: the component lines of a kit line, posted in
// their own items' stock and statistics, and the order line a delivered line came from, whose
// delivered quantity and remaining stock posting (its components' too) follow the line.
#include "documents/CPieceStockPrivate.h"

#include "documents/CCalculLigne.h"
#include "dossier/PieceKinds.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/QuantiteAPoster.h"

#include <cstring>
#include <vector>

using namespace tx::documents;
using tx::rec::LigneComp;

bool CPiece::MajStockComposants(tx::stats::SArticleStock& stock, int typeArticle, bool apply,
                                bool marge) {
    tx::rec::Ligne l = m_lignes->Rec();
    const unsigned char* ligne = m_lignes->GetBuffer();
    CLigneComp& comps = *m_lignesComp;
    comps.SetHeader(GetBuffer());
    if (comps.GetFirstForLigne(ligne) < 0)
        return false;
    if (AppContext::Get().traitementLot != 0 && HasSideEffects())
        comps.AjusterPrixAuKit(ligne, GetBuffer());
    const tx::rec::Piece doc = Rec();
    const int kind = l.TypePiece();
    const bool kit = typeArticle == 2 || typeArticle == 3;
    const bool type3 = IsCaisseType3(l);
    const bool devise = IsEnDevise();
    const double taux = devise ? TauxStock() : 0;
    const Precisions& p = Prec();
    double tva[10], tpf[10];
    HeaderRates(GetBuffer(), tva, tpf);
    if (kit) {
        l.SetCoutMoyen(0);
        l.SetPrixRevient(0);
    }
    std::vector<unsigned char> copie(LigneComp::kBufferLength);
    for (int32_t pos = comps.GetFirstForLigne(ligne); pos >= 0; pos = comps.GetNext()) {
        LigneComp c = comps.Rec();
        if (TexteChampZ(c.CodeDevise()).empty()) {
            c.SetCodeDevise(doc.CodeDevise());
            if (HasSideEffects())
                comps.Update(pos);
        }
        const bool existe = stock.LitArticle(c.CodeArticle());
        // A component whose item the posting leaves alone keeps what it was posted with.
        if (existe && !stock.Bouge())
            continue;
        const bool stocke = existe && !stock.articles.IsNonStocke(false);
        if (existe && apply) {
            c.SetCoutMoyen(CoutArticle(stock.articles, taux));
            if (stocke && IsVente(kind))
                c.SetPrixRevient(c.CoutMoyen());
        }
        comps.CalcComposant(tva, tpf, 0, false);
        // A component follows its kit line: the document's currency, the line's date, a
        // warehouse, and the sign of a returned kit.
        const bool negatif = l.Quantite() < 0 && c.Quantite() > 0;
        if (TexteChampZ(c.CodeDepot()).empty() ||
            TexteChampZ(c.CodeDevise()) != TexteChampZ(doc.CodeDevise()) || negatif ||
            !(c.DateLigne() == l.DateLigne())) {
            c.SetCodeDevise(doc.CodeDevise());
            c.SetDateLigne(l.DateLigne());
            if (TexteChampZ(c.CodeDepot()).empty())
                c.SetCodeDepot(doc.CodeDepot());
            if (negatif)
                c.SetQuantite(-c.Quantite());
        }
        // The document-currency figures are kept aside; the posting uses the dossier's.
        std::memcpy(copie.data(), comps.GetBuffer(), copie.size());
        const LigneComp enDevise(copie.data());
        if (devise)
            comps.CalcComposant(tva, tpf, taux, true);
        const double q = c.Quantite();
        // Valued at the quantity it posts (a component of an order at what remains of it).
        const double aPoster = tx::stats::QuantiteComposantAPoster(c, kind, type3);
        const double cout =
            Rounded(aPoster * (stocke ? c.CoutMoyen() : c.PrixRevient()), p.montant);
        const double coutPiece = Rounded(q * enDevise.PrixRevient(), p.montant);
        if (!type3) {
            // The kit line keeps its costs in the document's currency, as its other figures;
            // the kit's own posting converts them.
            if (kit) {
                const double coutMoyen = Rounded(
                    q * (stocke ? enDevise.CoutMoyen() : enDevise.PrixRevient()), p.montant);
                l.SetCoutMoyen(l.CoutMoyen() + QuotientOrZero(coutMoyen, l.Quantite()));
                l.SetPrixRevient(l.PrixRevient() + QuotientOrZero(coutPiece, l.Quantite()));
            }
            if (marge)
                AjouteMarge(enDevise.Marge(), apply);
            // Like the line, a till line of type 3 moves nothing.
            if (HasSideEffects() && existe && stock.ApresInventaire(c))
                stock.PosteLigneComp(c, aPoster, cout, typeArticle, apply);
        }
        std::memcpy(comps.GetBuffer(), copie.data(), copie.size());
        if (HasSideEffects())
            comps.Update(pos);
    }
    return true;
}

bool CPiece::MajLigneOrigine(tx::stats::SArticleStock& stock, CPiece& origine, bool apply) {
    const tx::rec::Ligne l = m_lignes->Rec();
    const int32_t id = l.IdLigneOrigine();
    if (l.TypeLigne() != CLigne::kArticle || id == 0 || Rec().TypePiece() == kDevis)
        return true;
    CLigne& lignes = *origine.Lignes();
    lignes.SetKeyRange(13, nullptr, 0, nullptr, 0);
    if (lignes.GetEqual(13, &id, sizeof id) < 0)
        return true;
    const int kind = lignes.Rec().TypePiece();
    if (kind != kCommandeClient && kind != kCommandeFournisseur)
        return true;
    sPieceKey key;
    std::memcpy(&key, lignes.GetBuffer(), sizeof key);
    // The order is read first (its reading may move its lines), then its line again.
    if (origine.GetEqual(0, &key, sizeof key) < 0 || lignes.GetEqual(13, &id, sizeof id) < 0)
        return true;
    const int32_t pos = lignes.GetCurrent();
    if (lignes.RePos(pos, true) != pos)
        return false;
    lignes.SetHeader(origine.GetBuffer());
    // The order line is posted with what remains of it: taken off at the old remainder, posted
    // again at the new one, whichever way the line's quantity moves.
    CLigneComp& composants = *origine.LignesComp();
    if (!composants.RecaleLivraison(lignes.GetBuffer(), false))
        return false;
    origine.MajStockLigne(stock, false, false);
    tx::rec::Ligne commande = lignes.Rec();
    const double livree = commande.QuantiteLivree();
    commande.SetQuantiteLivree(
        Rounded(apply ? livree + l.Quantite() : livree - l.Quantite(), Prec().quantite));
    if (!composants.RecaleLivraison(lignes.GetBuffer(), true))
        return false;
    origine.MajStockLigne(stock, true, false);
    return lignes.Update(pos) >= 0;
}
