// "MAJ Données Démo" (command 20549) on the application: offered on the demonstration dossier
// only, it moves the dossier's dates by the days or years its dialog asks for.
#pragma once

namespace tx::shell {

void InstallMajDonneesDemo();

} // namespace tx::shell
