// The checks of a kit component as an entered item: a purchasable item in a purchase document,
// no kit inside a kit, the stock it takes out (with the other warehouses' stock or the item's
// substitute offered when it is short) and a price below the item's cost.
#include "entry/kits/ComposantsForfaitDlg.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "entry/FactureDoc.h"
#include "entry/lines/AvertissementStock.h"
#include "entry/selection/StockDispoParDepotDlg.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include <string>

using tx::documents::IsVente;

using tx::core::ResourceText;
using tx::rec::LigneComp;
namespace ids = tx::res::ids;

namespace {
// Kits and composites are never components: "Composé", "Forfait" and the third kit kind.
bool IsKit(int typeKit) {
    return typeKit >= 1 && typeKit <= 3;
}

// A string_view need not end with a null character, so the text goes through a std::string before
// its c_str() is used.
Chaine Code(std::string_view code) {
    return Chaine(std::string(code).c_str());
}
} // namespace

bool CComposantsForfaitDlg::CheckComposant(CLigneComp& composants) {
    // Loads the item into m_article, which all the checks below read, so this has to come first.
    // An unknown code is refused here without any message.
    if (m_article.GetEqualCode(composants.Rec().CodeArticle()) < 0)
        return false;
    if (!m_doc.IsVente() && !m_article.IsFacturableAchat()) {
        TaskMessageBox(this, tx::entry::TexteStock(ids::kArticleNonAchat, m_article.Rec().Code()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        m_grille.SetActiveCol(CComposantsForfaitMsg::kColArticle);
        return false;
    }
    if (IsKit(m_article.Rec().TypeArticle())) {
        TaskMessageBox(this, ResourceText(ids::kSaisieInterditeComposes), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        // The code is typed again where it was refused.
        m_grille.SetActiveCol(CComposantsForfaitMsg::kColArticle);
        m_grille.SetFocus();
        return false;
    }
    const tx::entry::OptionsStock options = tx::entry::LitOptionsStock();
    // Stock is looked at only in a sales document, for a stocked item, and when at least one of
    // the two warnings is on. Otherwise the component goes straight to the price check.
    if ((options.avertirRupture || options.avertirAlerte) && m_doc.IsVente() &&
        !m_article.IsNonStocke(false)) {
        // Garde returns true at once and so skips the price check, Refuse returns false, and
        // Accepte goes on to the price check. After a substitution that check reads the
        // substitute, because m_article has been reloaded with it.
        const ResultatStock stock = CheckStock(composants, options);
        if (stock != ResultatStock::Accepte)
            return stock == ResultatStock::Garde;
    }
    return CheckVentePerte(composants);
}

CComposantsForfaitDlg::ResultatStock
CComposantsForfaitDlg::CheckStock(CLigneComp& composants, const tx::entry::OptionsStock& options) {
    const LigneComp c = composants.Rec();
    const Chaine code = Code(c.CodeArticle()), depot = Code(c.CodeDepot());
    const double quantite = c.Quantite();
    // m_stock is what the last MajStock left, so MajStock must have run for this component's item
    // and warehouse. A stock of 5 and a quantity of 8 leave -3, a shortage; a quantity of 5 leaves
    // 0, which is none.
    double reste = m_stock - quantite;
    if (options.avertirRupture && reste < 0) {
        CSociete societe;
        // The other warehouses may bring the stock the component's one lacks.
        if (AppTables::Get().PlusieursDepots() && societe.ReadSociete() >= 0 &&
            societe.Rec().DispoParDepot() != 0) {
            CStockDispoParDepotDlg dialog(code, m_doc.Copie().GetBuffer(), depot, quantite, nullptr,
                                          this);
            if (dialog.DoModal() == IDOK) {
                // After OK the stock is read again for the same item and warehouse. If it now
                // covers the quantity, reste is no longer negative and no substitute is offered.
                m_doc.SetStockArticle(code, depot);
                reste = m_doc.GetCurrentStock() - quantite;
            }
        }
        // Only Aucune leaves the switch and reaches the warning below. A refused substitute keeps
        // the component as entered, and an accepted one has already replaced it in the buffer.
        if (reste < 0)
            switch (ProposeSubstitut(composants)) {
            case Substitution::Refusee:
                return ResultatStock::Garde;
            case Substitution::Acceptee:
                return ResultatStock::Accepte;
            case Substitution::Aucune:
                break;
            }
    }
    bool interdire = options.interdireRupture;
    // This is reached without a shortage too: a stock of 10 and a quantity of 7 pass a remainder
    // of 3 along with the item's minimum stock.
    return tx::entry::Accepte(this, tx::entry::Avertit(options, interdire, c.CodeArticle(), reste,
                                                       m_article.Rec().StockMini(), nullptr))
               ? ResultatStock::Accepte
               : ResultatStock::Refuse;
}

CComposantsForfaitDlg::Substitution
CComposantsForfaitDlg::ProposeSubstitut(CLigneComp& composants) {
    LigneComp c = composants.Rec();
    // The codes and the quantity are copied because c works on the component's own buffer, which
    // is refilled below when the substitute is taken.
    const std::string code(c.CodeArticle()), depot(c.CodeDepot());
    const std::string substitut(m_article.Rec().CodeArtRemplacement());
    const double quantite = c.Quantite();
    CArticle remplacant;
    if (substitut.empty() || remplacant.GetEqualCode(substitut) < 0)
        return Substitution::Aucune;
    // Only a substitute holding the stock of the component is worth offering.
    m_doc.SetStockArticle(Code(substitut), Code(depot));
    // The document holds one current stock item at a time. It is switched to the substitute just
    // for this reading, then set back before the question, so a refusal leaves it on the
    // component's item.
    const double stockSubstitut = m_doc.GetCurrentStock();
    m_doc.SetStockArticle(Code(code), Code(depot));
    // The substitute must cover the whole quantity in the same warehouse: for 8 wanted, a stock of
    // 8 is offered and a stock of 7 is not.
    if (stockSubstitut < quantite)
        return Substitution::Aucune;
    if (TaskMessageBox(this, tx::entry::TexteStock(ids::kRuptureRemplacer, code, substitut),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, kTaskNo) != kResultYes)
        return Substitution::Refusee;
    // The kit line's price basis and currency go into the component before InitFromArticle fills
    // it, the same order as when items are added or a code is typed.
    const tx::rec::Ligne ligne(m_ligne.data());
    c.SetPrixTTC(ligne.PrixTTC());
    c.SetCodeDevise(ligne.CodeDevise());
    c.SetCodeArticle(substitut);
    // m_article must follow the component, since the price check that comes next takes the cost
    // from it.
    m_article.GetEqualCode(substitut);
    composants.InitFromArticle(m_article, m_doc.Copie().GetBuffer());
    // The refill from the item resets the quantity entered.
    c.SetQuantite(quantite);
    // The calculation comes after the quantity is put back, so that it works on the quantity
    // entered. MajStock then moves m_stock and the displayed stock to the substitute.
    composants.CalcLigneComp();
    MajStock(composants);
    return Substitution::Acceptee;
}

bool CComposantsForfaitDlg::CheckVentePerte(const CLigneComp& composants) {
    CSociete societe;
    // No question is asked when the item has no cost, when the company record cannot be read or
    // when the company has the alert turned off.
    if (m_article.Rec().PxRevient() == 0 || societe.ReadSociete() < 0 ||
        societe.Rec().AlerteVentePerte() == 0)
        return true;
    double revient = m_article.Rec().PxRevient();
    // For a component in foreign currency, the cost is first worked out at the document's rate, so
    // that it is compared with the price in the same currency.
    if (composants.IsDevise()) {
        m_article.CalcPrixDevise(m_doc.Copie().Rec().TauxDevise());
        revient = m_article.Rec().PxRevientDevise();
    }
    const double prix = composants.Rec().PrixNetHT();
    // A price equal to the cost passes: with a cost of 10, a price of 10 is accepted and 9.99
    // brings up the question.
    if (prix >= revient)
        return true;
    const Chaine texte = tx::entry::TexteStock(
        ids::kVentePerte, composants.Rec().CodeArticle(),
        ELoc::Instance().FormatNumber(prix, AppContext::Get().precisions.prix, false).c_str());
    // Any answer other than Yes refuses the component.
    return TaskMessageBox(this, texte, kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}
