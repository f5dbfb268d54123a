// Preconditions and invariants stated where they hold. The debug and sanitizer builds check them:
// a broken one stops the program at once with its place and what was expected, before wrong bytes
// are read or written. The optimised build compiles them away without evaluating the condition.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tx::core {

[[noreturn]] inline void ExpectFailed(const char* what, const char* condition, const char* file,
                                      int line) {
    std::fprintf(stderr, "%s:%d: %s (%s)\n", file, line, what, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace tx::core

#ifdef NDEBUG
#define TX_EXPECT(condition, what) static_cast<void>(sizeof(!(condition)))
#else
#define TX_EXPECT(condition, what)                                                                 \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::tx::core::ExpectFailed(what, #condition, __FILE__, __LINE__))
#endif
