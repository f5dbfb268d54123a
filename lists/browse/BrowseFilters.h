// The saved filters of a list window: the filter choice ("Aucun", then the table's filters by
// name) restricts the list to the records meeting the chosen filter's condition; the filter
// list (6200, "Nouveau Filtre...") edits them, after which the choice is filled again and
// re-applied and the grid's highlight conditions reloaded. The saved filters are read through
// the window's own saved-filters table.
#pragma once

#include "lists/grid/StorageGridFilters.h"
#include "platform/filters/CFilterTableStorage.h"
#include "tables/base/EFilters.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBrowseGridMethod;
class CComboBox;
class CGridCtrl;
class EDataTable;
class CWnd;

// Fills `combo` with "Aucun" (item data 0), then the saved filters of the table named
// `tableName` (item data their numbers), and selects "Aucun".
void FillSavedFilterCombo(CFilterTableStorage& storage, const Chaine& tableName, CComboBox& combo);
// The condition of the filter chosen in such a combo; none for "Aucun" or no choice.
std::shared_ptr<const CCondition> ChosenFilterCondition(CFilterTableStorage& storage,
                                                        const EDataTable& table,
                                                        const CComboBox& combo);

class CBrowseFilters {
public:
    CBrowseFilters();
    // The saved filters of a list whose controller offers them: `combo` filled and shown when
    // saved filters can be kept, else hidden; null (the combo hidden and empty) when the
    // controller offers none.
    static std::unique_ptr<CBrowseFilters> Start(CBrowseGridMethod& method, CGridCtrl& grid,
                                                 CComboBox& combo);
    // The grid stops drawing highlights from these filters.
    ~CBrowseFilters();
    CBrowseFilters(const CBrowseFilters&) = delete;
    CBrowseFilters& operator=(const CBrowseFilters&) = delete;

    // Whether saved filters can be kept (the saved-filters table is open).
    bool IsAvailable() const { return m_storage.IsOpen(); }
    CFilterTableStorage& GetStorage() { return m_storage; }

    // Fills the choice (null: none) and gives the grid its highlight conditions.
    void InitFiltres(CBrowseGridMethod& method, CGridCtrl& grid, CComboBox* combo);
    // "Aucun" (item data 0), then the table's filters (item data their numbers), "Aucun"
    // chosen; with `reapply`, the choice is applied again.
    void FillFiltres(bool reapply);
    // The chosen filter's condition becomes the table's (none for "Aucun"); the list is shown
    // again from its first record.
    void OnSelchangeFiltre();
    // The filter list of the table, then the choice and the highlights read again.
    void OnNouveauFiltre(CWnd* parent);
    // The choice lives in a search pane, which keeps it: after the filter list it stays on the
    // filter chosen (on the one the list just made, when it made one; "Aucun" when the chosen
    // one is gone) and is told to its window as the user's choice would be.
    void KeepChoice() { m_keepChoice = true; }

private:
    const char* TableName() const { return m_tableName.c_str(); }
    // The saved filters the choice offers (item data), "Aucun" left out.
    std::vector<int32_t> OfferedIds() const;
    int32_t ChosenId() const;
    // After the filter list: `chosen` chosen again, or the newest filter not in `before`.
    void ChooseAgain(const std::vector<int32_t>& before, int32_t chosen);

    EFilters m_table;
    CFilterTableStorage m_storage;
    CStorageGridFilters m_gridFilters;
    CBrowseGridMethod* m_pMethod = nullptr;
    CGridCtrl* m_pGrid = nullptr;
    CComboBox* m_pCombo = nullptr;
    Chaine m_tableName;
    bool m_keepChoice = false;
};
