// INI files of the program: its own "<program>.ini" and the dossier files, read value by value.
// Files are Windows-1252 text; a missing file reads as empty.
#pragma once

#include "core/Chaine.h"

namespace tx::os {

// The value of key in section of the INI file at path (sections and keys without regard to
// case, blanks around them and around the value ignored); empty when the file, section or key
// is missing.
Chaine ReadIniValue(const Chaine& path, const char* section, const char* key);

} // namespace tx::os
