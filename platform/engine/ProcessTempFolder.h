// The folder of one process's temporary tables: a subfolder named after the process below a
// parent folder. Two processes of one workstation, two copies of the program or the program
// and a batch job, never see, overwrite or lock each other's temporary tables.
#pragma once

#include <string>

namespace tx::engine {

// "<parent>/<process id>", created with the parent when missing (closed to others); the
// folders that ended processes of this machine left in the parent go first. Empty when it
// cannot be made.
std::string ProcessTempFolder(const std::string& parent);

// Removes this process's folder below `parent`, with what it holds.
void RemoveProcessTempFolder(const std::string& parent);

} // namespace tx::engine
