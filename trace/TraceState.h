// The tracing switches of the process: whether the settings enable tracing, whether the user
// confirmed the contexts (and the header line is written), the trace file, and the contexts
// chosen. Each module holding this state has its own copy.
#pragma once

#include "core/Chaine.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace tx::trace {

struct TraceSwitches {
    std::atomic<bool> enabled{false};
    std::atomic<bool> active{false};
    std::atomic<uint16_t> mask{0};
};
extern TraceSwitches g_traceSwitches;

bool IsTraceEnabled();
bool IsTraceActive();
Chaine GetTracePath();
// The trace path as the file system names it, worked out once when the path is set: every
// line opens the file.
std::string GetNativeTracePath();
void SetTracePath(const Chaine& path);

// Whether an event of a scope with this context mask is written now: the only work a scope
// does while tracing is off.
inline bool IsTracingOn(uint16_t mask) {
    return (mask & g_traceSwitches.mask.load(std::memory_order_relaxed)) != 0 &&
           g_traceSwitches.enabled.load(std::memory_order_relaxed) &&
           g_traceSwitches.active.load(std::memory_order_relaxed);
}

} // namespace tx::trace
