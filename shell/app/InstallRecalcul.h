// "Recalcul des &Données..." (command 6191) on the application: with no other workstation in
// the dossier and the user's OK, the data recalculation runs behind its progress window; a
// completed run is written in the dossier's event log and its summary kept in the settings
// (under "Recalcul", the company's name, then "Recalcul N°01" to "Recalcul N°99", then
// "Recalcul" itself written over). A cancelled or failed run changes nothing and says so.
// Refusing the confirmation with Ctrl held asks for the due-date control instead: its own
// confirmation, the user's right to delete due dates, then the control and the recalculation
// in one transaction, logged as "REC" with the event's text followed by " 2".
// Installed at start-up; the data purge and the dossier opening run the same recalculation.
#pragma once

#include "upgrade/RecalculDonnees.h"

namespace tx::shell {

// The recalculation behind its progress window, its summary kept when it completed.
tx::upgrade::RecalculFin RunRecalculDonnees();

void InstallRecalcul();

} // namespace tx::shell
