// This process's id, as the engine asks it at every table opened (a connection inherited from a
// parent process is never used by its child).
#pragma once

#include <sys/types.h>

namespace tx::engine {

// getpid() without a system call at each ask: read once, and read again in a forked child.
pid_t CurrentPid();

} // namespace tx::engine
