// The user's settings that the application reads at start and the preferences change: the
// client-server mode, whether the printer list is kept and whether closing a dossier proposes a
// backup.
#pragma once

#include "platform/os/RegKey.h"

namespace tx::dossier {

// "Client-Serveur"/"Mode".
ERegValue ClientServerModeSetting();
// "Préférences"/"Sauvegarder Imprimante".
ERegValue SavePrinterListSetting();
// "Préférences"/"Proposer Sauvegarde": closing a dossier first proposes its backup (off unless
// the user asked for it).
ERegValue BackupProposalSetting();

} // namespace tx::dossier
