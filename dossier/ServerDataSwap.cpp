// Restoring a server dossier's data by swapping schemas.
#include "dossier/ServerDataSwap.h"

#include "dossier/DossierDatabases.h"
#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"

#include <unistd.h>

namespace tx::dossier {

namespace fs = std::filesystem;

namespace {

// The schema of database `name` of the dossier whose tables lie in `schema`.
std::string SchemaOf(const std::string& service, const std::string& schema, const char* name) {
    tx::engine::PgLocation place;
    const std::string text = DossierDatabaseOf(tx::engine::PgLocationText({service, schema}), name);
    return tx::engine::ParsePgLocation(text, place) ? place.schema : std::string();
}

bool SchemaExists(tx::engine::PgConnection& connection, const std::string& schema) {
    tx::engine::PgResult found;
    return connection.Query("SELECT 1 FROM pg_namespace WHERE nspname = $1", {schema}, found) ==
               tx::engine::kOk &&
           found.Rows() > 0;
}

} // namespace

ServerDataSwap::~ServerDataSwap() {
    if (!m_swapped)
        Drop(&Place::loaded);
}

bool ServerDataSwap::Load(const std::string& location, const fs::path& folder) {
    tx::engine::PgLocation server;
    if (!tx::engine::ParsePgLocation(location, server))
        return false;
    m_service = server.service;
    static int count = 0;
    const std::string stamp = std::to_string(::getpid()) + "_" + std::to_string(++count);
    m_places.clear();
    for (const char* name : kDossierDatabases) {
        Place place{SchemaOf(m_service, server.schema, name),
                    SchemaOf(m_service, "tx_restauration_" + stamp, name),
                    SchemaOf(m_service, "tx_avant_restauration_" + stamp, name)};
        if (place.current.empty() || place.loaded.empty() || place.kept.empty())
            return false;
        m_places.push_back(place);
        const fs::path file = folder / (*name != 0 ? name : ESchema::kDatabaseName);
        std::error_code error;
        if (!fs::exists(file, error))
            continue;
        std::vector<tx::engine::TableCopy> copied;
        if (tx::engine::CopyDatabase(file.string(),
                                     tx::engine::PgLocationText({m_service, place.loaded}),
                                     copied) != tx::engine::kOk)
            return false;
    }
    return true;
}

bool ServerDataSwap::Rename(const std::vector<std::pair<std::string, std::string>>& moves) {
    tx::engine::PgConnection connection;
    if (connection.Connect(m_service) != tx::engine::kOk ||
        connection.Exec("BEGIN") != tx::engine::kOk)
        return false;
    for (const auto& [from, to] : moves)
        if (SchemaExists(connection, from) &&
            connection.Exec("ALTER SCHEMA \"" + from + "\" RENAME TO \"" + to + "\"") !=
                tx::engine::kOk) {
            connection.Exec("ROLLBACK");
            return false;
        }
    return connection.Exec("COMMIT") == tx::engine::kOk;
}

bool ServerDataSwap::Swap() {
    std::vector<std::pair<std::string, std::string>> moves;
    for (const Place& place : m_places)
        moves.emplace_back(place.current, place.kept);
    for (const Place& place : m_places)
        moves.emplace_back(place.loaded, place.current);
    m_swapped = Rename(moves);
    return m_swapped;
}

bool ServerDataSwap::Undo() {
    if (!m_swapped)
        return true;
    std::vector<std::pair<std::string, std::string>> moves;
    for (const Place& place : m_places)
        moves.emplace_back(place.current, place.loaded);
    for (const Place& place : m_places)
        moves.emplace_back(place.kept, place.current);
    if (!Rename(moves))
        return false;
    m_swapped = false;
    Drop(&Place::loaded);
    return true;
}

void ServerDataSwap::Commit() {
    if (m_swapped)
        Drop(&Place::kept);
    m_places.clear();
    m_swapped = false;
}

void ServerDataSwap::Drop(std::string Place::*which) {
    if (m_places.empty())
        return;
    tx::engine::PgConnection connection;
    if (connection.Connect(m_service) != tx::engine::kOk)
        return;
    for (const Place& place : m_places)
        connection.Exec("DROP SCHEMA IF EXISTS \"" + place.*which + "\" CASCADE");
}

} // namespace tx::dossier
