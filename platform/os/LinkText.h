// Text made safe to stand in a link the desktop's opener is given: UTF-8 bytes percent-encoded
// so that record text can never end the link, add a parameter to it or change its scheme.
#pragma once

#include <string>
#include <string_view>

namespace tx::os {

// Letters, digits and the ASCII characters of `keep` stay; so does a '%' that already starts an
// escape when `keepEscapes`; every other byte becomes %XX.
std::string PercentEncode(std::string_view utf8, std::string_view keep, bool keepEscapes = false);

} // namespace tx::os
