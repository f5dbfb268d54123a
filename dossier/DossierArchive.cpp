// Backup and restore of a dossier through a zip archive.
#include "dossier/DossierArchive.h"

#include "core/AppServices.h"
#include "core/DiskFull.h"
#include "core/FilePermissions.h"
#include "core/NativePath.h"
#include "core/PrivateTempFolder.h"
#include "dossier/CFolder.h"
#include "dossier/DossierDatabases.h"
#include "fields/ZipCheck.h"
#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/DatabaseSnapshot.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Session.h"
#include "platform/engine/Status.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace tx::dossier {

namespace fs = std::filesystem;

namespace {

constexpr const char* kArchiveListName = "tarlenix-sauvegarde.lst";
constexpr const char* kArchiveListHead = "Tarlenix dossier backup 1";
constexpr const char* kArchiveDatabaseName = "tarlen.db";

// The files that belong to a database while it is open, never to a backup.
bool IsDatabaseCompanion(const std::string& name) {
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lck"})
        if (name.size() > std::string(suffix).size() &&
            name.compare(name.size() - std::string(suffix).size(), std::string::npos, suffix) == 0)
            return true;
    return false;
}

// The dossier's data folders that exist, by name, in year order.
std::vector<std::string> ExistingDataFolders(const CFolder& folder) {
    std::vector<std::string> names;
    for (int year = 0; year <= folder.GetLastExercice(); ++year) {
        const fs::path data = tx::core::NativePath(folder.GetDataPath(year));
        std::error_code error;
        if (!data.empty() && fs::is_directory(data, error))
            names.push_back(data.filename().string());
    }
    return names;
}

// A name of the archive's list that stays inside the dossier's folder.
bool IsPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    for (const fs::path& part : fs::path(name))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

// A database a dossier on a server keeps there, never in its data folder.
bool IsServerDatabaseName(const std::string& name) {
    return std::any_of(std::begin(kDossierDatabases), std::end(kDossierDatabases),
                       [&](const char* database) {
                           return name == (*database != 0 ? database : kArchiveDatabaseName);
                       });
}

using tx::core::IsDiskFullError;

std::string UniqueSuffix() {
    static int count = 0;
    return std::to_string(::getpid()) + "-" + std::to_string(++count);
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using OpenArchive = std::unique_ptr<zip_t, ArchiveCloser>;

// What the backup puts into the archive: its name there and the file it comes from.
struct ArchiveEntry {
    std::string name;
    fs::path source;
};

bool AddArchiveFile(zip_t* archive, const ArchiveEntry& entry) {
    zip_source_t* source = zip_source_file(archive, entry.source.c_str(), 0, -1);
    if (source == nullptr)
        return false;
    if (zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

bool AddArchiveText(zip_t* archive, const char* name, const std::string& text) {
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (source == nullptr)
        return false;
    zip_source_begin_write(source);
    zip_source_write(source, text.data(), text.size());
    if (zip_source_commit_write(source) != 0 ||
        zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// The server's databases of a dossier whose tables lie on a server, each copied by the engine
// as it stands at one moment into a database file of `work`, and put into the archive where a
// dossier keeps them in its data folder `data`: the archive reads like any other dossier's.
bool CollectServerDatabases(const std::string& server, const std::string& data,
                            const fs::path& work, std::vector<ArchiveEntry>& entries,
                            ArchiveFault& fault, std::string& faultFile) {
    for (const char* name : kDossierDatabases) {
        const fs::path copy = work / (data + "-" + (*name != 0 ? name : kArchiveDatabaseName));
        std::vector<tx::engine::TableCopy> copied;
        const int status =
            tx::engine::CopyDatabase(DossierDatabaseOf(server, name), copy.string(), copied);
        if (*name != 0 && status == tx::engine::kFileNotFound && copied.empty())
            continue;
        if (status != tx::engine::kOk) {
            fault = status == tx::engine::kDiskFull ? ArchiveFault::DiskFull : ArchiveFault::Read;
            faultFile = copy.string();
            return false;
        }
        entries.push_back({data + "/" + (*name != 0 ? name : kArchiveDatabaseName), copy});
    }
    return true;
}

// Lists the dossier's files and takes a snapshot of each database into `work`; the databases
// of a dossier on a server (`server` not empty) come from the server, not from the data folder.
bool CollectDossierFiles(const CFolder& folder, const std::string& server, const fs::path& work,
                         std::vector<ArchiveEntry>& entries, ArchiveFault& fault,
                         std::string& faultFile) {
    const fs::path dossierFile = tx::core::NativePath(folder.GetIniPath());
    entries.push_back({dossierFile.filename().string(), dossierFile});
    const fs::path directory = dossierFile.parent_path();
    const std::string current =
        fs::path(tx::core::NativePath(folder.GetDataPath(-1))).filename().string();
    if (!server.empty() &&
        !CollectServerDatabases(server, current, work, entries, fault, faultFile))
        return false;
    for (const std::string& data : ExistingDataFolders(folder)) {
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(directory / data, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!it->is_regular_file(error) || IsDatabaseCompanion(name))
                continue;
            if (!server.empty() && data == current && it.depth() == 0 && IsServerDatabaseName(name))
                continue;
            const std::string inArchive = fs::relative(it->path(), directory, error).string();
            if (name != kArchiveDatabaseName) {
                entries.push_back({inArchive, it->path()});
                continue;
            }
            const fs::path copy = work / (data + ".db");
            // A full disk is named, the dossier's own when reading it needed room there.
            const int status =
                tx::engine::SnapshotDatabase(it->path().string(), copy.string(), &faultFile);
            if (status != tx::engine::kOk) {
                fault =
                    status == tx::engine::kDiskFull ? ArchiveFault::DiskFull : ArchiveFault::Read;
                return false;
            }
            entries.push_back({inArchive, copy});
        }
        if (error) {
            fault = ArchiveFault::Read;
            return false;
        }
    }
    return true;
}

std::string ArchiveList(const std::vector<ArchiveEntry>& entries) {
    std::ostringstream list;
    list << kArchiveListHead << '\n' << "dossier\t" << entries.front().name << '\n';
    for (const ArchiveEntry& entry : entries) {
        std::error_code error;
        list << "file\t" << fs::file_size(entry.source, error) << '\t' << entry.name << '\n';
    }
    return list.str();
}

// Reads the whole of entry `name` into `to`: Damaged when it is missing, cut or fails its
// checksum (which the zip library checks on reaching the entry's end), Write or DiskFull when
// `to` cannot be written.
ArchiveFault ExtractArchiveEntry(zip_t* archive, const std::string& name, uint64_t size,
                                 const fs::path& to) {
    zip_stat_t stat;
    if (zip_stat(archive, name.c_str(), ZIP_FL_ENC_UTF_8, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size != size)
        return ArchiveFault::Damaged;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, name.c_str(), 0),
                                                           zip_fclose);
    if (!file)
        return ArchiveFault::Damaged;
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    errno = 0;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    char buffer[65536];
    uint64_t total = 0;
    while (out) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            return ArchiveFault::Damaged;
        if (read == 0)
            break;
        out.write(buffer, std::streamsize(read));
        total += uint64_t(read);
    }
    out.close();
    if (!out.good())
        return IsDiskFullError(errno) ? ArchiveFault::DiskFull : ArchiveFault::Write;
    // A restored dossier's files are its user's alone, as the program makes its databases.
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                    error);
    if (error)
        return ArchiveFault::Write;
    return total == size ? ArchiveFault::None : ArchiveFault::Damaged;
}

// The archive's list: the dossier file's name and every file with its size.
struct ArchiveContents {
    std::string dossierFile;
    std::map<std::string, uint64_t> files;
};

bool ReadArchiveList(zip_t* archive, ArchiveContents& contents) {
    zip_stat_t stat;
    if (zip_stat(archive, kArchiveListName, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > 16 * 1024 * 1024)
        return false;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, kArchiveListName, 0),
                                                           zip_fclose);
    std::string text(size_t(stat.size), '\0');
    if (!file || zip_fread(file.get(), text.data(), stat.size) != zip_int64_t(stat.size))
        return false;
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kArchiveListHead)
        return false;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::getline(fields, kind, '\t');
        if (kind == "dossier") {
            std::getline(fields, contents.dossierFile);
        } else if (kind == "file") {
            std::string size;
            std::string name;
            std::getline(fields, size, '\t');
            std::getline(fields, name);
            // The size is digits only and fits its type: a crafted list is refused, not thrown.
            uint64_t bytes = 0;
            const char* end = size.data() + size.size();
            const auto [stop, error] = std::from_chars(size.data(), end, bytes);
            if (!IsPlainRelativeName(name) || size.empty() || error != std::errc() || stop != end)
                return false;
            contents.files[name] = bytes;
        } else {
            return false;
        }
    }
    return !contents.dossierFile.empty() && contents.dossierFile.find('/') == std::string::npos &&
           contents.files.count(contents.dossierFile) == 1;
}

// The writing of the zip followed on a progress window, whose Cancel stops it.
struct BackupProgress {
    IProgressDlg* window;
    bool cancelled = false;

    void Follow(zip_t* archive) {
        if (window == nullptr)
            return;
        zip_register_progress_callback_with_state(
            archive, 0.01,
            [](zip_t*, double done, void* self) {
                static_cast<BackupProgress*>(self)->window->SetPos(int(done * 100));
            },
            nullptr, this);
        zip_register_cancel_callback_with_state(
            archive,
            [](zip_t*, void* self) {
                auto& progress = *static_cast<BackupProgress*>(self);
                progress.cancelled = progress.cancelled || progress.window->IsCancelled();
                return progress.cancelled ? 1 : 0;
            },
            nullptr, this);
    }
};

// What the backup's zip must read back: every file with its size, and the list.
tx::fields::ZipSizes BackupSizes(const std::vector<ArchiveEntry>& entries,
                                 const std::string& list) {
    tx::fields::ZipSizes sizes{{kArchiveListName, list.size()}};
    for (const ArchiveEntry& entry : entries) {
        std::error_code error;
        sizes[entry.name] = fs::file_size(entry.source, error);
    }
    return sizes;
}

bool MoveEntry(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

// The file begins as a zip does, with its first file's header: an archive whose end is missing
// (cut by a full disk or a copy stopped half way) is a damaged backup, not some other file.
bool StartsAsZip(const fs::path& path) {
    char head[4] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::string_view(head, sizeof head) == "PK\x03\x04";
}

} // namespace

bool BackupDossierArchive(const Chaine& dossierFile, const Chaine& archive, ArchiveFault& fault,
                          IProgressDlg* progress, std::string* faultFile) {
    fault = ArchiveFault::None;
    std::string fullFile;
    CFolder folder;
    if (!folder.OpenAndCheck(dossierFile)) {
        fault = ArchiveFault::NotBackup;
        return false;
    }
    const std::string server = folder.GetDatabaseServer().c_str();
    tx::engine::PgLocation location;
    if (!server.empty() && !tx::engine::ParsePgLocation(server, location)) {
        fault = ArchiveFault::Server;
        return false;
    }
    const fs::path target = tx::core::NativePath(archive);
    const fs::path partial = target.string() + ".part-" + UniqueSuffix();
    // The copies of the databases go into a folder of the user's own, which no other user of
    // the workstation can read nor make beforehand.
    errno = 0;
    const fs::path work = tx::core::MakePrivateWorkFolder("sauvegarde-");
    std::error_code error;
    if (work.empty()) {
        fault = IsDiskFullError(errno) ? ArchiveFault::DiskFull : ArchiveFault::Write;
        fullFile = tx::core::SystemTempFolder();
    }
    std::vector<ArchiveEntry> entries;
    bool done =
        !work.empty() && CollectDossierFiles(folder, server, work, entries, fault, fullFile);
    if (done) {
        int zipError = 0;
        OpenArchive written(zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError));
        BackupProgress followed{progress};
        done = written != nullptr;
        if (done)
            followed.Follow(written.get());
        const std::string list = ArchiveList(entries);
        for (const ArchiveEntry& entry : entries)
            done = done && AddArchiveFile(written.get(), entry);
        done = done && AddArchiveText(written.get(), kArchiveListName, list);
        if (done && zip_close(written.get()) != 0) {
            done = false;
            if (IsDiskFullError(zip_error_code_system(zip_get_error(written.get())))) {
                fault = ArchiveFault::DiskFull;
                fullFile = target.string();
            }
        }
        if (done)
            (void)written.release();
        const tx::fields::ZipSizes sizes = BackupSizes(entries, list);
        // The archive holds the whole dossier: it is open to whom the dossier's database is.
        done = done && tx::fields::ZipReadsBackWhole(partial, &sizes) &&
               tx::core::GivePermissionsOf(tx::core::NativePath(folder.GetInfosPath()), partial) &&
               MoveEntry(partial, target);
        if (!done && fault == ArchiveFault::None)
            fault = followed.cancelled ? ArchiveFault::Cancelled : ArchiveFault::Write;
    }
    if (faultFile != nullptr)
        *faultFile = fullFile;
    fs::remove(partial, error);
    if (!work.empty())
        fs::remove_all(work, error);
    return done;
}

DossierRestore::~DossierRestore() {
    if (m_inPlace)
        Undo();
    // A swap that could not be undone keeps its unpacked files for the next opening's undo.
    std::error_code error;
    if (!m_staging.empty() && !m_inPlace)
        fs::remove_all(m_staging, error);
}

bool DossierRestore::Fail(ArchiveFault fault) {
    m_fault = fault;
    return false;
}

bool DossierRestore::Prepare(const Chaine& archive, const Chaine& target) {
    m_fault = ArchiveFault::None;
    const fs::path archivePath = tx::core::NativePath(archive);
    const fs::path directory = target.IsEmpty()
                                   ? archivePath.parent_path()
                                   : fs::path(tx::core::NativePath(target)).parent_path();
    m_staging = directory / (kRestoreStagingPrefix + UniqueSuffix());
    m_target = target;
    m_archive = archive;
    // Closed to the other users while the archive's files are unpacked into it.
    if (::mkdir(m_staging.c_str(), 0700) != 0 || !m_journal.Hold(m_staging))
        return Fail(ArchiveFault::Write);
    return Unpack(archive) && CheckUnpacked();
}

bool DossierRestore::Unpack(const Chaine& archive) {
    int zipError = 0;
    OpenArchive read(
        zip_open(tx::core::NativePath(archive).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!read)
        return Fail(zipError == ZIP_ER_NOZIP && !StartsAsZip(tx::core::NativePath(archive))
                        ? ArchiveFault::NotBackup
                        : ArchiveFault::Damaged);
    ArchiveContents contents;
    if (!ReadArchiveList(read.get(), contents))
        return Fail(zip_name_locate(read.get(), kArchiveListName, 0) < 0 ? ArchiveFault::NotBackup
                                                                         : ArchiveFault::Damaged);
    // Every entry is listed and every listed file is there, whole.
    if (zip_get_num_entries(read.get(), 0) != zip_int64_t(contents.files.size() + 1))
        return Fail(ArchiveFault::Damaged);
    for (const auto& [name, size] : contents.files)
        if (const ArchiveFault fault =
                ExtractArchiveEntry(read.get(), name, size, m_staging / name);
            fault != ArchiveFault::None) {
            m_faultFile = (m_staging / name).string();
            return Fail(fault);
        }
    const fs::path directory = m_staging.parent_path();
    if (m_target.IsEmpty())
        m_target = tx::core::NativeToProgramPath((directory / contents.dossierFile).string());
    std::set<std::string> restored{contents.dossierFile};
    for (const auto& [name, size] : contents.files)
        restored.insert(fs::path(name).begin()->string());
    m_restored.assign(restored.begin(), restored.end());
    return true;
}

// The unpacked dossier file opens and names exactly the data folders the archive brings, and
// their databases pass their check.
bool DossierRestore::CheckUnpacked() {
    std::string dossierFile;
    for (const std::string& name : m_restored)
        if (fs::is_regular_file(m_staging / name))
            dossierFile = name;
    CFolder unpacked;
    if (dossierFile.empty() ||
        !unpacked.OpenAndCheck(tx::core::NativeToProgramPath((m_staging / dossierFile).string())))
        return Fail(ArchiveFault::NotBackup);
    m_server = unpacked.GetDatabaseServer().c_str();
    if (!m_server.empty()) {
        tx::engine::PgLocation location;
        if (!tx::engine::ParsePgLocation(m_server, location))
            return Fail(ArchiveFault::NotBackup);
        CFolder target;
        if (!target.Open(m_target) || m_server != target.GetDatabaseServer().c_str())
            return Fail(ArchiveFault::ServerTarget);
        m_serverData = fs::path(unpacked.GetDataPath(-1).c_str()).filename().string();
    }
    std::vector<std::string> folders = ExistingDataFolders(unpacked);
    folders.push_back(dossierFile);
    if (std::set<std::string>(folders.begin(), folders.end()) !=
        std::set<std::string>(m_restored.begin(), m_restored.end()))
        return Fail(ArchiveFault::NotBackup);
    for (const std::string& name : m_restored) {
        const fs::path database = m_staging / name / kArchiveDatabaseName;
        if (name != dossierFile && fs::exists(database) &&
            tx::engine::CheckDatabaseFile(database.string()) != tx::engine::kOk)
            return Fail(ArchiveFault::Database);
    }
    // The unpacked dossier file takes the target's name.
    const std::string targetName = fs::path(tx::core::NativePath(m_target)).filename().string();
    if (dossierFile != targetName) {
        if (!MoveEntry(m_staging / dossierFile, m_staging / targetName))
            return Fail(ArchiveFault::Write);
        std::replace(m_restored.begin(), m_restored.end(), dossierFile, targetName);
    }
    return true;
}

bool DossierRestore::Replace() {
    const fs::path directory = m_staging.parent_path();
    m_replaced.clear();
    CFolder current;
    if (current.Open(m_target)) {
        for (const std::string& data : ExistingDataFolders(current)) {
            if (tx::engine::IsDatabaseInUse((directory / data / kArchiveDatabaseName).string()))
                return Fail(ArchiveFault::InUse);
            m_replaced.push_back(data);
        }
    }
    std::error_code error;
    const fs::path target = tx::core::NativePath(m_target);
    if (fs::exists(target, error))
        m_replaced.push_back(target.filename().string());
    // A restored name already beside, and not part of the dossier it replaces, is another's.
    for (const std::string& name : m_restored)
        if (fs::exists(directory / name, error) &&
            std::find(m_replaced.begin(), m_replaced.end(), name) == m_replaced.end())
            return Fail(ArchiveFault::Occupied);
    if (!m_server.empty()) {
        if (tx::engine::IsDatabaseInUse(m_server))
            return Fail(ArchiveFault::InUse);
        if (!m_serverSwap.Plan(m_server))
            return Fail(ArchiveFault::Server);
    }
    m_kept = directory / (kRestoreKeptPrefix + UniqueSuffix());
    if (!m_journal.Begin(Swap()))
        return Fail(ArchiveFault::Write);
    // The data of a dossier on a server are loaded there first; they leave the data folder,
    // which keeps on the workstation only what the dossier keeps there.
    if (!m_server.empty()) {
        const fs::path data = m_staging / m_serverData;
        if (!m_serverSwap.Load(data)) {
            m_journal.End();
            return Fail(ArchiveFault::Write);
        }
        for (const char* name : kDossierDatabases)
            fs::remove(data / (*name != 0 ? name : kArchiveDatabaseName), error);
    }
    RestoreStep();
    if (!fs::create_directory(m_kept, error)) {
        m_journal.End();
        return Fail(ArchiveFault::Write);
    }
    m_inPlace = true;
    for (const std::string& name : m_replaced)
        if (!MoveRestoreEntry(directory / name, m_kept / name)) {
            Undo();
            return Fail(ArchiveFault::Write);
        }
    for (const std::string& name : m_restored)
        if (!MoveRestoreEntry(m_staging / name, directory / name)) {
            Undo();
            return Fail(ArchiveFault::Write);
        }
    if (!m_server.empty() && !m_serverSwap.Swap()) {
        Undo();
        return Fail(ArchiveFault::Write);
    }
    return true;
}

RestoreSwap DossierRestore::Swap() const {
    return {m_staging.parent_path(),
            m_staging.filename().string(),
            m_kept.filename().string(),
            m_replaced,
            m_restored,
            m_serverSwap.Service(),
            m_serverSwap.Schemas()};
}

void DossierRestore::Commit() {
    if (!m_inPlace)
        return;
    // Without its mark, the journal would have an interrupted end undo the restore: the
    // replaced dossier then stays aside rather than go.
    std::error_code error;
    if (m_journal.MarkKept())
        fs::remove_all(m_kept, error);
    m_serverSwap.Commit();
    m_journal.End();
    m_inPlace = false;
}

bool DossierRestore::Undo() {
    if (!m_inPlace)
        return true;
    const bool serverBack = m_serverSwap.Undo();
    if (!UndoRestoreMoves(Swap()) || !serverBack)
        return false;
    std::error_code error;
    fs::remove(m_kept, error);
    m_journal.End();
    m_inPlace = false;
    return true;
}

} // namespace tx::dossier
