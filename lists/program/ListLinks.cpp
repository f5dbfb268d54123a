#include "lists/program/ListLinks.h"

#include "core/Cp1252.h"
#include "tables/parties/CContacts.h"

#include <cctype>
#include <cstdio>

namespace {

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Letters, digits and `keep` stay; so does a '%' that already starts an escape when
// `keepEscapes`; every other byte becomes %XX.
std::string Encode(std::string_view utf8, std::string_view keep, bool keepEscapes) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const bool escape = c == '%' && keepEscapes && i + 2 < utf8.size() && IsHex(utf8[i + 1]) &&
                            IsHex(utf8[i + 2]);
        if (std::isalnum(c) || (c < 0x80 && keep.find(char(c)) != std::string_view::npos) ||
            escape) {
            out += char(c);
            continue;
        }
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

std::string Trimmed(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return std::string(text.substr(first, last - first));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

std::string MailToLink(std::string_view address) {
    const std::string text = Trimmed(address);
    if (text.empty())
        return {};
    // '?', '&', '=' and ',' would add headers, bodies or recipients: encoded.
    return "mailto:" + Encode(tx::core::Cp1252ToUtf8(text), "@.-_+", false);
}

std::string WebSiteLink(std::string_view address) {
    std::string text = Trimmed(address);
    if (text.empty())
        return {};
    std::string scheme = "http://";
    for (const char* known : {"http://", "https://"})
        if (StartsWithNoCase(text, known)) {
            scheme = known;
            text.erase(0, scheme.size());
        }
    // The address keeps its path and query; quotes, spaces, controls and brackets go encoded.
    return scheme + Encode(tx::core::Cp1252ToUtf8(text), "-._~/?#@!$&'()*+,;=:", true);
}

bool ReadMainContact(CContacts& contacts, uint8_t kind, std::string_view code) {
    if (contacts.GetFirstPrincipal(8, kind, code) >= 0)
        return true;
    contacts.SetRangeTiers(kind, code);
    const bool found = contacts.GetFirst() >= 0;
    contacts.SetKeyRange(0, nullptr, 0, nullptr, 0);
    return found;
}
