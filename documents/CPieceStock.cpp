// Stock, statistics and margin effects of a document's lines. Posting and taking off are
// mirrors: a line is taken off with the quantities, costs and margin it was posted with (the
// costs stay in the line), so unposting a document and posting it again unchanged leaves every
// counter as it was, however the items' average costs moved in between.
#include "documents/CPiece.h"

#include "documents/CPieceStockPrivate.h"

#include <cmath>

using namespace tx::documents;

namespace {

// What an order line still has to post: its remaining quantity, or the quantity being passed
// on when there is one and it does not exceed the remainder.
double QuantiteAPoster(const tx::rec::Ligne& l) {
    const int kind = l.TypePiece();
    if (kind != kCommandeClient && kind != kCommandeFournisseur)
        return l.Quantite();
    const double restante = l.Quantite() - l.QuantiteLivree();
    if (l.QuantiteALivrer() != 0) {
        if (Rounded(l.QuantiteALivrer() - restante, Prec().quantite) > 0 &&
            restante != 0)
            return restante;
        return l.QuantiteALivrer();
    }
    return std::fabs(l.Quantite()) >= std::fabs(l.QuantiteLivree()) ? restante : 0;
}

} // namespace

double CPiece::CoutArticle(CArticle& articles) const {
    double cout = articles.CoutUnitaire();
    if (IsEnDevise()) {
        articles.CalcPrixDevise(Rec().TauxDevise());
        cout = articles.Rec().PUMPDevise();
    }
    return Rounded(cout, Prec().prix);
}

void CPiece::AjouteMarge(double part, bool apply) {
    const double total = Rec().TotalMarge();
    Rec().SetTotalMarge(Rounded(apply ? total + part : total - part, Prec().montant));
}

bool CPiece::MajStockLigne(tx::stats::SArticleStock& stock, bool apply, bool marge) {
    tx::rec::Ligne l = m_lignes->Rec();
    if (!stock.LitArticle(l.CodeArticle()))
        return false;
    CArticle& articles = stock.articles;
    const int typeArticle = articles.Rec().TypeArticle();
    const Precisions& p = Prec();
    const int kind = l.TypePiece();
    const bool stocke = !articles.IsNonStocke(false);
    // The costs are taken from the item when the line is posted; taking it off keeps them.
    if (apply) {
        l.SetCoutMoyen(CoutArticle(articles));
        if (stocke && kind > 19)
            l.SetPrixRevient(l.CoutMoyen());
    }
    // A kit's costs are rebuilt from its components before the kit line is valued, so that
    // taking the line off values it as it was posted (the components keep their costs).
    if (PosteComposants(kind, typeArticle)) {
        MajStockComposants(stock, typeArticle, apply, marge);
        stock.LitArticle(l.CodeArticle());
    }
    const double q = l.Quantite();
    const bool sortie = kind == kSortieStock || kind == kOrdreFabrication || kind > 19;
    const double unitaire = sortie && stocke ? l.CoutMoyen() : l.PrixRevient();
    const double cout = Rounded(q * unitaire, p.montant);
    const bool type3 = IsCaisseType3(l);
    const double margeLigne =
        type3 ? 0 : Rounded(l.NetHTApresRemises() - q * l.PrixRevient(), p.montant);
    // A kit's margin comes from its components; a till line of type 3 leaves the total alone.
    if (marge && !type3 && typeArticle != 2 && typeArticle != 3)
        AjouteMarge(Rounded(l.MontantNetHT() - q * l.PrixRevient(), p.montant), apply);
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
    if (kind == kDevis)
        return false;
    return Rec().EtatTransfert() == 0 || kind == kFacture || kind == kFactureFournisseur ||
           (kind == kTicket && Rec().TypePieceSuite() == 0);
}

void CPiece::AnnuleStockPiece() {
    SetKeyRangeLignes(false);
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    tx::stats::SArticleStock stock;
    CPiece origine;
    // The mirror of MajStockLignes: what it does not post is not taken off.
    const bool sideEffects = m_sideEffects;
    m_sideEffects = sideEffects && PosteStock();
    for (int32_t pos = m_lignes->GetFirst(); pos >= 0; pos = m_lignes->GetNext()) {
        if (m_lignes->Rec().TypeLigne() != CLigne::kArticle)
            continue;
        MajStockLigne(stock, false, false);
        MajLigneOrigine(stock, origine, false);
    }
    m_sideEffects = sideEffects;
    m_lignes->SetReadLinks(readLinks);
}
