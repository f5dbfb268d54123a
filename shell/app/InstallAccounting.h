// The accounting transfer on the application: its command, the checks of accounting codes and
// the lock files it uses, the program's identity its text files carry. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallAccounting(CTarlenApp& app);

} // namespace tx::shell
