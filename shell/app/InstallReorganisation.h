// "&Réorganisation des fichiers..." on the application: with no other workstation in the
// dossier, the groups of files the user ticks are rebuilt with the dossier closed, the dossier
// is opened again and the rebuild is written in its event log. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallReorganisation();

} // namespace tx::shell
