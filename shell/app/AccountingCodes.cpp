// Journal codes and account numbers.
#include "shell/app/AccountingCodes.h"

#include "core/AsciiChars.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CDossierCompta.h"

#include <cctype>
#include <cstring>
#include <string>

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

// A problem's message ends with the field's label in parentheses when one is given.
Chaine Ended(Chaine message, const Chaine& label) {
    if (message.IsEmpty())
        return message;
    if (label.IsEmpty())
        return message + Chaine(".");
    Chaine ending;
    ending.Format(" (%s).", label.c_str());
    return message + ending;
}

// The accounts of the chart of the linked accounting dossier that are roots of others.
constexpr int32_t kCompteRacine = 1;

// What the linked accounting dossier's parameters and chart say of `account`; empty without a
// linked dossier that reads.
Chaine LinkedAccountProblem(const Chaine& account) {
    if (AppContext::Get().LienCompta == 0)
        return Chaine();
    CDossier dossier;
    if (dossier.GetFirst() < 0)
        return Chaine();
    const tx::rec::Dossier d = dossier.Rec();
    const auto begins = [&account](std::string_view root) {
        return !root.empty() &&
               std::strncmp(account.c_str(), std::string(root).c_str(), root.size()) == 0;
    };
    const bool party = begins(d.RacineClients()) || begins(d.RacineFournisseurs());
    // A dossier that gives no length for the kind sets no limit.
    const int32_t length = party ? d.LongueurComptesTiers() : d.LongueurComptes();
    if (length > 0 && account.GetLength() > length + 6)
        return Formatted(tx::res::ids::kAccountTooLong, account);
    CCompte chart;
    char key[tx::rec::Compte::kNumCompteWidth] = {};
    std::strncpy(key, account.c_str(), sizeof key - 1);
    if (chart.IsOpen() && chart.GetEqualKey(key, 0, int(sizeof key)) >= 0 &&
        chart.Rec().TypeCompte() == kCompteRacine)
        return Formatted(tx::res::ids::kAccountIsRoot, account);
    return Chaine();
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
    return Ended(message, label);
}

Chaine TransferAccountProblem(const Chaine& account) {
    const Chaine problem = AccountNumberProblem(account, true, false, Chaine());
    return problem.IsEmpty() ? Ended(LinkedAccountProblem(account), Chaine()) : problem;
}

} // namespace tx::shell
