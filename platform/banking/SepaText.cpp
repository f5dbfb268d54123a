/*
 * Converts Windows-1252 text to the characters SEPA files accept, within a length limit. SepaText
 * keeps accepted characters, asks Spelling for a replacement for the others, and trims blanks at
 * both ends last.
 */
#include "platform/banking/SepaText.h"

#include "core/BankIdentifiers.h"
#include "core/Cp1252.h"

#include <cstring>

namespace tx::banking {

namespace {

// The unaccented spelling of a Windows-1252 letter from 0xC0 on; empty for the signs.
const char* const kLatin[64] = {"A", "A", "A", "A", "A", "A",  "AE", "C", "E", "E", "E", "E", "I",
                                "I", "I", "I", "D", "N", "O",  "O",  "O", "O", "O", "",  "O", "U",
                                "U", "U", "U", "Y", "",  "ss", "a",  "a", "a", "a", "a", "a", "ae",
                                "c", "e", "e", "e", "e", "i",  "i",  "i", "i", "d", "n", "o", "o",
                                "o", "o", "o", "",  "o", "u",  "u",  "u", "u", "y", "",  "y"};

// An empty result means there is no spelling, and the caller puts a blank instead.
const char* Spelling(unsigned char c) {
    switch (c) {
    case 0x8A:
        return "S";
    case 0x8C:
        return "OE";
    case 0x8E:
        return "Z";
    case 0x9A:
        return "s";
    case 0x9C:
        return "oe";
    case 0x9E:
        return "z";
    case 0x9F:
        return "Y";
    case '&':
        return "+";
    default:
        return c >= 0xC0 ? kLatin[c - 0xC0] : "";
    }
}

} // namespace

std::string SepaText(std::string_view text, size_t maxLength, bool keepAccents) {
    std::string out;
    size_t count = 0;
    // Counts characters, not bytes: a kept é adds two UTF-8 bytes but uses one place, so the
    // result can hold more than maxLength bytes.
    const auto add = [&](std::string_view piece) {
        out += piece;
        ++count;
    };
    for (unsigned char c : text) {
        if (count >= maxLength)
            break;
        if (IsSepaChar(c)) {
            add(std::string_view(reinterpret_cast<const char*>(&c), 1));
            continue;
        }
        const char* spelled = Spelling(c);
        // Letters spelled with two, such as æ and ß, and those below 0xC0, such as Š, lose their
        // form even when accents are kept.
        if (keepAccents && c >= 0xC0 && *spelled != '\0' && std::strlen(spelled) == 1) {
            const char one = char(c);
            add(tx::core::Cp1252ToUtf8(std::string_view(&one, 1)));
        } else if (*spelled == '\0') {
            // A blank keeps the neighbours apart: "2×3" becomes "2 3".
            add(" ");
        } else {
            // A spelling may be cut at the limit: "abœ" in 3 places gives "abo".
            for (const char* p = spelled; *p != '\0' && count < maxLength; ++p)
                add(std::string_view(p, 1));
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    size_t start = out.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : out.substr(start);
}

} // namespace tx::banking
