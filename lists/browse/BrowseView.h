// The list window: a view with a search box, a sort choice and the grid of one table, through
// its controller. Its commands go the framework's way (view, document, frame, application):
// new (5582, Insert), open (5581, Enter or double click), delete (5580, Delete: the selected
// records after one confirmation; the ones a check refuses are told in one message), refresh
// (2761, F5), first and last record (59648, 59649), duplicate (6171). A list opened to pick a
// record for a field answers the pick instead of opening the record. The layout (columns, widths,
// heights, sort order, and the placement of its child window) is saved per user when the window
// goes.
#pragma once

#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridOwner.h"
#include "lists/grid/GridSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Document.h"
#include "windows/controls/EditSearch.h"
#include "windows/controls/SearchHost.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/ETabCtrl.h"

#include <functional>
#include <memory>
#include <vector>

class CBrowseFilters;
class CMDIChildWnd;
class EDataTable;

enum : UINT {
    ID_LIST_DUPLICATE = 6171,
    ID_LIST_REFRESH = 2761,
    ID_GRID_PROPERTIES = 5584,
    ID_RECORD_FIRST = 59648,
    ID_RECORD_LAST = 59649,
    ID_RECORD_NEXT = 59650,
    ID_RECORD_PREVIOUS = 59651,
    ID_LIST_PRINT = 57607,
    IDC_LIST_SEARCH = 26085,
    IDC_LIST_SORT = 5538,
    IDC_LIST_FILTER = 5539,
    IDC_LIST_ANOTHER = 26805,
    IDC_LIST_TABS = 25368,
    IDC_LIST_WARNING = 26860,
    WM_LIST_REBUILD_TAB = 0x947, // the list shows the table of the tab just picked
    ID_LIST_NEW_FILTER = 6200,
    IDC_LIST_GRID = 27207,
    IDR_GRID_POPUP = 4498,
};

class CBrowseView : public CView,
                    public IGridOwner,
                    public ISearchEditHost,
                    public tx::windows::ISearchedList {
    DECLARE_DYNAMIC(CBrowseView)
public:
    // Opens a record's card: its position, -1 for a new record.
    using CardOpener = std::function<void(EDataTable& table, int32_t pos)>;
    using PickHandler = std::function<void(int32_t pos)>;

    CBrowseView();
    ~CBrowseView() override;

    // Before the window is created: the table, the list's name (its settings key) and its
    // default columns.
    void SetList(EDataTable* table, const Chaine& listName, std::vector<uint32_t> columns,
                 std::vector<int> widths = {});
    void SetCardOpener(CardOpener opener) { m_cardOpener = std::move(opener); }
    // The list picks one record and hands it to `handler` instead of opening it.
    void SetPickHandler(PickHandler handler) { m_pickHandler = std::move(handler); }

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    // Another view of the document changed the record at position `lHint`: the list brings it
    // into view.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // Saves columns, heights and sort order for the next opening.
    void SaveLayout();

    CGridCtrl& Grid() { return m_grid; }
    CBrowseGridMethod* Method() const { return m_method.get(); }
    CEdit& SearchBox() { return m_search; }
    Chaine SearchedText() const override;
    CComboBox& SortCombo() { return m_sort; }
    // The saved-filter choice (5539), shown when saved filters can be kept.
    CComboBox& FilterCombo() { return m_filter; }
    // The controller's another combo (26805), shown when the controller uses one.
    CComboBox& AnotherCombo() { return m_another; }
    // The tabs of the tables the list switches between (25368), shown when it has some.
    CTabCtrl& Tabs() { return m_tabs; }
    EDataTable* GetTable() const { return m_pTable; }

    // --- IGridOwner ---
    IGridOwner::Kind GetGridOwnerKind() const override { return IGridOwner::kListView; }
    bool IsPicking() const override { return static_cast<bool>(m_pickHandler); }
    void ValidatePick() override;
    bool SortByVariable(uint32_t id) override;
    void TypeInSearch(UINT character) override;

    // --- ISearchEditHost: the search box's Enter opens (or picks), Escape closes the window,
    // the moving keys go to the grid ---
    ISearchEditHost::Kind GetSearchHostKind() const override { return ISearchEditHost::kListView; }
    CWnd* GetSearchKeyTarget() override { return &m_grid; }
    void ChooseFromSearch() override { OnModify(); }
    void CloseFromSearch() override;

    // --- commands ---
    void OnNew();
    // Opens the current record's card (or picks it); a list whose records open otherwise
    // overrides it.
    virtual void OnModify();
    void OnDelete();
    // A copy of the selected record: the document's duplicate mode is set, DuplicateRecord
    // makes the copy (or leaves it to the card), then the card opens.
    void OnDuplicate();
    void OnRefresh();
    // The grid's property sheet; its changes reach the settings and the grid at once.
    void OnProperties();
    void OnRecordFirst();
    void OnRecordLast();
    void OnRecordNext();
    void OnRecordPrevious();
    // The selected records to the print of the list's table (57607).
    void OnPrint();
    // The table's filter list (6200, "Nouveau Filtre...").
    void OnNewFilter();

protected:
    // The controller of the list; a table's list gives its own.
    virtual std::unique_ptr<CBrowseGridMethod> CreateMethod();
    // Right after the controller is made, before it is bound: a table's list gives it the
    // texts of its another combo.
    virtual void OnTableChanged() {}
    // The saved-filter choice the list's filters fill and read: the view's own (5539) unless the
    // list keeps it elsewhere (its search pane), the view's then hidden.
    virtual CComboBox& SavedFilterChoice() { return m_filter; }
    // Releases the controller (the columns and sort order saved first when asked), then makes
    // the list's one.
    void InitGridMethod(bool saveLayout);
    void ReleaseGridMethod(bool saveLayout);
    // The controller binds the list's table, its controls and the grid.
    void BindMethod();
    // Whether the record at pos may be deleted; `reason` says why not.
    virtual bool CanDelete(int32_t pos, Chaine& reason);
    // Prints the records at `positions` of table `tableId`; the base prints nothing.
    virtual void PrintSelection(uint32_t tableId, const std::vector<int32_t>& positions);
    virtual bool DeleteRecord(int32_t pos);
    // Makes the copy of the selected record the list's current one: false when nothing was
    // copied. The base copies nothing.
    virtual bool DuplicateRecord();
    bool HasCard() const { return static_cast<bool>(m_cardOpener); }
    // The selected records (the current one when none is), counted afresh.
    long SelectionCount();
    // The text naming the record at pos in the deletion's confirmation; empty when none.
    virtual Chaine GetRecordCode(int32_t pos);
    // Asked once before the selected records are deleted ("Confirmez-vous la suppression ?",
    // the codes listed under it, No by default): true to go on.
    virtual bool ConfirmDeleteSelection(const std::vector<Chaine>& codes,
                                        const std::vector<int32_t>& positions);

    void OnDestroy();
    // The keyboard given to the list goes to its grid.
    void OnSetFocus(CWnd* pOldWnd);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The grid's popup menu (4498) at the click; the chosen command comes back as WM_COMMAND.
    LRESULT OnGridContextMenu(WPARAM wParam, LPARAM lParam);
    // Two columns swapped in the grid (0x941): their stored links follow them at once.
    LRESULT OnColumnsSwapped(WPARAM wParam, LPARAM lParam);
    void OnSearchChange();
    void OnSortChange();
    void OnFilterChange();
    void OnAnotherChange();
    void OnUpdateNewFilter(CCmdUI* pCmdUI);
    void OnUpdateSelection(CCmdUI* pCmdUI);
    // Enabled when records are selected (print, moving through the records).
    void OnUpdateSelected(CCmdUI* pCmdUI);
    // The record of the current row; -1 without one.
    int32_t CurrentPosition() const;
    DECLARE_MESSAGE_MAP()

private:
    // The child window of the main frame that shows the list (its placement is kept with the
    // layout); null elsewhere.
    CMDIChildWnd* ListFrame() const;
    void FillSortCombo();
    // The row of record `position` made current (first and last record).
    void GoToRecord(int32_t position);

    EDataTable* m_pTable = nullptr;
    std::vector<uint32_t> m_columns;
    std::vector<int> m_widths;
    CGridSettings m_settings;
    CGridCtrl m_grid;
    EEditSearch m_search;
    CComboBox m_sort;
    CComboBox m_filter;
    CComboBox m_another;
    ETabCtrl m_tabs;
    CStatic m_warning;
    std::unique_ptr<CBrowseGridMethod> m_method;
    std::unique_ptr<CBrowseFilters> m_filters;
    CardOpener m_cardOpener;
    PickHandler m_pickHandler;
    bool m_filling = false;
    // The search box and sort choice are hidden: the frame's search pane holds the search.
    bool m_searchInPane = false;
};
