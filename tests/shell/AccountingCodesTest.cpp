// Journal codes and account numbers as they are typed: valid ones pass, the others get the
// message that names them, ended by the field's label.
#include "shell/app/AccountingCodes.h"
#include "core/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The messages as the program holds them (Windows-1252).
std::string Cp(const char* utf8) {
    return tx::core::Utf8ToCp1252Lossy(utf8);
}

// A valid code starts with a letter or a digit and may go on with digits, dots and spaces: "A1. 2"
// passes, while ".VT" and " VT" fail on their first character and "V-T" and "V_T" on the sign
// inside. An empty code is a problem only where the field is required.
TEST(AccountingCodes, JournalCodes) {
    const struct {
        const char* code;
        bool required;
        const char* problem;
    } cases[] = {
        {"VT", true, ""},
        {"A1. 2", false, ""},
        {"7", true, ""},
        {"", false, ""},
        {"", true, "Vous devez renseigner le code de tous les journaux utilisés"},
        {".VT", false, "Le code journal .VT est incorrect"},
        {" VT", false, "Le code journal  VT est incorrect"},
        {"V-T", false, "Le code journal V-T est incorrect"},
        {"V_T", true, "Le code journal V_T est incorrect"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(tx::shell::JournalCodeProblem(Chaine(c.code), c.required).c_str(),
                     Cp(c.problem).c_str())
            << c.code;
}

TEST(AccountingCodes, AccountNumbers) {
    // An account starts with two digits, and rootAllowed adds one exception, the single digit: "4"
    // passes with it and fails without it. "4A1000" fails even with it, since its second character
    // is no digit. An empty account is judged by `required` alone, and the label appears in
    // parentheses only when there is one.
    const struct {
        const char* account;
        bool required, rootAllowed;
        const char* label;
        const char* problem;
    } cases[] = {
        {"411000", true, false, "", ""},
        {"", false, false, "", ""},
        {"", true, false, "", "Vous devez renseigner tous les N° de comptes utilisés."},
        {"", true, false, "Compte de vente",
         "Vous devez renseigner tous les N° de comptes utilisés (Compte de vente)."},
        {"4", false, true, "", ""},
        {"4", false, false, "",
         "4 est incorrect : le numéro d'un compte doit commencer par deux chiffres."},
        {"41", false, true, "", ""},
        {"4A1000", false, true, "",
         "4A1000 est incorrect : le numéro d'un compte doit commencer par deux chiffres."},
        {"C411", true, false, "Client",
         "C411 est incorrect : le numéro d'un compte doit commencer par deux chiffres (Client)."},
    };
    // The account is streamed after the comparison because several cases expect the same sentence
    // and only the account tells them apart.
    for (const auto& c : cases)
        EXPECT_STREQ(tx::shell::AccountNumberProblem(Chaine(c.account), c.required, c.rootAllowed,
                                                     Chaine(c.label))
                         .c_str(),
                     Cp(c.problem).c_str())
            << c.account;
}

} // namespace
