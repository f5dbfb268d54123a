// The edge between the program's Windows-1252 text and the toolkit's QString.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace tx::ui {

QString FromCp1252(std::string_view text);
// Characters the code page cannot hold become '?'.
std::string ToCp1252(const QString& text);

// Text `id` of the string table; empty when the table has none.
QString LoadText(uint32_t id);

} // namespace tx::ui
