// Work on the dossier's files that needs every window and table of the dossier closed (a
// rebuild of its tables, a new dictionary): the dossier is closed without proposing a backup,
// the work runs, the dossier opens again whatever happened, and the work done is logged.
#pragma once

#include "core/Chaine.h"

#include <functional>

class CTarlenApp;

namespace tx::shell {

// False when the closing was refused (nothing done). `work` gets the dossier's path and answers
// whether it was done; then the event `code` with `text` is logged in the reopened dossier.
bool RunWithDossierClosed(CTarlenApp& app, const std::function<bool(const Chaine&)>& work,
                          const char* code, const Chaine& text);

} // namespace tx::shell
