// Copying a dossier between storages from the command line.
#include "shell/CopyDossier.h"

#include "dossier/TarlenSchema.h"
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

// The databases that hold a dossier's data: its tables, then its saved filters, which have a
// database of their own (a dossier that never saved one has none). The document locks are not
// data: their table is made again empty.
constexpr const char* kDatabases[] = {"", TarlenSchema::kFiltersFile};

// Database `name` ("" for the tables) of a data folder, or beside a server location as the
// dossier's schema places it there; empty when the argument is neither.
std::string DatabaseOf(const std::string& argument, const char* name) {
    tx::engine::PgLocation server;
    if (tx::engine::ParsePgLocation(argument, server))
        return ServerPlace(server, name).c_str();
    if (tx::engine::IsPgLocationText(argument))
        return std::string();
    return JoinPath(argument.c_str(), *name != 0 ? Chaine(name) : Chaine(ESchema::kDatabaseName))
        .c_str();
}

} // namespace

int CopyDossier(int argc, const char* const* argv) {
    if (argc != 2 || DatabaseOf(argv[0], "").empty() || DatabaseOf(argv[1], "").empty()) {
        std::fprintf(stderr, "usage: tarlenix copy-dossier <from> <to>\n"
                             "  each a dossier's data folder or pgsql:<service>/<schema>\n");
        return 1;
    }
    size_t tables = 0;
    for (const char* name : kDatabases) {
        std::vector<tx::engine::TableCopy> copied;
        int status =
            tx::engine::CopyDatabase(DatabaseOf(argv[0], name), DatabaseOf(argv[1], name), copied);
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
