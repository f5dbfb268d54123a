// Texts of durations: a number of hours as hours and minutes, and the time elapsed since a
// stopwatch was started.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

// "%6.0fh%02.0f": whole hours right-aligned in 6 characters, 'h', minutes on two digits
// (1.5 gives "     1h30"). Empty for 0, for 999999 hours or more, and for 99 minutes or more.
// The minutes are rounded only when written, so 59.5 minutes or more write "60".
Chaine FormatHoursMinutes(double hours);

// With start, stores the current monotonic counter into counter and returns 0; without, returns
// the seconds elapsed since counter was stored.
double StopWatch(int64_t& counter, bool start);

// The elapsed time of a stopwatch: "-" for none, "500.000ms", "12.345s", "01:15", "01:02:05",
// "1j 01:00:00" ('j' for days).
Chaine ElapsedText(int64_t& counter);
Chaine ElapsedSecondsText(double seconds);

// Gives up the rest of this thread's time slice.
void YieldTime();
