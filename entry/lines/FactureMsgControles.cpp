// The checks of a line before the grid writes it: an item line needs an existing item that the
// document's side may sell or buy, and the stock it takes out is warned about.
#include "entry/lines/FactureMsg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "entry/selection/StockDispoParDepotDlg.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "windows/controls/EGrid.h"

#include <cstring>
#include <vector>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// An item's nature (its status): not billable, active, asleep.
constexpr int kNonFacturable = 0, kEnSommeil = 2;
constexpr int kArticleForfait = 2;

Chaine Texte(uint32_t id, std::string_view a, std::string_view b = {}) {
    return Chaine().Format(ResourceText(id).c_str(), std::string(a).c_str(),
                           std::string(b).c_str());
}

// What the out-of-stock check reads of the company once per check.
struct OptionsStock {
    bool avertirRupture = false;
};
OptionsStock LitOptionsStock() {
    CSociete societe;
    OptionsStock options;
    if (societe.ReadSociete() >= 0)
        options.avertirRupture = societe.Rec().ControleRuptureStock() != 0;
    return options;
}
} // namespace

void CFactureMsg::Refuse(uint32_t column) {
    EGrid* grid = GetGrid();
    if (grid == nullptr)
        return;
    if (!m_insertionMultiple)
        grid->RedrawLine();
    if (column != 0)
        grid->SetActiveCol(column);
}

bool CFactureMsg::BeforeWriteLine() {
    CLigne& lignes = Lignes();
    // A prepared line keeps the values it was given, whatever the checks do to the buffer.
    std::vector<unsigned char> preparee;
    if (m_insertionMultiple)
        preparee.assign(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
    if (lignes.Rec().TypeLigne() == CLigne::kArticle && !CheckArticle())
        return false;
    if (m_insertionMultiple) {
        std::memcpy(lignes.GetBuffer(), preparee.data(), preparee.size());
        // A line prepared from another one (a split of its quantity) keeps its prices; its
        // amounts follow its own quantity.
        if (lignes.Rec().TypeLigne() == CLigne::kArticle)
            RecalculeLigne(false);
    }
    return true;
}

bool CFactureMsg::CheckArticle() {
    const tx::rec::Ligne line = Lignes().Rec();
    const std::string code(line.CodeArticle());
    if (code.empty())
        return false;
    if (ProposeArticlesLies(code))
        return false;
    if (!LitArticle())
        return false;
    const tx::rec::Article item = m_articles->Rec();
    if (IsVente()) {
        if (item.Statut() == kNonFacturable) {
            TaskMessageBox(m_view, Texte(ids::kArticleNonVente, code), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
            Refuse(kColArticle);
            return false;
        }
        if (item.Statut() == kEnSommeil && line.Quantite() > 0) {
            TaskMessageBox(m_view, Texte(ids::kArticleEnSommeil, code), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
            Refuse(kColQuantite);
            return false;
        }
        return CheckStock();
    }
    if (item.TypeArticle() == kArticleForfait) {
        TaskMessageBox(m_view, Texte(ids::kSaisieForfaitInterdite, code), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        Refuse(kColArticle);
        return false;
    }
    return true;
}

bool CFactureMsg::ProposeArticlesLies(const std::string& code) {
    EGrid* grid = GetGrid();
    if (!IsVente() || m_articlesLiesEnCours || m_view == nullptr || grid == nullptr)
        return false;
    const tx::rec::Ligne avant(const_cast<unsigned char*>(grid->GetOldBufferLine()));
    if (std::string(avant.CodeArticle()) == code || !CArtLie().HasLiens(code))
        return false;
    m_articlesLiesEnCours = true;
    m_insertionMultipleSauvee = m_insertionMultiple;
    const CLigne& lignes = Lignes();
    m_view->SendMessage(CFactureView::kMsgArticlesLies, 0,
                        LPARAM(new std::vector<unsigned char>(
                            lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer())));
    return true;
}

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

bool CFactureMsg::CheckStock() {
    const OptionsStock options = LitOptionsStock();
    if (!options.avertirRupture)
        return true;
    const tx::rec::Ligne line = Lignes().Rec();
    const Chaine depot(std::string(line.CodeDepot()).c_str());
    const double quantite = line.Quantite();
    // The names and quantities of the items the line takes out of stock.
    std::vector<std::pair<std::string, double>> sorties;
    if (m_articles->Rec().TypeArticle() == kArticleForfait) {
        CComposant composants;
        composants.SetRangeArticle(m_articles->Rec().Code());
        for (int32_t pos = composants.GetFirst(); pos >= 0; pos = composants.GetNext())
            sorties.emplace_back(composants.Rec().CodeArticle(),
                                 quantite * composants.Rec().Quantite());
    } else if (!m_articles->IsNonStocke(true)) {
        sorties.emplace_back(m_articles->Rec().Code(), quantite);
    }
    const bool kit = m_articles->Rec().TypeArticle() == kArticleForfait;
    for (const auto& [code, sortie] : sorties) {
        // The document computes the stock it shows: in the line's warehouse when stock is
        // kept by warehouse. An item that is not stocked shows none and is not checked.
        CArticle article;
        if (article.GetEqualCode(code) < 0 || article.IsNonStocke(false))
            continue;
        m_doc->SetStockArticle(Chaine(code.c_str()), depot);
        if (m_doc->GetCurrentStock() - sortie >= 0)
            continue;
        // With several warehouses the others may make up for the line's one.
        if (!kit && !m_insertionDepots && AppTables::Get().PlusieursDepots()) {
            const ResultatDepots resultat = ProposeDepots(Chaine(code.c_str()), depot, quantite);
            if (resultat == ResultatDepots::Inseres)
                return false;
            if (resultat == ResultatDepots::Transferes) {
                m_doc->SetStockArticle(Chaine(code.c_str()), depot);
                if (m_doc->GetCurrentStock() - sortie >= 0)
                    continue;
            }
        }
        const Chaine confirm = ResourceText(ids::kConfirmezVous);
        if (TaskMessageBox(m_view, Texte(ids::kRuptureStock, code), kTaskYes | kTaskNo, &confirm,
                           TaskIcon::Information, kTaskNo) != kResultYes) {
            Refuse(kColQuantite);
            return false;
        }
    }
    return true;
}
