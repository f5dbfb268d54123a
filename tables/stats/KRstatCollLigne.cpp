// The sell-through accumulation of one document line into its supplier's record.
#include "tables/stats/TablesTravail.h"

#include "core/Rounding.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatAnnee.h"

namespace kinds = tx::documents;
using tx::engine::View;

namespace tx::stats {

namespace {

using R = tx::rec::KRstatColl;

double ArrondiLigne(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

double Taux(const tx::rec::Piece& piece, int code, bool tpf) {
    // A code outside 0 to 9 gives a rate of 0 and never reaches the record's rate accessors.
    if (code < 0 || code > 9)
        return 0;
    return tpf ? piece.TauxTPF(code) : piece.TauxTVA(code);
}

// A sales line's derived costs, margins and discounts, as the line calculator gives them.
void CompleteVente(tx::rec::Ligne l, const Precisions& p) {
    // The cost is rounded first and both margins start from the rounded value. At two decimals a
    // cost of 3.333 becomes 3.33, so 10 units sold for 50 net leave a margin of 16.70. The setters
    // write into the caller's line, which AjouteVente reads afterwards.
    const double revient = ArrondiLigne(l.PrixRevient(), p.prix);
    l.SetPrixRevient(revient);
    const double cout = revient * l.Quantite();
    l.SetMarge(ArrondiLigne(l.MontantNetHT() - cout, p.montant));
    l.SetMargeApresRemises(ArrondiLigne(l.NetHTApresRemises() - cout, p.montant));
    // The unit discount stays unrounded and only the line's total is rounded: 5% of 9.99 is
    // 0.4995, so 100 units give 49.95, where a unit discount rounded to 0.50 would give 50.00.
    const double remiseHT = l.TauxRemise() * l.PrixUnitaireHT() / 100;
    l.SetRemiseUnitaireHT(remiseHT);
    l.SetRemisesHT(remiseHT);
    l.SetRemiseHT(ArrondiLigne(remiseHT * l.Quantite(), p.montant));
    const double remiseTTC = l.TauxRemise() * l.PrixUnitaireTTC() / 100;
    l.SetRemiseUnitaireTTC(remiseTTC);
    l.SetRemiseTTC(ArrondiLigne(remiseTTC * l.Quantite(), p.montant));
    l.SetPrixNetTTC(l.PrixUnitaireTTC() - remiseTTC);
}

} // namespace

void CKRstatColl::Ajoute(uint32_t offset, double valeur) {
    EcritDouble(GetBuffer(), int(offset), LitDouble(GetBuffer(), int(offset)) + valeur);
}

// A supplier invoice line goes to the record of the line's own party, a line of another kind to
// that of the item's supplier. `colonne` matters for sales only, since a purchase moves all four
// columns of what remains.
int32_t CKRstatColl::AddLigne(int colonne, const tx::rec::Article& article, tx::rec::Ligne ligne) {
    const bool achat = ligne.TypePiece() == kinds::kFactureFournisseur;
    const std::string cle = KeyText(achat ? ligne.CodeTiers() : article.CodeFourn(), 11);
    // When the key is found, the amounts are added to the record read into the buffer; otherwise
    // they go into a freshly initialised one. `pos` is kept to choose between Update and Insert at
    // the end.
    const int32_t pos = GetEqual(0, cle.data(), 11);
    if (pos < 0) {
        InitBuffer();
        Rec().SetCodeFournisseur(TexteChampZ(cle));
    }
    // The line's first 9 bytes serve as the document's key. The document is needed only for its
    // tax rates; without it both rates are 0 and the line keeps the tax amounts it came with.
    const bool piece = m_pieces.GetEqual(0, ligne.Data(), 9) >= 0;
    const auto doc = View<tx::rec::Piece>(m_pieces);
    const double tauxTVA = piece ? Taux(doc, ligne.CodeTVA(), false) : 0;
    const double tauxTPF = piece ? Taux(doc, ligne.CodeTPF(), true) : 0;
    if (achat) {
        AjouteAchat(ligne, tauxTVA, piece);
    } else {
        const Precisions& p = AppContext::Get().precisions;
        CompleteVente(ligne, p);
        if (piece) {
            // These fields receive the tax on the whole net amount of the line, not on one unit:
            // 200 at 20% stores 40.
            ligne.SetTVAUnitaire(ArrondiLigne(ligne.MontantNetHT() * tauxTVA / 100, p.montant));
            ligne.SetTPFUnitaire(ArrondiLigne(ligne.MontantNetHT() * tauxTPF / 100, p.montant));
        }
        AjouteVente(colonne, ligne, tauxTPF);
    }
    if (pos >= 0)
        return Update(pos);
    const tx::rec::KRstatColl r = Rec();
    // A new record is inserted only if its purchase total or column 3 of its sales is not 0;
    // otherwise nothing is stored and the result is 0.
    return r.AchatTTC() != 0 || r.VenteTTC(3) != 0 ? Insert() : 0;
}

void CKRstatColl::AjouteVente(int colonne, tx::rec::Ligne l, double tauxTPF) {
    const double q = l.Quantite(), ht = l.MontantNetHT(), ttc = l.MontantNetTTC();
    const double tva = l.TVAUnitaire(), tpf = l.TPFUnitaire();
    // The TPF rate applied to the VAT amount. A net amount of 200 with VAT at 20% and TPF at 10%
    // gives 40, 20 and 4, so 64 is added to the taxes.
    const double tvaSurTpf = tva * tauxTPF / 100;
    AjouteColonne(R::kVenteTTCOffset, colonne, ttc);
    AjouteColonne(R::kVenteHTOffset, colonne, ht);
    AjouteColonne(R::kQteVendueOffset, colonne, q);
    AjouteColonne(R::kMargeOffset, colonne, l.Marge());
    AjouteColonne(R::kMargeApresRemisesOffset, colonne, l.MargeApresRemises());
    AjouteColonne(R::kTVAOffset, colonne, tva);
    AjouteColonne(R::kTPFOffset, colonne, tpf);
    AjouteColonne(R::kRemisesHTOffset, colonne, l.RemiseHT());
    AjouteColonne(R::kRemisesTTCOffset, colonne, l.RemiseTTC());
    AjouteColonne(R::kTVASurTPFOffset, colonne, tvaSurTpf);
    AjouteColonne(R::kTaxesOffset, colonne, tpf + tva + tvaSurTpf);
    // Posting to column 1 lowers columns 1 and 2 and leaves column 0 alone. Column 3 is lowered
    // only by a call made for it.
    if (colonne != 3) {
        // A sub-period's sales lower what remains of the purchases from it onwards.
        for (int k = colonne; k <= 2; ++k) {
            AjouteColonne(R::kResteQteOffset, k, -q);
            AjouteColonne(R::kResteTTCOffset, k, -ttc);
            AjouteColonne(R::kResteHTOffset, k, -ht);
        }
        return;
    }
    AjouteColonne(R::kResteQteOffset, 3, -q);
    AjouteColonne(R::kResteTTCOffset, 3, -ttc);
    AjouteColonne(R::kResteHTOffset, 3, -ht);
    // The balance and the sales totals move only with column 3, so posting the same line to a
    // sub-period column as well does not count it twice in them.
    tx::rec::KRstatColl r = Rec();
    Ajoute(R::kSoldeTTCOffset, -ttc);
    Ajoute(R::kSoldeHTOffset, -ht);
    Ajoute(R::kTVAVentesOffset, tva);
    Ajoute(R::kTPFVentesOffset, tpf);
    // Unlike the plain sums around it, this total is rounded again at each addition, and to the
    // price decimals rather than the amount decimals.
    r.SetTVASurTPFVentes(
        ArrondiLigne(r.TVASurTPFVentes() + tvaSurTpf, AppContext::Get().precisions.prix));
    Ajoute(R::kTaxesVentesOffset, tpf + tva + tvaSurTpf);
    Ajoute(R::kRemisesTTCVentesOffset, l.RemiseTTC());
    Ajoute(R::kRemisesHTVentesOffset, l.RemiseHT());
}

void CKRstatColl::AjouteAchat(tx::rec::Ligne l, double tauxTVA, bool piece) {
    const double q = l.Quantite(), ht = l.MontantNetHT(), ttc = l.MontantNetTTC();
    Ajoute(R::kAchatHTOffset, ht);
    Ajoute(R::kAchatTTCOffset, ttc);
    Ajoute(R::kQteAcheteeOffset, q);
    // After a purchase of 10, a sale of 4 posted to column 1 leaves 10, 6, 6 and 10; the same sale
    // posted to column 3 brings the last one to 6.
    for (int k = 0; k < 4; ++k) {
        AjouteColonne(R::kResteQteOffset, k, q);
        AjouteColonne(R::kResteTTCOffset, k, ttc);
        AjouteColonne(R::kResteHTOffset, k, ht);
    }
    Ajoute(R::kSoldeTTCOffset, ttc);
    Ajoute(R::kSoldeHTOffset, ht);
    // With no document there is no VAT rate, so neither the line's VAT nor the purchases' VAT
    // total is touched.
    if (!piece)
        return;
    // The purchase's VAT is rounded as an amount before it is added.
    const double tva = ArrondiLigne(ht * tauxTVA / 100, AppContext::Get().precisions.montant);
    l.SetTVAUnitaire(tva);
    Ajoute(R::kTVAAchatsOffset, tva);
}

} // namespace tx::stats
