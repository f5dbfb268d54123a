// The demonstration dossier's date shift on the application (see InstallMajDonneesDemo.h).
#include "shell/app/InstallMajDonneesDemo.h"

#include "maintenance/MajDonneesDemo.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

enum : unsigned { kMajDonneesDemoCommand = 20549 };

} // namespace

void InstallMajDonneesDemo() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        if (id != kMajDonneesDemoCommand)
            return false;
        CMajDonneesDemo dialog;
        dialog.DoModal();
        return true;
    });
}

} // namespace tx::shell
