// The usage log: what the program records of its own use (events with named values, and
// counters) for the statistics of its use. The log is a service of its own that this program
// does not carry: whoever provides it installs it here; until then nothing is recorded.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <map>
#include <string>

namespace tx::core {

class UsageLog {
public:
    virtual ~UsageLog() = default;
    // Started for the user once the program runs interactively.
    virtual void Start(const Chaine& user) = 0;
    virtual void Stop() = 0;
    // The user's hosting forbids the usage log: nothing is recorded.
    virtual void ForceDisableLogging() = 0;
    // Records event `event` with its named values.
    virtual void Log(int event, const std::map<std::string, std::string>& values) = 0;
    // Adds `by` to counter `counter`.
    virtual void IncCounter(int counter, int64_t by) = 0;
};

// Installs the log (null: none); the caller keeps it alive while installed.
void SetUsageLog(UsageLog* log);
UsageLog* GetUsageLog();

// Adds `by` to counter `counter` of the installed log, if any.
void CountUsage(int counter, int64_t by = 1);

} // namespace tx::core
