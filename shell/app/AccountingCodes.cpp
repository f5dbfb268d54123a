// Journal codes and account numbers.
#include "shell/app/AccountingCodes.h"

#include "core/AsciiChars.h"
#include "resources/StringIds.h"

#include <cctype>

using tx::core::IsAsciiDigit;

namespace tx::shell {

namespace {

bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
Chaine Formatted(uint32_t id, const Chaine& argument) {
    Chaine text;
    text.FormatMessageRes(id, argument.c_str());
    return text;
}

} // namespace

Chaine JournalCodeProblem(const Chaine& code, bool required) {
    if (code.IsEmpty())
        return required ? Formatted(tx::res::ids::kJournalRequired, code) : Chaine();
    const char* text = code.c_str();
    bool valid = IsAlnum(text[0]);
    for (int i = 1; valid && i < code.GetLength(); ++i)
        valid = IsAlnum(text[i]) || text[i] == ' ' || text[i] == '.';
    return valid ? Chaine() : Formatted(tx::res::ids::kJournalIncorrect, code);
}

Chaine AccountNumberProblem(const Chaine& account, bool required, bool rootAllowed,
                            const Chaine& label) {
    Chaine message;
    if (account.IsEmpty()) {
        if (!required)
            return message;
        message = Formatted(tx::res::ids::kAccountRequired, account);
    } else {
        const char* text = account.c_str();
        const bool oneDigitRoot = rootAllowed && account.GetLength() == 1 && IsAsciiDigit(text[0]);
        if (!oneDigitRoot &&
            !(IsAsciiDigit(text[0]) && account.GetLength() > 1 && IsAsciiDigit(text[1])))
            message = Formatted(tx::res::ids::kAccountBadStart, account);
    }
    if (message.IsEmpty())
        return message;
    if (label.IsEmpty()) {
        message += Chaine(".");
    } else {
        Chaine ending;
        ending.Format(" (%s).", label.c_str());
        message += ending;
    }
    return message;
}

} // namespace tx::shell
