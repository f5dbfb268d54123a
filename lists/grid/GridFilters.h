// The saved filters of a table, as a grid draws its highlights from them: the filter library's
// storage answers them; the grid enumerates them, tests the record it shows and may have them
// edited.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <vector>

class CGridCtrl;
class CWnd;
class EDataTable;

class IGridFilters {
public:
    virtual ~IGridFilters() = default;

    struct Filter {
        int32_t id = 0;
        Chaine name;
    };
    // Whether the record in the table's buffer meets a filter's condition.
    using Condition = std::function<bool(const EDataTable&)>;

    // The table's saved filters in the storage's order.
    virtual std::vector<Filter> GetFilterNames(const EDataTable& table) = 0;
    // The condition of one filter; empty when it cannot be loaded.
    virtual Condition LoadCondition(const EDataTable& table, int32_t id) = 0;
    // Lets the user edit the table's saved filters (the filter list over `grid`); false when
    // this source cannot.
    virtual bool EditFilters(CGridCtrl& /*grid*/, const EDataTable& /*table*/, CWnd* /*parent*/) {
        return false;
    }
};
