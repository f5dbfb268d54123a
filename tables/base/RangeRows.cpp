/*
 * Both functions work on the range the caller has already set, and move the table's position.
 */
#include "tables/base/RangeRows.h"

#include "platform/engine/EDataTable.h"

std::vector<std::vector<unsigned char>> RangeRows(EDataTable& table) {
    std::vector<std::vector<unsigned char>> rows;
    const size_t size = size_t(table.GetSizeBuffer());
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        rows.emplace_back(table.GetBuffer(), table.GetBuffer() + size);
    return rows;
}

bool DeleteRangeRows(EDataTable& table) {
    // Each deletion brings another record to the front, so the walk restarts there until none is
    // left.
    while (table.GetFirst() >= 0)
        if (!table.DeleteOne())
            return false;
    return true;
}
