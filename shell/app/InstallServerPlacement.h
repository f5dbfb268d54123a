// "Placer sur un serveur..." (command 29650 of the dossier menu, beside the data copy) on the
// application: the open dossier, held by this workstation alone, is closed, its data copied to
// the database server and schema its dialog checked, its dossier file made to name them, and it
// is opened again from the server. Installed at start-up.
#pragma once

namespace tx::shell {

inline constexpr unsigned kServerPlacementCommand = 29650;

void InstallServerPlacement();

} // namespace tx::shell
