// The lookup dialog: the records of one table in the program's grid, searched, sorted and
// picked. Built for a table (the caller reads the picked record from the table afterwards) or
// for a code field (the field takes the picked record, searching starts from the field's text,
// and the field's parent gets message 2130 to give the field its focus back). Enter, a double
// click or OK picks the current row; Escape or Cancel picks nothing. The dialog is titled with
// the table's name and comes back where the user left it. A right click on the grid offers the
// grid's property sheet (5584). Beside the sort choice, the saved filters of the table (when the
// controller offers them) and the controller's another combo (when it uses one); above the
// grid, when the creator asks for them and the table has some, the tabs of the tables the list
// can switch to (a subclass switches; this dialog keeps its table).
#pragma once

#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridOwner.h"
#include "lists/grid/GridSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "windows/controls/EditSearch.h"
#include "windows/controls/SearchHost.h"
#include "windows/frames/ETabCtrl.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBrowseFilters;
class EDataTable;
class GEditCombo;
struct ListLayout;

enum : UINT { IDD_BROWSE = 4036, WM_FOCUS_BACK = 0x852, IDR_LOOKUP_POPUP = 4466 };

class CBrowseDlg : public CDialog, public IGridOwner, public ISearchEditHost {
    DECLARE_DYNAMIC(CBrowseDlg)
public:
    // A lookup over one of the program's tables (dictionary id).
    CBrowseDlg(uint32_t table, CWnd* parent);
    // A lookup for a code field, over its table and key.
    CBrowseDlg(GEditCombo* field, CWnd* parent);
    ~CBrowseDlg() override;

    // The table shown (after IDOK its current record is the picked one); null when the table
    // has no list.
    EDataTable* GetTable() const { return m_pTable; }
    int32_t GetPicked() const { return m_picked; }
    // Before DoModal: several records may be picked at once.
    void SetMultiSelection(bool on) { m_multiSelection = on; }
    // Before DoModal: a lookup without a field lists its records in the order of key `key`,
    // the search starting from `text`.
    void SetInitialSearch(int key, const Chaine& text) {
        m_initialKey = key;
        m_initialSearch = text;
    }
    // After IDOK: the records picked, in the list's order; the one picked without
    // multi-selection.
    const std::vector<int32_t>& GetPickedPositions() const { return m_pickedAll; }
    // The dictionary id of the table listed now.
    uint32_t GetTableId() const;
    // Before DoModal: the tabs of the tables the list can switch to are shown.
    void SetShowTabs(bool show) { m_showTabs = show; }
    // Before DoModal: the table's own record filter (its value and mode, as the table class
    // reads them) narrows the list; null for none.
    void SetRecordFilter(void* value, int mode) {
        m_filterValue = value;
        m_filterMode = mode;
    }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CGridCtrl& Grid() { return m_grid; }
    CEdit& SearchBox() { return m_search; }
    CComboBox& SortCombo() { return m_sort; }
    CComboBox& FilterCombo() { return m_filter; }
    CComboBox& AnotherCombo() { return m_another; }
    CTabCtrl& Tabs() { return m_tabs; }
    int GetCurrentTab() const { return m_currentTab; }
    CBrowseGridMethod* Method() const { return m_method.get(); }

    // --- IGridOwner ---
    IGridOwner::Kind GetGridOwnerKind() const override { return IGridOwner::kLookupDialog; }
    bool SortByVariable(uint32_t id) override;
    void TypeInSearch(UINT character) override;

    // --- ISearchEditHost: the search box's Enter picks the current row, Escape cancels, the
    // moving keys go to the grid ---
    ISearchEditHost::Kind GetSearchHostKind() const override {
        return ISearchEditHost::kLookupDialog;
    }
    CWnd* GetSearchKeyTarget() override { return &m_grid; }
    void ChooseFromSearch() override;
    void CloseFromSearch() override { PostMessage(WM_COMMAND, IDCANCEL); }

protected:
    // A lookup on its own dialog (`templateId`, its search box `searchId`) over `table`, for
    // `field` when given (the field's table is then left aside).
    CBrowseDlg(UINT templateId, UINT searchId, std::unique_ptr<EDataTable> table, GEditCombo* field,
               CWnd* parent);
    // The controller of the list: the plain one unless a subclass restricts it.
    virtual std::unique_ptr<CBrowseGridMethod> MakeMethod();
    // Releases the controller (its columns saved first when asked), then makes the list's one.
    virtual void InitGridMethod(bool saveLayout);
    void ReleaseGridMethod(bool saveLayout);
    // Right after a controller is made: a subclass gives it the texts of its another combo.
    virtual void OnTableChanged() {}
    // The user picked another tab; `previousTab` was shown. This dialog keeps its tab.
    virtual void OnTabChanging(UINT controlId, int previousTab);
    // After the controller has laid out the grid, before the field's text is searched.
    virtual void OnMethodReady() {}
    // The list shows `table` (a tab's): a table object of its own, a new controller wired to
    // the controls, the layout and placement of that table's list.
    bool ShowTable(uint32_t table);
    GEditCombo* GetField() const { return m_field; }
    // The tables of the tabs, in tab order.
    const std::vector<uint32_t>& GetTabTables() const { return m_tabTables; }
    // The sort choice leaves out the orders searching `variable` from its next filling.
    void ExcludeSortVariable(uint32_t variable) { m_excludedSort.push_back(variable); }
    void FillSortCombo();
    // The saved filters started again, as the controller offers them now.
    void RestartFilters();
    // The user's setting that empties the search: the field's text gives the position only.
    void ShowFieldTextPosition();

    void OnSearchChange();
    void OnSortChange();
    void OnFilterChange();
    void OnAnotherChange();
    // A control changed (2125): for the tab strip, a tab other than the current one.
    LRESULT OnModification(WPARAM wParam, LPARAM lParam);
    // Timer 1998: the index asked for by a sort on a column has come.
    void OnTimer(UINT_PTR id);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnProperties();
    // Two columns swapped in the grid (0x941): their stored links follow them at once.
    LRESULT OnColumnsSwapped(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Finish();
    void TakeLayout(const ListLayout& layout);
    // The controller takes the table and the controls and lays out the grid.
    void BindMethod();
    // The grid in place of 27207, over the tab strip's place too when there are no tabs.
    void PlaceGrid();
    // A lookup opened for the first time widens to show its columns whole, within the screen.
    void WidenToColumns();

    UINT m_searchId;
    std::unique_ptr<EDataTable> m_ownedTable;
    EDataTable* m_pTable = nullptr;
    GEditCombo* m_field = nullptr;
    Chaine m_listName;
    std::vector<uint32_t> m_columns;
    CGridSettings m_settings;
    EGridSettings m_view; // the dialog's placement, under its title
    Chaine m_title;
    CGridCtrl m_grid;
    EEditSearch m_search;
    CComboBox m_sort;
    CComboBox m_filter;
    CComboBox m_another;
    ETabCtrl m_tabs;
    CStatic m_warning;
    std::vector<uint32_t> m_tabTables;
    std::vector<uint32_t> m_excludedSort;
    bool m_showTabs = false;
    void* m_filterValue = nullptr;
    int m_filterMode = 0;
    int m_currentTab = 0;
    std::unique_ptr<CBrowseGridMethod> m_method;
    std::unique_ptr<CBrowseFilters> m_filters;
    int32_t m_picked = -1;
    std::vector<int32_t> m_pickedAll;
    bool m_multiSelection = false;
    int m_initialKey = -1;
    Chaine m_initialSearch;
    bool m_filling = false;
};
