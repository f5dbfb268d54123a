// The payments windows on the application: the lock files they take in the open dossier, the
// company's name the bank files carry, the application's payments commands and the bank
// remittance window's template. Installed at start-up (the payments windows of the parties'
// lists come with the lists).
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallPayments(CTarlenApp& app);

} // namespace tx::shell
