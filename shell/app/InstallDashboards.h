// The HTML dashboard on the application: its window's template, the command that opens it and
// what its page's links run. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallDashboards(CTarlenApp& app);
// Generates the open dashboard's page again (after the statistics were rebuilt).
void RefreshOpenTableauDeBord();

} // namespace tx::shell
