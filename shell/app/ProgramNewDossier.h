// "Nouveau dossier" on the application: the new-dossier wizard, then the dossier it describes
// made in its folder, given the identity record and the currency chosen, and opened. Installed
// at start-up.
#pragma once

#include <cstdint>

namespace tx::shell {

void InstallProgramNewDossier();

// The identity record is the information table's single record; the table has no key to walk,
// so it is read at its position, the first a new dossier gives.
constexpr int32_t kIdentitePosition = 1;

} // namespace tx::shell
