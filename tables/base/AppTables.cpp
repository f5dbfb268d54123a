// The application's reference lists.
#include "tables/base/AppTables.h"

#include "platform/engine/EDataTable.h"

// The instance is built on the first call and shared by later callers.
AppTables& AppTables::Get() {
    static AppTables instance;
    return instance;
}

void RangeWholeKey(EDataTable& table, int key) {
    // Null bounds of length zero leave both ends open.
    table.SetKeyRange(key, nullptr, 0, nullptr, 0);
    table.SetCurKey(key);
}
