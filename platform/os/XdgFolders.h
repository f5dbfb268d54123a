// The XDG base folders of the user, as native paths.
#pragma once

#include <string>

namespace tx::os {

// The folder the variable names when it holds an absolute path, else home + fallback
// ("XDG_CONFIG_HOME", "/.config"); empty when neither is known.
std::string XdgBaseFolder(const char* variable, const char* fallback);

} // namespace tx::os
