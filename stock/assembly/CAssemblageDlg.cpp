#include "stock/assembly/CAssemblageDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/DocumentEffects.h"
#include "dossier/AppContext.h"
#include "stock/assembly/CComposantsNonDispo.h"
#include "tables/base/TextesCles.h"
#include "tables/company/AppTables.h"
#include "tables/company/PieceKey.h"
#include "tables/items/CComposant.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/SArticleStock.h"

#include <cstring>

namespace {

// "Voulez-vous imprimer la liste des articles composés non disponibles ?"
constexpr uint32_t kImprimerComposes = 5564;

SuiteManques* s_suiteManques = nullptr;

double QuantiteArrondie(double quantite) {
    RoundDecimals(quantite, AppContext::Get().precisions.quantite);
    return quantite;
}

} // namespace

CAssemblageDlg::CAssemblageDlg() {
    m_articles.bSuspendCalc = true;
}

bool CAssemblageDlg::AssembleArticle(bool assemblage, CPiece& ordre, int32_t& numLigne,
                                     const std::string& depot) {
    CLigne& lignes = *ordre.Lignes();
    lignes.InitBuffer();
    tx::rec::Ligne ligne = lignes.Rec();
    std::memcpy(ligne.Data(), ordre.GetBuffer(), sizeof(sPieceKey));
    ligne.SetNumLigne(numLigne);
    ligne.SetTypeLigne(CLigne::kArticle);
    ligne.SetCodeArticle(m_articles.Rec().Code());
    ligne.SetCodeDepot(depot.c_str());
    ligne.SetDateLigne(m_date);
    lignes.InitFromArticleStock(m_articles, tx::documents::kOrdreFabrication);
    ligne.SetLibelleMouvement(m_commentaire);
    const double quantite = QuantiteArrondie(m_quantite);
    ligne.SetQuantite(assemblage ? quantite : -quantite);
    // Posted as the stock window posts its lines, which deleting the order takes back.
    if (!DocumentEffects::Get().PosteLigne(lignes.GetBuffer(), ordre.GetBuffer(), true) ||
        lignes.Insert() < 0 || !EcritComposants(assemblage, ordre, numLigne, depot))
        return false;
    ++numLigne;
    return true;
}

bool CAssemblageDlg::EcritComposants(bool assemblage, CPiece& ordre, int32_t numLigne,
                                     const std::string& depot) {
    CComposant composants;
    composants.SetReadLinks(false);
    composants.SetRangeArticle(TexteChampZ(m_articles.Rec().Code()));
    CLigneComp& lignes = *ordre.LignesComp();
    tx::stats::SArticleStock stock;
    int16_t rang = 0;
    for (int32_t pos = composants.GetFirst(); pos >= 0; pos = composants.GetNext()) {
        const tx::rec::Composant c = composants.Rec();
        if (!stock.LitArticle(c.CodeArticle()))
            continue;
        lignes.InitBuffer();
        tx::rec::LigneComp comp = lignes.Rec();
        std::memcpy(comp.Data(), ordre.GetBuffer(), sizeof(sPieceKey));
        comp.SetNumLigne(numLigne);
        comp.SetNumComposant(++rang);
        comp.SetCodeArticle(c.CodeArticle());
        comp.SetDesignation(stock.articles.Rec().Designation());
        const double quantite = QuantiteArrondie(double(m_quantite) * c.Quantite());
        comp.SetQuantite(assemblage ? -quantite : quantite);
        comp.SetDateLigne(m_date);
        comp.SetCodeDepot(depot.c_str());
        comp.SetCodeDevise(ordre.Rec().CodeDevise());
        comp.SetPrixRevient(stock.articles.Rec().PxRevient());
        comp.SetLibelleMouvement(m_commentaire);
        // The posting writes the cost it used into the component, kept for taking it back.
        if (!stock.MajStatsLigneComp(comp, comp.Quantite(), 0, true) || lignes.Insert() < 0)
            return false;
    }
    return true;
}

bool CAssemblageDlg::Retenu(const tx::rec::Article& article) const {
    return article.TypeArticle() == 1 && m_fournisseurs.Admet(TexteChampZ(article.CodeFourn()));
}

double CAssemblageDlg::Stock(CArticle& article, const std::string& depot) {
    if (!AppTables::Get().PlusieursDepots())
        return article.Rec().StockReel();
    tx::stats::CStatArt stats(0, false);
    return tx::stats::CalculePeriode(stats, TexteChampZ(article.Rec().Code()), depot, EDate(),
                                     EDate())
        .stock.qte;
}

std::vector<ManqueAssemblage> CAssemblageDlg::Manques(bool assemblage, double quantite,
                                                      CArticle& articles, const std::string& depot,
                                                      IProgressDlg* progress) {
    std::vector<ManqueAssemblage> manques;
    // An item is listed once, at the first operation it cannot serve.
    const auto manque = [&](CArticle& article, double besoin) {
        const std::string_view code = TexteChampZ(article.Rec().Code());
        for (const ManqueAssemblage& m : manques)
            if (m.article == code)
                return;
        const double stock = Stock(article, depot);
        if (stock < besoin)
            manques.push_back({std::string(TexteChampZ(article.Rec().Code())),
                               std::string(TexteChampZ(article.Rec().Designation())), stock,
                               besoin});
    };
    CArticle composant;
    composant.bSuspendCalc = true;
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
        const tx::rec::Article a = articles.Rec();
        if (!Retenu(a))
            continue;
        if (progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(a.Code())).c_str(),
                               std::string(TexteChampZ(a.Designation())).c_str());
        if (!assemblage) {
            manque(articles, quantite);
            continue;
        }
        CComposant composants;
        composants.SetReadLinks(false);
        composants.SetRangeArticle(TexteChampZ(a.Code()));
        for (int32_t c = composants.GetFirst(); c >= 0; c = composants.GetNext())
            if (composant.GetEqualCode(TexteChampZ(composants.Rec().CodeArticle())) >= 0)
                manque(composant, QuantiteArrondie(quantite * composants.Rec().Quantite()));
    }
    return manques;
}

void CAssemblageDlg::SetSuiteManques(SuiteManques* suite) {
    s_suiteManques = suite;
}

bool CAssemblageDlg::CheckDisponibilite(bool assemblage, double quantite, CArticle& articles,
                                        const std::string& depot, IProgressDlg* progress) {
    const std::vector<ManqueAssemblage> manques =
        Manques(assemblage, quantite, articles, depot, progress);
    if (manques.empty())
        return true;
    std::vector<tx::stock::ComposantIndisponible> liste;
    for (const ManqueAssemblage& m : manques)
        liste.push_back({m.article, quantite, m.besoin, depot});
    if (!assemblage) {
        if (::TaskMessageBox(nullptr, tx::core::ResourceText(kImprimerComposes), kTaskYes | kTaskNo,
                             nullptr, TaskIcon::Information, 0) == kResultYes)
            tx::stock::ImprimeComposants(std::move(liste), true);
        return false;
    }
    CComposantsNonDispo choix;
    if (choix.DoModal() != IDOK)
        return false;
    if (choix.Imprimer())
        tx::stock::ImprimeComposants(std::move(liste), false);
    else if (s_suiteManques != nullptr)
        choix.Reappro() ? s_suiteManques->Reappro(liste) : s_suiteManques->BonEntree(liste);
    return false;
}
