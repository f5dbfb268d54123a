// The stock lines grid's handler.
#include "entry/stock/StockGridMsg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "entry/selection/ItemListPick.h"
#include "entry/selection/LignesVariantes.h"
#include "entry/stock/ChiffresStock.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockView.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <cstring>

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::core::ResourceText;
using tx::rec::Ligne;
using tx::rec::Piece;

// Item statuses that keep an item out of documents.
constexpr int kStockNonFacturable = 0, kStockEnSommeil = 2;
// Columns no line may edit: what the document or the line's item gives.
constexpr uint32_t kJamaisEditables[] = {18660, 18704, 18705, 18706, 18946,
                                         18947, 18967, 18972, 22898};

// Record fields are fixed-width views that may be padded with zero bytes, so the text is cut at
// the first zero. A field filled to its full width has none, and strnlen then stops at the field's
// size.
std::string Texte(std::string_view field) {
    return std::string(field.data(), strnlen(field.data(), field.size()));
}

EDate Aujourdhui() {
    EDate date;
    date.Today();
    return date;
}

} // namespace

// The inventory setting is read once here, so a change made while the window is open does not
// reach this handler.
CStockGridMsg::CStockGridMsg()
    : m_articles(std::make_unique<CArticle>()),
      m_compteEgalTheorique(tx::entry::CompteEgalTheorique()) {}
// Defined here rather than in the header, where CArticle is only declared: unique_ptr needs the
// complete type to delete it.
CStockGridMsg::~CStockGridMsg() = default;

// Must run before the grid calls any handler that reaches the lines or the kind, since m_doc is
// used without a test. The view may be null, and calls on it are guarded.
void CStockGridMsg::Attach(CStockDoc* doc, CStockView* view) {
    m_doc = doc;
    m_view = view;
}

// Asked of the document each time instead of being kept, so the handler follows whatever working
// copy the document holds.
CLigne& CStockGridMsg::Lignes() const {
    return *m_doc->Copie().Lignes();
}

int CStockGridMsg::Kind() const {
    return m_doc->GetKind();
}

// Loads the line's item into m_articles as well as telling whether it exists. ChargerArticle,
// StockDisponible, BeforeWriteLine and ChargeDescription read that record, so they count on a
// successful call for the current line. The key is zero-filled and at most its width minus one is
// copied, which leaves it terminated. An empty code gives false without a search.
bool CStockGridMsg::LitArticle() {
    const std::string code = Texte(Lignes().Rec().CodeArticle());
    char key[tx::rec::Article::kCodeWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return !code.empty() && m_articles->GetEqual(0, key, sizeof key) >= 0;
}

bool CStockGridMsg::IsEditCol(uint32_t column) {
    const int kind = Kind();
    if (kind == kSortieStock && column == kColCout)
        return false;
    if (kind == kInventaire && column == kColStockTheorique)
        return false;
    // The difference column, 18967, is in this list: it is computed from the quantity and cannot
    // be typed for any kind.
    if (std::find(std::begin(kJamaisEditables), std::end(kJamaisEditables), column) !=
        std::end(kJamaisEditables))
        return false;
    // An inventory whose header names a warehouse imposes it on its lines. With an empty header
    // code, each line chooses its own.
    if (column == kColDepot)
        return !(kind == kInventaire && !m_doc->Copie().Rec().CodeDepot().empty());
    if (column == kColDepotDestination)
        return kind == kTransfert;
    return true;
}

void CStockGridMsg::BeforeInsertLine(const unsigned char* previous, const unsigned char* next) {
    CPiece& copie = m_doc->Copie();
    const Piece piece = copie.Rec();
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    line.SetTypeLigne(CLigne::kArticle);
    // A warehouse already on the line is kept, and only an empty one takes the header's. The
    // destination of a transfer is overwritten in any case.
    if (line.CodeDepot().empty())
        line.SetCodeDepot(piece.CodeDepot());
    if (Kind() == kTransfert)
        line.SetCodeDepotDestination(piece.CodeDepotDestination());
    line.SetCodeDevise(piece.CodeDevise());
    // A line record begins with its document's key, so the key bytes of the header are copied over
    // the start of the line's buffer. This is what attaches the line to the document, and
    // IsDoublon finds the lines again by the same key.
    std::memcpy(lignes.GetBuffer(), copie.GetBuffer(), sizeof(sPieceKey));
    line.SetDateLigne(piece.DatePiece());
    lignes.SetHeader(copie.GetBuffer());
    CLigne::PlaceNouvelleLigne(line, previous, next);
}

void CStockGridMsg::ChargerArticle() {
    if (!LitArticle())
        return;
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    // Saved first because InitFromArticleStock refills the very buffer that line reads and writes.
    // A 0 counts as no quantity typed.
    const double quantite = line.Quantite();
    lignes.SetHeader(m_doc->Copie().GetBuffer());
    lignes.InitFromArticleStock(*m_articles, Kind());
    // A quantity typed before the item stays; a count without one starts at the theoretical
    // stock when the user chose so.
    if (quantite != 0)
        line.SetQuantite(quantite);
    else if (Kind() == kInventaire && m_compteEgalTheorique)
        line.SetQuantite(line.StockTheorique());
    // Computed once the quantity is settled. With a theoretical stock of 10, a quantity of 8 gives
    // -2, and a count that starts at the theoretical stock gives 0.
    if (Kind() == kInventaire)
        line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
    // The fields were filled by code and not through a cell, so the grid has to be told that the
    // line changed and must be drawn again.
    if (GetGrid() != nullptr) {
        GetGrid()->SetModifyLine(true);
        GetGrid()->RedrawLine();
    }
    if (m_view != nullptr)
        m_view->MajInfosStock();
}

void CStockGridMsg::OnOpenList(uint32_t column, const Chaine& text) {
    if (column != kColArticle || m_view == nullptr || GetGrid() == nullptr)
        return;
    // One item, or a master item on its tab, goes into the cell as if typed.
    tx::entry::PickItemsForCell(*GetGrid(), kColArticle, m_view, text,
                                {.masterTab = true, .several = false});
}

// Reacts to a cell that has just changed. For the item the cases go from special to plain: a
// master code, an unknown code, an item to spread over all warehouses, then an ordinary item
// loaded at once. The first three return false and leave the line unloaded, their follow-up being
// posted to run after this call has returned.
bool CStockGridMsg::OnModifyControl(uint32_t column, const Chaine&) {
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    switch (column) {
    case kColArticle:
        if (m_view != nullptr && EDataTreeCursorLigne::IsCodeMaster(Texte(line.CodeArticle()))) {
            // The string is allocated for the message and is not freed here: whoever handles the
            // message owns it. The same holds for kMsgMultiDepot below.
            m_view->PostMessage(CStockView::kMsgVariantes, 0,
                                LPARAM(new Chaine(Texte(line.CodeArticle()).c_str())));
            return false;
        }
        if (!Texte(line.CodeArticle()).empty() && !LitArticle()) {
            // A code that is no item is not kept: the list opens on it to choose one.
            if (GetGrid() != nullptr)
                GetGrid()->PostOpenList(kColArticle, Chaine(Texte(line.CodeArticle()).c_str()));
            return false;
        }
        if (m_view != nullptr && m_view->IsTousDepots() && LitArticle()) {
            m_view->PostMessage(CStockView::kMsgMultiDepot, 0,
                                LPARAM(new Chaine(Texte(m_articles->Rec().Code()).c_str())));
            return false;
        }
        ChargerArticle();
        break;
    case kColQuantite:
        if (Kind() == kInventaire)
            line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
        if (m_view != nullptr)
            m_view->MajInfosStock();
        break;
    case kColDepot:
    case kColDepotDestination:
        // A transfer never goes to the warehouse it leaves.
        if (Kind() == kTransfert && line.CodeDepot() == line.CodeDepotDestination()) {
            // The warehouse just typed stays and the other one gives way. In a transfer from A to
            // B, typing B as the source gives B to B, so B is kept and the destination takes the
            // code left in autre. The buffer has one zero byte more than strncpy may fill, so it
            // stays terminated.
            char autre[CDepot::kCodeLength + 1] = {};
            const std::string garde =
                Texte(column == kColDepot ? line.CodeDepot() : line.CodeDepotDestination());
            std::strncpy(autre, garde.c_str(), CDepot::kCodeLength);
            CDepot::ChoisirAutreDepot(autre, garde.c_str(), nullptr);
            if (column == kColDepot)
                line.SetCodeDepotDestination(autre);
            else
                line.SetCodeDepot(autre);
        }
        if (m_view != nullptr)
            m_view->MajInfosStock();
        break;
    default:
        break;
    }
    return true;
}

// Needs the line's item in m_articles. With several warehouses the figure is computed for the
// line's warehouse at today's date, not at the document's.
double CStockGridMsg::StockDisponible() {
    if (!AppTables::Get().PlusieursDepots())
        return m_articles->Rec().QteStock();
    tx::stats::CStatArt stats(0, false);
    return stats.StockALaDate(Texte(m_articles->Rec().Code()), Texte(Lignes().Rec().CodeDepot()),
                              Aujourdhui());
}

bool CStockGridMsg::IsDoublon() {
    const Ligne line = Lignes().Rec();
    const bool plusieurs = AppTables::Get().PlusieursDepots();
    // Read through tables of their own: the grid's table holds the line being edited.
    CPieceTemp probe;
    std::memcpy(probe.GetBuffer(), m_doc->Copie().GetBuffer(), sizeof(sPieceKey));
    // Limits the walk to the lines under the key copied just above.
    probe.SetKeyRangeLignes(false);
    CLigne& autres = *probe.Lignes();
    for (int32_t pos = autres.GetFirst(); pos >= 0; pos = autres.GetNext()) {
        const Ligne autre = autres.Rec();
        // The edited line may already be stored, so it is recognised by its number and order and
        // does not count as its own duplicate.
        if (autre.TypeLigne() != CLigne::kArticle || autre.CodeArticle() != line.CodeArticle() ||
            (autre.NumLigne() == line.NumLigne() && autre.Ordre() == line.Ordre()))
            continue;
        if (!plusieurs)
            return true;
        // For a transfer the same item may go from A to B and from A to C, but not twice from A to
        // B.
        if (autre.CodeDepot() == line.CodeDepot() &&
            (Kind() != kTransfert || autre.CodeDepotDestination() == line.CodeDepotDestination()))
            return true;
    }
    return false;
}

void CStockGridMsg::Refuse(uint32_t message) {
    TaskMessageBox(m_view, ResourceText(message), kTaskOk, nullptr, TaskIcon::Error, 0);
}

// Returning false keeps the line from being written. A missing warehouse or item stops it without
// a message, while the later checks explain themselves. LitArticle comes first because it loads
// the item that the status, stock and description steps read.
bool CStockGridMsg::BeforeWriteLine() {
    const Ligne line = Lignes().Rec();
    const int kind = Kind();
    if (line.CodeDepot().empty() || !LitArticle())
        return false;
    const tx::rec::Article item = m_articles->Rec();
    if (m_articles->IsNonStocke(false)) {
        Refuse(ids::kArticleHorsStock);
        return false;
    }
    if (item.Statut() == kStockEnSommeil) {
        Refuse(ids::kArticleSommeilInterdit);
        return false;
    }
    if (item.Statut() == kStockNonFacturable) {
        Refuse(ids::kArticleNonFacturable);
        return false;
    }
    // More than the stock is allowed after a confirmation: with 10 left, 10 passes silently and 11
    // asks. Any answer but Yes stops the line.
    if ((kind == kSortieStock || kind == kTransfert) && line.Quantite() > StockDisponible()) {
        const Chaine content = ResourceText(ids::kStockInsuffisant);
        if (TaskMessageBox(m_view, ResourceText(ids::kPoursuivreSaisie), kTaskYes | kTaskNo,
                           &content, TaskIcon::Warning, 0) != kResultYes)
            return false;
    }
    if (kind != kInventaire && IsDoublon()) {
        Refuse(ids::kArticleDejaSaisi);
        return false;
    }
    // A zero makes sense only in an inventory, where it means that nothing was found. Inventories
    // also skip the duplicate check.
    if (kind != kInventaire && line.Quantite() == 0) {
        Refuse(ids::kSaisirQuantite);
        return false;
    }
    if (kind == kInventaire && line.Quantite() < 0) {
        Refuse(ids::kQuantitePositive);
        return false;
    }
    if (m_lignesPreparees)
        ChargeDescription();
    return true;
}

void CStockGridMsg::ChargeDescription() {
    CDescArt descriptions;
    // The text points into the blob held by descriptions, so it must be handed to the line before
    // that local table is destroyed. An item without a description clears the line's.
    const EBlobValue* text = descriptions.GetEqualDesc(0, Texte(m_articles->Rec().Code())) >= 0
                                 ? &descriptions.GetBlob(0)
                                 : nullptr;
    Lignes().SetDescription(text != nullptr && text->GetData() != nullptr
                                ? std::string_view(text->GetData(), text->GetSize())
                                : std::string_view());
}

void CStockGridMsg::AfterWriteLine() {
    // Both flags follow the presence of rows: a grid with none closes the entry and leaves the
    // document unmodified.
    const bool lignes = GetGrid() != nullptr && GetGrid()->GetRowCount() > 0;
    m_doc->SetSaisieOuverte(lignes);
    m_doc->SetModifiedFlag(lignes);
}

void CStockGridMsg::OnSetFocusLine(int, uint32_t) {
    if (m_view != nullptr)
        m_view->MajInfosStock();
}

void CStockGridMsg::OnMenu(int zone, CPoint point) {
    if (m_view != nullptr)
        m_view->ShowMenuLignes(zone, point);
}
