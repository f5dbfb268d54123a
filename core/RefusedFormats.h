// Formats refused because their values do not match them (CheckedFormat.h): counted, and in a
// build with assertions (the sanitizer build every test runs on) reported on the standard error
// stream, one line naming the format, so that a developer sees a message whose values do not
// match its format even where nobody reads its text. Nothing stops: the tests that feed hostile
// formats on purpose go on.
#pragma once

#include <cstdint>

namespace tx::core {

void NoteRefusedFormat(const char* fmt);
// The formats refused since the process started.
uint64_t RefusedFormatCount();

} // namespace tx::core
