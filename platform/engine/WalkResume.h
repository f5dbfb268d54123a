// What lets a long walk over a table be committed in parts and taken up again after a crash, in
// this run of the program or a later one: the place the walk stands, kept as bytes, and the
// markers of the table's database (SqlDatabase.h) that keep it in the transaction of the part
// it ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class EDataTable;

namespace tx::engine {

// How many transactions are open, the outermost counted (0: none).
int TransactionDepth();

// The markers of the database under `table`; false (the table's IsError()) on failure.
bool ReadMarker(EDataTable& table, const std::string& name, std::string& value, bool& found);
bool WriteMarker(EDataTable& table, const std::string& name, std::string_view value);
bool RemoveMarker(EDataTable& table, const std::string& name);

// The place of the record a walk of `table` has just read (its position and the value of the
// walk's key, CurKey(), as the buffer holds it): taken before the record is changed. Empty when
// the table stands on no record.
std::string WalkPlace(EDataTable& table);
// The record after `place` in the walk's order (CurKey(), inside the range and the filter), as
// GetNext would have given it from there; when the record of the place is gone or has another
// key value now, the first after its key value and position.
int32_t ResumeWalk(EDataTable& table, const std::string& place);

} // namespace tx::engine
