// Stock, statistics and margin effects of a document's lines. Posting and taking off are
// mirrors: a line is taken off with the quantities, costs and margin it was posted with (the
// costs stay in the line), so unposting a document and posting it again unchanged leaves every
// counter as it was, however the items' average costs moved in between.
#include "documents/CPiece.h"

#include "documents/CPieceStockPrivate.h"

#include "core/AppServices.h"
#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/items/ArticleSociete.h"
#include "tables/stats/QuantiteAPoster.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace tx::documents;
using tx::engine::View;

namespace {

// A posted line carries a movement date, and only tax codes whose rate the document has.
void NormaliseLigne(tx::rec::Ligne l, const tx::rec::Piece& doc) {
    if (!l.DateLivraison().IsValid())
        l.SetDateLivraison(doc.DateSeconde());
    if (l.CodeTVA() > 9 || doc.TauxTVA(l.CodeTVA()) == 0)
        l.SetCodeTVA(0);
    if (l.CodeTPF() > 9 || doc.TauxTPF(l.CodeTPF()) == 0)
        l.SetCodeTPF(0);
}

// The kinds whose lines come in at their purchase price: purchase documents and deposit invoices.
bool ValoriseAuPrixAchat(int kind) {
    return IsAchat(kind) || kind == kFactureAcompte;
}

// The unit cost a purchase line brings in (the line in the dossier's currency). A batch run
// (documents brought in from elsewhere) values and posts a line that carries approach costs of
// its own at its gross price without them (the caller gives the line its figures back); when
// those approach costs are the item's own, the item's cost operations are cleared and its
// pending purchase price becomes that gross price.
double CoutAchatLigne(tx::stats::SArticleStock& stock, tx::rec::Ligne l) {
    if (l.FraisApproche() != 0 && !ArticleSociete::Get().achatsPrixRevient &&
        AppContext::Get().traitementLot != 0) {
        if (l.FraisApproche() == stock.articles.Rec().FraisApproche())
            stock.RecalculeCout(l.PrixUnitaireHT());
        l.SetFraisApproche(0);
        l.SetPrixRevient(l.PrixUnitaireHT());
    }
    return stock.CoutAchat(l);
}

} // namespace

double CPiece::TauxStock() {
    tx::rec::Piece doc = Rec();
    if (doc.TauxDevise() == 0 && IsEnDevise())
        doc.SetTauxDevise(DocumentContext::Get().TauxOuCours(0, doc.CodeDevise(), doc.DatePiece()));
    return doc.TauxDevise();
}

double CPiece::CoutArticle(CArticle& articles, double taux) const {
    double cout = articles.CoutUnitaire();
    if (IsEnDevise() && taux != 0) {
        articles.CalcPrixDevise(taux);
        cout = articles.Rec().PUMPDevise();
    }
    return Rounded(cout, Prec().prix);
}

void CPiece::AjouteMarge(double part, bool apply) {
    const double total = Rec().TotalMarge();
    Rec().SetTotalMarge(Rounded(apply ? total + part : total - part, Prec().montant));
}

double CPiece::CoutDepuisPrix() {
    CLigne& lignes = *m_lignes;
    const std::vector<unsigned char> garde(lignes.GetBuffer(),
                                           lignes.GetBuffer() + lignes.GetSizeBuffer());
    lignes.SetHeader(GetBuffer());
    const double cout = lignes.Calcul().CalcRemiseUnitaire(0, false);
    std::memcpy(lignes.GetBuffer(), garde.data(), garde.size());
    return cout;
}

void CPiece::RafraichitCouts(tx::stats::SArticleStock& stock, int limite, double taux) {
    tx::rec::Ligne l = m_lignes->Rec();
    const int kind = l.TypePiece();
    if (kind >= limite || kind == kEntreeStock)
        return;
    if (CoutDuPrixNet(kind))
        l.SetPrixRevient(CoutDepuisPrix());
    if (stock.LitArticle(l.CodeArticle()))
        l.SetCoutMoyen(CoutArticle(stock.articles, taux));
}

bool CPiece::MajStockLigne(tx::stats::SArticleStock& stock, bool apply, bool marge) {
    CLigne& lignes = *m_lignes;
    tx::rec::Ligne l = lignes.Rec();
    if (!stock.LitArticle(l.CodeArticle()))
        return false;
    CArticle& articles = stock.articles;
    const int typeArticle = articles.Rec().TypeArticle();
    const Precisions& p = Prec();
    const int kind = l.TypePiece();
    const bool stocke = !articles.IsNonStocke(false);
    const bool devise = IsEnDevise();
    const double taux = devise ? TauxStock() : 0;
    // The costs are taken from the item when the line is posted; taking it off keeps them.
    if (apply) {
        l.SetCoutMoyen(CoutArticle(articles, taux));
        if (stocke && IsVente(kind))
            l.SetPrixRevient(l.CoutMoyen());
    }
    // A kit's costs are rebuilt from its components before the kit line is valued, so that
    // taking the line off values it as it was posted (the components keep their costs).
    // The line's item is read again once its components' items were read in its place, or
    // once a currency's prices were converted into it.
    if (PosteComposants(kind, typeArticle) &&
        (MajStockComposants(stock, typeArticle, apply, marge) || devise))
        stock.LitArticle(l.CodeArticle());
    // The line's amounts after the footer's discounts, which the statistics and margins take,
    // are not stored: they are worked out under the document's header. The line keeps its
    // document-currency figures; stock and statistics are kept in the dossier's, converted at
    // the document's rate. The document keeps that rate, so a line is taken off with the
    // amounts it was posted with however the currency's rate moved.
    double tva[10], tpf[10];
    HeaderRates(GetBuffer(), tva, tpf);
    lignes.SetHeader(GetBuffer());
    lignes.CalcMontants(tva, tpf, 0, false);
    // Purchases are valued at the cost their own prices give, posting and taking off alike; a
    // count at the item's cost it carries. The document's margin takes that cost in the
    // document's currency, so it is derived before the line is converted: a cost left from
    // before the prices changed (or none, on a line never posted) would give a margin that only
    // the next posting mends.
    const bool coutDuPrix =
        (kind > kInventaire && kind <= kFactureFournisseur) || kind == kFactureAcompte;
    if (coutDuPrix)
        l.SetPrixRevient(CoutDepuisPrix());
    std::vector<unsigned char> copie;
    if (devise) {
        copie.assign(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
        lignes.CalcMontants(tva, tpf, taux, true);
        // The stock is valued in the dossier's currency, at the cost the converted prices give.
        if (coutDuPrix)
            l.SetPrixRevient(CoutDepuisPrix());
    }
    const tx::rec::Ligne enDevise(devise ? copie.data() : lignes.GetBuffer());
    const double q = l.Quantite();
    const bool sortie = kind == kSortieStock || kind == kOrdreFabrication || IsVente(kind);
    const double frais = l.FraisApproche(), revient = l.PrixRevient();
    // A line is valued at the quantity it posts (an order at what remains of it) and taken off
    // with the value it posted, whatever moved the item's costs since. A line posted before
    // values were kept posted its whole quantity's value.
    const double aPoster = tx::stats::QuantiteAPoster(l);
    double cout = l.ValeurStock();
    if (apply || l.bValeurStock() == 0) {
        double unitaire = sortie && stocke ? l.CoutMoyen() : l.PrixRevient();
        if (ValoriseAuPrixAchat(kind))
            unitaire = CoutAchatLigne(stock, l);
        cout = Rounded((apply ? aPoster : q) * unitaire, p.montant);
    }
    const bool type3 = IsCaisseType3(l);
    const double margeLigne =
        type3 ? 0 : Rounded(l.NetHTApresRemises() - q * l.PrixRevient(), p.montant);
    // A kit's margin comes from its components; a till line of type 3 leaves the total alone.
    // The document's total is in its own currency.
    if (marge && !type3 && typeArticle != 2 && typeArticle != 3)
        AjouteMarge(Rounded(enDevise.MontantNetHT() - q * enDevise.PrixRevient(), p.montant),
                    apply);
    if (HasSideEffects() && (l.HorsStatistiques() == 0 || kind == kOrdreFabrication) && !type3)
        stock.PosteLigne(l, aPoster, cout, margeLigne, apply, true);
    l.SetFraisApproche(frais);
    l.SetPrixRevient(revient);
    if (devise)
        std::memcpy(lignes.GetBuffer(), copie.data(), copie.size());
    if (apply) {
        l.SetValeurStock(cout);
        l.SetbValeurStock(1);
    }
    // The line keeps, in its own currency, the cost its prices give and the item's average
    // cost after the posting; the caller writes it.
    if (apply)
        RafraichitCouts(stock, kDevis, taux);
    return true;
}

bool CPiece::MajStockLignes(bool apply, IProgressDlg* progress, int count) {
    if (apply)
        Rec().SetTotalMarge(0);
    SetKeyRangeLignes(false);
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    std::optional<tx::stats::SArticleStock> propre;
    tx::stats::SArticleStock& stock = m_stockPasse != nullptr ? *m_stockPasse : propre.emplace();
    stock.DiffereEcritures();
    const bool sideEffects = m_sideEffects;
    m_sideEffects = sideEffects && PosteStock();
    if (progress != nullptr) {
        progress->SetPos(0);
        if (count > 0)
            progress->ShowProgressBar(true, count);
    }
    const double taux = IsEnDevise() ? TauxStock() : 0;
    bool ok = true;
    for (int32_t pos = m_lignes->GetFirst(); ok && pos >= 0; pos = m_lignes->GetNext()) {
        const tx::rec::Ligne l = m_lignes->Rec();
        if (progress != nullptr) {
            const std::string designation(l.Designation());
            const std::string article(count > 0 ? std::string_view() : l.CodeArticle());
            progress->SetTexts(designation.c_str(), article.c_str());
            if (count > 0)
                progress->StepIt();
        }
        if (l.TypeLigne() != CLigne::kArticle)
            continue;
        if (!m_lignes->Lock(pos))
            continue;
        MajStockLigne(stock, apply, true);
        RafraichitCouts(stock, kFactureAcompte, taux);
        NormaliseLigne(m_lignes->Rec(), Rec());
        ok = m_lignes->Update(pos) >= 0;
    }
    ok = stock.EcritDifferees() && ok;
    m_sideEffects = sideEffects;
    m_lignes->SetReadLinks(readLinks);
    return ok;
}

bool CPiece::PosteStock() const {
    const int kind = int8_t(GetBuffer()[0]);
    if (kind == kDevis)
        return false;
    // An inventory moves the stock once validated: until then its lines are counts in progress.
    if (kind == kInventaire)
        return IsInventaireValide(Rec());
    return Rec().EtatTransfert() == 0 || kind == kFacture || kind == kFactureFournisseur ||
           (kind == kTicket && Rec().TypePieceSuite() == 0);
}

void CPiece::AnnuleStockPiece() {
    // The lines are taken off as the stored document posted them (its rate, its lines), not
    // as an edited buffer would.
    if (GetCurrent() >= 0 && RePos(GetCurrent()) < 0)
        return;
    SetKeyRangeLignes(false);
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    tx::stats::SArticleStock stock;
    stock.DiffereEcritures();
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
    stock.EcritDifferees();
    m_sideEffects = sideEffects;
    m_lignes->SetReadLinks(readLinks);
    GDataTable& paiements = Paiements();
    SetKeyRangePaiements(&paiements);
    double total = 0;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        total += View<tx::rec::Paiement>(paiements).Montant();
    Rec().SetTotalPaiements(Rounded(total - Rec().RenduMonnaie(), Prec().montant));
}
