// The program's parts installed in their order.
#include "shell/app/InstallProgram.h"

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

namespace tx::shell {

// The installers without a parameter are not tied to app: those of the recalculation, the
// reorganisation and the server placement hand CTarlenApp a handler, which looks the application
// up through TarlenApp() when a command arrives.
void InstallProgram(CTarlenApp& app) {
    InstallListWindows(app);
    InstallPieceWindows(app);
    InstallDocumentLists(app);
    InstallConsultations();
    InstallPrints(app);
    InstallPayments(app);
    // Needs app to add the price-update template to it; ProgramPriceUpdateHost looks that template
    // up when a price update runs, and its OpenResults returns false when there is none.
    InstallStockWizards(app);
    InstallPreferences();
    InstallAccounting(app);
    InstallLetters();
    InstallBackup();
    InstallReorganisation();
    InstallChampsPerso();
    InstallNewDossier();
    InstallExchange();
    InstallDataPurge();
    InstallDataCopy();
    InstallServerPlacement();
    // Can come before InstallDashboards although a completed recalculation refreshes the open
    // dashboard: this call only registers the command, and the refresh waits until a run
    // completes.
    InstallRecalcul();
    InstallMajDonneesDemo();
    InstallInfosSociete();
    InstallDashboards(app);
    InstallDunning(app);
    InstallHtmlPages();
    InstallMaps(app);
    InstallAgenda(app);
}

} // namespace tx::shell
