/*
 * Checks a creditor identifier on its normalised text, so that blanks and letter case never change
 * the result.
 */
#include "platform/banking/CreditorId.h"

#include <cctype>
#include <string>

namespace tx::banking {

std::string CreditorIdText(std::string_view text) {
    std::string id;
    for (char c : text)
        if (c != ' ')
            id += char(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

bool IsValidCreditorId(std::string_view text) {
    const std::string id = CreditorIdText(text);
    if (id.size() < 8 || id.size() > 35 || !std::isalpha(static_cast<unsigned char>(id[0])) ||
        !std::isalpha(static_cast<unsigned char>(id[1])) ||
        !std::isdigit(static_cast<unsigned char>(id[2])) ||
        !std::isdigit(static_cast<unsigned char>(id[3])))
        return false;
    // Characters 5 to 7 are left out. For FR49ABC1 the text checked is 1FR49; F counts as 15 and R
    // as 27, so the remainder runs 1, 18, 81, 38, 1 and the identifier passes.
    const std::string checked = id.substr(7) + id.substr(0, 4);
    int rest = 0;
    for (char c : checked) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            rest = (rest * 10 + (c - '0')) % 97;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            rest = (rest * 100 + (c - 'A' + 10)) % 97;
        else
            return false;
    }
    return rest == 1;
}

} // namespace tx::banking
