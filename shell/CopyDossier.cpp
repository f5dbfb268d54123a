// Copying a dossier between storages from the command line.
#include "shell/CopyDossier.h"

#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

namespace tx::shell {

namespace {
// A server location stands as it is; a folder names its dossier database.
std::string DatabaseOf(const std::string& argument) {
    if (tx::engine::IsPgLocationText(argument))
        return argument;
    return JoinPath(argument.c_str(), ESchema::kDatabaseName).c_str();
}
} // namespace

int CopyDossier(int argc, const char* const* argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarlenix copy-dossier <from> <to>\n"
                             "  each a dossier folder or pgsql:<service>/<schema>\n");
        return 1;
    }
    std::vector<tx::engine::TableCopy> copied;
    int status = tx::engine::CopyDatabase(DatabaseOf(argv[0]), DatabaseOf(argv[1]), copied);
    for (const tx::engine::TableCopy& table : copied)
        std::printf("table %u: %" PRId64 " records, digest %016" PRIx64 "\n", table.number,
                    table.records, table.digest);
    if (status != tx::engine::kOk) {
        std::fprintf(stderr, "copy stopped with status %d after %zu tables\n", status,
                     copied.size());
        return 2;
    }
    std::printf("%zu tables copied and checked\n", copied.size());
    return 0;
}

} // namespace tx::shell
