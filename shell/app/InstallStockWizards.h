// The stock and price wizards on the application: the commands of the Stock menu that run them.
// Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallStockWizards(CTarlenApp& app);
// The inventory wizard of the kind chosen elsewhere (a new stock document of an inventory
// kind), under the dossier's inventory lock.
void RunInventoryWizard(CTarlenApp& app, bool rotating);

} // namespace tx::shell
