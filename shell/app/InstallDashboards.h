// The HTML dashboard on the application: its window's template, the command that opens it and
// what its page's links run. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallDashboards(CTarlenApp& app);
// Generates the open dashboard's page again (after the statistics were rebuilt).
void RefreshOpenTableauDeBord();
// The same once back in the event loop, however many documents were saved meanwhile.
void RefreshOpenTableauDeBordLater();

} // namespace tx::shell
