// The company record sheet on the application (see InstallInfosSociete.h).
#include "shell/app/InstallInfosSociete.h"

#include "maintenance/InfosSociete.h"
#include "shell/app/OtherStations.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

enum : unsigned { kCoordonneesCommand = 5757 };

} // namespace

void InstallInfosSociete() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        // Returning false for a foreign id leaves it unhandled here.
        if (id != kCoordonneesCommand || app == nullptr)
            return false;
        // Without an open dossier nothing is shown, yet the command still counts as handled.
        if (app->IsDossierOpen()) {
            // The station test is passed as a function, so the sheet gets the state at the moment
            // it calls it.
            CInfosSociete sheet(
                app->GetDossierPath(), [] { return !OtherStationConnected(); }, app->GetMainWnd());
            if (sheet.DoModal() == IDOK)
                AddRecentDossier(app->GetDossierPath());
        }
        return true;
    });
}

} // namespace tx::shell
