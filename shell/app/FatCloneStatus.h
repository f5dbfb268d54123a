// What the companion export's clone engine tells its observers as it copies the dossier's
// tables: the state and progress of the run and the table being copied. Observers (the progress
// dialog, the run's log) are counted objects that the engine holds while it runs.
#pragma once

#include "core/Chaine.h"
#include "core/Unknown.h"

#include <cstdint>

namespace tx::shell {

struct FatCloneStatus {
    enum State : int32_t { NotStarted = 0, Running = 1, Completed = 2, Cancelled = 3, Error = 4 };
    int32_t state = NotStarted;
    uint16_t percent = 0;
    // The header of the table being copied, as the dictionary gives it; empty before the first.
    Chaine text;
    // Its dictionary number; 0 before the first table.
    uint32_t tableId = 0;
};

class FatCloneStatusClient : public virtual EUnknown {
public:
    // True to go on, false to stop the run.
    virtual bool OnStatus(const FatCloneStatus& status) = 0;
};

} // namespace tx::shell
