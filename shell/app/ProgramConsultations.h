// The consultations beside the master-file lists: the stock movements of an item and the
// purchase history of a supplier ("&Historique", 6246, of the items and suppliers lists).
// Installed at start-up.
#pragma once

namespace tx::shell {

void InstallProgramConsultations();

} // namespace tx::shell
