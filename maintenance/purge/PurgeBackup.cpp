// The backup and archive before a purge (see PurgeBackup.h).
#include "maintenance/purge/PurgeBackup.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "env/AppIdentity.h"
#include "fields/DatabaseExport.h"
#include "maintenance/purge/PurgeHost.h"
#include "platform/engine/ESchema.h"
#include "platform/os/EFolder.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/frames/ArchiveProgress.h"

#include <cctype>

namespace fs = std::filesystem;
namespace ids = tx::res::ids;

namespace {

fs::path PurgeFileIn(const fs::path& folder, const char* pattern, const Chaine& shortName,
                     const Chaine& companyName, const char* stamp) {
    Chaine name;
    name.Format(pattern, shortName.c_str(), companyName.c_str(), stamp, ".zip");
    name.MakeValidFileName(true);
    return folder / tx::core::NativePath(name);
}

void GiveBackExclusive(PurgeHost& host) {
    host.SetExclusive(false);
    host.SetDBExclusive(false);
}

bool PurgeFails(PurgeHost& host, uint32_t message) {
    GiveBackExclusive(host);
    AfxMessageBox(tx::core::ResourceText(message).c_str(), MB_OK);
    return false;
}

// The zip of the closed dossier; the dialog's Cancel stops it.
bool ZipClosedDossier(const Chaine& dossierFile, const fs::path& backup, IProgressDlg* dialog) {
    const std::vector<tx::maintenance::ZipEntry> entries = DossierBackupEntries(dossierFile);
    bool cancelled = false;
    const auto cancel = [&](int percent) {
        if (dialog != nullptr) {
            if (percent >= 0)
                dialog->SetPos(percent);
            cancelled = cancelled || dialog->IsCancelled();
        }
        return cancelled;
    };
    return !entries.empty() && tx::maintenance::WriteZip(backup, entries, cancel);
}

bool ArchiveDossier(const fs::path& archive) {
    ESchema* schema = ESchema::Current();
    if (schema == nullptr)
        return false;
    ArchiveProgressWindow progress;
    CExportDBHandler exporter(progress.Create());
    exporter.SetSource(schema->GetDicoHandler(), 0, Chaine());
    exporter.SetDestination(Chaine(archive.string().c_str()));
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
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    return {PurgeFileIn(backups, "SAV-%s-%s-%s%s", shortName, companyName, stamp),
            PurgeFileIn(archives, "ARCHI-%s-%s-%s%s", shortName, companyName, stamp)};
}

std::vector<tx::maintenance::ZipEntry> DossierBackupEntries(const Chaine& dossierFile) {
    std::vector<tx::maintenance::ZipEntry> entries;
    EFolder folder;
    const fs::path file = tx::core::NativePath(dossierFile);
    if (!folder.Open(dossierFile))
        return entries;
    entries.push_back({file.filename().string(), file});
    const std::string prefix = tx::core::NativePath(folder.GetDataPrefix()) + ".";
    std::error_code ec;
    std::vector<fs::path> years;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const bool year = name.size() > prefix.size() && name.rfind(prefix, 0) == 0 &&
                          std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
        if (year && entry.is_directory(ec))
            years.push_back(entry.path());
    }
    for (const fs::path& year : years)
        tx::maintenance::AddFolderEntries(year, entries);
    return entries;
}

bool SauvegardeEtArchive(PurgeHost& host) {
    const Chaine dossier = host.DossierPath();
    Chaine company;
    EFolder folder;
    if (folder.Open(dossier))
        folder.GetRaisonSociale(company);
    const fs::path backups = tx::core::NativePath(host.BackupFolder());
    const fs::path archives = tx::core::NativePath(host.ArchiveFolder());
    const PurgeBackupNames names =
        MakePurgeBackupNames(GetAppShortName(), company, std::time(nullptr), backups, archives);
    const auto made = [](const fs::path& folder) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        return !folder.empty() && fs::is_directory(folder, ec);
    };
    if (!made(backups) || !made(archives))
        return PurgeFails(host, ids::kPurgeBackupFailed);

    // The dossier closes before the backup window shows: that window disables the main one,
    // under which the application refuses to close anything.
    bool saved = false;
    if (host.CloseDossierForSave()) {
        std::unique_ptr<IProgressDlg> dialog = tx::windows::CreateArchivageDlg();
        if (dialog)
            dialog->SetCaption(tx::core::ResourceText(ids::kPurgeBackupProgress).c_str());
        saved = ZipClosedDossier(dossier, names.backup, dialog.get());
        dialog.reset();
        // The dossier opens again whatever the backup gave.
        host.OpenDossier(dossier);
    }
    if (!saved)
        return PurgeFails(host, ids::kPurgeBackupFailed);
    if (!ArchiveDossier(names.archive))
        return PurgeFails(host, ids::kPurgeArchiveFailed);
    Chaine paths;
    paths.Format(tx::core::ResourceText(ids::kPurgeBackupPaths).c_str(),
                 names.backup.string().c_str(), names.archive.string().c_str());
    TaskMessageBox(nullptr, paths, kTaskOk, nullptr, TaskIcon::Information, 0);
    return true;
}
