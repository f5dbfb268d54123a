/*
 * Runs a list dialog over one table, either borrowed from a lookup field or owned by the dialog.
 * OnInitDialog places the grid, makes the grid method and binds it to the table, the settings and
 * the combos; the handlers then pass the user's search, sort and filter choices on to that method.
 * ShowTable repeats the binding for another table, so the old method must be gone before its table
 * is. OK and Cancel both go through Finish, which saves the layout while the windows still exist.
 */
#include "lists/lookup/BrowseDlg.h"

#include "lists/browse/BrowseFilters.h"
#include "lists/browse/BrowseView.h"
#include "lists/browse/ListCombos.h"
#include "lists/browse/SearchControls.h"
#include "lists/grid/ListItems.h"
#include "lists/program/ListTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/GEditCombo.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CBrowseDlg, CDialog)

BEGIN_MESSAGE_MAP(CBrowseDlg, CDialog)
ON_WM_CTLCOLOR()
ON_EN_CHANGE(IDC_LIST_SEARCH, OnSearchChange)
ON_CBN_SELCHANGE(IDC_LIST_SORT, OnSortChange)
ON_CBN_SELCHANGE(IDC_LIST_FILTER, OnFilterChange)
ON_CBN_SELCHANGE(IDC_LIST_ANOTHER, OnAnotherChange)
ON_MESSAGE(WM_TAB_SELECTION_CHANGED, OnModification)
ON_WM_TIMER()
ON_COMMAND(ID_GRID_PROPERTIES, OnProperties)
ON_MESSAGE(WM_GRID_COLUMNSSWAPPED, OnColumnsSwapped)
END_MESSAGE_MAP()

CBrowseDlg::CBrowseDlg(uint32_t table, CWnd* parent)
    : CBrowseDlg(IDD_BROWSE, IDC_LIST_SEARCH, OpenListTable(table), nullptr, parent) {}

// The table stays the field's: m_ownedTable is left empty here. If the field has no table or no
// rubric, the layout stays unset and only the first check in OnInitDialog matters.
CBrowseDlg::CBrowseDlg(GEditCombo* field, CWnd* parent)
    : CDialog(IDD_BROWSE, parent), m_searchId(IDC_LIST_SEARCH), m_pTable(field->GetTable()),
      m_field(field) {
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr)
        return;
    const DRubricTable& rubric = *m_pTable->GetRubric();
    const ListTableInfo* info = FindListTable(m_pTable->GetTableNumber());
    TakeLayout(DefaultListLayout(info, rubric));
    if (info != nullptr)
        return;
    // A table without a list of its own shows what names its records (a code and its label),
    // the fields of the key the field searches by leading.
    std::vector<uint32_t> columns;
    if (const DKey* key = rubric.GetKey(field->GetKey()))
        for (const DKeySegment& segment : key->GetSegments())
            columns.push_back(segment.variable->GetAccelerator());
    // Key fields come first and the layout's other columns follow without repeats: key 12, 15 with
    // layout 15, 20 gives 12, 15, 20.
    for (const uint32_t column : m_columns)
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    m_columns = std::move(columns);
}

CBrowseDlg::CBrowseDlg(UINT templateId, UINT searchId, std::unique_ptr<EDataTable> table,
                       GEditCombo* field, CWnd* parent)
    : CDialog(templateId, parent), m_searchId(searchId), m_ownedTable(std::move(table)),
      m_field(field) {
    // m_pTable is assigned only after this check, so a table that failed to open is never bound.
    if (m_ownedTable == nullptr || m_ownedTable->GetRubric() == nullptr)
        return;
    m_pTable = m_ownedTable.get();
    TakeLayout(
        DefaultListLayout(FindListTable(m_pTable->GetTableNumber()), *m_pTable->GetRubric()));
}

void CBrowseDlg::TakeLayout(const ListLayout& layout) {
    m_listName = layout.name;
    m_columns = layout.columns;
}

std::unique_ptr<CBrowseGridMethod> CBrowseDlg::MakeMethod() {
    return std::make_unique<CBrowseGridMethod>(this);
}

// The controller goes before the table object it holds.
CBrowseDlg::~CBrowseDlg() {
    // The filters were started on the method, so they go before it.
    m_filters.reset();
    m_method.reset();
}

void CBrowseDlg::OnProperties() {
    if (m_method)
        m_method->ShowProperties(&m_settings, nullptr, nullptr, this);
}

LRESULT CBrowseDlg::OnColumnsSwapped(WPARAM, LPARAM lParam) {
    // The message carries column indexes from 0, the settings count from 1: a swap of 0 and 2
    // exchanges the stored links of columns 1 and 3.
    m_settings.SwapColumnLinks(int(LOWORD(lParam)) + 1, int(HIWORD(lParam)) + 1);
    return 0;
}

HBRUSH CBrowseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Runs after the base handler, so that what it sets on the device context is not overwritten.
    ColorListWarning(*pDC, pWnd);
    return brush;
}

BOOL CBrowseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The search and sort controls are attached unconditionally, so each template must have them;
    // the next three are optional.
    m_search.SubclassDlgItem(m_searchId, this);
    m_sort.SubclassDlgItem(IDC_LIST_SORT, this);
    if (GetDlgItem(IDC_LIST_FILTER) != nullptr)
        m_filter.SubclassDlgItem(IDC_LIST_FILTER, this);
    if (GetDlgItem(IDC_LIST_ANOTHER) != nullptr)
        m_another.SubclassDlgItem(IDC_LIST_ANOTHER, this);
    if (GetDlgItem(IDC_LIST_WARNING) != nullptr)
        m_warning.SubclassDlgItem(IDC_LIST_WARNING, this);
    if (m_pTable == nullptr)
        return TRUE;
    // The tabs are made before PlaceGrid, which looks at m_tabs to decide whether the grid may
    // cover the strip.
    if (m_showTabs)
        m_tabTables = ItemTabTables(GetTableId());
    if (!m_tabTables.empty() && GetDlgItem(IDC_LIST_TABS) != nullptr) {
        tx::lists::CreateInPlaceOf(m_tabs, *this, IDC_LIST_TABS);
        FillTableTabs(m_tabs, m_tabTables, GetTableId());
        m_currentTab = m_tabs.GetCurSel();
    }
    PlaceGrid();
    // The grid shows the lookup's menu itself and posts the chosen command here.
    m_grid.LoadPopupMenu(IDR_LOOKUP_POPUP);
    m_grid.EnablePopupMenu(true);
    if (m_filterValue != nullptr)
        m_pTable->SetFilter(m_filterValue, m_filterMode);
    InitGridMethod(true);
    OnTableChanged();
    m_method->SetTabs(m_tabs.IsWindow());
    // The controls follow the dialog's size from now on.
    m_method->LayoutControls(this, m_searchId);
    BindMethod();
    // BindMethod has just set m_title, the name under which the view is loaded and the placement
    // restored. Widening is only for a list with no placement to restore.
    m_view.Load(m_title.c_str());
    if (!m_view.RestoreWindowPlacement(this, m_title.c_str()))
        WidenToColumns();
    OnMethodReady();
    if (m_field != nullptr) {
        m_method->SetSortKey(m_field->GetKey());
        // The search starts from what the field holds, or from its record in the whole list;
        // a field that gives no first search text (addresses, contacts) starts it empty.
        if (!m_field->m_noInitialSearchText && EmptiesSearchForField())
            ShowFieldTextPosition();
        else if (!m_field->m_noInitialSearchText)
            PrefillSearch(m_search, Chaine(m_field->GetWindowText().c_str()));
    } else if (m_initialKey >= 0) {
        // Used only without a field; a negative m_initialKey means that no starting sort was asked
        // for.
        m_method->SetSortKey(m_initialKey);
        PrefillSearch(m_search, m_initialSearch);
    }
    // Filled last, once the starting sort key is settled.
    FillSortCombo();
    return TRUE;
}

void CBrowseDlg::RestartFilters() {
    // Reset first, because a plain assignment would start the new filters while the old ones still
    // existed.
    m_filters.reset();
    if (m_method != nullptr)
        m_filters = CBrowseFilters::Start(*m_method, m_grid, m_filter);
}

void CBrowseDlg::ShowFieldTextPosition() {
    if (m_field != nullptr && m_method != nullptr)
        ShowFromSearchText(*m_method, m_search, *m_grid.GetGridData(),
                           Chaine(m_field->GetWindowText().c_str()));
}

void CBrowseDlg::WidenToColumns() {
    QWidget* dialog = GetWidget();
    const int missing = m_grid.WidthForAllColumns() - m_grid.GetWidget()->width();
    if (dialog == nullptr || missing <= 0)
        return;
    const QScreen* screen =
        dialog->screen() != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
    const int widest =
        screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : dialog->width();
    const QSize before = dialog->size();
    // Grows by what the columns lack, up to nine tenths of the screen, and never shrinks. A dialog
    // of 640 lacking 300 becomes 940, but 900 where 1000 pixels are available; one already 950
    // wide stays so.
    dialog->resize(std::max(before.width(), std::min(before.width() + missing, widest)),
                   before.height());
    // A dialog not shown yet hears of its size only when it shows: its controls follow now.
    QResizeEvent resized(dialog->size(), before);
    QCoreApplication::sendEvent(dialog, &resized);
}

void CBrowseDlg::PlaceGrid() {
    CWnd* place = GetDlgItem(IDC_LIST_GRID);
    QRect r = place != nullptr ? place->GetWidget()->geometry() : QRect(4, 30, 600, 300);
    // Without tabs the grid takes the strip's place too.
    if (CWnd* strip = GetDlgItem(IDC_LIST_TABS); strip != nullptr && !m_tabs.IsWindow()) {
        r = r.united(strip->GetWidget()->geometry());
        strip->ShowWindow(SW_HIDE);
    }
    // The placeholder gives up its control id because the grid is created with the same one, and
    // GetDlgItem must find the grid from then on.
    if (place != nullptr) {
        place->ShowWindow(SW_HIDE);
        place->SetDlgCtrlID(0);
    }
    // QRect's right and bottom are the last pixels inside, CRect's lie one beyond: the fallback 4,
    // 30, 600 by 300 ends at 603, 329 and becomes 604, 330.
    m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                  CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, this, IDC_LIST_GRID);
}

uint32_t CBrowseDlg::GetTableId() const {
    return m_pTable != nullptr ? m_pTable->GetTableNumber() : 0;
}

void CBrowseDlg::InitGridMethod(bool saveLayout) {
    ReleaseGridMethod(saveLayout);
    m_method = MakeMethod();
}

// Saves under the key path still set, so it must run before BindMethod names another list. The
// filters and the combo are detached before the method they work with is destroyed.
void CBrowseDlg::ReleaseGridMethod(bool saveLayout) {
    if (m_method == nullptr)
        return;
    if (saveLayout && m_grid.IsWindow())
        m_settings.SaveColumns(m_grid);
    m_filters.reset();
    m_method->SetAnotherCombo(nullptr);
    m_method.reset();
}

// Needs a method already made and a table with a rubric, as neither is checked. The key path is
// set before Init, which receives the settings, so that they already refer to this list.
void CBrowseDlg::BindMethod() {
    m_settings.SetKeyPath(m_listName);
    m_title = ListTitle(*m_pTable->GetRubric());
    SetWindowText(m_title.c_str());
    m_method->SetTable(m_pTable);
    // The another combo is filled before the grid is laid out, which chooses its entry; the
    // field restricts the list to what it may take (its party, its country...).
    StartAnotherCombo(*m_method, m_another);
    if (m_field != nullptr)
        m_method->SetRestriction(m_field);
    m_method->SetWarning(m_warning.GetSafeHwnd() != nullptr ? &m_warning : nullptr);
    m_method->Init(&m_grid, &m_settings, m_columns, {});
    m_filters = CBrowseFilters::Start(*m_method, m_grid, m_filter);
    SetListTips(m_search, m_sort, m_filter, m_another, *m_method);
}

bool CBrowseDlg::ShowTable(uint32_t table) {
    // Opened before anything is given up: on failure the current list stays as it is.
    std::unique_ptr<EDataTable> opened = OpenListTable(table);
    if (opened == nullptr)
        return false;
    if (m_grid.IsWindow())
        m_settings.SaveColumns(m_grid);
    ReleaseGridMethod(false);
    // This destroys the table owned until now, which is why the method was released above. A table
    // borrowed from the field is not touched.
    m_ownedTable = std::move(opened);
    m_pTable = m_ownedTable.get();
    TakeLayout(DefaultListLayout(FindListTable(table), *m_pTable->GetRubric()));
    InitGridMethod(false);
    OnTableChanged();
    BindMethod();
    // The field follows only when it is still on another table.
    if (m_field != nullptr && m_field->GetTable() != nullptr &&
        m_field->GetTable()->GetTableNumber() != table)
        m_field->SwitchTable();
    m_view.Load(m_title.c_str());
    m_view.RestoreWindowPlacement(this, m_title.c_str());
    FillSortCombo();
    m_grid.SetFocus();
    return true;
}

void CBrowseDlg::OnTabChanging(UINT, int previousTab) {
    m_currentTab = previousTab;
}

LRESULT CBrowseDlg::OnModification(WPARAM wParam, LPARAM lParam) {
    if (UINT(wParam) == IDC_LIST_TABS && m_tabs.IsWindow() && int(lParam) != m_currentTab)
        OnTabChanging(IDC_LIST_TABS, m_currentTab);
    return 0;
}

void CBrowseDlg::OnFilterChange() {
    if (m_filters != nullptr)
        m_filters->OnSelchangeFiltre();
}

void CBrowseDlg::OnAnotherChange() {
    if (m_method != nullptr && m_another.IsWindow() && m_another.GetCurSel() >= 0)
        m_method->OnSelchangeAnother();
}

void CBrowseDlg::FillSortCombo() {
    if (!m_sort.IsWindow() || m_method == nullptr)
        return;
    // OnSearchChange and OnSortChange ignore notifications while this is set, so filling the combo
    // cannot re-sort the list.
    m_filling = true;
    ::FillSortCombo(m_sort, *m_method, m_excludedSort);
    m_filling = false;
}

void CBrowseDlg::OnSearchChange() {
    if (m_method != nullptr && !m_filling)
        m_method->SetSearchText(Chaine(m_search.GetWindowText().c_str()));
}

void CBrowseDlg::OnSortChange() {
    if (m_method == nullptr || m_filling || m_sort.GetCurSel() < 0)
        return;
    // The key is the entry's item data, not its row, so excluded sorts do not shift it.
    m_method->SetSortKey(int(m_sort.GetItemData(m_sort.GetCurSel())));
}

void CBrowseDlg::OnTimer(UINT_PTR id) {
    // The combo is refilled only when the method reports a change by answering true.
    if (id == CBrowseGridMethod::kIndexTimer && m_method != nullptr && m_method->OnIndexTimer())
        FillSortCombo();
}

bool CBrowseDlg::SortByVariable(uint32_t id) {
    if (m_method == nullptr || !m_method->AddSortVariable(id))
        return false;
    FillSortCombo();
    return true;
}

void CBrowseDlg::TypeInSearch(UINT character) {
    TypeIntoSearch(m_search, character);
}

void CBrowseDlg::ChooseFromSearch() {
    if (m_grid.IsWindow())
        m_grid.SetFocus();
    // Posted, not called, so the current key handling ends before the dialog closes.
    PostMessage(WM_COMMAND, IDOK);
}

// Must run before the base class closes the dialog, as placement and column widths are read from
// live windows.
void CBrowseDlg::Finish() {
    m_view.SaveWindowPlacement(this, m_title.c_str());
    if (m_method != nullptr && m_grid.IsWindow()) {
        m_settings.SaveColumns(m_grid);
        // A field's lookup is sorted by the field: it never overwrites the list's saved order.
        if (m_field == nullptr)
            m_method->SaveOrdre();
    }
    // Posted to the field's parent, so it is handled after the present call has returned.
    if (m_field != nullptr && m_field->IsWindow())
        if (CWnd* parent = m_field->GetParent())
            parent->PostMessage(WM_FOCUS_BACK, WPARAM(static_cast<CWnd*>(m_field)), 0);
}

void CBrowseDlg::OnOK() {
    // A list without rows has nothing to pick.
    const int32_t pos = m_method != nullptr && m_grid.GetGridData() != nullptr
                            ? m_grid.GetGridData()->GetPosition(m_grid.GetCurrentRow())
                            : -1;
    // Nothing to pick: the dialog stays.
    if (pos < 0 || m_pTable->RePos(pos) < 0)
        return;
    m_picked = pos;
    m_pickedAll = {pos};
    // The selection replaces the current row only when it is not empty. With the current record at
    // 40 and records 12 and 30 selected, m_pickedAll holds 12 and 30 while m_picked stays 40; with
    // none selected it holds just 40.
    if (m_multiSelection) {
        m_grid.RefreshSelection();
        if (!m_grid.GetSelectedPositions().empty())
            m_pickedAll = m_grid.GetSelectedPositions();
    }
    if (m_field != nullptr)
        m_field->SetData(pos);
    Finish();
    CDialog::OnOK();
}

void CBrowseDlg::OnCancel() {
    // Position -1 and an empty list tell the caller that nothing was picked; the layout is saved
    // all the same.
    m_picked = -1;
    m_pickedAll.clear();
    Finish();
    CDialog::OnCancel();
}
