// "&Coordonnées..." (command 5757) on the application: the company record sheet of the open
// dossier. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallInfosSociete();

} // namespace tx::shell
