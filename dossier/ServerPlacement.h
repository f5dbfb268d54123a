// A dossier put on a database server from the program: the server's service and the schema the
// user names are checked first (the service known to the workstation, the server answering, the
// schemas free); the dossier's data are then copied there and checked, and only then does the
// dossier file name the server, so that a copy that fails leaves the dossier as it was.
#pragma once

#include "core/Chaine.h"

#include <string>

namespace tx::dossier {

enum class PlacementRefusal {
    None,
    BadSchema,   // not a schema name the server location takes
    NoService,   // the workstation's service files do not name the service
    Unreachable, // the server does not answer, or refuses the connection
    SchemaTaken, // the schema, or one that goes with it, already holds tables
};

// What keeps the dossier's data from going to `service` / `schema`; `location` gets the server
// location when nothing does.
PlacementRefusal CheckServerPlacement(const std::string& service, const std::string& schema,
                                      std::string& location);

// The schema a dossier's name suggests: its letters without accents, in lower case, and its
// digits, runs of anything else made one '_'; "dossier" when nothing is left, a leading digit
// kept behind a "d".
std::string SchemaForDossier(const Chaine& name);

// Copies the data of the dossier whose file is `dossierFile` to the server `location`, then
// names the location in the dossier file. kOk, or the engine's status of the failure: the dossier
// file is then left as it was and what the copy made on the server is removed. The dossier
// must be closed everywhere (nothing writes to it meanwhile).
int PutDossierOnServer(const Chaine& dossierFile, const std::string& location);

} // namespace tx::dossier
