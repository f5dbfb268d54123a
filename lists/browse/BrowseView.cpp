/*
 * Builds a list's controls, ties them to a controller object and turns window messages into calls
 * on that controller, the grid and the table. SetList has to run first, since OnInitialUpdate and
 * BindMethod hand its table, columns and widths to the controller; Create then makes the child
 * windows they work on. Search, sort and filter changes go through m_method or m_filters, while
 * record commands start from the grid's current row or selection and pass positions to the table,
 * a handler or an overridable hook. OnDestroy stores the layout while the grid and controller
 * still exist.
 */
#include "lists/browse/BrowseView.h"
#include "lists/browse/SearchControls.h"

#include "core/ResourceText.h"
#include "lists/browse/BrowseFilters.h"
#include "lists/browse/ListCombos.h"
#include "lists/browse/ListTiming.h"
#include "lists/grid/EGridSettings.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/SearchMDIChildWnd.h"

IMPLEMENT_DYNAMIC(CBrowseView, CView)

namespace {
constexpr UINT kListPreview = 57609;
}

BEGIN_MESSAGE_MAP(CBrowseView, CView)
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_CTLCOLOR()
ON_COMMAND(ID_GRID_NEW, OnNew)
ON_COMMAND(ID_GRID_OPEN, OnModify)
ON_COMMAND(ID_GRID_DELETE, OnDelete)
ON_COMMAND(ID_LIST_DUPLICATE, OnDuplicate)
ON_COMMAND(ID_LIST_REFRESH, OnRefresh)
ON_COMMAND(ID_GRID_PROPERTIES, OnProperties)
ON_COMMAND(ID_RECORD_FIRST, OnRecordFirst)
ON_COMMAND(ID_RECORD_LAST, OnRecordLast)
ON_COMMAND(ID_RECORD_NEXT, OnRecordNext)
ON_COMMAND(ID_RECORD_PREVIOUS, OnRecordPrevious)
ON_COMMAND(ID_LIST_PRINT, OnPrint)
// "Aperçu avant impression": the list's print, whose dialog previews the selection.
ON_COMMAND(kListPreview, OnPrint)
ON_UPDATE_COMMAND_UI(ID_RECORD_FIRST, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(ID_RECORD_LAST, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(ID_RECORD_NEXT, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(ID_RECORD_PREVIOUS, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(ID_LIST_PRINT, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(kListPreview, OnUpdateSelected)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateSelection)
ON_UPDATE_COMMAND_UI(ID_GRID_DELETE, OnUpdateSelection)
ON_EN_CHANGE(IDC_LIST_SEARCH, OnSearchChange)
ON_CBN_SELCHANGE(IDC_LIST_SORT, OnSortChange)
ON_CBN_SELCHANGE(IDC_LIST_FILTER, OnFilterChange)
ON_CBN_SELCHANGE(IDC_LIST_ANOTHER, OnAnotherChange)
ON_COMMAND(ID_LIST_NEW_FILTER, OnNewFilter)
ON_UPDATE_COMMAND_UI(ID_LIST_NEW_FILTER, OnUpdateNewFilter)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnGridContextMenu)
ON_MESSAGE(WM_GRID_COLUMNSSWAPPED, OnColumnsSwapped)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using tx::core::ResourceText;

CBrowseView::CBrowseView() = default;
CBrowseView::~CBrowseView() = default;

// Empty until the search box has a window, so it can be called before Create.
Chaine CBrowseView::SearchedText() const {
    Chaine text;
    if (m_search.IsWindow())
        m_search.GetWindowText(text);
    return text;
}

void CBrowseView::SetList(EDataTable* table, const Chaine& listName, std::vector<uint32_t> columns,
                          std::vector<int> widths) {
    m_pTable = table;
    m_settings.SetKeyPath(listName);
    m_columns = std::move(columns);
    m_widths = std::move(widths);
}

std::unique_ptr<CBrowseGridMethod> CBrowseView::CreateMethod() {
    return std::make_unique<CBrowseGridMethod>(this);
}

// Every control starts with an empty rectangle; LayoutControls is called later, from
// OnInitialUpdate. The tabs and the warning are created without WS_VISIBLE, so they stay hidden
// until something shows them. The first control that fails stops the chain and fails the whole
// view.
BOOL CBrowseView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CView::Create(pParent, pContext))
        return FALSE;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    if (!m_search.Create(nullptr, "", style | WS_BORDER, CRect{}, this, IDC_LIST_SEARCH) ||
        !m_sort.Create(nullptr, "", style, CRect{}, this, IDC_LIST_SORT) ||
        !m_filter.Create(nullptr, "", style, CRect{}, this, IDC_LIST_FILTER) ||
        !m_another.Create(nullptr, "", style, CRect{}, this, IDC_LIST_ANOTHER) ||
        !m_tabs.Create(nullptr, "", WS_CHILD | WS_TABSTOP, CRect{}, this, IDC_LIST_TABS) ||
        !m_warning.Create(nullptr, "", WS_CHILD, CRect{}, this, IDC_LIST_WARNING) ||
        !m_grid.Create(nullptr, "", style, CRect{}, this, IDC_LIST_GRID))
        return FALSE;
    m_another.ShowWindow(SW_HIDE);
    ApplyControlColors();
    return TRUE;
}

void CBrowseView::OnInitialUpdate() {
    // Nothing has been laid out yet, so no layout is saved. The method must exist before
    // OnTableChanged, where a derived list may already use it.
    InitGridMethod(false);
    OnTableChanged();
    m_method->SetTable(m_pTable);
    // The timer keeps a plain pointer to the method and calls it again when the scope ends, so
    // nothing in the rest of this function may release or replace m_method.
    CTimedOperation timed(m_method.get(), "OnInitialUpdate");
    // A list shown with tabs has its tab strip filled before it is laid out.
    m_method->SetTabs(m_tabs.GetItemCount() > 0);
    // A list whose frame has a search pane searches and sorts there: no box or order above
    // its grid.
    m_searchInPane = dynamic_cast<CSearchMDIChildWnd*>(GetParentFrame()) != nullptr;
    if (m_searchInPane) {
        m_search.ShowWindow(SW_HIDE);
        m_sort.ShowWindow(SW_HIDE);
    }
    // With the search in the frame's pane, 0 is passed in place of the search box's id, as that
    // box has just been hidden.
    m_method->LayoutControls(this, m_searchInPane ? 0 : UINT(IDC_LIST_SEARCH));
    BindMethod();
    if (CMDIChildWnd* frame = ListFrame())
        EGridSettings(m_settings.GetKeyPath().c_str()).RestoreWindowPlacement(frame, nullptr);
}

void CBrowseView::BindMethod() {
    // The nature chosen, the stored order and the saved filter each ask for the rows: they are
    // read once, when all are set (or when the window deferring them ends its own set-up).
    const bool deferred = m_method->ReadsDeferred();
    // The earlier state is put back at the end instead of plain false: if the caller had already
    // deferred the reads, they stay deferred after this function and the caller ends the deferral
    // itself.
    m_method->DeferReads(true);
    m_method->SetTable(m_pTable);
    // A method made again (another tab of the list) offers the same commands as the first.
    m_method->SetCardClass(HasCard());
    m_method->SetTabs(m_tabs.GetItemCount() > 0);
    // The another combo is filled before the grid is laid out, which chooses its entry.
    StartAnotherCombo(*m_method, m_another);
    m_method->SetWarning(&m_warning);
    m_method->Init(&m_grid, &m_settings, m_columns, m_widths);
    FillSortCombo();
    CComboBox& filterChoice = SavedFilterChoice();
    m_filters = CBrowseFilters::Start(*m_method, m_grid, filterChoice);
    // The addresses are compared because a derived list may return a combo of its own; the view's
    // combo is then unused and hidden. Start can give no filters at all, hence the null test
    // before KeepChoice.
    if (&filterChoice != &m_filter) {
        m_filter.ShowWindow(SW_HIDE);
        if (m_filters != nullptr)
            m_filters->KeepChoice();
    }
    SetListTips(m_search, m_sort, m_filter, m_another, *m_method);
    m_method->DeferReads(deferred);
}

// The old method is fully released before CreateMethod runs, so two controllers never hold the
// view's controls at once. The new one is still unbound: BindMethod has to follow.
void CBrowseView::InitGridMethod(bool saveLayout) {
    ReleaseGridMethod(saveLayout);
    m_method = CreateMethod();
}

// The order matters: SaveLayout needs the method alive, and the filters were started on that
// method, so they go before it. Calling this without a method is harmless, as on the first
// opening.
void CBrowseView::ReleaseGridMethod(bool saveLayout) {
    if (saveLayout)
        SaveLayout();
    m_filters.reset();
    if (m_method != nullptr)
        m_method->SetAnotherCombo(nullptr);
    m_method.reset();
}

// Posted, not sent: the close is handled after the search box has finished with the key that asked
// for it, so the box is not destroyed inside its own handler.
void CBrowseView::CloseFromSearch() {
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
}

// A list without a name has no settings key to keep a placement under, so it gets null even inside
// a child frame.
CMDIChildWnd* CBrowseView::ListFrame() const {
    return m_settings.GetKeyPath().IsEmpty() ? nullptr
                                             : dynamic_cast<CMDIChildWnd*>(GetParentFrame());
}

void CBrowseView::FillSortCombo() {
    if (!m_sort.IsWindow() || m_method == nullptr)
        return;
    // While this is set, OnSortChange and OnSearchChange return without touching the method, so
    // filling the combo is not taken for a choice by the user.
    m_filling = true;
    ::FillSortCombo(m_sort, *m_method);
    m_filling = false;
}

void CBrowseView::SaveLayout() {
    if (m_method == nullptr || !m_grid.IsWindow())
        return;
    m_settings.SaveColumns(m_grid);
    m_method->SaveOrdre();
}

HBRUSH CBrowseView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CView::OnCtlColor(pDC, pWnd, nCtlColor);
    ColorListWarning(*pDC, pWnd);
    return brush;
}

void CBrowseView::OnSetFocus(CWnd*) {
    if (m_grid.GetSafeHwnd() != nullptr)
        m_grid.SetFocus();
}

// WM_DESTROY reaches a window before its children are destroyed, so the grid can still be read
// here. Doing this in the destructor would be too late.
void CBrowseView::OnDestroy() {
    SaveLayout();
    if (CMDIChildWnd* frame = ListFrame(); frame != nullptr && m_method != nullptr)
        EGridSettings(m_settings.GetKeyPath().c_str()).SaveWindowPlacement(frame, nullptr);
}

// The two columns come packed in lParam, numbered one lower than the settings number them: a low
// word of 2 and a high word of 3 swap links 3 and 4.
LRESULT CBrowseView::OnColumnsSwapped(WPARAM, LPARAM lParam) {
    m_settings.SwapColumnLinks(int(LOWORD(lParam)) + 1, int(HIWORD(lParam)) + 1);
    return 0;
}

// lParam is the address of a CPoint, so the message has to be sent, not posted: the point must
// still exist when it is read here.
LRESULT CBrowseView::OnGridContextMenu(WPARAM, LPARAM lParam) {
    if (m_method != nullptr)
        m_method->ShowContextMenu(reinterpret_cast<CPoint*>(lParam));
    return 0;
}

void CBrowseView::OnSearchChange() {
    if (m_method != nullptr && !m_filling) {
        Chaine text;
        m_search.GetWindowText(text);
        CTimedOperation timed(m_method.get(), "CBrowseGridMethod::OnChangeSearch");
        m_method->SetSearchText(text);
    }
}

void CBrowseView::OnSortChange() {
    if (m_method == nullptr || m_filling || m_sort.GetCurSel() < 0)
        return;
    CTimedOperation timed(m_method.get(), "OnSelchangeComboTri");
    // The key comes from the entry's item data, not from its place in the combo, so the entries
    // can be reordered without changing what they sort by.
    m_method->SetSortKey(int(m_sort.GetItemData(m_sort.GetCurSel())));
}

void CBrowseView::OnFilterChange() {
    // A null method is accepted here: the timer then starts nothing and its destructor does
    // nothing.
    CTimedOperation timed(m_method.get(), "OnSelchangeComboFiltre");
    if (m_filters != nullptr)
        m_filters->OnSelchangeFiltre();
}

void CBrowseView::OnAnotherChange() {
    if (m_method != nullptr && m_another.GetCurSel() >= 0)
        m_method->OnSelchangeAnother();
}

void CBrowseView::OnNewFilter() {
    if (m_filters != nullptr && m_filters->IsAvailable())
        m_filters->OnNouveauFiltre(this);
}

void CBrowseView::OnUpdateNewFilter(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_filters != nullptr && m_filters->IsAvailable());
}

// The sort combo is filled again only when the variable was accepted, so that it reflects the
// method's changed sorts; on false it is left as it was.
bool CBrowseView::SortByVariable(uint32_t id) {
    CTimedOperation timed(m_method.get(), "OnChangeIndex");
    if (m_method == nullptr || !m_method->AddSortVariable(id))
        return false;
    FillSortCombo();
    return true;
}

void CBrowseView::TypeInSearch(UINT character) {
    if (!m_searchInPane)
        TypeIntoSearch(m_search, character);
}

int32_t CBrowseView::CurrentPosition() const {
    return m_grid.GetGridData()->GetPosition(m_grid.GetCurrentRow());
}

void CBrowseView::ValidatePick() {
    const int32_t pos = CurrentPosition();
    if (pos >= 0 && m_pickHandler)
        m_pickHandler(pos);
}

void CBrowseView::OnNew() {
    if (m_cardOpener && m_pTable != nullptr)
        m_cardOpener(*m_pTable, -1);
}

// Picking comes first: when a pick handler is set, the card opener is not used, even if there is
// one. Enter in the search box arrives here too, through ChooseFromSearch.
void CBrowseView::OnModify() {
    if (IsPicking()) {
        ValidatePick();
        return;
    }
    const int32_t pos = CurrentPosition();
    if (pos >= 0 && m_cardOpener && m_pTable != nullptr)
        m_cardOpener(*m_pTable, pos);
}

bool CBrowseView::DuplicateRecord() {
    return false;
}

void CBrowseView::OnDuplicate() {
    if (m_pTable == nullptr || SelectionCount() != 1)
        return;
    // The card that opens next shows a copy of the record (unless DuplicateRecord made the copy
    // itself and cleared the mode); whatever opened, the mode ends with the command.
    auto* doc = dynamic_cast<CFichiersDoc*>(GetDocument());
    if (doc)
        doc->duplicateRequested = TRUE;
    if (DuplicateRecord())
        OnModify();
    if (doc)
        doc->duplicateRequested = FALSE;
}

// The grid's selection is refreshed before it is read. OnUpdateSelected calls this for each
// command it updates, so it should stay cheap.
long CBrowseView::SelectionCount() {
    m_grid.RefreshSelection();
    return long(m_grid.GetSelectedPositions().size());
}

bool CBrowseView::CanDelete(int32_t, Chaine&) {
    return true;
}

// Relies on OnDelete having checked that there is a table.
bool CBrowseView::DeleteRecord(int32_t pos) {
    return m_pTable->DeleteOne(pos);
}

Chaine CBrowseView::GetRecordCode(int32_t) {
    return Chaine();
}

bool CBrowseView::ConfirmDeleteSelection(const std::vector<Chaine>& codes,
                                         const std::vector<int32_t>&) {
    Chaine content;
    for (const Chaine& code : codes)
        if (!code.IsEmpty()) {
            content += code;
            content += "\n";
        }
    // The heading is added only when at least one record has a code. Codes "A1", "" and "B2" give
    // the heading followed by A1 and B2; if all are empty, the dialog shows only its main
    // question.
    if (!content.IsEmpty())
        content = ResourceText(ids::kListSupprimer) + " \n" + content;
    CXTPTaskDialog dialog(this);
    dialog.SetMainInstruction(ResourceText(ids::kConfirmeSuppression).c_str());
    dialog.SetContent(content.c_str());
    dialog.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
    dialog.SetMainIcon(TD_INFORMATION_ICON);
    dialog.SetDefaultButton(IDNO);
    return dialog.DoModal() == IDYES;
}

void CBrowseView::OnDelete() {
    if (m_pTable == nullptr || m_grid.RefreshSelection() == 0)
        return;
    // Positions and row numbers are both copied before anything is deleted, and the loop below
    // pairs them by index: rows[i] must be the row of positions[i].
    const std::vector<int32_t> positions = m_grid.GetSelectedPositions();
    const std::vector<long> rows = m_grid.GetSelectedRowNumbers();
    if (positions.empty())
        return;
    std::vector<Chaine> codes;
    for (const int32_t pos : positions)
        codes.push_back(GetRecordCode(pos));
    if (!ConfirmDeleteSelection(codes, positions))
        return;
    std::vector<long> deleted;
    Chaine refusals;
    for (size_t i = 0; i < positions.size(); ++i) {
        Chaine reason;
        // DeleteRecord runs only once CanDelete has agreed. With positions 10, 11, 12 on rows 4,
        // 5, 6 and 11 refused, deleted ends as 4 and 6, and the reason given for 11 joins the
        // message.
        if (CanDelete(positions[i], reason) && DeleteRecord(positions[i])) {
            deleted.push_back(rows[i]);
        } else if (!reason.IsEmpty()) {
            if (!refusals.IsEmpty())
                refusals += "\n";
            refusals += reason;
        }
    }
    // The rows go in one call after the loop, because their numbers were taken before any removal
    // and would shift if rows were removed one by one.
    m_grid.GetGridData()->RemoveRows(deleted);
    m_grid.RefreshSelection();
    if (!refusals.IsEmpty()) {
        Chaine text = ResourceText(ids::kSuppressionImpossible);
        text += "\n";
        text += refusals;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
    }
}

void CBrowseView::OnRefresh() {
    CTimedOperation timed(m_method.get(), "OnGridRefresh");
    m_grid.GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

void CBrowseView::OnProperties() {
    if (m_method)
        m_method->ShowProperties(&m_settings, nullptr, nullptr, this);
}

void CBrowseView::OnRecordFirst() {
    m_grid.ClearSelection();
    // A negative result means there is no record to go to; the selection has been cleared all the
    // same.
    if (m_pTable != nullptr && m_pTable->GetFirst() >= 0)
        GoToRecord(m_pTable->GetCurrent());
}

void CBrowseView::OnRecordLast() {
    CTimedOperation timed(m_method.get(), "OnRecordLast");
    m_grid.ClearSelection();
    if (m_pTable != nullptr && m_pTable->GetLast() >= 0)
        GoToRecord(m_pTable->GetCurrent());
}

void CBrowseView::GoToRecord(int32_t position) {
    // The rows are read again around the record when it is not among them.
    if (const long row = m_grid.GetGridData()->RefreshRows(position, true); row >= 0)
        m_grid.GotoRow(row);
}

void CBrowseView::OnRecordNext() {
    // Stops at the last loaded row: with 5 rows and row 4 current, 5 < 5 fails and nothing moves.
    if (m_grid.GetCurrentRow() + 1 < m_grid.GetNumberRows())
        m_grid.GotoRow(m_grid.GetCurrentRow() + 1);
}

void CBrowseView::OnRecordPrevious() {
    if (m_grid.GetCurrentRow() > 0)
        m_grid.GotoRow(m_grid.GetCurrentRow() - 1);
}

void CBrowseView::OnUpdate(CView*, LPARAM lHint, CObject*) {
    // 0 is the framework's default hint and names no record, so such an update leaves the rows
    // alone.
    if (lHint == 0 || m_method == nullptr)
        return;
    CTimedOperation timed(m_method.get(), "OnUpdate");
    m_grid.GetGridData()->RefreshRows(int32_t(lHint), true);
}

void CBrowseView::PrintSelection(uint32_t, const std::vector<int32_t>&) {}

void CBrowseView::OnPrint() {
    if (m_pTable != nullptr && SelectionCount() > 0)
        PrintSelection(m_pTable->GetTableNumber(), m_grid.GetSelectedPositions());
}

void CBrowseView::OnUpdateSelected(CCmdUI* pCmdUI) {
    pCmdUI->Enable(SelectionCount() > 0);
}

// Needs only a current row that holds a record, whereas OnUpdateSelected counts the selection. An
// empty grid is ruled out before its current row is asked for.
void CBrowseView::OnUpdateSelection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.GetNumberRows() > 0 && CurrentPosition() >= 0);
}
