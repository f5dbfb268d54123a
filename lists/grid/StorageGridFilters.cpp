/*
 * Answers the grid's filter requests from the filter storage, under the name derived from the
 * table's rubric. A table without a rubric has no filters: the list and the condition come back
 * empty and editing answers false. The storage is held by reference and must outlive this object.
 */
#include "lists/grid/StorageGridFilters.h"

#include "lists/grid/GFilterListDlg.h"
#include "platform/engine/EDataTable.h"
#include "platform/filters/CFilterTableStorage.h"

std::vector<IGridFilters::Filter> CStorageGridFilters::GetFilterNames(const EDataTable& table) {
    std::vector<Filter> filters;
    if (table.GetRubric() == nullptr)
        return filters;
    const Chaine name = CFilterTableStorage::TableName(*table.GetRubric());
    for (const auto& filter : m_storage.ListFilters(name.c_str()))
        filters.push_back({filter.id, filter.name});
    return filters;
}

IGridFilters::Condition CStorageGridFilters::LoadCondition(const EDataTable& table, int32_t id) {
    if (table.GetRubric() == nullptr)
        return {};
    const Chaine name = CFilterTableStorage::TableName(*table.GetRubric());
    std::shared_ptr<const CCondition> condition =
        m_storage.LoadFilter(name.c_str(), id, table.GetRubric());
    if (!condition)
        return {};
    // The closure shares ownership of the condition, so it stays valid after this call. It tests
    // the buffer of the table passed at each call, not of the one it was loaded for.
    return [condition](const EDataTable& shown) { return condition->Evaluate(shown.GetBuffer()); };
}

bool CStorageGridFilters::EditFilters(CGridCtrl& grid, const EDataTable& table, CWnd* parent) {
    if (table.GetRubric() == nullptr || !m_storage.IsOpen())
        return false;
    RunFilterListDlg(&grid, *table.GetRubric(), m_storage, parent);
    return true;
}
