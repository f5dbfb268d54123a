// Rows of the lock tables whose holder has ended.
#include "tables/company/LockRows.h"

#include "dossier/GDataTable.h"

namespace tx::tables {

bool TakeIfHolderGone(EDataTable& table, int32_t pos) {
    return table.HoldCount(pos) == 0 && table.MultipleLock(pos, false);
}

bool DeleteRowsOfEndedHolders(EDataTable& table) {
    EDeleteGuard series(&table);
    bool ok = true;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        if (!TakeIfHolderGone(table, pos))
            continue;
        // The delete stands left of &&, so it still runs after an earlier failure.
        ok = table.EDataTable::DeleteOne(pos) && ok;
        // Gives back the lock TakeIfHolderGone took, whether or not the delete succeeded.
        table.UnlockMultiple(pos);
    }
    return ok;
}

} // namespace tx::tables
