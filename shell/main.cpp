// Entry of tarlenix: "--help" and "--version", the dossier verbs "create" and "open" and
// "copy-dossier <from> <to>" (a dossier copied between storages) run without windows;
// otherwise the application object runs the program, its list and document commands opening
// the program's list and document windows. Without a display it runs off-screen once and writes
// a picture of its main window ($TARLENIX_PICTURE, else "tarlenix.png"), after running the menu
// command $TARLENIX_COMMAND when one is given.
#include "core/Loc.h"
#include "shell/CopyDossier.h"
#include "shell/DossierCommands.h"
#include "shell/Usage.h"
#include "shell/app/InstallProgram.h"
#include "shell/app/OffScreenRun.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (const int asked = tx::shell::PrintHelpOrVersion(argc, argv); asked >= 0)
        return asked;
    if (argc >= 2 && std::strcmp(argv[1], "copy-dossier") == 0)
        return tx::shell::CopyDossier(argc - 2, argv + 2);
    ELoc::Instance().InitLanguage();
    if (const int verb = tx::shell::RunDossierVerb(argc, argv); verb >= 0)
        return verb;

    CTarlenApp app;
    tx::shell::InstallProgram(app);
    if (!tx::shell::PrepareOffScreen())
        return AfxWinMain(argc, argv);
    QApplication qt(argc, argv);
    app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    const char* picture = std::getenv("TARLENIX_PICTURE");
    return tx::shell::RunOffScreen(app, picture ? picture : "tarlenix.png");
}
