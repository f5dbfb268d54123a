// The services a workstation knows, and the state of a server's schemas (see PgServices.h).
#include "platform/engine/PgServices.h"

#include "platform/engine/PgConnection.h"
#include "platform/engine/Status.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tx::engine {

namespace {

// The section names of an INI-shaped service file, in order.
void AddServices(const std::string& file, std::vector<std::string>& services) {
    // A file that cannot be opened yields no lines, so it adds nothing and raises no error.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t open = line.find_first_not_of(" \t");
        const size_t close = line.find(']');
        // For "[a]" open is 0 and close is 2, which gives "a"; for "[]" close is 1, not beyond
        // open + 1, and the line is skipped. Blanks before the bracket are allowed, so comment
        // lines and settings fall out here.
        if (open == std::string::npos || line[open] != '[' || close == std::string::npos ||
            close <= open + 1)
            continue;
        const std::string name = line.substr(open + 1, close - open - 1);
        // A name found in both files keeps its first place, that of the user's file, which is read
        // first.
        if (std::find(services.begin(), services.end(), name) == services.end())
            services.push_back(name);
    }
}

// A variable that is set but empty counts as unset.
std::string FromEnvironment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? std::string(value) : otherwise;
}

} // namespace

std::vector<std::string> KnownPgServices() {
    std::vector<std::string> services;
    const char* home = std::getenv("HOME");
    AddServices(FromEnvironment("PGSERVICEFILE",
                                home != nullptr ? std::string(home) + "/.pg_service.conf" : ""),
                services);
    AddServices(FromEnvironment("PGSYSCONFDIR", "/etc/postgresql-common") + "/pg_service.conf",
                services);
    return services;
}

SchemaState PgSchemasState(const std::string& service, const std::vector<std::string>& schemas) {
    PgConnection connection;
    if (connection.Connect(service) != kOk)
        return SchemaState::Unreachable;
    // The first schema that holds something decides, and a failed query ends the check as
    // Unreachable. With no schemas, a successful connection alone gives Free.
    for (const std::string& schema : schemas) {
        PgResult found;
        // pg_class lists views, indexes and sequences besides tables, so a schema holding only
        // those is Taken too.
        if (connection.Query("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                             "c.relnamespace WHERE n.nspname = $1",
                             {schema}, found) != kOk)
            return SchemaState::Unreachable;
        // Query returns results as text, hence the comparison with "0". An answer without a row
        // counts as Taken, so Free is given only on an explicit zero.
        if (found.Rows() == 0 || found.Bytes(0, 0) != "0")
            return SchemaState::Taken;
    }
    return SchemaState::Free;
}

} // namespace tx::engine
