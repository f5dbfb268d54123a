// The multi-criteria search pane of the document lists and the line search: a column of
// groups (dates, customer, item, states...), each headed by a button that unfolds it and
// holding small dialogs and lookup edits. At most one group is open at a time; the open group
// is remembered per list ("Panneau de recherche" under the list document's key). Tab hands the
// focus back to the searched view (message 2366), Escape closes its window; a period change
// (2125) goes on to the view, which searches again; a value chosen in a lookup edit is shown on
// 38 characters at most; a lookup edit asking for its list (2128) gets the program's lookup
// dialog. The concrete panels of each list add the groups and build the search index.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"
#include "windows/controls/SearchHost.h"

#include <memory>
#include <vector>

class CComboBox;
class CFilterTableStorage;
class CFrameWnd;
class CView;
class DRubricTable;
class EData;
class QToolButton;
class QVBoxLayout;
class EIxIndex;
using SortKey = EIxIndex;

class CSearchPanel : public CWnd, public ISearchEditHost {
    DECLARE_DYNAMIC(CSearchPanel)
public:
    // Longest text a lookup edit of the panel shows for a chosen record.
    static constexpr int kShownValueLength = 38;

    CSearchPanel();
    ~CSearchPanel() override;

    // A visible child of `parent`; `owner` is the frame whose active view the panel searches.
    BOOL CreatePanel(CWnd* parent, CFrameWnd* owner);
    void SetOwnerFrame(CFrameWnd* owner) { m_owner = owner; }

    // ----- groups -----
    // Adds a group headed by `caption`; false for an id already used.
    bool AddGroup(UINT id, const Chaine& caption, bool expandable = true);
    // Places `control`, a child window of the panel, in group `groupId` as a row; the row,
    // null when there is no such group.
    ISearchPanelItem* AddControlItem(UINT groupId, CWnd& control);
    int GetGroupCount() const { return int(m_groups.size()); }
    bool IsGroupExpanded(UINT id) const;
    // Folds every expandable group; answers the number of groups.
    int CollapseAllGroups();
    // Folds all, then unfolds `id`; true when that group was expandable and folded.
    bool ExpandGroup(UINT id);
    // The user's click on a group's header: unfolds it alone, or folds it.
    void ToggleGroup(UINT id);

    // ----- what the concrete panels give -----
    virtual void CreateSearchGroups() = 0;
    // Builds and keeps the search index of the open group (SetSearchIndex).
    virtual const SortKey* BuildSearchIndex() = 0;
    virtual bool ExpandDefaultGroup() = 0;
    virtual bool ExpandMainGroup() = 0;
    virtual bool ExpandGroupForField(uint32_t field) = 0;
    // Shows or hides the rows that depend on the kind of documents the list shows.
    virtual void UpdateForDocumentKind() {}
    virtual void ApplyFonts() {}
    // The user unfolded group `id` (its header clicked); the panels that search by the open
    // group search again.
    virtual void OnGroupExpanded(UINT id) { (void)id; }
    // Group `id` unfolds, by the user or the program, its rows about to be seen: the panels
    // fill there what they list only once it is seen.
    virtual void OnGroupOpening(UINT id) { (void)id; }
    // "Aucun" (item data 0), then the saved filters of the filtered table (their ids), the
    // selection kept; then the combo's change is sent to the panel (notify) or "Aucun" chosen.
    virtual void FillFilterCombo(CComboBox& combo, bool notify);

    void SetFilteredTable(const DRubricTable* table, std::unique_ptr<CFilterTableStorage> storage);
    // The filter chosen in `combo` becomes `table`'s condition (item data 0: none); false, the
    // table left as it was, for item data -1 or no choice. The caller then searches again.
    bool ApplyFilterChoice(const CComboBox& combo, EData& table);
    // The saved filters of the filtered table edited (6200), then `combo` filled again and its
    // choice sent to the panel.
    void EditFilters(CComboBox& combo);
    void SetSearchIndex(std::unique_ptr<SortKey> index);
    const SortKey* GetSearchIndex() const { return m_searchIndex.get(); }

    // The active view of the owner frame (of the parent window's frame when none is set).
    CView* GetActiveView() const;
    // Writes (or, none open, deletes) the open group's id as "Panneau de recherche".
    void SaveExpandedGroup();
    // Unfolds the remembered group, else the main one, else the first expandable one.
    void RestoreExpandedGroup();
    void RefreshLayout();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ----- ISearchEditHost -----
    Kind GetSearchHostKind() const override { return kSearchPanel; }
    CWnd* GetSearchKeyTarget() override;
    void ChooseFromSearch() override;
    void CloseFromSearch() override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    LRESULT OnOpenLookupList(WPARAM wParam, LPARAM lParam);
    LRESULT OnPeriodChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnLookupValueChosen(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Row;
    struct Group {
        UINT id = 0;
        bool expandable = true;
        bool expanded = false;
        QToolButton* header = nullptr;
        std::vector<std::unique_ptr<Row>> rows;
    };
    Group* FindGroup(UINT id);
    const Group* FindGroup(UINT id) const;
    void SetExpanded(Group& group, bool expanded);

    std::vector<std::unique_ptr<Group>> m_groups;
    QVBoxLayout* m_layout = nullptr;
    ERegKey m_regKey;
    std::unique_ptr<CFilterTableStorage> m_filterStorage;
    const DRubricTable* m_filteredTable = nullptr;
    std::unique_ptr<SortKey> m_searchIndex;
    CFrameWnd* m_owner = nullptr;
};

// A borderless dialog placed in a group of the search panel, inside the panel (not a window of
// its own): Enter and Escape do not close it, Tab hands the focus back to the searched view, a
// change notice (2125) goes on to the panel.
class CSearchPanelDlg : public CDialog {
    DECLARE_DYNAMIC(CSearchPanelDlg)
public:
    explicit CSearchPanelDlg(CWnd* parent = nullptr);
    void SetHostPanel(CSearchPanel* panel) { m_panel = panel; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CSearchPanel* m_panel = nullptr;
};
