// The new-dossier command on the application.
#include "shell/app/InstallNewDossier.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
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

#include <QCoreApplication>

#include <filesystem>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;

enum : unsigned { kNewDossierCommand = 57600, kBanquesCommand = 5601 };

// Makes the dossier folder and its dossier file, named after the folder; the company name the
// wizard gathered goes into the file. False, with nothing left behind, on failure. The folder
// is the program's text of a name the user typed: the file system sees it only through its
// native name.
bool CreateNewDossierFolder(const CNewFileWizard& wizard, Chaine& dossierFile) {
    const Chaine& folder = wizard.GetFolderPath();
    const fs::path native = tx::core::NativePath(folder);
    std::error_code error;
    if (native.empty() || !fs::create_directories(native, error))
        return false;
    CFolder created;
    if (!created.CreerDossier(folder, wizard.m_extension, 1, 0, folder.GetFileNamePart()) ||
        !created.SetRaisonSociale(wizard.m_infos.Text(infos::kRaisonSociale))) {
        fs::remove_all(native, error);
        return false;
    }
    dossierFile = created.GetIniPath();
    return true;
}

void OnNewDossier(CTarlenApp& app) {
    const std::string base = tx::core::Utf8ToCp1252Lossy(DossiersFolder());
    CNewFileWizard wizard(Chaine(base.c_str()), app.GetMainWnd());
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    // The dossier open stays open until the new one is made: a dossier that cannot be made
    // costs the user nothing.
    Chaine dossierFile;
    if (!CreateNewDossierFolder(wizard, dossierFile)) {
        app.TaskMessageBox(nullptr, tx::core::ResourceText(ids::kCreateDossierFailed),
                           TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
        return;
    }
    if (app.IsDossierOpen() && app.CloseDossier(true) != 1) {
        // The user kept the open dossier: the new one, still empty, goes.
        std::error_code error;
        fs::remove_all(tx::core::NativePath(wizard.GetFolderPath()), error);
        return;
    }
    // The company record the first opening makes takes the chosen currency.
    Chaine& currency = AppTables::Get().deviseNouveauDossier;
    const Chaine before = currency;
    if (!wizard.m_codeDevise.IsEmpty())
        currency = wizard.m_codeDevise;
    app.OpenDocumentFile(dossierFile);
    currency = before;
    if (!app.IsDossierOpen())
        return;
    {
        // The towns alone take a few seconds to write.
        const CWaitCursor wait;
        if (!tx::tables::FillNewDossier())
            app.TaskMessageBox(nullptr, tx::core::ResourceText(ids::kNouveauDossierSansReferences),
                               TDCBF_OK_BUTTON, nullptr, TD_WARNING_ICON);
    }
    EcritIdentiteDossier(wizard.m_infos);
    // The firm's own bank accounts are records of the banks table. Their list comes over the
    // windows the opening asked for (the dashboard): those open first, then the list.
    if (CWnd* main = app.GetMainWnd(); wizard.m_saisirBanque && main != nullptr) {
        QCoreApplication::sendPostedEvents(main->GetWidget());
        main->SendMessage(WM_COMMAND, kBanquesCommand);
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
