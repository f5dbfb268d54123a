// The process id, kept until a fork.
#include "platform/engine/ProcessId.h"

#include <atomic>
#include <pthread.h>
#include <unistd.h>

namespace tx::engine {

namespace {

std::atomic<pid_t> g_knownPid{0};

// Runs in the child of every fork(): its id is not its parent's.
void ForgetPidAfterFork() {
    g_knownPid.store(0, std::memory_order_relaxed);
}

} // namespace

pid_t CurrentPid() {
    static const bool forgetsAfterFork = pthread_atfork(nullptr, nullptr, ForgetPidAfterFork) == 0;
    pid_t pid = forgetsAfterFork ? g_knownPid.load(std::memory_order_relaxed) : 0;
    if (pid == 0) {
        pid = getpid();
        g_knownPid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

} // namespace tx::engine
