// Stock, statistics and margin effects of a document's lines. Posting and taking off are
// mirrors: a line is taken off with the quantities, costs and margin it was posted with (the
// costs stay in the line), so unposting a document and posting it again unchanged leaves every
// counter as it was, however the items' average costs moved in between.
#include "documents/CPiece.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/stats/SArticleStock.h"

#include <cmath>

using namespace tx::documents;

namespace {

double Arrondi(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

bool IsCaisseType3(const tx::rec::Ligne& l) {
    return l.TypePiece() == kTicket && l.TypeCaisse() == 3;
}

// What an order line still has to post: its remaining quantity, or the quantity being passed
// on when there is one and it does not exceed the remainder.
double QuantiteAPoster(const tx::rec::Ligne& l) {
    const int kind = l.TypePiece();
    if (kind != kCommandeClient && kind != kCommandeFournisseur)
        return l.Quantite();
    const double restante = l.Quantite() - l.QuantiteLivree();
    if (l.QuantiteALivrer() != 0) {
        if (Arrondi(l.QuantiteALivrer() - restante, AppContext::Get().precisions.quantite) > 0 &&
            restante != 0)
            return restante;
        return l.QuantiteALivrer();
    }
    return std::fabs(l.Quantite()) >= std::fabs(l.QuantiteLivree()) ? restante : 0;
}

} // namespace

bool CPiece::MajStockLigne(tx::stats::SArticleStock& stock, bool apply, bool marge) {
    tx::rec::Ligne l = m_lignes->Rec();
    if (!stock.LitArticle(l.CodeArticle()))
        return false;
    CArticle& articles = stock.articles;
    tx::rec::Article article = articles.Rec();
    const Precisions& p = AppContext::Get().precisions;
    const int kind = l.TypePiece();
    const bool stocke = !articles.IsNonStocke(false);
    // The costs are taken from the item when the line is posted; taking it off keeps them.
    if (apply) {
        double cout = articles.CoutUnitaire();
        if (IsEnDevise()) {
            articles.CalcPrixDevise(Rec().TauxDevise());
            cout = article.PUMPDevise();
        }
        l.SetCoutMoyen(Arrondi(cout, p.prix));
        if (stocke && kind > 19)
            l.SetPrixRevient(l.CoutMoyen());
    }
    const double q = l.Quantite();
    const bool sortie = kind == kSortieStock || kind == kOrdreFabrication || kind > 19;
    const double unitaire = sortie && stocke ? l.CoutMoyen() : l.PrixRevient();
    const double cout = Arrondi(q * unitaire, p.montant);
    const bool type3 = IsCaisseType3(l);
    const double margeLigne =
        type3 ? 0 : Arrondi(l.NetHTApresRemises() - q * l.PrixRevient(), p.montant);
    // A kit's margin comes from its components; a till line of type 3 leaves the total alone.
    if (marge && !type3 && article.TypeArticle() != 2 && article.TypeArticle() != 3) {
        double total = Rec().TotalMarge();
        const double part = Arrondi(l.MontantNetHT() - q * l.PrixRevient(), p.montant);
        total = apply ? total + part : total - part;
        Rec().SetTotalMarge(Arrondi(total, p.montant));
    }
    if (HasSideEffects() && (l.HorsStatistiques() == 0 || kind == kOrdreFabrication) && !type3)
        stock.PosteLigne(l, QuantiteAPoster(l), cout, margeLigne, apply, true);
    return true;
}

bool CPiece::MajStockLignes(bool apply) {
    if (apply)
        Rec().SetTotalMarge(0);
    SetKeyRangeLignes(false);
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    tx::stats::SArticleStock stock;
    const bool sideEffects = m_sideEffects;
    m_sideEffects = sideEffects && PosteStock();
    bool ok = true;
    for (int32_t pos = m_lignes->GetFirst(); ok && pos >= 0; pos = m_lignes->GetNext()) {
        if (m_lignes->Rec().TypeLigne() != CLigne::kArticle)
            continue;
        if (!m_lignes->Lock(pos))
            continue;
        MajStockLigne(stock, apply, true);
        ok = m_lignes->Update(pos) >= 0;
    }
    m_sideEffects = sideEffects;
    m_lignes->SetReadLinks(readLinks);
    return ok;
}

bool CPiece::PosteStock() const {
    const int kind = int8_t(GetBuffer()[0]);
    return Rec().EtatTransfert() == 0 || kind == kFacture || kind == kFactureFournisseur ||
           (kind == kTicket && Rec().TypePieceSuite() == 0);
}

void CPiece::AnnuleStockPiece() {
    SetKeyRangeLignes(false);
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    tx::stats::SArticleStock stock;
    for (int32_t pos = m_lignes->GetFirst(); pos >= 0; pos = m_lignes->GetNext())
        if (m_lignes->Rec().TypeLigne() == CLigne::kArticle)
            MajStockLigne(stock, false, false);
    m_lignes->SetReadLinks(readLinks);
}
