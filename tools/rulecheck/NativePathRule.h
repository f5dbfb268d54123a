// The native-path rule: a path the program holds as a Chaine (Windows-1252 text, the program's
// form) reaches the file system only through tx::core::NativePath. A file-system call (the C
// library's and POSIX's, the standard streams and filesystem, Qt's files and folders) whose
// arguments are built from a Chaine's bytes without it is refused: with accents in a folder the
// call would name another file. Seen through one step: a local string or path made from a
// Chaine, and a helper of the same file that builds its result from one.
#pragma once

#include "LayerRules.h"

#include <set>
#include <string>
#include <vector>

namespace tx::rulecheck {

// The places of `text` (the source file `path`, whose own header's text is `header`, empty when
// it has none) that hand a Chaine's bytes to the file system.
std::vector<tx::layercheck::Violation>
CheckNativePaths(const std::string& path, const std::string& text, const std::string& header);

} // namespace tx::rulecheck
