// The payments windows on the application: the lock files they take in the open dossier and the
// application's payments commands. Installed at start-up (the payments windows of the parties'
// lists come with the lists).
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallProgramPayments(CTarlenApp& app);

} // namespace tx::shell
