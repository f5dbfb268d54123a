// Where a dossier's databases lie.
#include "dossier/DossierDatabases.h"

#include "platform/engine/PgLocation.h"

namespace tx::dossier {

std::string DossierDatabaseOf(const std::string& place, const char* name) {
    tx::engine::PgLocation server;
    if (tx::engine::ParsePgLocation(place, server))
        return ServerPlace(server, name).c_str();
    // A server location that does not parse stops here with an empty result; passed on to
    // JoinPath, it would be taken for a folder's name.
    if (tx::engine::IsPgLocationText(place))
        return std::string();
    return JoinPath(place.c_str(), *name != 0 ? Chaine(name) : Chaine(ESchema::kDatabaseName))
        .c_str();
}

} // namespace tx::dossier
