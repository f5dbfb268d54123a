// The processes running on this machine, as far as this program may see them.
#pragma once

#include <string>

namespace tx::os {

// Whether a running process was started from a file named `fileName` (the last component of
// its program's path, compared exactly).
bool IsAppRunning(const std::string& fileName);

} // namespace tx::os
