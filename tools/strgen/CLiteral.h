// C++ string literals for the generators that compile resource texts into tables.
#pragma once

#include <string>

namespace tx::tools {

// `bytes` (Windows-1252) as a quoted C++ literal: printable ASCII kept, the rest as octal
// escapes, so the generated source is plain ASCII whatever the texts hold.
std::string CLiteral(const std::string& bytes);

} // namespace tx::tools
