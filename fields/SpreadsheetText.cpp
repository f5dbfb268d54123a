// The formula guard of the exported texts (see SpreadsheetText.h).
#include "fields/SpreadsheetText.h"

#include <algorithm>

namespace tx::fields {

namespace {

constexpr std::string_view kDigits = "0123456789";

// A number as the export writes one: a sign, digits with their separators, an exponent.
bool IsPlainNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const size_t mantissaEnd = text.find_first_not_of("0123456789.,");
    if (text.substr(0, mantissaEnd).find_first_of(kDigits) == std::string_view::npos)
        return false;
    if (mantissaEnd == std::string_view::npos)
        return true;
    std::string_view exponent = text.substr(mantissaEnd);
    if (exponent.front() != 'e' && exponent.front() != 'E')
        return false;
    exponent.remove_prefix(1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
        exponent.remove_prefix(1);
    return !exponent.empty() && exponent.find_first_not_of(kDigits) == std::string_view::npos;
}

// "+33 1 42 00 00 00", "+33 (0)1.42.00.00.00": a plus, then digits (eight at least, as every
// international number has) with the blanks, dots, hyphens and brackets written between them.
// Without a letter or a function name a spreadsheet can run nothing of it.
bool IsPhoneNumber(std::string_view text) {
    if (text.size() < 2 || text[0] != '+' || kDigits.find(text[1]) == std::string_view::npos)
        return false;
    int digits = 0;
    for (const char c : text.substr(1)) {
        if (kDigits.find(c) != std::string_view::npos)
            ++digits;
        else if (std::string_view(" .-()").find(c) == std::string_view::npos)
            return false;
    }
    return digits >= 8;
}

bool StartsFormula(std::string_view text) {
    if (text.empty())
        return false;
    if (std::string_view("=@\t\r").find(text[0]) != std::string_view::npos)
        return true;
    return (text[0] == '+' || text[0] == '-') && !IsPlainNumber(text) && !IsPhoneNumber(text);
}

} // namespace

bool NeedsFormulaGuard(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of('\'')));
    return StartsFormula(text);
}

std::string_view WithoutFormulaGuard(std::string_view field) {
    if (!field.empty() && field[0] == '\'' && NeedsFormulaGuard(field.substr(1)))
        field.remove_prefix(1);
    return field;
}

} // namespace tx::fields
