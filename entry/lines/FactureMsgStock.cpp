// The stock checks of a sales line before its write, as the dossier's options ask: a line that
// takes an item (or a kit's component) out of stock is warned about and, when the dossier
// forbids it, refused; an item that reaches its alert threshold is told. With several
// warehouses the stock of the others is offered first. Where no stock warning applies, a
// composite item whose components sell for less than itself is refused.
#include "entry/lines/FactureMsg.h"

#include "entry/lines/AvertissementStock.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "entry/selection/StockDispoParDepotDlg.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"

#include <algorithm>
#include <string>
#include <vector>

using tx::core::ResourceText;
using tx::entry::Accepte;
using tx::entry::Avertissement;
using tx::entry::Avertit;
using tx::entry::OptionsStock;
namespace ids = tx::res::ids;

namespace {
constexpr int kArticleComposite = 1, kArticleAuForfait = 2;
} // namespace

CFactureMsg::ResultatDepots CFactureMsg::ProposeDepots(const Chaine& article, const Chaine& depot,
                                                       double quantite) {
    CStockDispoParDepotDlg dialog(article, m_doc->Copie().GetBuffer(), depot, quantite,
                                  Lignes().GetBuffer(), m_view);
    if (dialog.DoModal() != IDOK)
        return ResultatDepots::Annule;
    if (dialog.Transfert() || m_view == nullptr)
        return ResultatDepots::Transferes;
    // The lines of the split stand for the edited one.
    const std::vector<std::vector<unsigned char>> lignes = dialog.Resultat();
    m_insertionDepots = true;
    m_view->InsereLignes(lignes, false);
    m_insertionDepots = false;
    return ResultatDepots::Inseres;
}

double CFactureMsg::StockRestant(const std::string& code, const std::string& depot, double sortie) {
    // The document computes the stock it shows: in the line's warehouse when stock is kept by
    // warehouse.
    m_doc->SetStockArticle(Chaine(code.c_str()), Chaine(depot.c_str()));
    return m_doc->GetCurrentStock() - sortie;
}

CFactureMsg::ResultatStock CFactureMsg::CheckStock() {
    const OptionsStock options = tx::entry::LitOptionsStock();
    if (!options.avertirRupture && !options.avertirAlerte)
        return CheckComposition(options.controleComposes) ? ResultatStock::Accepte
                                                          : ResultatStock::Refuse;
    const tx::rec::Ligne line = Lignes().Rec();
    const std::string depot(line.CodeDepot());
    const double quantite = line.Quantite();
    const bool plusieurs = AppTables::Get().PlusieursDepots();
    bool interdire = options.interdireRupture;
    const auto accepte = [this](const Avertissement& a) {
        if (Accepte(m_view, a))
            return true;
        Refuse(kColQuantite);
        return false;
    };
    if (m_articles->Rec().TypeArticle() == kArticleAuForfait) {
        CComposant composants;
        composants.SetRangeArticle(m_articles->Rec().Code());
        for (int32_t pos = composants.GetFirst(); pos >= 0; pos = composants.GetNext()) {
            const std::string code(composants.Rec().CodeArticle());
            CArticle article;
            if (article.GetEqualCode(code) < 0 || article.IsNonStocke(false))
                continue;
            const double dispo = StockRestant(code, depot, quantite * composants.Rec().Quantite());
            if (!accepte(
                    Avertit(options, interdire, code, dispo, article.Rec().StockMini(), nullptr)))
                return ResultatStock::Refuse;
        }
        return ResultatStock::Accepte;
    }
    if (m_articles->IsNonStocke(true))
        return ResultatStock::Accepte;
    const std::string code(m_articles->Rec().Code());
    double dispo = StockRestant(code, depot, quantite);
    // With several warehouses the others may make up for the line's one.
    bool depotsServis = false;
    if (options.avertirRupture && dispo < 0 && plusieurs && !m_insertionDepots) {
        const ResultatDepots resultat =
            ProposeDepots(Chaine(code.c_str()), Chaine(depot.c_str()), quantite);
        if (resultat == ResultatDepots::Inseres)
            return ResultatStock::Refuse;
        depotsServis = resultat == ResultatDepots::Transferes;
        if (depotsServis)
            dispo = StockRestant(code, depot, quantite);
    }
    // Either answer to a substitute settles the shortage: the line is taken as entered or for
    // the substitute, which has the stock.
    if (options.avertirRupture && dispo < 0 && !m_insertionDepots && !depotsServis &&
        ProposeSubstitut(depot, quantite) != Substitution::Aucune)
        return ResultatStock::Substitution;
    return accepte(Avertit(options, interdire, code, dispo, m_articles->Rec().StockMini(),
                           plusieurs ? &depot : nullptr))
               ? ResultatStock::Accepte
               : ResultatStock::Refuse;
}

CFactureMsg::Substitution CFactureMsg::ProposeSubstitut(const std::string& depot, double quantite) {
    const std::string code(m_articles->Rec().Code());
    const std::string substitut(m_articles->Rec().CodeArtRemplacement());
    if (substitut.empty())
        return Substitution::Aucune;
    if (CArticle().GetEqualCode(substitut) < 0 || StockRestant(substitut, depot, 0) < quantite) {
        // The stock shown is the line's item's again.
        StockRestant(code, depot, 0);
        return Substitution::Aucune;
    }
    if (TaskMessageBox(m_view, tx::entry::TexteStock(ids::kRuptureRemplacer, code, substitut),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, kTaskNo) != kResultYes) {
        StockRestant(code, depot, 0);
        return Substitution::Refusee;
    }
    CLigne& lignes = Lignes();
    tx::rec::Ligne line = lignes.Rec();
    const bool ttc = line.PrixTTC() != 0;
    const double prix = ttc ? line.PrixUnitaireTTC() : line.PrixUnitaireHT();
    line.SetCodeArticle(substitut);
    if (!SetArticleLigne()) {
        line.SetCodeArticle(code);
        LitArticle();
        return Substitution::Aucune;
    }
    line.SetQuantite(quantite);
    line.SetQuantiteBase(quantite);
    if (ttc)
        line.SetPrixUnitaireTTC(prix);
    else
        line.SetPrixUnitaireHT(prix);
    RecalculeLigne(false);
    return Substitution::Acceptee;
}

bool CFactureMsg::CheckComposition(bool controle) {
    if (!controle || m_articles->Rec().TypeArticle() != kArticleComposite)
        return true;
    const int liste = std::clamp<int>(m_doc->Copie().Rec().CategoriePrix(), 0, 4);
    const int decimales = AppContext::Get().precisions.prix;
    double composants = 0;
    CComposant table;
    table.SetRangeArticle(m_articles->Rec().Code());
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        CArticle article;
        if (article.GetEqualCode(table.Rec().CodeArticle()) >= 0)
            composants += article.Rec().PxVenteHT(liste) * table.Rec().Quantite();
    }
    RoundDecimals(composants, decimales);
    double ecart = composants - m_articles->Rec().PxVenteHT(liste);
    RoundDecimals(ecart, decimales);
    if (ecart >= 0)
        return true;
    TaskMessageBox(m_view, ResourceText(ids::kCompositionTarifs), kTaskOk, nullptr, TaskIcon::Error,
                   0);
    Refuse(kColArticle);
    return false;
}
