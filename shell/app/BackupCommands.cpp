// The backup and restore commands of the application.
#include "core/AppServices.h"
#include "core/NativePath.h"
#include "dossier/CFolder.h"
#include "dossier/DossierArchive.h"
#include "resources/StringIds.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/InstallBackup.h"
#include "shell/app/OtherStations.h"
#include "shell/app/ServiceTimers.h"
#include "shell/app/TarlenApp.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

namespace ids = tx::res::ids;

// A dossier that exists has its data replaced whole: only once the user has said so.
bool ConfirmReplace(const tx::dossier::DossierRestore& restore) {
    std::error_code error;
    if (!std::filesystem::exists(tx::core::NativePath(restore.Target()), error))
        return true;
    Chaine question;
    question.FormatRes(ids::kRestoreReplaces, restore.Target().c_str(), restore.Archive().c_str());
    return TaskMessageBox(nullptr, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Warning,
                          kTaskNo) == kResultYes;
}

} // namespace

void CTarlenApp::OnSauvegarde() {
    BackupFromWelcome(m_strDossierPath.FileExists() ? m_strDossierPath : Chaine());
}

void CTarlenApp::OnRestauration() {
    tx::shell::DossierBackup* backup = GetDossierBackup();
    if (backup == nullptr) {
        SayCommandWaits(ids::kWaitsBackup);
        return;
    }
    const bool wasOpen = m_bDossierOpen;
    const Chaine path = wasOpen ? m_strDossierPath : Chaine();
    // The dossier closed for the restore is not offered a backup of its own.
    const bool propose = std::exchange(m_bProposeBackup, false);
    const auto restoreProposal = [this, propose] { m_bProposeBackup = propose; };
    if (!SaveAllModified()) {
        restoreProposal();
        return;
    }
    std::unique_ptr<tx::dossier::DossierRestore> restore = backup->PrepareRestore(path);
    using tx::shell::SayArchiveMessage;
    // The data of a dossier on a server are replaced under every workstation using it, and
    // only this one's own use is seen when they are: the others must have left it first.
    CFolder folder;
    if (restore && wasOpen && folder.Open(path) && !folder.GetDatabaseServer().IsEmpty() &&
        tx::shell::OtherStationConnected()) {
        SayArchiveMessage(ids::kRestoreRefused,
                          tx::shell::ArchiveFaultText(tx::dossier::ArchiveFault::InUse), true);
        restore.reset();
    }
    if (restore && !ConfirmReplace(*restore))
        restore.reset();
    if (!restore || (wasOpen && CloseDossier(true) != 1)) {
        restoreProposal();
        return;
    }
    restoreProposal();
    if (!restore->Replace()) {
        SayArchiveMessage(ids::kRestoreRefused, tx::shell::ArchiveFaultText(restore->Fault()),
                          true);
        if (wasOpen)
            OpenDocumentFile(path);
        return;
    }
    if (wasOpen)
        OpenDocumentFile(path);
    if (wasOpen && !m_bDossierOpen) {
        // The restored dossier does not open: the one it replaced comes back.
        restore->Undo();
        SayArchiveMessage(ids::kRestoreNotOpened, Chaine(), true);
        OpenDocumentFile(path);
        return;
    }
    restore->Commit();
    if (tx::shell::UsageLog* log = GetUsageLog())
        log->Log(tx::shell::kUsageRestoreDone, {});
    // Where the dossier now is, as the user's file manager shows it.
    SayArchiveMessage(ids::kRestoreDone, tx::core::ShownPath(restore->Target()), false);
}
