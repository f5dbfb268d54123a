// The tracing switches and the trace path of the process.
#include "trace/TraceState.h"

#include "core/NativePath.h"

#include <mutex>
#include <string>

namespace tx::trace {
namespace {

std::mutex g_pathMutex;
Chaine g_tracePath;
std::string g_nativeTracePath;

} // namespace

TraceSwitches g_traceSwitches;

bool IsTraceEnabled() {
    return g_traceSwitches.enabled.load();
}

bool IsTraceActive() {
    return g_traceSwitches.active.load();
}

Chaine GetTracePath() {
    std::lock_guard<std::mutex> guard(g_pathMutex);
    // A copy of its own: the caller may hold it while another thread replaces the path.
    return Chaine(g_tracePath.c_str(), g_tracePath.GetLength());
}

std::string GetNativeTracePath() {
    std::lock_guard<std::mutex> guard(g_pathMutex);
    return g_nativeTracePath;
}

void SetTracePath(const Chaine& path) {
    const Chaine own(path.c_str(), path.GetLength());
    std::string native = tx::core::NativePath(own);
    std::lock_guard<std::mutex> guard(g_pathMutex);
    g_tracePath = own;
    g_nativeTracePath = std::move(native);
}

} // namespace tx::trace
