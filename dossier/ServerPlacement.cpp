// A dossier put on a database server (see ServerPlacement.h).
#include "dossier/ServerPlacement.h"

#include "core/NativePath.h"
#include "dossier/DossierDataCopy.h"
#include "dossier/DossierDatabases.h"
#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/PgServices.h"
#include "platform/engine/Status.h"
#include "platform/os/EFolder.h"

#include <algorithm>
#include <vector>

namespace tx::dossier {

namespace {

// The schemas that hold the dossier's databases at `location`.
std::vector<std::string> SchemasOf(const std::string& location) {
    std::vector<std::string> schemas;
    for (const char* name : kDossierDatabases) {
        tx::engine::PgLocation place;
        if (tx::engine::ParsePgLocation(DossierDatabaseOf(location, name), place))
            schemas.push_back(place.schema);
    }
    return schemas;
}

} // namespace

PlacementRefusal CheckServerPlacement(const std::string& service, const std::string& schema,
                                      std::string& location) {
    location = tx::engine::PgLocationText({service, schema});
    tx::engine::PgLocation place;
    // The schemas beside the dossier's take its name with a suffix: they must be valid too.
    if (!tx::engine::ParsePgLocation(location, place) ||
        SchemasOf(location).size() != std::size(kDossierDatabases))
        return PlacementRefusal::BadSchema;
    const std::vector<std::string> known = tx::engine::KnownPgServices();
    if (std::find(known.begin(), known.end(), service) == known.end())
        return PlacementRefusal::NoService;
    switch (tx::engine::PgSchemasState(service, SchemasOf(location))) {
    case tx::engine::SchemaState::Unreachable:
        return PlacementRefusal::Unreachable;
    case tx::engine::SchemaState::Taken:
        return PlacementRefusal::SchemaTaken;
    case tx::engine::SchemaState::Free:
        break;
    }
    return PlacementRefusal::None;
}

std::string SchemaForDossier(const Chaine& name) {
    Chaine plain = name;
    plain.RemoveAccents();
    std::string schema;
    for (int i = 0; i < plain.GetLength(); ++i) {
        const char c = plain.GetAt(i);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            schema += c;
        else if (c >= 'A' && c <= 'Z')
            schema += char(c - 'A' + 'a');
        else if (!schema.empty() && schema.back() != '_')
            schema += '_';
    }
    while (!schema.empty() && schema.back() == '_')
        schema.pop_back();
    if (schema.empty())
        schema = "dossier";
    if (schema.front() >= '0' && schema.front() <= '9')
        schema.insert(schema.begin(), 'd');
    // Room for the suffix of the schemas beside it, within the server's 63 characters.
    schema.resize(std::min<size_t>(schema.size(), 40));
    return schema;
}

int PutDossierOnServer(const Chaine& dossierFile, const std::string& location) {
    EFolder folder;
    if (!folder.Open(dossierFile))
        return tx::engine::kFileNotFound;
    const Chaine data = folder.GetDataPath(-1);
    if (data.IsEmpty() || !folder.GetDatabaseServer().IsEmpty())
        return tx::engine::kBadName;
    std::vector<tx::engine::TableCopy> copied;
    // The data folder as the program spells it; the copy opens it as the system does.
    int status = CopyDossierDatabases(tx::core::NativePath(data), location, copied);
    if (status == tx::engine::kOk) {
        folder.OpenFolderParams().SetText(EFolder::kSection, "Serveur", location.c_str());
        if (!folder.CloseFolderParams())
            status = tx::engine::kIoError;
    }
    // A table found holding records was not the copy's: another made the schemas meanwhile.
    if (status == tx::engine::kOk || status == tx::engine::kDuplicateKey)
        return status;
    // The schemas were checked free before the copy: what is in them now is the copy's.
    tx::engine::PgLocation place;
    tx::engine::PgConnection connection;
    if (tx::engine::ParsePgLocation(location, place) &&
        connection.Connect(place.service) == tx::engine::kOk)
        for (const std::string& schema : SchemasOf(location))
            connection.Exec("DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE");
    return status;
}

} // namespace tx::dossier
