// The text form of a server location.
#include "platform/engine/PgLocation.h"

namespace tx::engine {

namespace {
// PgLocationText writes this prefix and IsPgLocationText tests for it, so both sides of the text
// form change together.
constexpr std::string_view kPrefix = "pgsql:";

bool IsLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsServiceName(std::string_view name) {
    if (name.empty() || name.size() > 63)
        return false;
    for (char c : name)
        if (!IsLowerOrDigit(c) && !(c >= 'A' && c <= 'Z') && c != '-' && c != '.')
            return false;
    return true;
}

// The schema name goes into SQL text (quoted): only plain lower-case identifiers, and none of
// the server's own ("pg_" names).
bool IsSchemaName(std::string_view name) {
    // The empty test comes first because name[0] is read right after it. PostgreSQL cuts
    // identifiers beyond 63 bytes, so two longer names could end up as one schema.
    if (name.empty() || name.size() > 63 || (name[0] >= '0' && name[0] <= '9') ||
        name.substr(0, 3) == "pg_")
        return false;
    for (char c : name)
        if (!IsLowerOrDigit(c))
            return false;
    return true;
}
} // namespace

std::string PgLocationText(const PgLocation& location) {
    return std::string(kPrefix) + location.service + "/" + location.schema;
}

// With "pgsql:main/d_12" the prefix goes, the slash is found at 4, and "main" and "d_12" remain. A
// second slash would land in the schema part, which IsSchemaName refuses. `location` is written
// only after both names pass, so a false result leaves it unchanged.
bool ParsePgLocation(std::string_view text, PgLocation& location) {
    if (!IsPgLocationText(text))
        return false;
    text.remove_prefix(kPrefix.size());
    size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return false;
    std::string_view service = text.substr(0, slash);
    std::string_view schema = text.substr(slash + 1);
    if (!IsServiceName(service) || !IsSchemaName(schema))
        return false;
    location.service = service;
    location.schema = schema;
    return true;
}

bool IsPgLocationText(std::string_view text) {
    return text.substr(0, kPrefix.size()) == kPrefix;
}

} // namespace tx::engine
