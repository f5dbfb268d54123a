// Copying a dossier between storages from the command line.
#include "shell/CopyDossier.h"

#include "dossier/DossierDatabases.h"
#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/Status.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace tx::shell {

using tx::dossier::DossierDatabaseOf;

int CopyDossier(int argc, const char* const* argv) {
    if (argc != 2 || DossierDatabaseOf(argv[0], "").empty() ||
        DossierDatabaseOf(argv[1], "").empty()) {
        std::fprintf(stderr, "usage: tarlenix copy-dossier <from> <to>\n"
                             "  each a dossier's data folder or pgsql:<service>/<schema>\n");
        return 1;
    }
    size_t tables = 0;
    for (const char* name : tx::dossier::kDossierDatabases) {
        std::vector<tx::engine::TableCopy> copied;
        int status = tx::engine::CopyDatabase(DossierDatabaseOf(argv[0], name),
                                              DossierDatabaseOf(argv[1], name), copied);
        if (*name != 0 && status == tx::engine::kFileNotFound && copied.empty())
            continue;
        for (const tx::engine::TableCopy& table : copied)
            std::printf("table %u: %" PRId64 " records, digest %016" PRIx64 "\n", table.number,
                        table.records, table.digest);
        tables += copied.size();
        if (status != tx::engine::kOk) {
            std::fprintf(stderr, "copy stopped with status %d after %zu tables\n", status, tables);
            return 2;
        }
    }
    std::printf("%zu tables copied and checked\n", tables);
    return 0;
}

} // namespace tx::shell
