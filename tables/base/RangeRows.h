// The records of a table's current range taken as a whole: read them all before writing any
// (a copy into another table, a rewrite), or delete them all.
#pragma once

#include <vector>

class EDataTable;

// The records of `table`'s current range, in key order.
std::vector<std::vector<unsigned char>> RangeRows(EDataTable& table);

// Deletes the records of `table`'s current range; false when one could not be deleted.
bool DeleteRangeRows(EDataTable& table);
