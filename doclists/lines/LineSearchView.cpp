/*
 * Shows the lines of one document kind in a grid whose order and narrowing come from the frame's
 * search pane. Changes in the pane arrive at OnFieldModified; ApplySearch then reads the pane into
 * m_search and has the grid method sort again. SelectKindTab moves m_kind, the pane and the grid
 * method to another kind together. The grid, the saved filter and the opening of a document all
 * work on the same m_table.
 */
#include "doclists/lines/LineSearchView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "doclists/lines/BrowseGridLignesMethod.h"
#include "doclists/lines/LigSearchPanel.h"
#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lines/PrintFoundLines.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "lists/program/ListTables.h"
#include "resources/StringIds.h"
#include "windows/frames/ETabCtrl.h"
#include "windows/frames/SearchMDIChildWnd.h"

#include <algorithm>
#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::documents;
using Var = CBrowseGridLignesMethod;

IMPLEMENT_DYNCREATE(CRechercheLigPiecesView, CBrowseView)

BEGIN_MESSAGE_MAP(CRechercheLigPiecesView, CBrowseView)
ON_MESSAGE(WM_TAB_SELECTION_CHANGED, OnFieldModified)
ON_MESSAGE(WM_LIST_REBUILD_TAB, OnShowPickedTab)
ON_COMMAND(ID_GRID_OPEN, OnOpenLine)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateOpenLine)
ON_COMMAND(ID_LIST_NEW_FILTER, OnSavedFilters)
ON_COMMAND(kNewLinesFilter, OnSavedFilters)
ON_UPDATE_COMMAND_UI(ID_LIST_NEW_FILTER, OnUpdateSavedFilters)
ON_UPDATE_COMMAND_UI(kNewLinesFilter, OnUpdateSavedFilters)
END_MESSAGE_MAP()

namespace {
// The kinds searched, in the order of their tabs: purchases, stock, then sales. Deposit
// invoices and till receipts have no tab.
const std::vector<uint8_t> kKinds = {kCommandeFournisseur, kReception,    kFactureFournisseur,
                                     kInventaire,          kEntreeStock,  kSortieStock,
                                     kOrdreFabrication,    kTransfert,    kDevis,
                                     kCommandeClient,      kBonLivraison, kFacture};

// The right of opening a document of `kind` from one of its lines.
int OpenRightOfKind(uint8_t kind) {
    // Both tests are ranges over the kinds' numbers, so a kind added inside a range takes that
    // range's right, and one outside both takes 171.
    if (kind >= kCommandeFournisseur && kind <= kFactureFournisseur)
        return 170;
    if (kind >= kFactureAcompte && kind <= kTicket)
        return 169;
    return 171;
}
} // namespace

CRechercheLigPiecesView::CRechercheLigPiecesView()
    : m_kind(kFacture), m_table(std::make_unique<COpenLigne>()) {
    SetList(
        m_table.get(), tx::core::ResourceText(ids::kRechercheLignesPieces),
        {Var::kVarNumber, Var::kVarPrefix, Var::kVarDate, Var::kVarItemCode, 18659, 18661, 18662});
    SetCardOpener(FindListCard(tx::rec::Piece::kTable));
}

CRechercheLigPiecesView::~CRechercheLigPiecesView() = default;

// Null when the parent is not a search frame or its pane is of another class, so callers test the
// result.
CLigSearchPanel* CRechercheLigPiecesView::Panel() const {
    auto* frame = dynamic_cast<CSearchMDIChildWnd*>(GetParentFrame());
    return frame ? dynamic_cast<CLigSearchPanel*>(frame->GetSearchPanel()) : nullptr;
}

void CRechercheLigPiecesView::OnInitialUpdate() {
    const uint8_t requested = CRechercheLigPiecesDocTemplate::RequestedKind();
    // A requested kind that has no tab leaves kFacture, set by the constructor.
    if (std::find(kKinds.begin(), kKinds.end(), requested) != kKinds.end())
        m_kind = requested;
    if (CLigSearchPanel* panel = Panel()) {
        // The kind and the lines' description go in before the groups are created, since the
        // groups are built from them. The open group is restored before ReadSearch, which derives
        // the order from it, and m_search is filled before the base class starts because
        // CreateMethod passes it on.
        panel->UpdateForKind(m_kind);
        panel->SetLinesRubric(m_table->GetRubric());
        if (auto* frame = dynamic_cast<CSearchMDIChildWnd*>(GetParentFrame()))
            frame->CreateSearchGroups();
        panel->RestoreExpandedGroup();
        panel->ReadSearch(m_search);
    }
    FillKindTabs();
    CBrowseView::OnInitialUpdate();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(tx::core::ResourceText(ids::kRechercheLignesPieces).c_str());
    // The filter kept from the last time narrows the lines at once, as its name shows.
    if (CLigSearchPanel* panel = Panel())
        panel->ApplySavedFilter(*m_table);
    ApplySearch();
    m_armed = true;
}

void CRechercheLigPiecesView::FillKindTabs() {
    Tabs().DeleteAllItems();
    // A tab's position equals its index in kKinds; OnShowPickedTab relies on this to get the kind
    // back from the selection.
    for (size_t i = 0; i < kKinds.size(); ++i) {
        Tabs().InsertItem(int(i), tx::entry::KindPlural(kKinds[i]).c_str());
        if (kKinds[i] == m_kind)
            Tabs().SetCurSel(int(i));
    }
    Tabs().ShowWindow(SW_SHOW);
}

std::unique_ptr<CBrowseGridMethod> CRechercheLigPiecesView::CreateMethod() {
    return std::make_unique<CBrowseGridLignesMethod>(this, m_search, m_kind);
}

void CRechercheLigPiecesView::PrintSelection(uint32_t, const std::vector<int32_t>& positions) {
    // Without a grid method the lines are printed in ascending order.
    tx::doclists::PrintFoundLines(*m_table, Method() == nullptr || Method()->IsAscending(),
                                  positions);
}

void CRechercheLigPiecesView::ApplySearch() {
    if (CLigSearchPanel* panel = Panel())
        panel->ReadSearch(m_search);
    // The cast holds because CreateMethod makes no other class. m_search has already been updated,
    // even when there is no method to sort yet.
    auto* method = static_cast<CBrowseGridLignesMethod*>(Method());
    if (method == nullptr)
        return;
    method->SortAsSearched();
    // The value typed for another order narrows it as a list's search text does.
    method->SetSearchText(m_search.by == tx::doclists::LineSearchBy::Other
                              ? Chaine(m_search.value.c_str())
                              : Chaine());
}

void CRechercheLigPiecesView::Refresh() {
    ApplySearch();
}

bool CRechercheLigPiecesView::SortByVariable(uint32_t id) {
    CLigSearchPanel* panel = Panel();
    // The group must be open before Refresh, because ReadSearch takes the order from the open
    // group.
    if (panel == nullptr || !panel->ExpandGroupForField(id))
        return CBrowseView::SortByVariable(id);
    Refresh();
    return true;
}

void CRechercheLigPiecesView::SelectKindTab(uint8_t kind) {
    const auto at = std::find(kKinds.begin(), kKinds.end(), kind);
    if (at == kKinds.end())
        return;
    Tabs().SetCurSel(int(at - kKinds.begin()));
    // Asking for the kind already shown stops here, so its grid is not rebuilt.
    if (kind == m_kind)
        return;
    // The order and columns of the kind left are kept for the next opening.
    ReleaseGridMethod(true);
    // The kind changes only after the old method is released and before the new one is set up,
    // since CreateMethod reads m_kind.
    m_kind = kind;
    if (CLigSearchPanel* panel = Panel())
        panel->UpdateForKind(kind);
    InitGridMethod(false);
    BindMethod();
    ApplySearch();
}

// A tab change is posted and a filter choice is applied at once. Other changes are dropped until
// m_armed is set, as OnInitialUpdate ends with its own ApplySearch.
LRESULT CRechercheLigPiecesView::OnFieldModified(WPARAM wParam, LPARAM) {
    // The switch waits for the tab strip's own handling to end.
    if (UINT(wParam) == IDC_LIST_TABS)
        PostMessage(WM_LIST_REBUILD_TAB);
    else if (UINT(wParam) == CLigSearchPanel::kFilterChoice)
        ApplySavedFilter();
    else if (m_armed)
        Refresh();
    return 0;
}

LRESULT CRechercheLigPiecesView::OnShowPickedTab(WPARAM, LPARAM) {
    // The tab is read when the posted message is handled, so after several quick changes the last
    // one counts and SelectKindTab returns early for the repeats. GetCurSel gives -1 when no tab
    // is selected.
    const int selected = Tabs().GetCurSel();
    if (selected >= 0 && size_t(selected) < kKinds.size())
        SelectKindTab(kKinds[size_t(selected)]);
    return 0;
}

void CRechercheLigPiecesView::OnOpenLine() {
    // With several lines selected the first one is opened; with none, the table's current record
    // is used. Nothing opens if the table cannot be placed on the line or has no current record.
    int32_t line = -1;
    if (Grid().GetNumberRows() > 0 && Grid().RefreshSelection() > 0)
        line = Grid().GetSelectedPositions().front();
    if (line >= 0 ? m_table->RePos(line) < 0 : m_table->GetCurrent() < 0)
        return;
    const tx::rec::Ligne rec = m_table->Rec();
    // The right and the document lookup follow the kind stored in the line, not the tab's m_kind.
    const uint8_t kind = rec.TypePiece();
    if (!tx::entry::Host().HasRight(OpenRightOfKind(kind))) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    // The prefix is copied as four raw bytes into an int32_t, the form passed to GetEqualPiece;
    // memcpy works at any alignment of the field. Kind, prefix and number together identify the
    // document.
    int32_t prefix = 0;
    std::memcpy(&prefix, rec.Data() + tx::rec::Ligne::kPrefixeOffset, sizeof prefix);
    CPiece pieces;
    const int32_t piece = pieces.GetEqualPiece(char(kind), prefix, rec.Numero());
    if (piece < 0)
        return;
    // The host is told the stock kind before the card opener runs.
    if (IsPieceStock(kind))
        tx::entry::Host().SetStockKind(kind);
    if (const CardOpener opener = FindListCard(tx::rec::Piece::kTable))
        opener(pieces, piece);
}

void CRechercheLigPiecesView::ApplySavedFilter() {
    CLigSearchPanel* panel = Panel();
    // The lines are shown again only if a filter was applied; with nothing chosen the grid stays
    // as it is.
    if (panel != nullptr && panel->ApplySavedFilter(*m_table))
        Refresh();
}

void CRechercheLigPiecesView::OnSavedFilters() {
    // The menu commands stay enabled for every user, so the right is tested here, and without it
    // the command does nothing.
    if (!tx::entry::Host().HasRight(int(ID_LIST_NEW_FILTER)))
        return;
    if (CLigSearchPanel* panel = Panel())
        panel->EditSavedFilters();
}

void CRechercheLigPiecesView::OnUpdateOpenLine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && m_kind != kFactureAcompte);
}
