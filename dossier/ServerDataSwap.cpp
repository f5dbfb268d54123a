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
    // Empty when the derived location does not parse, which Plan takes as its cue to refuse the
    // whole swap.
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

ServerDataSwap::ServerDataSwap(const std::string& service,
                               const std::vector<ServerSchemas>& schemas)
    : m_service(service), m_places(schemas) {
    tx::engine::PgConnection connection;
    m_unknown = connection.Connect(m_service) != tx::engine::kOk;
    // Only the renames of Swap give a schema its kept name, and they commit together, so finding
    // one of them is enough to know that the swap took place.
    for (const ServerSchemas& place : m_places)
        m_swapped = m_swapped || (!m_unknown && SchemaExists(connection, place.kept));
}

// After a swap the loaded data bear the dossier's own names, so nothing is dropped here. After
// Commit the list of places is empty and Drop returns before connecting.
ServerDataSwap::~ServerDataSwap() {
    if (!m_swapped && !m_unknown)
        Drop(&ServerSchemas::loaded);
}

bool ServerDataSwap::Plan(const std::string& location) {
    tx::engine::PgLocation server;
    if (!tx::engine::ParsePgLocation(location, server))
        return false;
    m_service = server.service;
    // The process id and this counter keep the names of successive plans apart: the second plan of
    // process 4321 is stamped 4321_2.
    static int count = 0;
    const std::string stamp = std::to_string(::getpid()) + "_" + std::to_string(++count);
    m_places.clear();
    for (const char* name : kDossierDatabases) {
        ServerSchemas place{SchemaOf(m_service, server.schema, name),
                            SchemaOf(m_service, "tx_restauration_" + stamp, name),
                            SchemaOf(m_service, "tx_avant_restauration_" + stamp, name)};
        if (place.current.empty() || place.loaded.empty() || place.kept.empty())
            return false;
        // Kept in the order of kDossierDatabases, because Load pairs the two by index.
        m_places.push_back(place);
    }
    return true;
}

bool ServerDataSwap::Load(const fs::path& folder) {
    RestoreStep();
    for (size_t i = 0; i < m_places.size(); ++i) {
        const ServerSchemas& place = m_places[i];
        const char* name = kDossierDatabases[i];
        const fs::path file = folder / (*name != 0 ? name : ESchema::kDatabaseName);
        std::error_code error;
        // A database the folder lacks gets no loaded schema. Rename later skips that name, while
        // the dossier's own schema still steps aside.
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
    RestoreStep();
    tx::engine::PgConnection connection;
    if (connection.Connect(m_service) != tx::engine::kOk ||
        connection.Exec("BEGIN") != tx::engine::kOk)
        return false;
    // PostgreSQL renames schemas transactionally, so a failure at the third move also takes back
    // the first two.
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
    // Every current name must be vacated before a loaded schema can take it, as the server refuses
    // a rename to a name in use. With two databases: current 1 and 2 go to kept, then loaded 1 and
    // 2 go to current.
    std::vector<std::pair<std::string, std::string>> moves;
    for (const ServerSchemas& place : m_places)
        moves.emplace_back(place.current, place.kept);
    for (const ServerSchemas& place : m_places)
        moves.emplace_back(place.loaded, place.current);
    m_swapped = Rename(moves);
    return m_swapped;
}

bool ServerDataSwap::Undo() {
    if (m_unknown)
        return false;
    // The dossier's schemas never moved; the destructor drops the loaded ones.
    if (!m_swapped)
        return true;
    std::vector<std::pair<std::string, std::string>> moves;
    for (const ServerSchemas& place : m_places)
        moves.emplace_back(place.current, place.loaded);
    for (const ServerSchemas& place : m_places)
        moves.emplace_back(place.kept, place.current);
    // m_swapped stays true on failure, so the destructor drops nothing and RecoverSwap leaves the
    // journal for another attempt.
    if (!Rename(moves))
        return false;
    m_swapped = false;
    Drop(&ServerSchemas::loaded);
    return true;
}

bool ServerDataSwap::Commit() {
    if (m_unknown)
        return false;
    // Not swapped here can mean that an earlier Commit already dropped the kept schemas before its
    // process ended.
    if (m_swapped)
        Drop(&ServerSchemas::kept);
    m_places.clear();
    m_swapped = false;
    return true;
}

// The member pointer picks which of the three names goes, loaded or kept. Each DROP runs outside a
// transaction, so one that fails does not hold back the others, and IF EXISTS lets it be repeated.
void ServerDataSwap::Drop(std::string ServerSchemas::*which) {
    if (m_places.empty())
        return;
    RestoreStep();
    tx::engine::PgConnection connection;
    if (connection.Connect(m_service) != tx::engine::kOk)
        return;
    for (const ServerSchemas& place : m_places)
        connection.Exec("DROP SCHEMA IF EXISTS \"" + place.*which + "\" CASCADE");
}

} // namespace tx::dossier
