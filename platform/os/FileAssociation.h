// The program the desktop opens a kind of file with: the extension's type from the shared MIME
// database's globs (or /etc/mime.types), the type's default application from the mimeapps.list
// files (then the applications' cache), and that application's program from its desktop
// entry, found on the PATH when it is not a full path. All folders follow the XDG base
// directories.
#pragma once

#include <string>

namespace tx::os {

// The program file that opens files of `extension` (".pdf") for `verb`; only "open" has one
// here. Empty when the desktop has none or its program file does not exist.
std::string GetAssociatedExe(const char* extension, const char* verb);

} // namespace tx::os
