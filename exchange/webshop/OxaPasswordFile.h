// Where the web-shop account's password is kept: the desktop keyring when there is one, else the
// file "MotDePasseBoutique" of the current user's program folder, one section per dossier folder,
// created readable and writable by its owner only and read only while it stays so (see
// PrivateSecret.h).
#pragma once

#include "core/Chaine.h"

namespace tx::webshop {

inline constexpr const char* kOxaPasswordFile = "MotDePasseBoutique";

// The password kept for the dossier whose folder is `dossierFolder`; empty when none is kept or
// the file may be read by others.
Chaine ReadOxaPassword(const Chaine& dossierFolder);
// Keeps `password` for that dossier (an empty one removes it); false when it could not be
// written.
bool WriteOxaPassword(const Chaine& dossierFolder, const Chaine& password);

} // namespace tx::webshop
