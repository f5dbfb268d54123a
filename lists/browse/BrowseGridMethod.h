// The controller of a list: it binds the grid's data source to the table, lays out the
// columns (the saved layout, else the list's default columns), offers the table's keys as sort
// orders, turns the text of the search box into a key range (a prefix of the searched text,
// the exact value of a date or a yes/no field) or a position (numbers: the first record from
// the value on), and keeps the sort order per user ("Ordre": 1 ascending, 0 descending;
// "DynKey": the key number). A fixed prefix (a document kind, ...) leads every range; only the
// keys that begin with its segments are offered then.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string>
#include <vector>

class CGridCtrl;
class CGridData;
class CGridSettings;
class CWnd;
class DKey;
class EDataTable;

class CBrowseGridMethod {
public:
    explicit CBrowseGridMethod(CWnd* owner) : m_pOwner(owner) {}
    virtual ~CBrowseGridMethod() = default;
    CBrowseGridMethod(const CBrowseGridMethod&) = delete;
    CBrowseGridMethod& operator=(const CBrowseGridMethod&) = delete;

    // --- before Init ---
    void SetTable(EDataTable* table) { m_pTable = table; }
    EDataTable* GetTable() const { return m_pTable; }
    // Bytes of the leading key segments every listed record carries, and the variables of
    // those segments in order.
    void SetPrefix(const std::string& bytes, std::vector<uint32_t> variables);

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
    // Orders by the first offered key whose searched variable is `id`.
    bool AddSortVariable(uint32_t id);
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

    void LoadOrdre();
    void SaveOrdre();

    // The grid's property sheet (5584), started from the columns as they are now; `variables`
    // and `tables` (may be null) are kept out of its fields.
    virtual void ShowProperties(CGridSettings* settings, const std::vector<uint32_t>* variables,
                                const std::vector<uint32_t>* tables, CWnd* parent);

protected:
    // Subclasses may keep keys out of the sort orders.
    virtual bool AcceptSortKey(const DKey& key) const;
    // Sets the table's range for the search text; answers the record to show first (-1: the
    // first of the range). Subclasses may restrict the list further.
    virtual int32_t SetSearchRange();

private:
    int SearchSegment(const DKey& key) const;
    CGridData* Data() const;

    CWnd* m_pOwner;
    EDataTable* m_pTable = nullptr;
    CGridCtrl* m_pGrid = nullptr;
    CGridSettings* m_pSettings = nullptr;
    std::string m_prefix;
    std::vector<uint32_t> m_prefixVariables;
    int m_sortKey = -1;
    bool m_ascending = true;
    Chaine m_search;
};
