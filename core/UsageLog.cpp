#include "core/UsageLog.h"

namespace tx::core {

namespace {
UsageLog* theUsageLog = nullptr;
} // namespace

void SetUsageLog(UsageLog* log) {
    theUsageLog = log;
}

UsageLog* GetUsageLog() {
    return theUsageLog;
}

void CountUsage(int counter, int64_t by) {
    if (theUsageLog != nullptr)
        theUsageLog->IncCounter(counter, by);
}

} // namespace tx::core
