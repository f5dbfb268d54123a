// The variants a skin offers, as its "Themes.ini" lists them: each [File.X] section that names
// both a colour scheme and a size gives one variant "X.ini". The colour schemes' and sizes'
// display names come from their [ColorScheme.Y] and [Size.Z] sections met earlier in the file;
// a name without one takes the display name of "NormalColor" / "NormalSize", else stays as
// written (a list of names is one name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tx::shell {

struct ThemeVariant {
    std::string iniFileName; // the section's name followed by ".ini"
    std::string colorScheme;
    std::string size;
};

std::vector<ThemeVariant> ParseThemesIni(std::string_view text);

} // namespace tx::shell
