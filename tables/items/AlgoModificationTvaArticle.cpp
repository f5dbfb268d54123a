// The item price algorithms.
#include "tables/items/AlgoModificationTvaArticle.h"

#include "core/Rounding.h"
#include "dictionary/rec/MAJArt.h"
#include "dossier/AppContext.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"

namespace {

using tx::rec::Article;
using tx::rec::MAJArt;

double ArrondiPrixLigne(double value) {
    RoundDecimals(value, AppContext::Get().precisions.prix);
    return value;
}

// The pending purchase price of the item's main suppliers follows the line; a failed write is
// left as it is (the item's own prices still go through).
void MajFournisseursPrincipaux(const std::string& code, const MAJArt& ligne) {
    CArtFourn liens;
    liens.SetRangeArticle(code);
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        tx::rec::ArtFourn lien = liens.Rec();
        if (lien.FournPrincipal() == 0)
            continue;
        lien.SetNouveauPxAchatFourn(ligne.PrixAchat());
        lien.SetDateNouveauPx(ligne.DateApplication());
        liens.Update(-1);
    }
}

// A purchase-price update: the new cost follows the new purchase price and each list's new
// selling price follows it, by price (the family keeps prices) or by coefficient.
void MajDepuisPrixAchat(CArticle& articles, const MAJArt& ligne, bool familleGardePrix) {
    Article a = articles.Rec();
    articles.CalcPrixRevientArticle(true);
    for (int n = 0; n < 5; ++n) {
        a.SetNouveauCodeTVA(n, ligne.CodeTVA(n));
        if (familleGardePrix) {
            if (a.Arrondi(n) != 0)
                a.SetNouveauPxVenteTTC(n, a.PxVenteTTC(n));
            else
                a.SetNouveauPxVenteHT(n, a.PxVenteHT(n));
            articles.CalcPrixVente(n, true, true, 0);
        } else if (a.NouveauCoeff(n) == 0 && a.Coeff(n) != 0) {
            a.SetNouveauCoeff(n, a.Coeff(n));
            articles.CalcPrixTTC(n, true);
        }
    }
}

// One list of the line: the first of its marks that applies decides which value drives.
void MajListe(CArticle& articles, MAJArt& ligne, int n) {
    Article a = articles.Rec();
    a.SetNouveauCodeTVA(n, ligne.CodeTVA(n));
    const int modeTva = ligne.MajTVA(n);
    const bool surTTC = ligne.MajPrixTTC(n) != 0 || modeTva == 2;
    const bool surHT = ligne.MajPrixHT(n) != 0 || modeTva == 1;
    const bool surCoeff = ligne.MajCoefficient(n) != 0;
    if (!surTTC && !surHT && !surCoeff && modeTva == 0)
        return;
    articles.CalcPrixRevientArticle(true);
    if (surTTC) {
        ligne.SetPrixVenteTTC(n, ArrondiPrixLigne(ligne.PrixVenteTTC(n)));
        a.SetNouveauPxVenteTTC(n, ligne.PrixVenteTTC(n));
        articles.CalcPrixHT(n, false, true);
        articles.CalcPrixVente(n, true, true, 1);
    } else if (surHT) {
        ligne.SetPrixVenteHT(n, ArrondiPrixLigne(ligne.PrixVenteHT(n)));
        a.SetNouveauPxVenteHT(n, ligne.PrixVenteHT(n));
        articles.CalcPrixVente(n, true, true, 2);
    } else if (surCoeff) {
        a.SetNouveauCoeff(n, ligne.Coefficient(n));
        // A cost is needed to apply a coefficient: an item without one derives it from its
        // current prices.
        if (n == 0 && a.Coeff(0) != 0 && a.PxRevient() == 0)
            articles.CalculPrix()->CalcRevientDepuisCoeff(false);
        articles.CalcPrixVente(n, false, true, 0);
    } else {
        return;
    }
    articles.CalculPrix()->ArrondirPrix(n, true);
}

} // namespace

bool FamilleGardePrix(CArticle& articles) {
    return articles.ChargeDefautsFamille() && articles.Famille().Rec().ReglageFamInit() != 0;
}

void CAlgoModificationTvaArticleTarif::SetParam(IParamAlgoModif* param) {
    m_param = dynamic_cast<CParamAlgoModificationTvaArticleTarif*>(param);
}

int CAlgoModificationTvaArticleTarif::Execute() {
    if (m_param == nullptr || m_param->m_ligne == nullptr)
        return -1;
    MAJArt ligne(m_param->m_ligne);
    const std::string code(ligne.CodeArticle().data(),
                           strnlen(ligne.CodeArticle().data(), ligne.CodeArticle().size()));
    CArticle articles;
    if (articles.GetEqualCode(code) < 0)
        return -1;
    const bool familleGardePrix = FamilleGardePrix(articles);
    if (ligne.MajFournisseur() != 0)
        MajFournisseursPrincipaux(code, ligne);
    Article a = articles.Rec();
    // No new prices pending: the block starts empty rather than from an old proposal.
    if (!a.DateNouveauxPrix().IsValid()) {
        a.SetNouveauPrixAchat(0);
        a.SetNouveauPrixRevient(0);
        for (int n = 0; n < 5; ++n) {
            a.SetNouveauPxVenteHT(n, 0);
            a.SetNouveauCoeff(n, 0);
            a.SetNouveauCodeTVA(n, 0);
        }
    }
    a.SetDateNouveauxPrix(ligne.DateApplication());
    a.SetNouveauPrixAchat(ligne.PrixAchat());
    if (ligne.MajPrixAchat() != 0)
        MajDepuisPrixAchat(articles, ligne, familleGardePrix);
    for (int n = 0; n < 5; ++n)
        MajListe(articles, ligne, n);
    EDate today;
    today.Today();
    a.SetDateModification(today);
    a.SetHeureModification(HeureCourante());
    return articles.Update(-1);
}

void CAlgoModificationTvaArticleFamille::SetParam(IParamAlgoModif* param) {
    m_param = dynamic_cast<CParamAlgoModificationTvaArticleFamille*>(param);
}

int CAlgoModificationTvaArticleFamille::Execute() {
    if (m_param == nullptr || m_param->m_articles == nullptr)
        return 1;
    CArticle& articles = *m_param->m_articles;
    for (int n = 0; n < 5; ++n) {
        if (m_param->m_bGarderTTC) {
            articles.CalcPrixHT(n, false, false);
            articles.CalcPrixVente(n, true, false, 1);
        } else {
            articles.CalcPrixVente(n, true, false, 2);
        }
        articles.CalculPrix()->ArrondirPrix(n, false);
    }
    return 1;
}
