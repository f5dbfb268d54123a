// The checks of a line before the grid writes it: an item line needs an existing item that the
// document's side may sell or buy, and the stock it takes out is warned about.
#include "entry/lines/FactureMsg.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "entry/selection/LignesVariantes.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"
#include "tables/parties/CRepresentant.h"
#include "windows/controls/EGrid.h"

#include <cstring>
#include <vector>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// An item's nature (its status): not billable, active, asleep.
constexpr int kNonFacturable = 0, kEnSommeil = 2;
constexpr int kArticleForfait = 2;

// Both arguments are copied into std::string because a string_view need not end with a zero, which
// c_str() guarantees. A message with a single argument leaves b empty.
Chaine Texte(uint32_t id, std::string_view a, std::string_view b = {}) {
    return Chaine().FormatRes(id, std::string(a).c_str(), std::string(b).c_str());
}
} // namespace

// Hands the line back to the user after a refused check. Column 0 leaves the active column where
// it is, and a multiple insertion skips the redraw.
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
    // The copy has to be taken before CheckArticle, which can write to the line:
    // OublieRepresentantInconnu, for one, blanks a code in the same buffer.
    if (m_insertionMultiple)
        preparee.assign(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
    if (lignes.Rec().TypeLigne() == CLigne::kArticle && !CheckArticle())
        return false;
    if (m_insertionMultiple) {
        std::memcpy(lignes.GetBuffer(), preparee.data(), preparee.size());
        // A line prepared from another one (a split of its quantity) keeps its prices; its
        // amounts follow its own quantity.
        if (lignes.Rec().TypeLigne() == CLigne::kArticle) {
            RecalculeLigne(false);
            // The grid's insertion left the line without the item's description.
            if (lignes.Description().empty())
                lignes.ChargeDescription(lignes.Rec().CodeArticle());
        }
    }
    // This comes last because the steps above may restore the buffer or load the item's own
    // description; a description the user typed has to win over both.
    PrendDescriptionSaisie();
    return true;
}

// False stops the write. Not every false is an error: a blank code and a proposal of linked items
// also end here, without a message. The sale and purchase sides then have separate checks, and
// only the sale side looks at stock, loss and promotion.
bool CFactureMsg::CheckArticle() {
    const tx::rec::Ligne line = Lignes().Rec();
    const std::string code(line.CodeArticle());
    if (code.empty())
        return false;
    // Once linked items have been proposed, the view has been given a copy of the line, so this
    // write is dropped.
    if (ProposeArticlesLies(code))
        return false;
    OublieRepresentantInconnu();
    // LitArticle must succeed first: the code below, CheckVentePerte and CheckPromo all read the
    // item from m_articles.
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
        // Only a positive quantity is refused for a sleeping item: 1 is stopped, while 0 or -1
        // goes on to the next checks. The cursor goes to the quantity, since changing it can make
        // the line acceptable.
        if (item.Statut() == kEnSommeil && line.Quantite() > 0) {
            TaskMessageBox(m_view, Texte(ids::kArticleEnSommeil, code), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
            Refuse(kColQuantite);
            return false;
        }
        // Accepte goes on to the loss and promotion checks. Substitution returns true at once and
        // skips them; any other result refuses the line.
        const ResultatStock stock = CheckStock();
        if (stock != ResultatStock::Accepte)
            return stock == ResultatStock::Substitution;
        return CheckVentePerte() && CheckPromo();
    }
    if (!m_articles->IsFacturableAchat()) {
        TaskMessageBox(m_view, Texte(ids::kArticleNonAchat, code), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        Refuse(kColArticle);
        return false;
    }
    if (item.TypeArticle() == kArticleForfait) {
        TaskMessageBox(m_view, Texte(ids::kSaisieForfaitInterdite, code), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        Refuse(kColArticle);
        return false;
    }
    return true;
}

// Blanks a representative code that its table does not hold, and lets the line go on. Rec() works
// on the line's own buffer, so the change reaches the line without a further call.
void CFactureMsg::OublieRepresentantInconnu() {
    tx::rec::Ligne line = Lignes().Rec();
    const std::string code(line.CodeRepresentant());
    if (code.empty())
        return;
    const std::string key = KeyText(code, tx::rec::Ligne::kCodeRepresentantWidth);
    if (CRepresentant().GetEqual(0, key.data(), int(key.size())) < 0)
        line.SetCodeRepresentant("");
}

// Asks before a sale below cost. The line passes unasked when the item has no cost price, the
// company record cannot be read or its alert is off.
bool CFactureMsg::CheckVentePerte() {
    CSociete societe;
    const tx::rec::Article item = m_articles->Rec();
    if (item.PxRevient() == 0 || societe.ReadSociete() < 0 || societe.Rec().AlerteVentePerte() == 0)
        return true;
    const int decimales = AppContext::Get().precisions.prix;
    double revient = item.PxRevient();
    const tx::rec::Piece piece = m_doc->Copie().Rec();
    // The cost is converted to the document's currency before it meets the line's price: a cost of
    // 10 at a rate of 1.1 becomes 11, so a net price of 10.50 gives -0.50 and asks. With a rate of
    // 0 the cost stays unconverted.
    if (m_doc->Copie().IsEnDevise() && piece.TauxDevise() != 0)
        MultiplyRound(item.PxRevient(), revient, piece.TauxDevise(), decimales);
    const double prix = Lignes().Rec().PrixNetHT();
    double marge = prix - revient;
    // Rounding before the sign test keeps tiny differences from raising the question: with two
    // decimals, 9.999 against 10 gives -0.001, which rounds to 0 and passes.
    RoundDecimals(marge, decimales);
    if (marge >= 0)
        return true;
    const Chaine confirm = ResourceText(ids::kConfirmezVous);
    const Chaine texte = Texte(ids::kVentePerte, item.Code(),
                               ELoc::Instance().FormatNumber(prix, decimales, false).c_str());
    // Only a yes lets the line through; any other way out of the box counts as a refusal.
    if (TaskMessageBox(m_view, texte, kTaskYes | kTaskNo, &confirm, TaskIcon::Information,
                       kTaskNo) == kResultYes)
        return true;
    Refuse(0);
    return false;
}

// A line without a promotion passes. Otherwise the promotion is tested against the code, family
// and master of the item LitArticle read, so it must run after that call.
bool CFactureMsg::CheckPromo() {
    const std::string promo(TexteChampZ(Lignes().Rec().CodePromo()));
    if (promo.empty())
        return true;
    const tx::rec::Article item = m_articles->Rec();
    if (CPromo().CheckPromoLigne(m_view, promo, item.Code(), item.CodeFam(), item.CodeArtMaster()))
        return true;
    Refuse(0);
    return false;
}

bool CFactureMsg::ProposeArticlesLies(const std::string& code) {
    EGrid* grid = GetGrid();
    if (!IsVente() || m_articlesLiesEnCours || m_view == nullptr || grid == nullptr)
        return false;
    // The grid's old buffer holds the line before the edit. Linked items are proposed only when
    // the item code has changed, so a new quantity on the same item does not propose them again.
    const tx::rec::Ligne avant(const_cast<unsigned char*>(grid->GetOldBufferLine()));
    if (std::string(avant.CodeArticle()) == code || !CArtLie().HasLiens(code))
        return false;
    // Raised before SendMessage, which runs the handler before it returns: a line written from
    // there comes back through this function and must not propose again.
    m_articlesLiesEnCours = true;
    m_insertionMultipleSauvee = m_insertionMultiple;
    const CLigne& lignes = Lignes();
    // The message carries a heap copy of the line. It is not deleted here, so the handler has to
    // take it over.
    m_view->SendMessage(CFactureView::kMsgArticlesLies, 0,
                        LPARAM(new std::vector<unsigned char>(
                            lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer())));
    return true;
}

bool CFactureMsg::ProposeVariantes(const std::string& code) {
    if (m_view == nullptr)
        return false;
    // A master's code as typed, or as the master keeps it ("tsh" for "TSH0000").
    std::string master = code;
    if (!EDataTreeCursorLigne::IsCodeMaster(master))
        master = CArtMaster::CodeNormalise(code);
    if (!EDataTreeCursorLigne::IsCodeMaster(master))
        return false;
    const WPARAM parGammes = IsVente() && !m_view->IsModeGrossiste() ? 1 : 0;
    // PostMessage returns before the view handles the message, so the master's code travels in a
    // heap Chaine; a pointer to the local string would be dangling by then. The receiver has to
    // delete it.
    m_view->PostMessage(CFactureView::kMsgVariantes, parGammes, LPARAM(new Chaine(master.c_str())));
    return true;
}
