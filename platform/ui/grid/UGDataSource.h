// What the grid kit asks of the source of its cells. The kit keeps its own row count; a source
// that pages its rows answers OnHitBottom with the rows it found past the loaded ones, and may
// change the rows it holds between two requests, after which the kit takes GetRowsLoaded as
// its new count.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/grid/UGCell.h"

class CUGDataSource {
public:
    virtual ~CUGDataSource() = default;

    virtual int GetNumCols() const = 0;
    virtual Chaine GetColName(int col) const = 0;
    // row -1: the heading of column col; col -1: the row selector of row.
    virtual void GetCell(int col, long row, CUGCell& cell) = 0;
    // Reads rows past the loaded ones; answers how many were found (0 at the end).
    virtual long OnHitBottom() = 0;
    // Whether OnHitBottom can still find rows.
    virtual bool CanHitBottom() const = 0;
    // The rows the source holds now.
    virtual long GetRowsLoaded() const = 0;
};
