// The folder of one process's temporary files and tables: a subfolder named after the process
// below a parent folder. Two processes of one workstation, two copies of the program or the
// program and a batch job, never see, overwrite or lock each other's temporary files.
#pragma once

#include <string>

namespace tx::core {

// "<parent>/<process id>", created with the parent when missing (closed to others); the
// folders that ended processes of this machine left in the parent go first. Empty when it
// cannot be made.
std::string ProcessTempFolder(const std::string& parent);

// Removes this process's folder below `parent`, with what it holds.
void RemoveProcessTempFolder(const std::string& parent);

// This process's own folder in the user's private temporary folder (PrivateTempFolder below
// $TMPDIR, else /tmp): made at the first call, removed with what it holds when the process
// ends; a forked child gets its own. Native path, no trailing slash; empty when it cannot be
// made.
const std::string& OwnProcessTempFolder();

} // namespace tx::core
