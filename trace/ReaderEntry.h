// The entry points of the trace library's window module (libvestrel_reader.so), which the
// library loads by its full path only when a window is to be shown: a program that only writes
// traces needs no display. Only plain C data crosses between the two modules, each of which
// keeps its own copy of the text and storage code.
#pragma once

#include <cstdint>

extern "C" {

// Runs the context dialog over count contexts (numbers and Windows-1252 names); returns 1 and
// sets *mask to the checked numbers ORed together on OK, 0 when it is cancelled.
using VestrelChooseContextsFn = int (*)(const uint16_t* numbers, const char* const* names,
                                        int count, uint16_t* mask);
// Runs the reader dialog; it opens tracePath at once when that is not empty and tracing is
// not enabled.
using VestrelShowReaderFn = void (*)(const char* tracePath, int traceEnabled);
}

inline constexpr char kReaderModuleName[] = "libvestrel_reader.so";
inline constexpr char kChooseContextsEntry[] = "VestrelChooseContexts";
inline constexpr char kShowReaderEntry[] = "VestrelShowReader";
