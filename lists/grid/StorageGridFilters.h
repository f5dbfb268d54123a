// The saved filters of a grid's table as the grid draws its highlights from them: listed and
// loaded from the filter storage, each condition tested on the table's record buffer; the
// filter list dialog edits them.
#pragma once

#include "lists/grid/GridFilters.h"

class CFilterTableStorage;

class CStorageGridFilters : public IGridFilters {
public:
    explicit CStorageGridFilters(CFilterTableStorage& storage) : m_storage(storage) {}

    CFilterTableStorage& GetStorage() const { return m_storage; }

    std::vector<Filter> GetFilterNames(const EDataTable& table) override;
    Condition LoadCondition(const EDataTable& table, int32_t id) override;
    bool EditFilters(CGridCtrl& grid, const EDataTable& table, CWnd* parent) override;

private:
    CFilterTableStorage& m_storage;
};
