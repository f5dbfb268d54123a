// "Nouveau dossier" on the application: the new-dossier wizard, then the dossier it describes
// made in its folder, given the identity record and the currency chosen, and opened. Installed
// at start-up.
#pragma once

#include "tables/company/CInfos.h"

#include <cstdint>

namespace tx::shell {

void InstallNewDossier();

constexpr int32_t kIdentitePosition = kPositionIdentite;

} // namespace tx::shell
