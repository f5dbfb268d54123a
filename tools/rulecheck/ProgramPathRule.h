// The other direction of the native-path rule: a path the system handed out (a standard
// filesystem path, a string made by NativePath or read from the environment, a Qt string) is
// UTF-8; taken byte for byte into a Chaine it is read as Windows-1252, and an accented folder
// is named twice encoded from then on. Such a text becomes the program's through
// tx::core::NativeToProgramPath (or, for a Qt string, tx::ui::ToCp1252).
#pragma once

#include "LayerRules.h"

#include <set>
#include <string>
#include <vector>

namespace tx::rulecheck {

// Whether `text` (a whole source file) holds anything the check below could refuse.
bool MayMakeProgramText(const std::string& text);

// The places of `code` (a file's text with comments and literals blanked, see SourceScan.h)
// that make a Chaine, or a message, from the bytes of a native text. `declared` are the names
// the file declares as Chaine, `chaines` those of them it declares as nothing else.
std::vector<tx::layercheck::Violation> CheckProgramTexts(const std::string& path,
                                                         const std::string& code,
                                                         const std::set<std::string>& chaines,
                                                         const std::set<std::string>& declared);

} // namespace tx::rulecheck
