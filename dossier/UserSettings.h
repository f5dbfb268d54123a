// The user's settings that the application reads at start and the preferences change: the
// client-server mode and whether the printer list is kept.
#pragma once

#include "platform/os/RegKey.h"

namespace tx::dossier {

// "Client-Serveur"/"Mode".
ERegValue ClientServerModeSetting();
// "Préférences"/"Sauvegarder Imprimante".
ERegValue SavePrinterListSetting();

} // namespace tx::dossier
