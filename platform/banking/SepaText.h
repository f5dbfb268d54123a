// Texts of the SEPA files: the banks take only the Latin letters, the digits, the blank and
// / - ? : ( ) . , ' +. Accented letters lose their accents (or stay, UTF-8, when the bank takes
// them), ligatures are spelled out, '&' becomes '+' and every other character a blank; the
// text is trimmed and cut to the field's length in characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tx::banking {

// `text` is Windows-1252; the result is UTF-8.
std::string SepaText(std::string_view text, size_t maxLength, bool keepAccents = false);

} // namespace tx::banking
