// The lookup dialog: the records of one table in the program's grid, searched, sorted and
// picked. Built for a table (the caller reads the picked record from the table afterwards) or
// for a code field (the field takes the picked record, searching starts from the field's text,
// and the field's parent gets message 2130 to give the field its focus back). Enter, a double
// click or OK picks the current row; Escape or Cancel picks nothing. The dialog is titled with
// the table's name and comes back where the user left it. A right click on the grid offers the
// grid's property sheet (5584).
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

#include <cstdint>
#include <memory>
#include <vector>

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

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CGridCtrl& Grid() { return m_grid; }
    CEdit& SearchBox() { return m_search; }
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
    CBrowseDlg(UINT templateId, UINT searchId, std::unique_ptr<EDataTable> table,
               GEditCombo* field, CWnd* parent);
    // The controller of the list: the plain one unless a subclass restricts it.
    virtual std::unique_ptr<CBrowseGridMethod> MakeMethod();
    // After the controller has laid out the grid, before the field's text is searched.
    virtual void OnMethodReady() {}

    void OnSearchChange();
    void OnSortChange();
    // Timer 1998: the index asked for by a sort on a column has come.
    void OnTimer(UINT_PTR id);
    void OnProperties();
    LRESULT OnGridContextMenu(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillSortCombo();
    void Finish();
    void TakeLayout(const ListLayout& layout);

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
    std::unique_ptr<CBrowseGridMethod> m_method;
    int32_t m_picked = -1;
    bool m_filling = false;
};
