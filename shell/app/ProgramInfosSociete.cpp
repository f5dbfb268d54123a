// The company record sheet on the application (see ProgramInfosSociete.h).
#include "shell/app/ProgramInfosSociete.h"

#include "shell/app/InfosSociete.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

enum : unsigned { kCoordonneesCommand = 5757 };

} // namespace

void InstallProgramInfosSociete() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        // False marks the id as not handled here.
        if (id != kCoordonneesCommand || app == nullptr)
            return false;
        // The sheet needs the path of an open dossier; without one nothing is shown, yet the
        // command still counts as handled.
        if (app->IsDossierOpen()) {
            CInfosSociete sheet(app->GetDossierPath(), app->GetMainWnd());
            sheet.DoModal();
        }
        return true;
    });
}

} // namespace tx::shell
