// The dossier backup and restore on the application.
#include "shell/app/InstallBackup.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dossier/CTarlenDoc.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/DlgSauvegarderDossier.h"
#include "shell/app/TarlenApp.h"

#include <ctime>
#include <filesystem>
#include <memory>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::dossier::ArchiveFault;

// The archive's name offered first: the dossier's name and the moment, beside the dossier (in
// the program's form, as the file dialog takes it).
std::string ProposedArchiveName(const Chaine& dossierFile) {
    // The stamp goes down to the minute: a dossier titled "Martin" saved on 5 March 2024 at 14:07
    // gives "Martin-20240305-1407.zip". A second backup within the same minute is offered the same
    // name, and the overwrite prompt of the save dialog then asks the user.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M", &local);
    const Chaine name = dossierFile.GetFileTitlePart() + "-" + stamp + ".zip";
    return CombinePath(dossierFile.GetDirectoryPart(), name).c_str();
}

// The folder of the last archive written or restored on this workstation.
ERegValue ArchivesFolder() {
    return ERegValue(ERegKey(kRegAppUser, "R\xE9pertoire"), "Sauvegardes");
}

// Passing `error` selects the overload that does not throw: a folder that is missing or cannot be
// reached just answers false, so the caller goes on to its next choice.
bool IsFolder(const Chaine& folder) {
    std::error_code error;
    return !folder.IsEmpty() && std::filesystem::is_directory(tx::core::NativePath(folder), error);
}

// Where a restore looks for its archive first: where the last archive was written or restored
// from, else beside the open dossier (where a backup is proposed), else the dossiers' folder.
Chaine RestoreFolder(const Chaine& openPath) {
    // A workstation that has kept nothing yet reads an empty text, which IsFolder refuses like a
    // folder removed since.
    if (const Chaine kept(ArchivesFolder().Get("").c_str()); IsFolder(kept))
        return kept;
    if (const Chaine beside = openPath.GetDirectoryPart(); IsFolder(beside))
        return beside;
    // The last resort is returned without the IsFolder test, so the result may name a folder that
    // does not exist.
    return tx::core::NativeToProgramPath(DossiersFolder());
}

// The path the user chooses in the file dialog, empty when cancelled; its folder is kept for
// the next restore.
Chaine ChooseArchive(bool open, uint32_t title, const std::string& proposed,
                     const Chaine& folder = Chaine()) {
    // Saving asks before overwriting and opening insists on an existing file. An empty `proposed`,
    // as a restore passes, becomes a null name.
    CFileDialog dialog(open ? TRUE : FALSE, "zip", proposed.empty() ? nullptr : proposed.c_str(),
                       open ? OFN_HIDEREADONLY | OFN_FILEMUSTEXIST
                            : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       ResourceText(ids::kBackupArchiveFilter).c_str());
    dialog.m_title = ResourceText(title).c_str();
    dialog.m_initialDir = folder.c_str();
    // Cancelling leaves before the registry is written, so the kept folder changes only when a
    // file was chosen.
    if (dialog.DoModal() != IDOK)
        return Chaine();
    const Chaine chosen(dialog.GetPathName().c_str());
    // Backups pass here too, so the next restore starts in the folder of the last backup. The
    // folder is kept as soon as it is chosen, even if the archive then fails.
    ArchivesFolder().Set(chosen.GetDirectoryPart());
    return chosen;
}

// Both operations follow the same path: ChooseArchive asks for the file, the archive code works
// under a wait cursor, and a failure is told through ArchiveFaultText and SayArchiveMessage.
// Cancelling a file dialog ends the operation without a message.
class ProgramDossierBackup final : public DossierBackup {
public:
    bool MustShow() override { return CDlgSauvegarderDossier::MustShow(); }
    int ShowProposal() override {
        CDlgSauvegarderDossier proposal;
        return int(proposal.DoModal());
    }

    bool BackupDossier(const Chaine& path) override {
        // An empty path means the caller names no dossier: the user then picks one, and cancelling
        // that first dialog counts as no backup.
        Chaine dossier = path;
        if (dossier.IsEmpty()) {
            CFileDialog choose(
                TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                (ResourceText(64983) + "|*" + CTarlenDoc::kExtension + "||").c_str());
            choose.m_title = ResourceText(ids::kBackupArchiveTitle).c_str();
            if (choose.DoModal() != IDOK)
                return false;
            dossier = Chaine(choose.GetPathName().c_str());
        }
        // The proposed name already carries the dossier's folder, so no starting folder is passed.
        const Chaine archive =
            ChooseArchive(false, ids::kBackupArchiveTitle, ProposedArchiveName(dossier));
        if (archive.IsEmpty())
            return false;
        ArchiveFault fault = ArchiveFault::None;
        std::string faultFile;
        bool done = false;
        {
            // The inner block ends the wait cursor before the message box below appears.
            const CWaitCursor wait;
            done = tx::dossier::BackupDossierArchive(dossier, archive, fault, nullptr, &faultFile);
        }
        // Success names the archive written; a failure gives the reason instead, with the file
        // that `faultFile` received.
        if (done)
            SayArchiveMessage(ids::kBackupDone, archive, false);
        else
            SayArchiveMessage(ids::kBackupFailed, ArchiveFaultText(fault, faultFile), true);
        return done;
    }

    std::unique_ptr<tx::dossier::DossierRestore> PrepareRestore(const Chaine& openPath) override {
        const Chaine archive =
            ChooseArchive(true, ids::kRestoreArchiveTitle, std::string(), RestoreFolder(openPath));
        if (archive.IsEmpty())
            return nullptr;
        // The object is handed to the caller only once prepared. After a refusal it must live
        // until its fault and file have been read for the message, then it is destroyed on return.
        auto restore = std::make_unique<tx::dossier::DossierRestore>();
        bool prepared = false;
        {
            const CWaitCursor wait;
            prepared = restore->Prepare(archive, openPath);
        }
        if (prepared)
            return restore;
        SayArchiveMessage(ids::kRestoreRefused,
                          ArchiveFaultText(restore->Fault(), restore->FaultFile()), true);
        return nullptr;
    }
};

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// newly added fault. A value outside the list falls through to the empty text at the end, the same
// answer as None.
Chaine ArchiveFaultText(ArchiveFault fault, const std::string& file) {
    switch (fault) {
    case ArchiveFault::None:
        return Chaine();
    case ArchiveFault::Damaged:
        return ResourceText(ids::kArchiveFaultDamaged);
    case ArchiveFault::NotBackup:
        return ResourceText(ids::kArchiveFaultNotBackup);
    case ArchiveFault::Write:
        return ResourceText(ids::kArchiveFaultWrite);
    // The one text with a place for the file name; the other faults ignore `file`.
    case ArchiveFault::DiskFull: {
        Chaine text;
        return text.FormatRes(ids::kArchiveFaultDiskFull, file.c_str());
    }
    case ArchiveFault::Read:
        return ResourceText(ids::kArchiveFaultRead);
    case ArchiveFault::Database:
        return ResourceText(ids::kArchiveFaultDatabase);
    case ArchiveFault::InUse:
        return ResourceText(ids::kArchiveFaultInUse);
    case ArchiveFault::Occupied:
        return ResourceText(ids::kArchiveFaultOccupied);
    case ArchiveFault::Server:
        return ResourceText(ids::kArchiveFaultServer);
    case ArchiveFault::ServerTarget:
        return ResourceText(ids::kArchiveFaultServerTarget);
    case ArchiveFault::Cancelled:
        return ResourceText(ids::kArchiveFaultCancelled);
    }
    return Chaine();
}

// With no running application the text is built but nothing is shown, and the caller is not told.
void SayArchiveMessage(uint32_t format, const Chaine& argument, bool failed) {
    Chaine text;
    text.FormatRes(format, argument.c_str());
    if (CTarlenApp* app = TarlenApp())
        app->TaskMessageBox(nullptr, text, TDCBF_OK_BUTTON, nullptr,
                            failed ? TD_ERROR_ICON : TD_INFORMATION_ICON);
}

void InstallBackup() {
    // Static because only its address is registered: the object has to outlive this call.
    static ProgramDossierBackup backup;
    CTarlenApp::SetDossierBackup(&backup);
}

} // namespace tx::shell
