// What the two lock tables share: each row is held under the engine's lock of the process that
// wrote it, a lock that dies with that process. A row whose lock this process can take, while
// holding none itself, has lost its holder.
#pragma once

#include "platform/engine/EDataTable.h"

namespace tx::tables {

// Takes the row's engine lock when no running process holds it; true then (a leftover).
bool TakeIfHolderGone(EDataTable& table, int32_t pos);
// Deletes every row of the table's current range whose holder has ended; false when a delete
// failed.
bool DeleteRowsOfEndedHolders(EDataTable& table);

} // namespace tx::tables
