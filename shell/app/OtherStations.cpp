// Whether the dossier is open elsewhere: on another workstation where a program that opened it
// still runs (a workstation whose programs were killed is not counted).
#include "shell/app/OtherStations.h"

#include "tables/company/CConnexions.h"

#include <string>

namespace tx::shell {

bool OtherStationConnected() {
    CConnexions connections;
    if (!connections.IsOpen())
        return true; // unknown: the dossier is not taken for oneself
    const std::string own = CConnexions::NomOrdinateur ? CConnexions::NomOrdinateur() : "";
    for (int32_t pos = connections.GetFirst(); pos >= 0; pos = connections.GetNext()) {
        std::string station(connections.Rec().NomPoste());
        station.erase(station.find_last_not_of(' ') + 1);
        if (station != own && connections.PosteActif(pos))
            return true;
    }
    return false;
}

} // namespace tx::shell
