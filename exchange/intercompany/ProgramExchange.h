// The commands of the exchange of sales documents between installations: "Depuis un &fichier
// XML..." (20183) imports a chosen exchanged documents file and lists the documents it made.
#pragma once

#include "platform/os/RegKey.h"

class CWnd;

namespace tx::exchange {

inline constexpr unsigned kCommandeReceptionFichierXML = 20183;

// Runs command `id`; false for a command the exchange does not handle.
bool RunExchangeCommand(unsigned id, CWnd* parent);

// The settings key of the exchange ("EToE" under the application's key).
ERegKey CleEchange();

} // namespace tx::exchange
