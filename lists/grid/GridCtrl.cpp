/*
 * Connects the kit's grid control to its data source and to the window that holds it. The source
 * supplies rows and columns, while the control holds the styles, the highlight fonts and the last
 * collected selection. Key, click and sizing handlers ask ParentKind what the parent is at each
 * event, then post a command, send a message or call the owner interface, so one class serves
 * lists, lookups, views and dialogs. SetGridData keeps m_pGridData, the kit's source and the
 * source's pointer back to this grid in step.
 */
#include "lists/grid/GridCtrl.h"

#include "lists/grid/GridOwner.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "windows/CardView.h"
#include "windows/controls/SearchHost.h"
#include "windows/frames/EFormView.h"

#include <QHeaderView>
#include <QMimeData>
#include <QTableView>

#include <cstring>

IMPLEMENT_DYNAMIC(CGridCtrl, CUGCtrl)

namespace {

sLineStyle DefaultStyle(COLORREF text, COLORREF back, int height, int weight) {
    sLineStyle style;
    style.textColor = text;
    style.backColor = back;
    style.font.lfHeight = height;
    style.font.lfWeight = weight;
    std::strncpy(style.font.lfFaceName, "Sans Serif", sizeof style.font.lfFaceName - 1);
    return style;
}

} // namespace

CGridCtrl::CGridCtrl() : m_ownedData(std::make_unique<CGridData>()) {
    m_pGridData = m_ownedData.get();
    m_pGridData->SetGridCtrl(this);
    SetDataSource(m_pGridData);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The index is the style's use, as CGridData reads it: 0 column headings, 1 row selectors, 2
    // and 3 odd and even rows, 5 and 6 odd and even rows of the sort column. Changing the order
    // here means changing GetCell and GetCellColors too. In a LOGFONT a negative height is that of
    // the characters, a positive one that of the whole line cell.
    m_aStyles = {DefaultStyle(text, face, -11, 700),   DefaultStyle(text, face, -11, 400),
                 DefaultStyle(text, window, -11, 400), DefaultStyle(text, window, -11, 400),
                 DefaultStyle(window, text, -11, 400), DefaultStyle(text, window, 12, 600),
                 DefaultStyle(text, window, 12, 600)};
    LoadPopupMenu(kDefaultPopupMenu);
}

CGridCtrl::~CGridCtrl() {
    // The members, m_ownedData among them, are destroyed before the base class, so the kit must
    // let go of the source first.
    SetDataSource(nullptr);
}

void CGridCtrl::SetGridData(CGridData* data) {
    // A grid whose controller took its source back reads through a plain one of its own again,
    // so that the next controller (another table's, after a tab change) has rows to fill.
    if (data == nullptr) {
        m_ownedData = std::make_unique<CGridData>();
        data = m_ownedData.get();
    } else {
        m_ownedData.reset();
    }
    m_pGridData = data;
    if (data != nullptr)
        data->SetGridCtrl(this);
    SetDataSource(data);
}

// An index outside 0 to 6 is ignored here, while GetStyle indexes the array unchecked.
void CGridCtrl::SetStyle(int type, const sLineStyle& style) {
    if (type >= 0 && type < kStyles)
        m_aStyles[size_t(type)] = style;
}

// The font is made once per filter id, so painting shares it instead of building one for each
// cell. A known id is replaced where it stands: giving ids 4, 9 and then 4 again leaves the order
// 4, 9.
void CGridCtrl::SetHighlightStyle(const sHighlightStyle& highlight) {
    // A cell already handed out keeps the font it was given; the new one serves from now on.
    m_mapHighlightFonts[highlight.filterId] =
        std::make_shared<const QFont>(tx::ui::FontFromLogFont(highlight.style.font));
    for (sHighlightStyle& held : m_aHighlights)
        if (held.filterId == highlight.filterId) {
            held = highlight;
            return;
        }
    m_aHighlights.push_back(highlight);
}

void CGridCtrl::RemoveHighlightStyle(int32_t filterId) {
    m_mapHighlightFonts.erase(filterId);
    std::erase_if(m_aHighlights,
                  [filterId](const sHighlightStyle& held) { return held.filterId == filterId; });
}

void CGridCtrl::RemoveAllHighlightStyles() {
    m_mapHighlightFonts.clear();
    m_aHighlights.clear();
}

std::shared_ptr<const QFont> CGridCtrl::FindHighlightFont(int32_t filterId) const {
    const auto found = m_mapHighlightFonts.find(filterId);
    return found != m_mapHighlightFonts.end() ? found->second : nullptr;
}

// The pointer goes into m_aHighlights, so it must not be held across a call that adds or removes a
// highlight.
const sHighlightStyle* CGridCtrl::FindHighlightStyle(int32_t filterId) const {
    for (const sHighlightStyle& held : m_aHighlights)
        if (held.filterId == filterId)
            return &held;
    return nullptr;
}

// Both lists are filled together, so entry i of one belongs to entry i of the other. Selected rows
// whose records are not read yet are left out: with rows 0 and 12 selected and row 0 a
// placeholder, only row 12 is listed. The answer therefore says nothing about how many were
// collected.
long CGridCtrl::RefreshSelection() {
    m_aSelectedPos.clear();
    m_aSelectedRows.clear();
    if (GetNumberRows() == 0 || m_pGridData == nullptr)
        return 0;
    for (long row : GetSelectedRows()) {
        const int32_t pos = m_pGridData->GetPosition(row);
        if (pos == CGridData::kPlaceholder)
            continue;
        m_aSelectedPos.push_back(pos);
        m_aSelectedRows.push_back(row);
    }
    return GetNumberRows();
}

int CGridCtrl::ApplyColumnWidths() {
    ResetColumns();
    const int count = GetNumberCols();
    for (int i = 0; i < count; ++i) {
        const CGridCol* column = m_pGridData->GetColumn(i);
        if (column == nullptr)
            continue;
        // A column neither saved nor shipped with a width is as wide as its values usually are.
        if (column->GetWidth() > 0)
            SetColWidth(i, column->GetWidth());
        else if (const std::string typical = column->TypicalText(); !typical.empty())
            SetColWidthForText(i, typical);
    }
    return count;
}

void CGridCtrl::RemoveAllColumns() {
    if (m_pGridData != nullptr)
        m_pGridData->RemoveAllColumns();
    ResetColumns();
}

// Each entry is a column's index in the data source and its place in the vector is the place on
// screen: with the third of three columns shown first, the result is 2, 0, 1.
std::vector<int> CGridCtrl::GetColumnOrder() const {
    std::vector<int> order;
    for (int place = 0; place < GetNumberCols(); ++place)
        order.push_back(GetColumnAtPlace(place));
    return order;
}

void CGridCtrl::OnSetup() {
    // A height of 0 means none was set, so the kit's own height is taken over into m_nRowHeight.
    // The two heading sizes have no such fallback and are applied as they stand.
    if (m_nRowHeight > 0)
        SetRowHeight(m_nRowHeight);
    else
        m_nRowHeight = GetRowHeight();
    SetSideHeadingWidth(m_nSideHeadingWidth);
    SetTopHeadingHeight(m_nTopHeadingHeight);
}

CGridCtrl::Parent CGridCtrl::ParentKind() const {
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return Parent::None;
    // The owner interface is tested before the window classes, because a list is also a view
    // (OnRowChange casts it to one) and would otherwise be taken for a plain view.
    if (auto* owner = dynamic_cast<IGridOwner*>(parent))
        return owner->GetGridOwnerKind() == IGridOwner::kListView ? Parent::ListView
                                                                  : Parent::Lookup;
    if (dynamic_cast<CView*>(parent) != nullptr)
        return Parent::View;
    if (dynamic_cast<CDialog*>(parent) != nullptr)
        return Parent::Dialog;
    return Parent::Other;
}

// Posted, not sent: the command runs after the grid's own handler has returned, so a parent that
// closes on it does not destroy the grid in the middle of a key or mouse event.
void CGridCtrl::PostCommand(UINT id) {
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, id, 0);
}

void CGridCtrl::OpenRow() {
    switch (ParentKind()) {
    case Parent::ListView: {
        // ParentKind got its answer through this same cast, so the result cannot be null here.
        auto* owner = dynamic_cast<IGridOwner*>(GetParent());
        if (owner->IsPicking())
            owner->ValidatePick();
        else
            PostCommand(ID_GRID_OPEN);
        break;
    }
    case Parent::View:
        PostCommand(ID_GRID_OPEN);
        break;
    case Parent::Lookup:
    case Parent::Dialog:
        // With m_bNoDialogDefault set, a lookup or dialog is told by WM_GRID_OPEN like other
        // parents and stays free to keep its window open.
        if (!m_bNoDialogDefault) {
            PostCommand(IDOK);
            break;
        }
        [[fallthrough]];
    case Parent::Other:
        GetParent()->PostMessage(WM_GRID_OPEN, 0, LPARAM(this));
        break;
    case Parent::None:
        break;
    }
}

void CGridCtrl::OnDClicked(int col, long row) {
    if (col >= 0 && row >= 0)
        OpenRow();
}

void CGridCtrl::OnTH_DClicked(int col) {
    const CGridCol* column = m_pGridData != nullptr ? m_pGridData->GetColumn(col) : nullptr;
    if (column == nullptr || m_pGridData->GetTable() == nullptr)
        return;
    if (column->GetId() == m_pGridData->GetSortVariable()) {
        m_pGridData->SetOrder(!m_pGridData->GetOrder());
        // The loaded positions are still in the old order. Without force, RefreshRows would leave
        // them alone, since rows are already there.
        m_pGridData->RefreshRows(CGridData::kPlaceholder, true);
        return;
    }
    // Reached only for a heading other than the sort column's. A sort variable of 0 means the rows
    // follow no variable, and a column id of 0 names none to ask for.
    if (m_pGridData->GetSortVariable() == 0 || column->GetId() == 0)
        return;
    if (auto* owner = dynamic_cast<IGridOwner*>(GetParent()))
        owner->SortByVariable(column->GetId());
    else if (CWnd* parent = GetParent())
        parent->SendMessage(WM_GRID_SORTBYVARIABLE, column->GetId(), 0);
}

void CGridCtrl::GoToEnd(bool last) {
    ClearSelection();
    EDataTable* table = m_pGridData != nullptr ? m_pGridData->GetTable() : nullptr;
    if (table == nullptr)
        return;
    // The table gives the end position directly, so when that record is not loaded RefreshRows
    // reads one page around it and none of those between. A negative position means there is no
    // record, and the rows stay.
    const int32_t pos = last ? table->GetLast() : table->GetFirst();
    if (pos >= 0)
        m_pGridData->RefreshRows(pos, true);
}

// True tells the kit that the key was used here. Insert and Delete count as used only under a list
// or view, and Home and End only with Ctrl.
bool CGridCtrl::OnKeyDown(UINT key) {
    const Parent parent = ParentKind();
    const bool view = parent == Parent::ListView || parent == Parent::View;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_INSERT:
        if (view)
            PostCommand(ID_GRID_NEW);
        return view;
    case VK_DELETE:
        if (view)
            PostCommand(ID_GRID_DELETE);
        return view;
    case VK_F1:
        return OpenParentHelp();
    case VK_F1 + 4: // F5
        if (m_pGridData != nullptr)
            m_pGridData->RefreshRows(CGridData::kPlaceholder, true);
        if (view && GetParent() != nullptr)
            GetParent()->SendMessage(WM_GRID_ROWCHANGED, 0, LPARAM(this));
        return true;
    case VK_END:
    case VK_HOME:
        if (!ctrl)
            return false;
        GoToEnd(key == VK_END);
        return true;
    default:
        return false;
    }
}

void CGridCtrl::CloseHostWindow() {
    CWnd* parent = GetParent();
    // A host with a search box closes by its own method, so the walk up the parents is for the
    // other windows.
    if (auto* list = dynamic_cast<ISearchEditHost*>(parent)) {
        list->CloseFromSearch();
        return;
    }
    // The window a user sees around the grid closes, never the view or page inside it: a frame
    // left without its view would go on routing commands to it. The main window stays open.
    for (CWnd* w = parent; w != nullptr && w != AfxGetMainWnd(); w = w->GetParent()) {
        if (dynamic_cast<CFrameWnd*>(w) != nullptr) {
            w->PostMessage(WM_CLOSE);
            return;
        }
        // A top-level window that is no frame is taken for a dialog and gets the Cancel command,
        // so its usual cancel handling runs.
        if (w->GetWidget() != nullptr && w->GetWidget()->isWindow()) {
            w->PostMessage(WM_COMMAND, IDCANCEL);
            return;
        }
    }
}

bool CGridCtrl::OnCharDown(UINT character) {
    const Parent parent = ParentKind();
    switch (character) {
    case VK_RETURN:
        OpenRow();
        return true;
    case VK_ESCAPE:
        CloseHostWindow();
        return true;
    case VK_TAB:
        return false;
    default:
        if (parent != Parent::ListView && parent != Parent::Lookup)
            return false;
        // Only a list or a lookup gets this far, and both were recognised by this cast, so it
        // needs no null test.
        dynamic_cast<IGridOwner*>(GetParent())->TypeInSearch(character);
        return true;
    }
}

void CGridCtrl::OnRowChange(long, long newRow) {
    if (newRow < 0 || m_pGridData == nullptr || newRow >= m_pGridData->GetRowsLoaded())
        return;
    switch (ParentKind()) {
    case Parent::ListView: {
        // The other views of the list's document (its cards) follow the current record.
        auto* view = dynamic_cast<CView*>(GetParent());
        // The document's views receive the record's position in the table, whereas a plain view
        // below receives the row number in the grid.
        if (CDocument* document = view != nullptr ? view->GetDocument() : nullptr)
            document->UpdateAllViews(view, LPARAM(m_pGridData->GetPosition(newRow)), nullptr);
        break;
    }
    case Parent::View:
        GetParent()->SendMessage(WM_GRID_ROWCHANGED, WPARAM(newRow), LPARAM(this));
        break;
    default:
        break;
    }
}

bool CGridCtrl::OpenParentHelp() {
    CWnd* parent = GetParent();
    const bool form =
        dynamic_cast<EFormView*>(parent) != nullptr || dynamic_cast<CDialog*>(parent) != nullptr;
    CWinApp* app = AfxGetApp();
    if (!form || app == nullptr)
        return false;
    app->WinHelpInternal(parent->m_nIDHelp + tx::windows::kHelpContextBase, HELP_CONTEXT);
    return true;
}

void CGridCtrl::OnLClicked(int, long row) {
    const Parent parent = ParentKind();
    const bool viewOrDialog = parent == Parent::ListView || parent == Parent::View ||
                              parent == Parent::Lookup || parent == Parent::Dialog;
    // The four kinds tested all imply a parent, so GetParent needs no check. The drag below does
    // not depend on them.
    if (viewOrDialog && m_pGridData != nullptr && m_pGridData->GetRowsLoaded() > 0)
        GetParent()->PostMessage(WM_GRID_ROWCHANGED, WPARAM(row), LPARAM(this));
    if (m_bDragSource) {
        auto* data = new QMimeData;
        data->setText(tx::ui::FromCp1252(GetSelectedText().c_str()));
        StartDrag(data);
    }
}

void CGridCtrl::OnSelectionChanged() {
    const Parent parent = ParentKind();
    if (parent == Parent::ListView || parent == Parent::View)
        GetParent()->SendMessage(WM_GRID_ROWCHANGED, 0, LPARAM(this));
}

void CGridCtrl::OnPainted() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_GRID_PAINTED, 0, 0);
}

void CGridCtrl::OnColSwapped(int from, int to) {
    // The control id lets a parent with several grids tell them apart. The old place is in the low
    // word and the new one in the high word: from 1 to 3 gives 0x00030001.
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_GRID_COLUMNSSWAPPED, WPARAM(GetDlgCtrlID()),
                                 LPARAM(MAKELONG(WORD(from), WORD(to))));
}

void CGridCtrl::OnRowSized(int height) {
    m_nRowHeight = height > 0 ? height : 1;
    SetRowHeight(m_nRowHeight);
    // Rows the user sized keep their own size; all take the one height again.
    if (QTableView* view = GetView())
        for (int row = 0; row < view->model()->rowCount(); ++row)
            view->verticalHeader()->resizeSection(row, m_nRowHeight);
}

void CGridCtrl::OnColSized(int col, int width) {
    // A column dragged shut keeps one pixel, so it does not vanish from the grid.
    if (width <= 0)
        SetColWidth(col, 1);
}
