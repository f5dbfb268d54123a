// Inside the trace library: the writer's operations below the exported interface.
#pragma once

#include "core/Associative.h"
#include "core/Chaine.h"
#include "env/Time.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tx::trace {

// Milliseconds from start to end on the clock, dates ignored: a scope over midnight counts
// from the time of day, one of a day or more counts modulo a day.
int32_t ElapsedMilliseconds(const SystemTime& start, const SystemTime& end);

// The program's name without folder and extension, which names the trace file and heads it.
Chaine ProgramName();
// The trace file when the settings name none: beside the program, named after it, ".txt".
Chaine DefaultTracePath();

// The clock of the trace lines: the local time unless another clock is set (null restores it).
using TraceClock = SystemTime (*)();
void SetTraceClock(TraceClock clock);

// Writes the header line that starts a tracing run.
bool WriteHeaderRecord();

// What tracing asks of the user: the windows of the reader module in the library, other
// answers in tests.
struct TraceUserInterface {
    std::function<void()> showReader;
    // The contexts the user checked, or nothing when the choice was cancelled.
    std::function<std::optional<uint16_t>(const FAssociative<unsigned short, Chaine>&)>
        chooseContexts;
};

void InitTraceWith(const FAssociative<unsigned short, Chaine>& contexts,
                   const TraceUserInterface& ui);

} // namespace tx::trace
