// The data purge on the application (see InstallDataPurge.h).
#include "shell/app/InstallDataPurge.h"

#include "core/ChainePath.h"
#include "maintenance/purge/PurgeCommand.h"
#include "maintenance/purge/PurgeHost.h"
#include "platform/os/SpecialFolders.h"
#include "shell/app/ArchiveCommands.h"
#include "shell/app/InstallDocumentLists.h"
#include "shell/app/InstallRecalcul.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/ArchiveWizard.h"

#include <filesystem>

namespace tx::shell {

namespace {

// The record engine has no exclusive mode of its own: the dossier counts as held when no other
// workstation has it open.
class ApplicationPurgeHost final : public PurgeHost {
public:
    explicit ApplicationPurgeHost(CTarlenApp& app) : m_app(app) {}

    bool SetDBExclusive(bool) override { return true; }
    bool SetExclusive(bool on) override { return !on || !OtherStationConnected(); }
    Chaine DossierPath() override { return m_app.GetDossierPath(); }
    bool CloseDossierForSave() override { return m_app.CloseDossierForSave(true) == 1; }
    void OpenDossier(const Chaine& path) override { m_app.OpenDossierFile(path); }
    Chaine BackupFolder() override {
        Chaine documents;
        SetDocumentsFolder(documents);
        return documents.IsEmpty() ? Chaine() : CombinePathLike(documents, "Sauvegardes");
    }
    Chaine ArchiveFolder() override {
        return MakeArchiveWizardContext(m_app.GetDossierPath()).folder;
    }
    // Stock, statistics and balances computed again from the documents left.
    void RecalculDonnees() override { RunRecalculDonnees(); }
    void RefreshDocumentLists() override {
        for (const DocTemplateSlot slot : {DocTemplateSlot::SalesList, DocTemplateSlot::StockList,
                                           DocTemplateSlot::PurchaseList})
            RefreshDocumentList(slot);
    }

private:
    CTarlenApp& m_app;
};

} // namespace

void InstallDataPurge() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != tx::maintenance::kDataPurgeCommand || app == nullptr)
            return false;
        ApplicationPurgeHost host(*app);
        tx::maintenance::OnSuppressionDonnees(host);
        return true;
    });
}

} // namespace tx::shell
