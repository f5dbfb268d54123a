/*
 * Installs the map service as two functions, one telling whether maps are installed and one
 * showing an address.
 */
#include "shell/app/ProgramMaps.h"

#include "crm/cartography/CartoSettings.h"
#include "crm/cartography/MapsView.h"
#include "shell/app/TarlenApp.h"
#include "tables/company/AppTables.h"
#include "windows/MapRequest.h"

namespace tx::shell {

void InstallProgramMaps(CTarlenApp& app) {
    tx::windows::SetMapService(
        {tx::carto::IsCartoInstalled, [&app](CWnd* parent, const tx::windows::MapRequest& address) {
             // The country by its name in the dossier's list of countries.
             const InfoPays* country = app.FindPays(address.country);
             // A country that is not in the list is passed as an empty name, so the rest of the
             // address is still shown.
             tx::crm::ShowAddress({country != nullptr ? country->nom : Chaine(), address.city,
                                   address.postalCode, address.address},
                                  parent);
         }});
}

} // namespace tx::shell
