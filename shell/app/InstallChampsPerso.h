// "&Champs personnalisés..." on the application: with no other workstation in the dossier, the
// user defines the custom fields of the dossier's tables; when they changed, the dossier is
// closed, its dictionary written, the dossier opened again with the new fields and the change
// written in its event log. The cards' and the document window's requests for a table's fields
// run the same command on that table, for a user who may run it. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallChampsPerso();

} // namespace tx::shell
