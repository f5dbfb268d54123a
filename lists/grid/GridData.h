// The source of a grid's cells over a table of the record engine. It never counts nor loads the
// whole table: rows arrive a page at a time as the user scrolls down (OnHitBottom), a page
// before the first loaded row when the user scrolls onto the placeholder rows kept in front
// (LoadPreviousPage), and around a given record when the grid must show it (RefreshRows).
// Each row keeps the record position of its record, so rows survive records added, changed
// or deleted meanwhile: a deleted record's row shows empty and is dropped at the next paging.
// The records of the rows read are kept as read (KeptRows.h) until a write or a refresh, so
// painting does not read them again.
// The table's current key, key range and filter decide which records are rows, in which order.
#pragma once

#include "lists/grid/GridCol.h"
#include "lists/grid/GridFilters.h"
#include "lists/grid/KeptRows.h"
#include "platform/ui/grid/UGDataSource.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGridCtrl;
class DRubricTable;
class DVariable;
class EDataTable;

class CGridData : public CUGDataSource {
public:
    static constexpr int32_t kPlaceholder = -1;
    // Key icons of a column heading: the current key ascending or descending (shown while the
    // grid has no sort column of its own).
    static constexpr int kKeyIconUp = 19102;
    static constexpr int kKeyIconDown = 19103;
    // Placeholder rows kept in front of a page that does not start at the first record.
    static constexpr int kPlaceholders = 10;

    CGridData();
    ~CGridData() override;

    // The table whose records are the rows; answers its record buffer.
    unsigned char* SetData(EDataTable* table);
    EDataTable* GetTable() const { return m_pTable; }
    void SetGridCtrl(CGridCtrl* ctrl) { m_pGridCtrl = ctrl; }
    CGridCtrl* GetGridCtrl() const { return m_pGridCtrl; }
    void SetPageSize(int size) {
        m_nPageSize = size > 3 ? size : 3;
        m_kept.SetCapacity(KeptCapacity());
    }
    int GetPageSize() const { return m_nPageSize; }

    // --- columns ---
    // A column over the variable `id` of the table; false when the table has no such variable
    // or the variable cannot be shown (long fields, reserved bytes).
    bool AddVariableColumn(uint32_t id, int width = 0, int alignment = 0);
    // The same for a variable of a table reached through `links`, the chain of link variables
    // from the grid's table (its link first); empty for a variable of the grid's table. False
    // when the chain leads nowhere or its table has no such variable.
    bool AddVariableColumn(uint32_t id, const std::vector<uint32_t>& links, int width,
                           int alignment);
    // A column over a value the caller keeps.
    void AddColumn(const Chaine& heading, int16_t type, void* value, int size, int decimals,
                   int width, int alignment);
    CGridCol* GetColumn(int index) const;
    // Whether a variable can be a column (long fields and raw bytes cannot).
    static bool IsShowable(const DVariable& variable);
    // The fields of `table` a column may show: its compiled fields, then the dossier's custom
    // fields, in the order they were defined.
    static std::vector<const DVariable*> ColumnVariables(const DRubricTable& table);
    int FindColumn(uint32_t id) const;
    // The columns go, and the tables opened for linked columns.
    void RemoveAllColumns();

    // --- highlights ---
    // The saved highlights of the control rewritten in their priority order (when it has
    // settings), then the condition of every saved filter of the table loaded from `filters`
    // (null: the filters given before). A row meeting several highlighted filters is drawn
    // with the highlight of the lowest order.
    void LoadHighlights(IGridFilters* filters);
    // The saved filters the highlights are drawn from; null when the grid has none.
    IGridFilters* GetFilters() const { return m_pFilters; }
    // The saved filters go (their owner is going): no highlight is drawn from them.
    void DropFilters();
    // The table's saved filters in the storage's order; none without filters or table.
    std::vector<IGridFilters::Filter> GetFilterNames() const;

    // --- rows ---
    long GetRowsLoaded() const override { return long(m_aPositions.size()); }
    // The record position of a row; kPlaceholder for a placeholder or a row past the loaded.
    int32_t GetPosition(long row) const;
    bool IsEndReached() const { return m_bEndReached; }
    // Brings record `pos` (-1: the first record) into the rows and makes it current; answers
    // its row, -1 when it is not among the rows. Without force a record already shown, or -1
    // while rows are shown, changes nothing.
    long RefreshRows(int32_t pos, bool force);
    // The row of record `pos`, -1 when it is not loaded; with goTo it becomes current.
    long FindRow(int32_t pos, bool goTo);
    // Drops the rows (record deleted from the list).
    void RemoveRows(std::vector<long> rows);
    // Reads the page before the first loaded record in place of the placeholders; the row
    // above the old first record becomes current. False when nothing was read.
    bool LoadPreviousPage();

    // --- sort ---
    // The variable the list is ordered and searched by; its column is drawn apart.
    void SetSortVariable(uint32_t id) { m_nSortVariable = id; }
    uint32_t GetSortVariable() const { return m_nSortVariable; }
    // Walk direction of the table: false lists from the last record to the first.
    void SetOrder(bool forward);
    bool GetOrder() const { return m_bForward; }

    // --- the kit's requests ---
    int GetNumCols() const override { return int(m_aColumns.size()); }
    Chaine GetColName(int col) const override;
    void GetCell(int col, long row, CUGCell& cell) override;
    long OnHitBottom() override;
    bool CanHitBottom() const override;

protected:
    // Subclasses change what a cell shows.
    virtual Chaine GetColumnHeading(int col) const { return GetColName(col); }
    virtual Chaine GetCellText(int col) { return m_aColumns[size_t(col)]->Format(); }
    virtual void GetCellColors(int col, long row, CUGCell& cell);

private:
    // Positions read forward from the current record (fromFirst: from the first record).
    void ReadForward(bool fromFirst, int count, std::vector<int32_t>& out);
    // Positions read backward from the current record (fromLast: from the last), in walk order.
    void ReadBackward(bool fromLast, int count, std::vector<int32_t>& out);
    // Positions the table on the last loaded record that still exists, dropping the rows of
    // deleted records after it; false when none exists.
    bool SeekLastLoaded();
    // Whether a record comes before `pos` in the walk.
    bool HasPrevious(int32_t pos);
    // Reads the record of a row into the table's buffer, from its kept copy when it has one.
    bool ReadRow(long row);
    // Keeps the record the table's buffer holds as the row of record `pos`.
    void KeepRow(int32_t pos);
    // The rows kept: the visible page and those around it.
    size_t KeptCapacity() const { return 4 * size_t(m_nPageSize + kPlaceholders); }
    void Reload(int32_t pos);
    void SetKitRows();
    void DropLinkedTables();
    // The header of the grid table's link variable `link`.
    Chaine LinkHeader(uint32_t link) const;

    EDataTable* m_pTable = nullptr;
    CGridCtrl* m_pGridCtrl = nullptr;
    std::vector<std::unique_ptr<CGridCol>> m_aColumns;
    std::vector<std::unique_ptr<EDataTable>> m_linkedTables; // opened for linked columns
    std::vector<int32_t> m_aPositions;
    IGridFilters* m_pFilters = nullptr;
    std::vector<std::pair<int32_t, IGridFilters::Condition>> m_mapConditions; // by filter id
    uint32_t m_nSortVariable = 0;
    int m_nPageSize = 50;
    bool m_bEndReached = false;
    bool m_bForward = true;
    bool m_bLoadingPrevious = false;
    bool m_previousPending = false; // a reading of the previous page waits for its turn
    int32_t m_bufferPos = -1;       // the record the table's buffer holds for the cells
    KeptRows m_kept{KeptCapacity()};
};
