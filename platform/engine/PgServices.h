// The database servers a workstation knows by name: the services of the standard service files
// that the client library reads, and what a server says of a schema before a dossier is put
// there. Nothing here keeps or shows what the server answers (it may quote connection details).
#pragma once

#include <string>
#include <vector>

namespace tx::engine {

// The services named in the user's service file ($PGSERVICEFILE, else ~/.pg_service.conf), then
// in the system's (pg_service.conf in $PGSYSCONFDIR, else /etc/postgresql-common), each once, in
// the order the files give them.
std::vector<std::string> KnownPgServices();

// Whether the server of `service` answers, and holds any table in one of `schemas`.
enum class SchemaState { Unreachable, Free, Taken };
SchemaState PgSchemasState(const std::string& service, const std::vector<std::string>& schemas);

} // namespace tx::engine
