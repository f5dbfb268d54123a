// E-mail and web links from record text.
#include "shell/app/Links.h"

#include "core/Cp1252.h"

#include <cctype>
#include <cstring>
#include <string_view>

namespace tx::shell {

namespace {

// A zero byte would also pass, since strchr finds the terminator of its list; Encode rules it out
// before asking.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || std::strchr("-._~", c) != nullptr;
}

std::string Encode(std::string_view utf8, bool (*keep)(unsigned char)) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up never reach keep, so each byte of a multi-byte UTF-8 character is
        // encoded, whatever isalnum says of it.
        if (c != 0 && c < 0x80 && keep(c)) {
            out += ch;
        } else {
            out += '%';
            // High half first, then low half: an e with an acute accent is C3 A9 in UTF-8 and
            // comes out as %C3%A9.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Utf8Of(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), size_t(text.GetLength())));
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

std::string MailToLink(const Chaine& address) {
    return "mailto:" +
           Encode(Utf8Of(address), [](unsigned char c) { return IsUnreserved(c) || c == '@'; });
}

std::string WebSiteLink(const Chaine& address) {
    std::string text = Utf8Of(address);
    std::string scheme = "http://";
    for (const std::string_view known : {"http://", "https://"})
        if (StartsWithNoCase(text, known)) {
            scheme = known;
            text.erase(0, known.size());
        }
    // The characters of a link's host, path, query and fragment; blanks, quotes, angle
    // brackets, backslashes, controls and percent signs are encoded.
    return scheme + Encode(text, [](unsigned char c) {
               return IsUnreserved(c) || std::strchr(":/?#[]@!$&'()*+,;=", c) != nullptr;
           });
}

} // namespace tx::shell
