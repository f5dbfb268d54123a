// The lines page of a stock document window.
#include "entry/stock/StockView.h"

#include "core/Loc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Unite.h"
#include "entry/EntryHost.h"
#include "entry/PieceTabView.h"
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"
#include "entry/stock/ChiffresStock.h"
#include "entry/stock/DlgSearchArtMvt.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockMultiDepotDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <memory>

// Ties the header controls and the editable grid to the working copy that the document hands out
// through Copie(). OnInitialUpdate sets the page up once, then Recharge fills it, and fills it
// again when OnUpdate reports a save. The grid and the document share one lines table, so code
// that moves through that table or rewrites it sets the key range again before the grid reads its
// rows. Inserting, deleting, sorting, changing warehouse and the item dialogs go ahead only while
// IsSaisieOuverte() holds, and AppliqueSaisie puts that same flag on the controls.
IMPLEMENT_DYNCREATE(CStockView, EFormView)

BEGIN_MESSAGE_MAP(CStockView, EFormView)
ON_COMMAND(CStockView::kCmdInserer, OnInserer)
ON_COMMAND(CStockView::kCmdSupprimer, OnSupprimer)
ON_COMMAND(CStockView::kCmdFicheArticle, OnFicheArticle)
ON_COMMAND(CStockView::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(CStockView::kDepot, OnChangeDepot)
ON_CBN_SELCHANGE(CStockView::kDepotDestination, OnChangeDepotDestination)
ON_UPDATE_COMMAND_UI(CStockView::kCmdInserer, OnUpdateSaisie)
ON_UPDATE_COMMAND_UI(CStockView::kCmdSupprimer, OnUpdateSaisie)
ON_MESSAGE(CStockView::kMsgVariantes, OnMsgVariantes)
ON_MESSAGE(CStockView::kMsgMultiDepot, OnMsgMultiDepot)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_COMMAND(CStockView::kCmdTriCode, OnTriCode)
ON_COMMAND(CStockView::kCmdTriDesignation, OnTriDesignation)
ON_COMMAND(CStockView::kCmdTriFamille, OnTriFamille)
ON_COMMAND(CStockView::kCmdTriLocalisation, OnTriLocalisation)
ON_COMMAND(CStockView::kCmdTriCodeBarre, OnTriCodeBarre)
ON_COMMAND(CStockView::kCmdTriDepot, OnTriDepot)
ON_UPDATE_COMMAND_UI(CStockView::kCmdTriDepot, OnUpdateTriDepot)
ON_COMMAND(CStockView::kCmdRechercher, OnRechercher)
END_MESSAGE_MAP()

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::rec::Piece;

constexpr UINT kForm = 4144;

// Fields of the lines a stock document never shows as columns, and the tables it never reaches
// through links; the theoretical stock only shows on an inventory, the destination warehouse on
// a transfer.
constexpr uint32_t kStockCaches[] = {
    18662, 18663, 18665, 18666, 18664, 18675, 18676, 18677, 18944, 18945, 18680, 18682, 18681,
    18683, 18684, 18685, 18686, 18672, 18653, 18654, 18690, 18692, 18955, 18952, 18959, 18960,
    18958, 18950, 18951, 18696, 18697, 18700, 19682, 19755, 18668, 18703, 18961, 18695, 18688,
    18707, 18704, 18705, 18706, 18946, 18947, 18972, 18708, 19765, 19736, 19739, 19742, 18971,
    18709, 18710, 22634, 22660, 22641, 22688, 27959, 27971, 27962, 27991};
constexpr uint32_t kStockTheorique = 18699, kDepotDestination = 18670;
constexpr uint32_t kStockTablesCachees[] = {
    tx::rec::Representant::kTable, tx::rec::Client::kTable,       tx::rec::Promo::kTable,
    tx::rec::Devises::kTable,      tx::rec::GrilleTarifs::kTable, tx::rec::ArtFourn::kTable,
    tx::rec::Fourn::kTable,        tx::rec::Unite::kTable,        tx::rec::DEEE::kTable,
    tx::rec::EcoMobilier::kTable};
using Col = CStockGridMsg::Colonne;

// Stops at the first zero byte or at the field's width, whichever comes first, so a field filled
// to its last byte needs no terminator. A 10-byte field holding AB and eight zeros gives "AB".
std::string ChampTexte(std::string_view field) {
    return std::string(field.data(), strnlen(field.data(), field.size()));
}

void Montre(CWnd& view, UINT id, bool show) {
    if (CWnd* control = view.GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

} // namespace

CStockView::CStockView() : EFormView(kForm) {}

// Null when the view has no document or one of another class, which is why the handlers test the
// result before using it.
CStockDoc* CStockView::GetStockDoc() const {
    return dynamic_cast<CStockDoc*>(GetDocument());
}

void CStockView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    CStockDoc* doc = GetStockDoc();
    // Once the grid has its window a further call stops here; otherwise the edits would be created
    // and the lists subclassed a second time.
    if (doc == nullptr || m_grille.IsWindow())
        return;
    if (!m_grille.CreateInPlace(this, kGrille))
        return;
    tx::windows::CreateInPlaceOf(m_date, *this, kDate);
    tx::windows::CreateInPlaceOf(m_numero, *this, kNumero);
    // Combo() returns a list only once it has a window handle, so both must be subclassed before
    // RempliDepots runs below.
    m_depot.SubclassDlgItem(kDepot, this);
    m_depotDestination.SubclassDlgItem(kDepotDestination, this);
    m_numero.InitMask();
    m_msg.Attach(doc, this);
    m_grille.AttachMsg(&m_msg);
    m_grille.SetKeyLength(CLigne::kKeyLength);
    // The columns are variables of the table the grid shows.
    doc->Copie().SetKeyRangeLignes(false);
    m_grille.AttachData(doc->Copie().Lignes());
    InitColonnes();
    RempliDepots();
    const int kind = doc->GetKind();
    const bool plusieurs = AppTables::Get().PlusieursDepots();
    Montre(*this, kDepot, plusieurs);
    Montre(*this, kLabelDepot, plusieurs);
    Montre(*this, kDepotDestination, kind == kTransfert);
    Montre(*this, kLabelDepotDestination, kind == kTransfert);
    Montre(*this, kTournant, kind == kInventaire);
    // The grid is already bound to this table, so Recharge keeps the columns just made and only
    // fills in the values.
    Recharge();
    // The window opens on the first line, not where the lines were written last.
    if (m_grille.GetRowCount() > 0)
        m_grille.SetFocusLine(0);
}

// A layout saved under the document's title takes precedence, and the default columns are built
// only when Load finds none. With several warehouses a transfer then gets item, designation,
// quantity, warehouse, destination and text; an inventory has theoretical stock and difference
// before the quantity, and no destination.
void CStockView::InitColonnes() {
    const int kind = GetStockDoc()->GetKind();
    if (m_disposition.Load(m_grille, GetStockDoc()->GetTitle().c_str())) {
        m_grille.SetActiveCol(Col::kColArticle);
        return;
    }
    m_grille.RemoveAllCols();
    m_grille.AddCol(Col::kColArticle);
    m_grille.AddCol(Col::kColDesignation);
    if (kind == kInventaire) {
        m_grille.AddCol(Col::kColStockTheorique);
        m_grille.AddCol(Col::kColEcart);
    }
    m_grille.AddCol(Col::kColQuantite);
    if (kind == kEntreeStock)
        m_grille.AddCol(Col::kColCout);
    // Several warehouses: each line says where it moves (a transfer also where to).
    if (AppTables::Get().PlusieursDepots()) {
        m_grille.AddCol(Col::kColDepot);
        if (kind == kTransfert)
            m_grille.AddCol(Col::kColDepotDestination);
    }
    m_grille.AddCol(Col::kColTexte);
    m_grille.SetActiveCol(Col::kColArticle);
}

// Rebuilds both lists from the codes in the document's record, so calling it also undoes a choice
// the document did not take. The entry for all warehouses is offered in the first list alone, and
// not on a transfer, which must leave from a definite warehouse.
void CStockView::RempliDepots() {
    CStockDoc* doc = GetStockDoc();
    const Piece p = doc->Copie().Rec();
    const bool transfert = doc->GetKind() == kTransfert;
    const struct {
        UINT id;
        std::string code;
        bool tous;
    } combos[] = {{kDepot, ChampTexte(p.CodeDepot()), !transfert},
                  {kDepotDestination, ChampTexte(p.CodeDepotDestination()), false}};
    for (const auto& c : combos) {
        CComboBox* combo = Combo(c.id);
        if (combo == nullptr)
            continue;
        ChoiceList list;
        CDepot::FillComboDepots(list, c.code.c_str(), c.tous,
                                tx::core::ResourceText(ids::kTousDepotsStock), false);
        combo->ResetContent();
        // Each entry carries its warehouse's position as item data, set at the index AddString
        // returns; DepotChoisi identifies the warehouse by it and not by its place in the list.
        for (const ChoiceList::Item& item : list.Items())
            combo->SetItemData(combo->AddString(item.text), DWORD_PTR(item.data));
        combo->SetCurSel(list.GetCurSel());
    }
}

// Any id other than kDepot gives the destination list.
CComboBox* CStockView::Combo(UINT id) {
    CComboBox& combo = id == kDepot ? m_depot : m_depotDestination;
    return combo.GetSafeHwnd() != nullptr ? &combo : nullptr;
}

// With nothing selected the position stays 0. The search starts at index 1, so the first element
// of ListeDepots is never matched, and a position found nowhere after it gives the default
// warehouse.
std::string CStockView::DepotChoisi(UINT id) {
    CComboBox* combo = Combo(id);
    const int selected = combo ? combo->GetCurSel() : -1;
    const int32_t position = selected >= 0 ? int32_t(combo->GetItemData(selected)) : 0;
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    for (size_t i = 1; i < depots.size(); ++i)
        if (depots[i].position == position)
            return depots[i].code.c_str();
    return AppTables::Get().DepotDefaut().c_str();
}

void CStockView::OnChangeDepot() {
    ChangeDepot(false);
}

void CStockView::OnChangeDepotDestination() {
    ChangeDepot(true);
}

// The lines are moved before the header is written, because DeplaceLignes can refuse. On a refusal
// the record still holds the former code, which is what lets RempliDepots put the list back.
// Answering No changes the header alone, and an inventory is never asked.
void CStockView::ChangeDepot(bool destination) {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !doc->IsSaisieOuverte())
        return;
    const std::string code = DepotChoisi(destination ? kDepotDestination : kDepot);
    bool deplacees = false;
    // The question preselects No (4): the lines stay where they were typed.
    if (!code.empty() && doc->GetKind() != kInventaire && AppTables::Get().PlusieursDepots() &&
        m_grille.GetRowCount() > 0 &&
        TaskMessageBox(this, tx::core::ResourceText(ids::kModifierDepotLignes), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Warning, 4) == kResultYes) {
        // Writes the line still being typed to the table, so that it moves with the others.
        m_grille.SaveCurrent();
        if (!doc->DeplaceLignes(code, destination)) {
            TaskMessageBox(this, tx::core::ResourceText(ids::kLignesMemeArticle), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
            // The list shows the document's warehouse again.
            RempliDepots();
            return;
        }
        deplacees = true;
    }
    // Rec() gives access to the copy's own buffer, so the setters below change the document
    // directly and no store call follows.
    Piece piece = doc->Copie().Rec();
    if (destination)
        piece.SetCodeDepotDestination(code);
    else
        piece.SetCodeDepot(code);
    // A transfer never goes to the warehouse it leaves: the other list takes another one.
    if (doc->GetKind() == kTransfert && piece.CodeDepot() == piece.CodeDepotDestination()) {
        // The extra zeroed byte keeps the code terminated even at full length. For a transfer from
        // A to B where the user picks B as the departure, both codes become B; autre starts as B,
        // ChoisirAutreDepot puts another code in it, and the destination takes that one.
        char autre[CDepot::kCodeLength + 1] = {};
        std::strncpy(autre, code.c_str(), CDepot::kCodeLength);
        CDepot::ChoisirAutreDepot(autre, code.c_str(), nullptr);
        if (destination)
            piece.SetCodeDepot(autre);
        else
            piece.SetCodeDepotDestination(autre);
        RempliDepots();
    }
    doc->SetModifiedFlag(doc->IsSaisieOuverte());
    // Only moved lines need reading again; a change of header code leaves the rows as they are.
    if (deplacees) {
        doc->Copie().SetKeyRangeLignes(false);
        m_grille.Reset();
        MajInfosStock();
    }
}

// The order counts: the key range is set before the grid is bound or reset, AppliqueSaisie resets
// the grid, and MajInfosStock comes last because it reads the line in focus after that reset.
void CStockView::Recharge() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr)
        return;
    CPiece& copie = doc->Copie();
    copie.SetKeyRangeLignes(false);
    // A saved document gives way to a new one, which may live in other tables; binding the
    // grid again makes its columns again.
    if (m_grille.GetData() != copie.Lignes()) {
        m_grille.AttachData(copie.Lignes());
        InitColonnes();
    }
    const Piece p = copie.Rec();
    MontreDateNumero();
    // The check box of the template shows whether the inventory is a rotating one.
    if (CWnd* tournant = GetDlgItem(int(kTournant)))
        tournant->SendMessage(BM_SETCHECK, p.InventaireTournant() != 0 ? 1 : 0);
    RempliDepots();
    AppliqueSaisie();
    MajInfosStock();
}

// The date edit is bound to the date bytes inside the copy's buffer, so it must be bound again
// whenever the document changes its copy. The number goes through m_numeroSaisi instead, so that
// the document keeps its own number until ChangeNumero accepts the typed one.
void CStockView::MontreDateNumero() {
    CPiece& copie = GetStockDoc()->Copie();
    m_date.BindDate(copie.GetBuffer() + kPieceDateOffset);
    m_date.ValueInString();
    copie.CopyPrefixeNumero(&m_numeroSaisi);
    m_numero.SetPieceKey(&m_numeroSaisi);
}

// `garde` names the edit whose value is being handled, which keeps its present state so that the
// user can go on typing in it. With entry closed and `garde` at kNumero, the date and both lists
// are disabled and the number is left alone. The rotating box is disabled in every case, as it
// only displays. Callers can count on the grid being reset.
void CStockView::AppliqueSaisie(UINT garde) {
    CStockDoc* doc = GetStockDoc();
    const bool ouverte = doc != nullptr && doc->IsSaisieOuverte();
    const bool inventaire = doc != nullptr && doc->GetKind() == kInventaire;
    const struct {
        UINT id;
        bool enabled;
    } controles[] = {{kDate, ouverte && !inventaire},
                     {kNumero, ouverte && !inventaire},
                     {kTournant, false},
                     {kDepot, ouverte && !inventaire},
                     {kDepotDestination, ouverte && !inventaire}};
    for (const auto& c : controles)
        if (CWnd* control = GetDlgItem(int(c.id)); control != nullptr && c.id != garde)
            control->EnableWindow(c.enabled);
    m_grille.SetReadOnly(!ouverte);
    m_grille.Reset();
}

// Both edits send this same message and are told apart by the id in wParam. The window test
// ignores values that arrive before the page is set up.
LRESULT CStockView::OnChampModifie(WPARAM id, LPARAM) {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !m_grille.IsWindow())
        return 0;
    if (id == kNumero)
        OnNumeroModifie(*doc);
    else if (id == kDate)
        OnDateModifiee(*doc);
    return 0;
}

// On a refusal ChangeNumero fills `titre` for the warning. AppliqueSaisie runs after success and
// refusal alike, since either can change whether entry is open. The date is enabled after it,
// because with entry closed AppliqueSaisie has just disabled it.
void CStockView::OnNumeroModifie(CStockDoc& doc) {
    Chaine titre;
    if (!doc.ChangeNumero(m_numeroSaisi, titre)) {
        TaskMessageBox(nullptr, Chaine().FormatRes(ids::kNumeroPieceDejaPris, titre.c_str()),
                       kTaskOk, nullptr, TaskIcon::Warning, 0);
        SetFocus();
    }
    // The number edit stays open to take another number; the date goes with it.
    AppliqueSaisie(kNumero);
    m_date.EnableWindow(TRUE);
}

// StoreValue must come first: it writes the typed date into the document's record, from which
// ReporteDate passes it on to the lines.
void CStockView::OnDateModifiee(CStockDoc& doc) {
    m_date.StoreValue();
    doc.ReporteDate();
    AppliqueSaisie(kDate);
}

// The criterion is remembered even when the document is closed and nothing gets sorted, so a later
// switch of the grouping uses the last one chosen.
void CStockView::Trie(tx::entry::TriLignes critere) {
    m_tri = critere;
    CStockDoc* doc = GetStockDoc();
    // Only a document under entry is rewritten; a stored one is shown as it was written.
    if (doc == nullptr || !doc->IsSaisieOuverte())
        return;
    tx::entry::TrieLignesStock(doc->Copie(), critere, m_triParDepot);
    doc->Copie().SetKeyRangeLignes(false);
    m_grille.Reset();
}

// Sorts again at once under the last criterion: after a sort by family, switching the grouping on
// orders the lines by warehouse and then by family.
void CStockView::OnTriDepot() {
    m_triParDepot = !m_triParDepot;
    Trie(m_tri);
}

void CStockView::OnUpdateTriDepot(CCmdUI* ui) {
    ui->Enable(AppTables::Get().PlusieursDepots());
    ui->SetCheck(m_triParDepot ? 1 : 0);
}

void CStockView::OnRechercher() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr)
        return;
    CDlgSearchArtMvt dialogue(m_recherche, m_texteRecherche, this);
    if (dialogue.DoModal() != IDOK)
        return;
    const int32_t trouvee =
        tx::entry::RechercheLigneStock(doc->Copie(), m_recherche, m_texteRecherche);
    // The search works on the table the grid displays, so the range is set again even when nothing
    // was found.
    doc->Copie().SetKeyRangeLignes(false);
    if (trouvee < 0)
        return;
    m_grille.Reset();
    // The search returns a record position, not a row number, so the row is found by comparing the
    // positions of the rows.
    for (int row = 0; row < m_grille.GetRowCount(); ++row)
        if (m_grille.GetRowPosition(row) == trouvee)
            m_grille.SetFocusLine(row);
}

// The hint is tested as a bit, so it may be combined with others; updates without it leave the
// page untouched.
void CStockView::OnUpdate(CView*, LPARAM hint, CObject*) {
    if ((hint & CStockDoc::kHintEnregistree) != 0 && m_grille.IsWindow())
        Recharge();
}

// MFC also calls this on the view losing activation, so the current tab is set only when this very
// view becomes the active one.
void CStockView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    EFormView::OnActivateView(activate, activated, deactivated);
    if (activate && activated == this)
        tx::entry::Host().CurrentStockTab() = 0;
}

// The entry message is fully handled here and goes no further. The right click opens the menu and
// then still reaches the base class. Zone 8 stands for the lines, as any zone but 1 does in
// ShowMenuLignes.
BOOL CStockView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == CStockDoc::kMsgSaisie) {
        AppliqueSaisie();
        *result = 0;
        return TRUE;
    }
    if (message == WM_RBUTTONDOWN) {
        CPoint point = tx::ui::PointFromLParam(lParam);
        ShowMenuLignes(8, point);
    }
    return EFormView::OnWndMsg(message, wParam, lParam, result);
}

// Works on the table's current record, not on a row number. The figures are blanked when entry is
// closed, when no row has the focus, and when the line's code is empty or matches no item.
void CStockView::MajInfosStock() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !doc->IsSaisieOuverte() || m_grille.GetFocusRow() < 0) {
        tx::entry::AfficheChiffres(*this, nullptr);
        return;
    }
    const tx::rec::Ligne line = doc->Copie().Lignes()->Rec();
    const std::string code = ChampTexte(line.CodeArticle());
    const std::string depot = ChampTexte(line.CodeDepot());
    CArticle articles;
    articles.InitBuffer();
    if (code.empty() || articles.GetEqualCode(code.c_str()) < 0) {
        tx::entry::AfficheChiffres(*this, nullptr);
        return;
    }
    tx::entry::ChiffresStock chiffres = tx::entry::CalcChiffresStock(articles.Rec(), depot.c_str());
    // The current stock is the one at the document's date, before the line counts in.
    tx::stats::CStatArt stats(0, false);
    chiffres[tx::entry::kChiffreStock] =
        stats.StockALaDate(code, depot, doc->Copie().Rec().DatePiece());
    tx::entry::CompteLigne(chiffres, doc->GetKind(), line.Quantite());
    tx::entry::AfficheChiffres(*this, &chiffres);
}

void CStockView::OnUpdateSaisie(CCmdUI* ui) {
    CStockDoc* doc = GetStockDoc();
    ui->Enable(doc != nullptr && doc->IsSaisieOuverte());
}

void CStockView::OnInserer() {
    CStockDoc* doc = GetStockDoc();
    if (doc != nullptr && doc->IsSaisieOuverte())
        m_grille.OnInsert(m_grille.GetFocusRow());
}

void CStockView::OnSupprimer() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !doc->IsSaisieOuverte())
        return;
    m_grille.OnDelete();
    doc->SetModifiedFlag(TRUE);
}

// Makes no entry test, so it also works on a stored document. Without a focused line, or with a
// code no item has, the card window is opened with -1 as its position.
void CStockView::OnFicheArticle() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr)
        return;
    int32_t pos = -1;
    if (m_grille.GetFocusRow() >= 0)
        pos = CArticle().GetEqualCode(ChampTexte(doc->Copie().Lignes()->Rec().CodeArticle()));
    tx::entry::Host().OpenCard(tx::rec::Article::kTable, pos < 0 ? -1 : pos);
}

// The hidden fields depend on the kind: a stock entry hides both the theoretical stock and the
// destination, an inventory only the destination, a transfer only the theoretical stock.
void CStockView::OnProprietes() {
    const CStockDoc* doc = GetStockDoc();
    if (doc == nullptr)
        return;
    std::vector<uint32_t> caches(std::begin(kStockCaches), std::end(kStockCaches));
    if (doc->GetKind() != kInventaire)
        caches.push_back(kStockTheorique);
    if (doc->GetKind() != kTransfert)
        caches.push_back(kDepotDestination);
    m_disposition.ShowProperties(m_grille, this, caches,
                                 {std::begin(kStockTablesCachees), std::end(kStockTablesCachees)});
}

// The layout is saved first, while the grid still has its window: Windows sends WM_DESTROY to a
// parent before its children are destroyed.
void CStockView::OnDestroy() {
    m_disposition.Save(m_grille);
    EFormView::OnDestroy();
}

// Zone 1 gets the header menu, which opens even on an empty grid; other zones need at least one
// row. The popup belongs to `menu`, which must therefore stay alive while it is tracked.
void CStockView::ShowMenuLignes(int zone, CPoint point) {
    CMenu menu;
    if ((zone != 1 && m_grille.GetRowCount() == 0) ||
        !menu.LoadMenu(zone == 1 ? kMenuEntete : kMenuLignes))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    m_grille.ClientToScreen(&point);
    tx::entry::Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                                     this);
}

// Takes ownership on its first line, so that each return frees the code. The sender must allocate
// it with new and not touch it after sending. Cancelling the dialog inserts nothing and leaves the
// line being typed in place.
LRESULT CStockView::OnMsgVariantes(WPARAM, LPARAM lParam) {
    const std::unique_ptr<Chaine> master(reinterpret_cast<Chaine*>(lParam));
    CStockDoc* doc = GetStockDoc();
    if (master == nullptr || doc == nullptr || !doc->IsSaisieOuverte())
        return 0;
    const tx::rec::Piece piece = doc->Copie().Rec();
    CSelectionAchatPieceGeneriqueDlg dialogue(*master, doc->Copie().GetBuffer(),
                                              Chaine(doc->GetTitle().c_str()), this);
    // A transfer never brings stock to the warehouse it leaves.
    if (piece.TypePiece() == kTransfert)
        dialogue.ExcludeDepot(ChampTexte(piece.CodeDepotDestination()).c_str());
    dialogue.SelectDepot(ChampTexte(piece.CodeDepot()).c_str());
    if (dialogue.DoModal() == IDOK)
        InsererLignes(dialogue.Resultat());
    return 0;
}

// Index 0 means all warehouses only where RempliDepots offers that entry. On a transfer the first
// entry is an ordinary warehouse, hence the test on the kind.
bool CStockView::IsTousDepots() {
    const CStockDoc* doc = GetStockDoc();
    CComboBox* combo = Combo(kDepot);
    return doc != nullptr && doc->GetKind() != kTransfert && AppTables::Get().PlusieursDepots() &&
           combo != nullptr && combo->GetCurSel() == 0;
}

// Owns the code as OnMsgVariantes does, but a cancelled dialog still calls InsererLignes, with an
// empty list, to drop the typed line.
LRESULT CStockView::OnMsgMultiDepot(WPARAM, LPARAM lParam) {
    const std::unique_ptr<Chaine> article(reinterpret_cast<Chaine*>(lParam));
    CStockDoc* doc = GetStockDoc();
    if (article == nullptr || doc == nullptr || !doc->IsSaisieOuverte())
        return 0;
    CStockMultiDepotDlg dialogue(Chaine(doc->GetTitle().c_str()), doc->Copie().GetBuffer(),
                                 *article, tx::entry::CompteEgalTheorique(), this);
    // Cancelled or without any quantity, the line that asked goes all the same.
    InsererLignes(dialogue.DoModal() == IDOK ? dialogue.Resultat()
                                             : std::vector<std::vector<unsigned char>>());
    return 0;
}

// The place is taken before OnCancel, which drops the typed line and can change the focus and the
// row count. With the focus on row 2 of 5 the lines go in at 2; with no focus they go in at 5, the
// end. The handler's flag is raised around NewDatas only, so that lines typed later are not taken
// for prepared ones.
void CStockView::InsererLignes(const std::vector<std::vector<unsigned char>>& lignes) {
    const int at = m_grille.GetFocusRow() >= 0 ? m_grille.GetFocusRow() : m_grille.GetRowCount();
    m_grille.OnCancel();
    m_msg.SetLignesPreparees(true);
    m_grille.NewDatas(at, lignes);
    m_msg.SetLignesPreparees(false);
    m_grille.SetActiveCol(CStockGridMsg::kColArticle);
}
