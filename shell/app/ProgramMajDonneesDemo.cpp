// The demonstration dossier's date shift on the application (see ProgramMajDonneesDemo.h).
#include "shell/app/ProgramMajDonneesDemo.h"

#include "shell/app/MajDonneesDemo.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

enum : unsigned { kMajDonneesDemoCommand = 20549 };

} // namespace

void InstallProgramMajDonneesDemo() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        if (id != kMajDonneesDemoCommand)
            return false;
        CMajDonneesDemo dialog;
        dialog.DoModal();
        return true;
    });
}

} // namespace tx::shell
