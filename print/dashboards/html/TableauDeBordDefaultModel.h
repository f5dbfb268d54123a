// The model the program installs as "Defaut" when the models folder has none, so that the
// dashboard opens on a page without the user writing one first.
#pragma once

#include "core/Chaine.h"

namespace tx::print::dashboards {

// Writes the model into `folder` when it holds no "TableauDeBord.htm"; false when it could not.
bool InstallDefaultTableauDeBordModel(const Chaine& folder);

} // namespace tx::print::dashboards
