// What a grid asks of the window that holds it when that window is a list or a lookup: whether
// it picks a record for a field, the pick itself, sorting by a column's variable and typing
// into its search box. Other parents get window messages and commands.
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>

class IGridOwner {
public:
    enum Kind { kListView, kLookupDialog };

    virtual ~IGridOwner() = default;
    virtual Kind GetGridOwnerKind() const = 0;
    // A list opened to choose a record for a field that still exists.
    virtual bool IsPicking() const { return false; }
    virtual void ValidatePick() {}
    // Orders the list by the key of the variable; false when no key leads with it.
    virtual bool SortByVariable(uint32_t id) = 0;
    // A character typed in the grid goes to the search box.
    virtual void TypeInSearch(UINT character) = 0;
};
