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
#include "shell/app/InstallAccounting.h"
#include "shell/app/InstallAgenda.h"
#include "shell/app/InstallBackup.h"
#include "shell/app/InstallChampsPerso.h"
#include "shell/app/InstallConsultations.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/InstallDataCopy.h"
#include "shell/app/InstallDataPurge.h"
#include "shell/app/InstallDocumentLists.h"
#include "shell/app/InstallDunning.h"
#include "shell/app/InstallExchange.h"
#include "shell/app/InstallHtmlPages.h"
#include "shell/app/InstallInfosSociete.h"
#include "shell/app/InstallLetters.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallMajDonneesDemo.h"
#include "shell/app/InstallMaps.h"
#include "shell/app/InstallNewDossier.h"
#include "shell/app/InstallPayments.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/InstallPreferences.h"
#include "shell/app/InstallPrints.h"
#include "shell/app/InstallRecalcul.h"
#include "shell/app/InstallReorganisation.h"
#include "shell/app/InstallServerPlacement.h"
#include "shell/app/InstallStockWizards.h"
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
    tx::shell::InstallListWindows(app);
    tx::shell::InstallPieceWindows(app);
    tx::shell::InstallDocumentLists(app);
    tx::shell::InstallConsultations();
    tx::shell::InstallPrints(app);
    tx::shell::InstallPayments(app);
    tx::shell::InstallStockWizards(app);
    tx::shell::InstallPreferences();
    tx::shell::InstallAccounting(app);
    tx::shell::InstallLetters();
    tx::shell::InstallBackup();
    tx::shell::InstallReorganisation();
    tx::shell::InstallChampsPerso();
    tx::shell::InstallNewDossier();
    tx::shell::InstallExchange();
    tx::shell::InstallDataPurge();
    tx::shell::InstallDataCopy();
    tx::shell::InstallServerPlacement();
    tx::shell::InstallRecalcul();
    tx::shell::InstallMajDonneesDemo();
    tx::shell::InstallInfosSociete();
    tx::shell::InstallDashboards(app);
    tx::shell::InstallDunning(app);
    tx::shell::InstallHtmlPages();
    tx::shell::InstallMaps(app);
    tx::shell::InstallAgenda(app);
    if (!tx::shell::PrepareOffScreen())
        return AfxWinMain(argc, argv);
    QApplication qt(argc, argv);
    app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    const char* picture = std::getenv("TARLENIX_PICTURE");
    return tx::shell::RunOffScreen(app, picture ? picture : "tarlenix.png");
}
