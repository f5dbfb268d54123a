// Where a dossier's tables lie on a database server: a PostgreSQL service name, resolved by the
// client library through the standard service file (host, port, database, user; passwords come
// from the standard password file or the environment, never from here), and the schema that
// holds the dossier's tables. The dossier layer hands the engine its text form as the folder of
// a placement, in place of a file system folder; a text of that form is never a file.
#pragma once

#include <string>
#include <string_view>

namespace tx::engine {

struct PgLocation {
    std::string service;
    std::string schema;
};

// "pgsql:<service>/<schema>".
std::string PgLocationText(const PgLocation& location);
// False when `text` is not a server location, or names a service or schema outside the plain
// forms below (letters, digits, '_', '-' and '.' for a service; lower-case letters, digits and
// '_', not starting with a digit, at most 63 characters, for a schema).
bool ParsePgLocation(std::string_view text, PgLocation& location);
bool IsPgLocationText(std::string_view text);

} // namespace tx::engine
