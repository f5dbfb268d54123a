// The companion export (the "ZQExport" verb): the dossier's tables cloned into its folder
// "Extensions", with a progress window and the log "log.txt" there, then, when asked, the
// recent documents as PDF files.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <functional>

namespace tx::accounting {

// The export's folder: "Extensions" beside the dossier's dictionary; empty without dossier.
Chaine ZQExportFolder();

// The documents step: the documents from `from` printed into `folder`; `missingModel` told the
// family without a model, when the step answers false.
using ZQExportDocuments =
    std::function<bool(const Chaine& folder, const sDate& from,
                       const std::function<void(const Chaine& family)>& missingModel)>;

// The tables named in `parameters` (every table when none is), the verb's parameter text;
// `fromVerb` when the program was started for it; once they are cloned, the documents when the
// parameters ask for them, through `documents` (into "PDF" of the export's folder unless the
// parameters name another, from 24 months back unless they name a date). The run's exit code:
// 2 completed, 3 cancelled, 4 error.
int RunZQExport(const Chaine& parameters, bool fromVerb, const ZQExportDocuments& documents);

} // namespace tx::accounting
