// The new-dossier command on the application.
#include "shell/app/InstallNewDossier.h"

#include "core/ResourceText.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "maintenance/NewFileWizard.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CInfos.h"
#include "tables/reference/ModelData.h"

#include <filesystem>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;

enum : unsigned { kNewDossierCommand = 57600 };

// Makes the dossier folder and its dossier file, named after the folder; the company name the
// wizard gathered goes into the file. False, with nothing left behind, on failure.
bool CreateNewDossierFolder(const CNewFileWizard& wizard, Chaine& dossierFile) {
    const fs::path folder = wizard.GetFolderPath().c_str();
    std::error_code error;
    if (!fs::create_directories(folder, error))
        return false;
    CFolder created;
    if (!created.CreerDossier(Chaine(folder.c_str()), wizard.m_extension, 1, 0,
                              Chaine(folder.filename().c_str())) ||
        !created.SetRaisonSociale(wizard.m_infos.Text(infos::kRaisonSociale))) {
        fs::remove_all(folder, error);
        return false;
    }
    dossierFile = created.GetIniPath();
    return true;
}

void OnNewDossier(CTarlenApp& app) {
    CNewFileWizard wizard(Chaine(DossiersFolder().c_str()), app.GetMainWnd());
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    if (app.IsDossierOpen() && app.CloseDossier(true) != 1)
        return;
    Chaine dossierFile;
    if (!CreateNewDossierFolder(wizard, dossierFile)) {
        app.TaskMessageBox(nullptr, tx::core::ResourceText(ids::kCreateDossierFailed),
                           TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return;
    }
    // The company record the first opening makes takes the chosen currency.
    Chaine& currency = AppTables::Get().deviseNouveauDossier;
    const Chaine before = currency;
    if (!wizard.m_codeDevise.IsEmpty())
        currency = wizard.m_codeDevise;
    app.OpenDocumentFile(dossierFile);
    currency = before;
    if (app.IsDossierOpen()) {
        // The towns alone take a few seconds to write.
        const CWaitCursor wait;
        if (!tx::tables::FillNewDossier())
            app.TaskMessageBox(nullptr, tx::core::ResourceText(ids::kNouveauDossierSansReferences),
                               TDCBF_OK_BUTTON, nullptr, TD_WARNING_ICON);
        EcritIdentiteDossier(wizard.m_infos);
    }
}

} // namespace

void InstallNewDossier() {
    CTarlenApp::AddMaintenanceCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        if (id != kNewDossierCommand || app == nullptr)
            return false;
        OnNewDossier(*app);
        return true;
    });
}

} // namespace tx::shell
