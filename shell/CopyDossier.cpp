// Copying a dossier between storages from the command line.
#include "shell/CopyDossier.h"

#include "dossier/DossierDataCopy.h"
#include "dossier/DossierDatabases.h"
#include "platform/engine/Status.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace tx::shell {

using tx::dossier::DossierDatabaseOf;

int CopyDossier(int argc, const char* const* argv) {
    // An argument that yields no database name is neither form of storage, so both are checked
    // before anything is copied.
    if (argc != 2 || DossierDatabaseOf(argv[0], "").empty() ||
        DossierDatabaseOf(argv[1], "").empty()) {
        std::fprintf(stderr, "usage: tarlenix copy-dossier <from> <to>\n"
                             "  each a dossier's data folder or pgsql:<service>/<schema>\n");
        return 1;
    }
    std::vector<tx::engine::TableCopy> copied;
    const int status = tx::dossier::CopyDossierDatabases(argv[0], argv[1], copied);
    // The list is printed before the status is looked at: a copy that stops at the third table
    // still shows the records and digests of those reported in `copied`.
    for (const tx::engine::TableCopy& table : copied)
        std::printf("table %u: %" PRId64 " records, digest %016" PRIx64 "\n", table.number,
                    table.records, table.digest);
    if (status != tx::engine::kOk) {
        std::fprintf(stderr, "copy stopped with status %d after %zu tables\n", status,
                     copied.size());
        // 2 tells a script the copy failed, as against 1 for wrong arguments.
        return 2;
    }
    std::printf("%zu tables copied and checked\n", copied.size());
    return 0;
}

} // namespace tx::shell
