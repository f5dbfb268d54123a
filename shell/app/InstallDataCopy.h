// The dossier data copy on the application: command 20072 of the dossier menu, run on the open
// dossier with the installation's known dossiers as sources. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallDataCopy();

} // namespace tx::shell
