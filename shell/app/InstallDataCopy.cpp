// The dossier data copy on the application (see InstallDataCopy.h).
#include "shell/app/InstallDataCopy.h"

#include "maintenance/copy/CopieCommande.h"
#include "maintenance/copy/CopieHost.h"
#include "shell/app/InstallRecalcul.h"
#include "shell/app/OtherStations.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

namespace {

// As for the purge: the dossier counts as held when no other workstation has it open.
class ApplicationCopyHost final : public CopieHost {
public:
    explicit ApplicationCopyHost(CTarlenApp& app) : m_app(app) {}

    Chaine DossierPath() override { return m_app.GetDossierPath(); }
    std::vector<Chaine> Dossiers() override {
        return WelcomeDossiers(CTarlenApp::GetLastDossier());
    }
    bool SetExclusive(bool on) override { return !on || !OtherStationConnected(); }
    // Stock, statistics and balances computed again with the copied documents.
    void RecalculDonnees() override { RunRecalculDonnees(); }

private:
    CTarlenApp& m_app;
};

} // namespace

void InstallDataCopy() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != tx::maintenance::kDataCopyCommand || app == nullptr)
            return false;
        ApplicationCopyHost host(*app);
        tx::maintenance::OnRecopieDonnees(host);
        return true;
    });
}

} // namespace tx::shell
