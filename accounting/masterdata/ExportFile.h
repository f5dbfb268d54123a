// The file an export writes: one line per record the source walks, the chosen fields only, in
// the order given, as semicolon-separated UTF-8 text (the first line naming the fields when
// asked). The file is written under a temporary name and renamed once whole, so a failed
// export leaves neither a part file nor a damaged earlier one.
#pragma once

#include "core/Chaine.h"

#include <functional>
#include <vector>

class ExportSourceTable;

namespace tx::accounting {

struct ExportFileResult {
    bool written = false;
    bool cancelled = false;
    long records = 0;
};

// Told the percentage of the source walked after each record; false stops the export.
using ExportProgress = std::function<bool(int)>;

// `fields`: positions in the source's field list. A stopped export writes nothing.
ExportFileResult WriteExportFile(ExportSourceTable& source, const std::vector<int>& fields,
                                 bool header, const Chaine& path,
                                 const ExportProgress& progress = {});

} // namespace tx::accounting
