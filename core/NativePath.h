// The one boundary between the program's paths and the file system.
//
// Inside the program a path is a Windows-1252 text in the Windows form the path algebra works
// on ('\' separators, drive letters). The file system of this machine wants UTF-8 names with
// '/' separators and tells letter case apart. NativePath turns the first into the second:
// any drive root ("C:\", "Z:\") and a leading single separator mean the root of the file
// system, both separators become '/', and each component that exists under another letter
// case is given its stored spelling. NativeToProgramPath does the reverse for paths the
// system hands out (the program file, the temporary folder, the user's folders): "/tmp"
// becomes "Z:\tmp", the drive letter native roots are shown under.
#pragma once

#include "core/Chaine.h"

#include <string>
#include <string_view>

namespace tx::core {

// The native form of path; empty for an empty path and for a network (UNC) name, which has
// no native form here.
std::string NativePath(const Chaine& path);

// The program's form of a native path: absolute paths get the drive "Z:", '/' becomes '\', and
// a character without a Windows-1252 form becomes '?'.
Chaine NativeToProgramPath(std::string_view native);

// Where path is, in the program's text, as a message tells the user: the native form, the one
// the file manager shows (no "Z:" drive, '/' separators).
Chaine ShownPath(const Chaine& path);

} // namespace tx::core
