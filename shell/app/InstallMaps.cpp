/*
 * Gives the cartography code a way to queue work on the UI thread and to read the open dossier's
 * path, then registers the map service that passes it an address.
 */
#include "shell/app/InstallMaps.h"

#include "crm/cartography/CartableRemote.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "windows/MapRequest.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tx::shell {

void InstallMaps(CTarlenApp& app) {
    CCartableRemote::SetHost(
        {.runOnUiThread =
             [](std::function<void()> task) {
                 // Queued even when called from the UI thread, so the task runs later from the
                 // event loop; without a Qt application object it is dropped.
                 if (QCoreApplication* qt = QCoreApplication::instance())
                     QMetaObject::invokeMethod(qt, std::move(task), Qt::QueuedConnection);
             },
         .dossierPath =
             [] {
                 const CTarlenApp* app = TarlenApp();
                 return app != nullptr && app->IsDossierOpen() ? app->GetDossierPath() : Chaine();
             }});
    tx::windows::SetMapService(
        {CCartableRemote::IsInstalled, [&app](CWnd*, const tx::windows::MapRequest& address) {
             // The country by its name in the dossier's list of countries.
             const InfoPays* country = app.FindPays(address.country);
             // A country FindPays does not find goes out as an empty name.
             tx::carto::LocateAddressOnMap({country != nullptr ? country->nom : Chaine(),
                                            address.city, address.postalCode, address.address});
         }});
}

} // namespace tx::shell
