// A search run on a table object itself, its buffer and position put back afterwards: a
// working copy's temporary file is seen only through the object that owns it, so numbering a
// record of a working copy cannot use a second cursor.
#pragma once

#include "platform/engine/EDataTable.h"

#include <cstring>
#include <vector>

template <class Search> auto SurLaTable(EDataTable& table, Search search) {
    const std::vector<unsigned char> buffer(table.GetBuffer(),
                                            table.GetBuffer() + table.GetSizeBuffer());
    const int32_t pos = table.GetCurrent();
    auto result = search(table);
    if (pos >= 0)
        table.RePos(pos);
    std::memcpy(table.GetBuffer(), buffer.data(), buffer.size());
    return result;
}
