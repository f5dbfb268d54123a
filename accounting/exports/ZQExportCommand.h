// The companion export (the "ZQExport" verb): the dossier's tables cloned into its folder
// "Extensions", with a progress window and the log "log.txt" there.
#pragma once

#include "core/Chaine.h"

namespace tx::accounting {

// The export's folder: "Extensions" beside the dossier's dictionary; empty without dossier.
Chaine ZQExportFolder();

// The tables named in `parameters` (every table when none is), the verb's parameter text;
// `fromVerb` when the program was started for it. The run's exit code: 2 completed,
// 3 cancelled, 4 error.
int RunZQExport(const Chaine& parameters, bool fromVerb);

} // namespace tx::accounting
