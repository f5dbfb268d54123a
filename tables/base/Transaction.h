// A compound write: the work runs in one transaction of the dossier, committed when it
// succeeds and rolled back whole when any step fails.
#pragma once

#include "platform/engine/EDataTable.h"

template <class Work> bool EnUneTransaction(EDataTable& table, Work work) {
    if (!table.StartTransaction())
        return false;
    if (!work()) {
        table.AbortTransaction();
        return false;
    }
    return table.CloseTransaction();
}
