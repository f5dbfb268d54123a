// Where the "Champs" page of a grid's property sheet reads the stored columns and writes the
// ones the user chose: the list grids' settings and the view settings of the other grids keep
// their columns and link chains in different value formats.
#pragma once

#include <cstdint>
#include <vector>

class CGridCtrl;

class IGridColumnStore {
public:
    struct StoredColumn {
        uint32_t variable = 0;
        uint32_t width = 0;
        std::vector<uint32_t> nearestFirst; // the link chain, the link to the field's table first
    };

    virtual ~IGridColumnStore() = default;
    // The stored columns that read, in order.
    virtual std::vector<StoredColumn> ReadStoredColumns() const = 0;
    // Replaces the stored columns by `columns`, in order, and shows them on the grid.
    virtual void WriteColumns(const std::vector<StoredColumn>& columns, CGridCtrl& grid) = 0;
};
