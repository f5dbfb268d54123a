// The edge between the program's Windows-1252 text and the toolkit's QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tx::ui {

QString FromCp1252(std::string_view text);
// Characters the code page cannot hold become '?'.
std::string ToCp1252(const QString& text);

} // namespace tx::ui
