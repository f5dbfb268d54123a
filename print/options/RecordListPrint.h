// The list prints of the reference tables: the records of one table, as a list, through a
// model the user chooses. A list window prints through the launcher of its table with the
// records it has selected; the launcher runs the print dialog with the list's "Général" page
// (selection, order, direction, model) and plays each record of the selection, or of the table
// in the order chosen, through the filter chosen and within the bounds of its range page, into
// the model's section 0. The menu's commands print the lists without a selection.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

namespace tx::print {

// The tables whose lists print here.
std::vector<uint32_t> RecordListTables();
// The table whose list the "Impressions" menu's command prints; 0 for another command.
uint32_t RecordListOfCommand(unsigned command);
// Runs the print of table `table`'s list, `selection` holding the record positions selected
// in its list window (empty from a menu). False when the table has no list print or the user
// cancelled; the report then prints nothing.
bool PrintRecordList(uint32_t table, const std::vector<int32_t>& selection);

} // namespace tx::print
