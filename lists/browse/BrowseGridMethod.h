// The controller of a list: it binds the grid's data source to the table, lays out the
// columns (the saved layout, else the list's default columns), offers the table's keys as sort
// orders, turns the text of the search box into a key range (a prefix of the searched text,
// the exact value of a date or a yes/no field) or a position (numbers: the first record from
// the value on), and keeps the sort order per user ("Ordre": 1 ascending, 0 descending;
// "DynKey": the order less the prefix, as EIxIndex::Encode writes it). A fixed prefix (a
// document kind, ...) leads every range; only the keys that begin with its segments are
// offered then.
//
// The orders are the indexes of the table's file: its declared keys and the extra keys built
// for it. Sorting by a column that no index serves asks the indexer for one (a user with right
// 192 only); the list is walked in the new order once the index is there (OnDone): at once in
// a list window, at the next tick of timer 1998 in a dialog.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EIxIndexer.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CComboBox;
class CGridCtrl;
class CGridData;
class CCmdTarget;
class CMenu;
struct CPoint;
class CPrefixBounds;
class GEditCombo;
class CGridSettings;
class CWnd;
class EDataTable;

class CBrowseGridMethod : public EIxINotify {
public:
    // The timer a dialog owner runs while an index is asked for (OnIndexTimer on each tick).
    static constexpr unsigned kIndexTimer = 1998;
    // The user right that creating an index needs.
    static constexpr int kCreateIndexRight = 192;
    // The lists' context menu.
    static constexpr UINT kListsContextMenu = 4498;
    // Whether the current user has a right; `owner` is the window asking. Without a check
    // installed, no index is created.
    using RightCheck = std::function<bool(int right, CWnd* owner)>;
    static void SetRightCheck(RightCheck check);

    explicit CBrowseGridMethod(CWnd* owner) : m_pOwner(owner) {}
    // A dialog's timer 1998 goes with the dialog's window.
    ~CBrowseGridMethod() override = default;
    CBrowseGridMethod(const CBrowseGridMethod&) = delete;
    CBrowseGridMethod& operator=(const CBrowseGridMethod&) = delete;

    // --- before Init ---
    void SetTable(EDataTable* table) { m_pTable = table; }
    EDataTable* GetTable() const { return m_pTable; }
    // Bytes of the leading key segments every listed record carries, and the variables of
    // those segments in order.
    void SetPrefix(const std::string& bytes, std::vector<uint32_t> variables);
    // Whether the owner offers the saved-filter choice and "Nouveau Filtre..." over this list;
    // tables whose records are not filtered by the user clear it.
    void ShowFiltres(bool show) { m_filters = show; }
    bool IsFiltres() const { return m_filters; }

    // Lays out the grid: the settings' saved columns, else `columns` (dictionary variables)
    // with `widths` (0: the grid's default); then the saved sort order. The grid must have
    // its data source; the settings key is the list name.
    bool Init(CGridCtrl* grid, CGridSettings* settings, const std::vector<uint32_t>& columns,
              const std::vector<int>& widths);

    // --- sort orders ---
    // Keys offered: those that begin with the prefix's segments and have a segment after it.
    std::vector<int> GetSortKeys() const;
    // The dictionary header of the searched variable of a key.
    Chaine GetSortTitle(int key) const;
    int GetSortKey() const { return m_sortKey; }
    // Orders the list by `key` from the first record; false for a key not offered.
    bool SetSortKey(int key);
    // Orders by the first offered key whose searched variable is `id`; when none serves, asks
    // for an index (the prefix's segments, then `id`) and answers true when it was asked. A
    // variable of the prefix is no order of its own: false.
    bool AddSortVariable(uint32_t id);
    // The variable leads every order offered: the list's restriction fixes its value.
    bool IsPrefixVariable(uint32_t id) const;
    // Asks for an index serving `wanted`: ordered by it at once when the file has one, else
    // when the indexer has built it (right 192 needed). False when not asked.
    bool RequestIndex(const EIxIndex& wanted);
    // Timer 1998 of a dialog owner: hands out the indexer's answer; true when the order changed.
    bool OnIndexTimer();
    // True when the file has an index at least as strong as `index`.
    bool IndexExistsInFile(const EIxIndex& index) const;
    // The variable searched in the current key (the first after the prefix), 0 when none.
    uint32_t GetSearchVariable() const;
    bool IsAscending() const { return m_ascending; }
    void SetAscending(bool ascending);

    // --- search ---
    // The list keeps what the text selects (see the header) and shows it from its first row.
    void SetSearchText(const Chaine& text);
    const Chaine& GetSearchText() const { return m_search; }
    // The first record `text` would select (-1: none); the search and the rows stay as they
    // are.
    int32_t FindFirst(const Chaine& text);
    // Shows the rows again: from the first record, or around the current row's record.
    void RefreshGrid(bool fromStart);
    // While deferred, the rows are not read again: a window setting up its order, filter and
    // range in several steps has them read once, as the last step asked, when the deferral ends.
    void DeferReads(bool defer);
    bool ReadsDeferred() const { return m_readsDeferred; }

    void LoadOrdre();
    void SaveOrdre();

    // The grid's property sheet (5584), started from the columns as they are now; `variables`
    // and `tables` (may be null) are kept out of its fields.
    virtual void ShowProperties(CGridSettings* settings, const std::vector<uint32_t>* variables,
                                const std::vector<uint32_t>* tables, CWnd* parent);

    void OnDone(const EIxIndex& built) override;
    void OnError(const EIxIndex& wanted, int status) override;

    // --- restriction of the list and the another combo (per-table controllers) ---
    // The owner shows the another combo beside the sort choice, labelled by string `labelId`
    // with tip `tipId`.
    void SetAnother(UINT labelId, UINT tipId);
    bool IsAnother() const { return m_another; }
    UINT GetAnotherLabelId() const { return m_anotherLabelId; }
    UINT GetAnotherTipId() const { return m_anotherTipId; }
    // The another combo (26805) the owner created; null when the list has none.
    void SetAnotherCombo(CComboBox* combo) { m_pAnother = combo; }
    CComboBox* GetAnotherCombo() const { return m_pAnother; }
    // The text (26860) shown in place of the grid while no index of the file serves the
    // order the list needs; null when the owner has none.
    void SetWarning(CWnd* warning) { m_pWarning = warning; }
    // The menu merged into the grid's context menu; 0 for none.
    void SetExtraMenu(UINT menuId) { m_extraMenu = menuId; }
    UINT GetExtraMenu() const { return m_extraMenu; }
    // A window of its own may replace the lists' context menu (4498) by another.
    void SetContextMenu(UINT menuId) { m_contextMenu = menuId; }
    // Fills the another combo (the owner calls it before Init); the base has no entries.
    virtual void FillAnother() {}
    // Selects the combo's starting entry (Init calls it): entry 0 in the base.
    virtual void SelectAnother();
    // The code field that opened the list imposes its restriction; nothing in the base.
    virtual void SetRestriction(GEditCombo* field) { (void)field; }
    // Rebuilds the prefix segments from the restriction values; nothing in the base.
    virtual void BuildPrefix() {}
    // Writes the restriction values into the bounds of the prefix segments; nothing in the
    // base (a prefix given by SetPrefix is written before it is called).
    virtual void SetFixedSegments(CPrefixBounds& bounds) { (void)bounds; }
    // The user (or a programmatic selection) changed the another combo; nothing in the base.
    virtual void OnSelchangeAnother() {}
    // Title and text of the tip over the another combo; empty in the base.
    virtual Chaine GetAnotherTitle() const { return Chaine(); }
    virtual Chaine GetAnotherTip() const { return Chaine(); }
    // Prepares what the context menu needs (Init calls it); nothing in the base.
    virtual void InitContextMenu() {}
    // A grid data source of the controller's own, given to the grid by Init; null: the grid's.
    virtual CGridData* ProvideGridData() { return nullptr; }
    // Asks for the current sort order with the prefix's segments in front: applied at once
    // when the file holds it, else when the indexer has built it. False when not asked.
    bool RequestIndex();
    // Whether the grid's window exists (the per-table controllers ignore selections before).
    bool HasGridWindow() const;
    // Whether the sort orders are known (Init has run); selections of the another combo made
    // while it is filled before Init are ignored by the controllers that wait for it.
    bool IsSortAttached() const { return m_sortAttached; }

protected:
    // The prefix: no segment, then one per restriction in force (a dictionary variable of the
    // table); with `firstOnly`, a change of prefix keeps only the searched segment of the order.
    void ClearPrefix();
    bool AddPrefixSegment(uint32_t variableId);
    bool AddPrefixSegment(const char* variableName);
    void ApplyPrefix(bool firstOnly);
    // The dictionary id of the listed table's variable `name`, 0 when it has none.
    uint32_t VariableId(const char* name) const;
    // Selects entry `index` of the another combo and reports it like a user's choice; false
    // when there is no such entry.
    bool SelectAnotherEntry(int index);
    // Selects the first entry whose item data is `data`; false when none has it.
    bool SelectAnotherData(intptr_t data);
    // The item data of the selected entry of the another combo; `none` without a selection.
    intptr_t AnotherData(intptr_t none) const;
    // The list's name as given to Init (the settings' key), empty when none.
    Chaine GetListName() const;
    CGridCtrl* GetGrid() const { return m_pGrid; }
    CGridSettings* GetSettings() const { return m_pSettings; }
    // The order listed now and the segment the search goes to; null / -1 when none.
    const EIxIndex* CurrentIndex() const { return SortIndex(m_sortKey); }
    int SearchSegmentOf(const EIxIndex& key) const { return SearchSegment(key); }
    // The bounds of the prefix's segments of `key` (SetPrefix's bytes, then SetFixedSegments);
    // false when the list has no prefix.
    bool FixedBounds(const EIxIndex& key, std::string& low, std::string& high);
    // Whether `key` begins with the prefix's segments.
    bool LeadsWithPrefix(const EIxIndex& key) const;
    // Puts on the table a range of `key` that holds no record.
    void ApplyNoRecord(const EIxIndex& key);
    // Puts the range from `low` to `high` (keys beginning with either included) on the table;
    // an equal `high` is the prefix `low` alone, both empty lift the range.
    void ApplyRange(const std::string& low, const std::string& high);

public:
    // --- context menu, layout and timing (BrowseGridMenu.cpp, BrowseGridLayout.cpp,
    // BrowseGridTiming.cpp) ---
    // Whether the list opens a card from its records; a list without one offers no record
    // commands in its context menu.
    void SetCardClass(bool hasCard) { m_hasCard = hasCard; }
    bool HasCardClass() const { return m_hasCard; }
    // The list shows the tab control (25368) between its top row and the grid.
    void SetTabs(bool tabs) { m_tabs = tabs; }
    bool IsTabs() const { return m_tabs; }
    // The grid's context menu at `point` (the grid's cell area), its choice sent to the grid's
    // parent as a command.
    void ShowContextMenu(CPoint* point);
    // Loads the context menu (4498 unless the window gave another) into `menu` and makes it the
    // list's: trimmed, the extra menu merged, its items updated through `owner`'s handlers (null:
    // not), the record commands greyed as the rows allow, then OnContextMenu. Answers its first
    // popup, null when the menu does not load. The merged popups live until the next call or the
    // end of ShowContextMenu.
    CMenu* PrepareContextMenu(CMenu& menu, CCmdTarget* owner);
    // Takes out of `menu` what the list does not offer: the new filter without the filter
    // choice; in menu 4498 the record commands of a list without a card.
    void TrimContextMenu(CMenu* menu, UINT menuId);
    // Inserts the items of menu `menuId`'s first popup into `popup` before its last `fromEnd`
    // items; the customers' status popup becomes the dossier's statuses.
    void MergeExtraMenu(CMenu* popup, UINT menuId, int fromEnd, bool withSeparators);
    // Lays out the owner's controls (the top row, the grid, the tabs, a dialog's buttons) and
    // keeps them so when the window is resized. Owners call it once, before Init.
    void LayoutControls(CWnd* parent, UINT searchControlId);
    // Starts (`start`) or stops the measure of the operation `name` (ListTiming.h); true when
    // the call was accepted and written. A caller stops only when its start answered true.
    bool TimeOperation(bool start, const char* name);

protected:
    // Called with the prepared context menu before it shows; nothing in the base.
    virtual void OnContextMenu(CMenu* menu) { (void)menu; }

private:
    // The dossier's customer statuses as the customers' status popup (the current customer's
    // checked when one is selected); false without statuses or without a row.
    bool FillStatusMenu(CMenu& popup);

protected:
    // Subclasses may keep keys out of the sort orders.
    virtual bool AcceptSortKey(const EIxIndex& key) const;
    // Sets the table's range for the search text; answers the record to show first (-1: the
    // first of the range). Subclasses may restrict the list further.
    virtual int32_t SetSearchRange();

private:
    int SearchSegment(const EIxIndex& key) const;
    // The file's index walked by key number `key`, or null.
    const EIxIndex* SortIndex(int key) const;
    void ReadIndexes();
    // The prefix's segments as the file's keys have them; false when no key begins with them.
    bool PrefixIndex(EIxIndex& prefix) const;
    // The offered key of a saved "DynKey", -1 when none serves it.
    int SavedSortKey(const std::string& saved) const;
    bool OwnerIsDialog() const;
    CGridData* Data() const;
    // Shows the warning in place of the grid while the list is blank for want of an index.
    void ShowIndexWarning(bool missing);

    CWnd* m_pOwner;
    EDataTable* m_pTable = nullptr;
    CGridCtrl* m_pGrid = nullptr;
    CWnd* m_pWarning = nullptr;
    CGridSettings* m_pSettings = nullptr;
    std::string m_prefix;
    std::vector<uint32_t> m_prefixVariables;
    int m_sortKey = -1;
    bool m_ascending = true;
    Chaine m_search;
    EIxIndexSet m_indexes;
    std::unique_ptr<EIxIndexer> m_indexer;
    EIxIndex m_requested;
    std::string m_lastRequested;
    bool m_resetIndexer = false;
    bool m_filters = true;
    bool m_readsDeferred = false;
    bool m_readPending = false;
    bool m_pendingFromStart = true;

    // --- context menu and layout ---
    std::vector<std::shared_ptr<CMenu>> m_createdPopups;
    bool m_hasCard = false;
    bool m_tabs = false;
    // The grid's own menu took the extra menu's items once already.
    bool m_gridMenuMerged = false;
    // --- restriction and another combo ---
    CComboBox* m_pAnother = nullptr;
    bool m_another = false;
    UINT m_anotherLabelId = 0;
    UINT m_anotherTipId = 0;
    UINT m_extraMenu = 0;
    UINT m_contextMenu = kListsContextMenu;
    bool m_prefixFirstOnly = false;
    size_t m_sortPrefixCount = 0; // prefix segments when the current order was chosen
    bool m_sortAttached = false;
};
