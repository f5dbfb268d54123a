// The backup and archive before a purge (see PurgeBackup.h).
#include "maintenance/purge/PurgeBackup.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dossier/DossierArchive.h"
#include "env/AppIdentity.h"
#include "fields/DatabaseExport.h"
#include "maintenance/purge/CSauvegardeEpuration.h"
#include "maintenance/purge/PurgeHost.h"
#include "platform/engine/ESchema.h"
#include "platform/os/EFolder.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/frames/ArchiveProgress.h"

#include <string>

namespace fs = std::filesystem;
namespace ids = tx::res::ids;

namespace {

// Makes the two files a purge requires and ends the exclusive use when either cannot be made.
// SauvegardeEtArchive picks a pair of free names, prepares the folders, closes the dossier for the
// backup and opens it again, because the export that follows reads through the current schema. Its
// failures go through one helper that releases the dossier and the database before showing the
// message. The caller must hold both on entry and still holds them on success.
fs::path PurgeFileIn(const fs::path& folder, const char* pattern, const Chaine& shortName,
                     const Chaine& companyName, const char* stamp) {
    Chaine name;
    name.FormatChecked(pattern, shortName.c_str(), companyName.c_str(), stamp, ".zip");
    name.MakeValidFileName(true);
    return folder / tx::core::NativePath(name);
}

Chaine ProgramPath(const fs::path& native) {
    return tx::core::NativeToProgramPath(native.string());
}

// Releases in the reverse order of the taking: the dossier, then its database.
void GiveBackExclusive(PurgeHost& host) {
    host.SetExclusive(false);
    host.SetDBExclusive(false);
}

// The release comes before the message, so other users are not kept out while it waits for an
// answer. The result is always false, for the caller to return as its own.
bool PurgeFails(PurgeHost& host, uint32_t message) {
    GiveBackExclusive(host);
    AfxMessageBox(tx::core::ResourceText(message).c_str(), MB_OK);
    return false;
}

bool ArchiveDossier(const fs::path& archive) {
    ESchema* schema = ESchema::Current();
    if (schema == nullptr)
        return false;
    // Declared before the exporter, which reports to it, so that it is destroyed after it.
    ArchiveProgressWindow progress;
    CExportDBHandler exporter(progress.Create());
    exporter.SetSource(schema->GetDicoHandler(), 0, Chaine());
    exporter.SetDestination(ProgramPath(archive));
    const bool written = exporter.Run();
    progress.Destroy();
    return written;
}

} // namespace

PurgeBackupNames MakePurgeBackupNames(const Chaine& shortName, const Chaine& companyName,
                                      std::time_t moment, const fs::path& backups,
                                      const fs::path& archives) {
    std::tm local{};
    localtime_r(&moment, &local);
    char second[16];
    std::strftime(second, sizeof second, "%Y%m%d%H%M%S", &local);
    // Named to the second; a second purge within that second takes "-2", "-3"...: a backup or
    // an archive never replaces another.
    std::string stamp = second;
    // Both names must be free at once, so that a backup and its archive carry the same stamp. For
    // 31 January 2024 at 09:45:00 the stamps tried are 20240131094500, then 20240131094500-2.
    for (int n = 2;; ++n) {
        PurgeBackupNames names{
            PurgeFileIn(backups, "SAV-%s-%s-%s%s", shortName, companyName, stamp.c_str()),
            PurgeFileIn(archives, "ARCHI-%s-%s-%s%s", shortName, companyName, stamp.c_str())};
        std::error_code ec;
        if (!fs::exists(names.backup, ec) && !fs::exists(names.archive, ec))
            return names;
        // Built again from the bare second, so that "-3" replaces "-2" instead of following it.
        stamp = std::string(second) + "-" + std::to_string(n);
    }
}

bool SauvegardeEtArchive(PurgeHost& host) {
    const Chaine dossier = host.DossierPath();
    Chaine company;
    EFolder folder;
    // The company only serves the file names: if the dossier file does not open, it stays empty
    // and the backup goes on.
    if (folder.Open(dossier))
        folder.GetRaisonSociale(company);
    const fs::path backups = tx::core::NativePath(host.BackupFolder());
    const fs::path archives = tx::core::NativePath(host.ArchiveFolder());
    const PurgeBackupNames names =
        MakePurgeBackupNames(GetAppShortName(), company, std::time(nullptr), backups, archives);
    // create_directories also returns false for a folder that already exists, so the test is on
    // the folder being there afterwards. An empty path is refused.
    const auto made = [](const fs::path& folder) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        return !folder.empty() && fs::is_directory(folder, ec);
    };
    if (!made(backups) || !made(archives))
        return PurgeFails(host, ids::kPurgeBackupFailed);

    // The dossier closes (its windows with it) while it is saved, and opens again whatever the
    // backup gave; the backup is read back whole before it counts.
    bool saved = false;
    if (host.CloseDossierForSave()) {
        CSauvegardeEpuration window;
        // The backup does not depend on its window: if that cannot be created, it runs without
        // progress.
        const bool shown = window.Create(nullptr);
        tx::dossier::ArchiveFault fault = tx::dossier::ArchiveFault::None;
        saved = tx::dossier::BackupDossierArchive(dossier, ProgramPath(names.backup), fault,
                                                  shown ? &window : nullptr);
        window.DestroyWindow();
        host.OpenDossier(dossier);
    }
    // Tested only after the dossier is open again, so a failed backup does not leave the user
    // without it.
    if (!saved)
        return PurgeFails(host, ids::kPurgeBackupFailed);
    if (!ArchiveDossier(names.archive))
        return PurgeFails(host, ids::kPurgeArchiveFailed);
    // Where both files are, as the user's file manager shows them.
    Chaine paths;
    paths.FormatRes(ids::kPurgeBackupPaths, tx::core::ShownPath(ProgramPath(names.backup)).c_str(),
                    tx::core::ShownPath(ProgramPath(names.archive)).c_str());
    TaskMessageBox(nullptr, paths, kTaskOk, nullptr, TaskIcon::Information, 0);
    return true;
}
