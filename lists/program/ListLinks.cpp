/*
 * Builds mail and web links from record text and positions a contacts table on a party's main
 * contact. Both link builders trim first, give back an empty string when nothing remains, then
 * convert to UTF-8 before percent-encoding, so the encoding works on the bytes of the final link.
 */
#include "lists/program/ListLinks.h"

#include "core/Cp1252.h"
#include "platform/os/LinkText.h"
#include "tables/parties/CContacts.h"

#include <cctype>

namespace {

// The unsigned char cast matters: isspace is undefined for negative values, which accented Cp1252
// bytes have where char is signed.
std::string Trimmed(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return std::string(text.substr(first, last - first));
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

std::string MailToLink(std::string_view address) {
    const std::string text = Trimmed(address);
    if (text.empty())
        return {};
    // '?', '&', '=' and ',' would add headers, bodies or recipients: encoded.
    return "mailto:" + tx::os::PercentEncode(tx::core::Cp1252ToUtf8(text), "@.-_+");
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
    return scheme +
           tx::os::PercentEncode(tx::core::Cp1252ToUtf8(text), "-._~/?#@!$&'()*+,;=:", true);
}

bool ReadMainContact(CContacts& contacts, uint8_t kind, std::string_view code) {
    if (contacts.GetFirstPrincipal(8, kind, code) >= 0)
        return true;
    contacts.SetRangeTiers(kind, code);
    const bool found = contacts.GetFirst() >= 0;
    // Lifts the range on both outcomes, so later reads through contacts are not confined to this
    // party.
    contacts.SetKeyRange(0, nullptr, 0, nullptr, 0);
    return found;
}
