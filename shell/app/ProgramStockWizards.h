// The stock and price wizards on the application: the commands of the Stock menu that run them.
// Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallProgramStockWizards(CTarlenApp& app);

} // namespace tx::shell
