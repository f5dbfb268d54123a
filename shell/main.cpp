// Entry of tarlenix: the dossier verbs "create" and "open" run without windows; otherwise the
// application object runs the program. Without a display it runs off-screen once and writes a
// picture of its main window ($TARLENIX_PICTURE, else "tarlenix.png").
#include "core/Loc.h"
#include "shell/DossierCommands.h"
#include "shell/app/OffScreenRun.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    ELoc::Instance().InitLanguage();
    if (const int verb = tx::shell::RunDossierVerb(argc, argv); verb >= 0)
        return verb;

    CTarlenApp app;
    if (!tx::shell::PrepareOffScreen())
        return AfxWinMain(argc, argv);
    QApplication qt(argc, argv);
    app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    const char* picture = std::getenv("TARLENIX_PICTURE");
    return tx::shell::RunOffScreen(app, picture ? picture : "tarlenix.png");
}
