// Entry of tarlenix: the dossier verbs "create" and "open" and "copy-dossier <from> <to>" (a
// dossier copied between storages) run without windows; otherwise the application object runs
// the program, its list and document commands opening the program's list and document windows.
// Without a display it runs off-screen once and writes a picture of its main window
// ($TARLENIX_PICTURE, else "tarlenix.png"), after running the menu command $TARLENIX_COMMAND when
// one is given.
#include "core/Loc.h"
#include "shell/CopyDossier.h"
#include "shell/DossierCommands.h"
#include "shell/app/OffScreenRun.h"
#include "shell/app/ProgramAccounting.h"
#include "shell/app/ProgramAgenda.h"
#include "shell/app/ProgramBackup.h"
#include "shell/app/ProgramChampsPerso.h"
#include "shell/app/ProgramConsultations.h"
#include "shell/app/ProgramDashboards.h"
#include "shell/app/ProgramDataCopy.h"
#include "shell/app/ProgramDataPurge.h"
#include "shell/app/ProgramDocumentLists.h"
#include "shell/app/ProgramDunning.h"
#include "shell/app/ProgramExchange.h"
#include "shell/app/ProgramHtmlPages.h"
#include "shell/app/ProgramInfosSociete.h"
#include "shell/app/ProgramLetters.h"
#include "shell/app/ProgramListWindows.h"
#include "shell/app/ProgramMajDonneesDemo.h"
#include "shell/app/ProgramMaps.h"
#include "shell/app/ProgramNewDossier.h"
#include "shell/app/ProgramPayments.h"
#include "shell/app/ProgramPieceWindows.h"
#include "shell/app/ProgramPreferences.h"
#include "shell/app/ProgramPrints.h"
#include "shell/app/ProgramRecalcul.h"
#include "shell/app/ProgramReorganisation.h"
#include "shell/app/ProgramStockWizards.h"
#include "shell/app/TarlenApp.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "copy-dossier") == 0)
        return tx::shell::CopyDossier(argc - 2, argv + 2);
    ELoc::Instance().InitLanguage();
    if (const int verb = tx::shell::RunDossierVerb(argc, argv); verb >= 0)
        return verb;

    CTarlenApp app;
    tx::shell::InstallProgramListWindows(app);
    tx::shell::InstallProgramPieceWindows(app);
    tx::shell::InstallProgramDocumentLists(app);
    tx::shell::InstallProgramConsultations();
    tx::shell::InstallProgramPrints(app);
    tx::shell::InstallProgramPayments(app);
    tx::shell::InstallProgramStockWizards(app);
    tx::shell::InstallProgramPreferences();
    tx::shell::InstallProgramAccounting(app);
    tx::shell::InstallProgramLetters();
    tx::shell::InstallProgramBackup();
    tx::shell::InstallProgramReorganisation();
    tx::shell::InstallProgramChampsPerso();
    tx::shell::InstallProgramNewDossier();
    tx::shell::InstallProgramExchange();
    tx::shell::InstallProgramDataPurge();
    tx::shell::InstallProgramDataCopy();
    tx::shell::InstallProgramRecalcul();
    tx::shell::InstallProgramMajDonneesDemo();
    tx::shell::InstallProgramInfosSociete();
    tx::shell::InstallProgramDashboards(app);
    tx::shell::InstallProgramDunning(app);
    tx::shell::InstallProgramHtmlPages();
    tx::shell::InstallProgramMaps(app);
    tx::shell::InstallProgramAgenda(app);
    if (!tx::shell::PrepareOffScreen())
        return AfxWinMain(argc, argv);
    QApplication qt(argc, argv);
    app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    const char* picture = std::getenv("TARLENIX_PICTURE");
    return tx::shell::RunOffScreen(app, picture ? picture : "tarlenix.png");
}
