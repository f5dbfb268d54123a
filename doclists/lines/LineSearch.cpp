/*
 * Splits the text of the number field into a document prefix and a number, changing the caller's
 * variables only when the whole text is valid.
 */
#include "doclists/lines/LineSearch.h"

#include <cctype>
#include <charconv>

namespace tx::doclists {

bool ParsePieceNumber(const std::string& text, std::string& prefix, int32_t& number) {
    size_t digits = 0;
    while (digits < text.size() && !std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    const std::string letters = text.substr(0, digits);
    if (letters.size() > 4 || letters.find(' ') != std::string::npos)
        return false;
    int32_t value = 0;
    // Text without digits is accepted with number 0. "FA12B" fails because parsing stops before
    // the end, and a number beyond int32_t fails too.
    if (digits < text.size()) {
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data() + digits, end, value);
        if (error != std::errc() || at != end || value < 0)
            return false;
    }
    prefix = letters;
    number = value;
    return true;
}

} // namespace tx::doclists
