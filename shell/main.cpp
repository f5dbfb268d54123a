// Command-line entry of tarlenix: until the windows exist, it prints its version and shows the
// process's text services at work: a string resource in the interface language, today's date,
// an amount in the format language and the same amount in words. The verbs "create" and "open"
// create and open a dossier.
#include "core/AmountInWords.h"
#include "core/Chaine.h"
#include "core/Cp1252.h"
#include "core/Loc.h"
#include "env/Date.h"
#include "shell/DossierCommands.h"
#include "shell/Version.h"

#include <cstdio>
#include <string_view>

namespace {

// The terminal speaks UTF-8; the program's texts are Windows-1252.
void PrintLine(const char* label, const Chaine& text) {
    const std::string utf8 =
        tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())));
    std::printf("  %-18s %s\n", label, utf8.c_str());
}

} // namespace

int main(int argc, char** argv) {
    ELoc& loc = ELoc::Instance();
    loc.InitLanguage();
    if (const int verb = tx::shell::RunDossierVerb(argc, argv); verb >= 0)
        return verb;

    Chaine name;
    name.LoadString(32);
    std::printf("%s %s\n", name.c_str(), tx::shell::kVersion);

    sDate today;
    today.Today();
    const double amount = 1234.565;
    PrintLine("Yes / No:", loc.YesNoWord(true) + " / " + loc.YesNoWord(false));
    PrintLine("Today:", today.ToText(true));
    PrintLine("Amount:", loc.Language().FormatAmount(amount, 2));
    PrintLine("In words:", AmountInWordsText(amount, "euro", "centime", 2, true));
    return 0;
}
