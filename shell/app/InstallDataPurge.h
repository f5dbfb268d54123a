// The data purge on the application: command 6280 of the dossier menu, run on the open dossier
// with the application's closing and opening of the dossier, its folders and its lists.
// Installed at start-up.
#pragma once

namespace tx::shell {

void InstallDataPurge();

} // namespace tx::shell
