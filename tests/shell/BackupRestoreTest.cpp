// The dossier backup and restore through the program's start on the demonstration dossier:
// "Sau&vegarde..." writes an archive and reopens the dossier; "&Restauration..." brings the
// dossier back table by table and reopens it; a cut or altered archive is refused and the
// dossier stays as it was; a restore that cannot be put in place, or whose dossier does not
// open, gives the replaced dossier back, and so does one whose process ends at any step of its
// swap. A backup and a restore done are noted in the usage log.
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/PrivateTempFolder.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/HistUser.h"
#include "dossier/DossierArchive.h"
#include "dossier/GDataTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/InstallBackup.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/RecordingUsageLog.h"
#include "tests/support/RestoreEndedAtStep.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TableDigests.h"

#include <sys/mount.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

using tx::test::ChangedTables;
using tx::test::DigestsOf;
using tx::test::TableDigests;

std::string ReadArchiveBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteArchiveBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A zip holding the given entries, as the bytes of its file.
std::string ZipOf(const fs::path& path,
                  const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return {};
    for (const auto& [name, content] : entries)
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    zip_close(archive);
    return ReadArchiveBytes(path);
}

class BackupRestoreTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallBackup();
        CTarlenApp::SetUsageLog(&m_usage);
    }
    void TearDown() override {
        CTarlenApp::SetDossierBackup(nullptr);
        DemoAppTest::TearDown();
        CTarlenApp::SetUsageLog(nullptr);
    }
    std::string Dossier() const { return m_app->GetDossierPath().c_str(); }
    std::string Database() const {
        return (fs::path(Dossier()).parent_path() / "KRWZ.0" / "tarlen.db").string();
    }
    // The file dialog answered with `path`.
    static void ChooseFile(ModalScript& script, const fs::path& path) {
        script.ExpectDialog(CFileDialog::kTemplateId, [path](CWnd& dialog) {
            static_cast<CFileDialog&>(dialog).SetPathName(path.string());
            return IDOK;
        });
    }
    std::string Backup(const fs::path& archive) {
        ModalScript script;
        ChooseFile(script, archive);
        script.ExpectMessageBox(IDOK, "La sauvegarde du dossier est termin");
        Run(6197);
        return script.Verify();
    }
    // The restore of `archive`; over a dossier that exists, the user's `answer` to the question
    // that it replaces its data (none asked when 0), then the message that holds `told`.
    std::string Restore(const fs::path& archive, const char* told, int answer = IDYES) {
        ModalScript script;
        ChooseFile(script, archive);
        if (answer != 0)
            script.ExpectMessageBox(answer, "vont \xEAtre remplac\xE9"
                                            "es par celles de la sauvegarde");
        if (*told != 0)
            script.ExpectMessageBox(IDOK, told);
        Run(6198);
        return script.Verify();
    }
    // Deletes the first customer: the dossier differs from its backup.
    static void ChangeTheDossier() {
        GDataTable customers{int(tx::rec::Client::kTable)};
        ASSERT_GE(customers.GetFirst(), 0);
        ASSERT_TRUE(customers.DeleteOne());
    }

    tx::test::RecordingUsageLog m_usage;
};

// The same dossier, but for what every opening writes: the workstations' connections and the
// users' history of them.
bool SameDossier(const TableDigests& a, const TableDigests& b) {
    for (uint32_t table : ChangedTables(a, b))
        if (table != tx::rec::Connexions::kTable && table != tx::rec::HistUser::kTable)
            return false;
    return true;
}

TEST_F(BackupRestoreTest, BackupThenRestoreGivesTheDossierBackTableByTable) {
    const TableDigests before = DigestsOf(Database());
    ASSERT_GT(before.size(), 20u);
    const std::string dossier = Dossier();
    const fs::path archive = m_folder / "backup.zip";
    EXPECT_EQ(Backup(archive), "");
    ASSERT_TRUE(fs::exists(archive));
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Dossier(), dossier);
    EXPECT_EQ(m_usage.events, std::vector<std::string>{"-11"});

    ChangeTheDossier();
    const TableDigests changed = DigestsOf(Database());
    ASSERT_NE(changed, before);
    // Asked first, the user may keep the dossier as it is.
    EXPECT_EQ(Restore(archive, "", IDNO), "");
    EXPECT_EQ(DigestsOf(Database()), changed);
    EXPECT_EQ(Restore(archive, "Le dossier a "), "");
    EXPECT_EQ(m_usage.events, (std::vector<std::string>{"-11", "-12"}));
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Dossier(), dossier);
    // Only the workstations' connections (and, with a user logged in, the users' history of
    // them) differ: each opening of the dossier writes its own.
    for (uint32_t table : ChangedTables(DigestsOf(Database()), before))
        EXPECT_TRUE(table == tx::rec::Connexions::kTable || table == tx::rec::HistUser::kTable)
            << table;
    // Nothing of the restore's work is left beside the dossier.
    for (const auto& entry : fs::directory_iterator(fs::path(dossier).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tarlenix-"), std::string::npos)
            << entry.path();
}

TEST_F(BackupRestoreTest, WithoutADossierABackupIsRestoredBesideItsArchive) {
    const fs::path archive = m_folder / "saved" / "backup.zip";
    fs::create_directories(archive.parent_path());
    ASSERT_EQ(Backup(archive), "");
    const TableDigests before = DigestsOf(Database());
    const fs::path restored = archive.parent_path() / fs::path(Dossier()).filename();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    ASSERT_EQ(m_app->GetMenuId(), 128);

    // The message tells where the dossier is, as the file system names it.
    const std::string told =
        "Le dossier a \xE9t\xE9 restaur\xE9 :\n" + tx::core::Utf8ToCp1252Lossy(restored.string());
    EXPECT_EQ(Restore(archive, told.c_str(), 0), "");
    // Nothing was open: nothing opens by itself.
    EXPECT_FALSE(m_app->IsDossierOpen());
    ASSERT_TRUE(fs::exists(restored));
    ASSERT_NE(m_app->OpenDocumentFile(restored.c_str()), nullptr);
    for (uint32_t table : ChangedTables(DigestsOf(Database()), before))
        EXPECT_TRUE(table == tx::rec::Connexions::kTable || table == tx::rec::HistUser::kTable)
            << table;
}

// The restore's dialog opens where the archives are: the backups' folder once a backup was
// proposed there (beside the dossier before there is one), the folder of the last archive
// written or restored while that folder exists.
TEST_F(BackupRestoreTest, TheRestoreLooksForItsArchiveWhereTheLastOneWas) {
    const fs::path elsewhere = m_folder / "Archives";
    const fs::path archive = elsewhere / "backup.zip";
    fs::create_directories(elsewhere);
    const fs::path beside = fs::path(Dossier()).parent_path();
    const fs::path backups = tx::core::NativePath(tx::shell::BackupsFolder());
    auto folderOffered = [&](unsigned command) {
        std::string folder = "(no dialog)", proposed;
        ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&folder, &proposed](CWnd& dialog) {
            auto& files = static_cast<CFileDialog&>(dialog);
            folder = files.m_initialDir;
            proposed = files.GetPathName();
            return IDCANCEL;
        });
        Run(command);
        EXPECT_EQ(script.Verify(), "");
        // A backup proposes its archive's whole path, a restore the folder it looks in (both in
        // the program's form).
        const std::string shown =
            command == 6197 ? std::string(Chaine(proposed.c_str()).GetDirectoryPart().c_str())
                            : folder;
        return fs::path(tx::core::NativePath(Chaine(shown.c_str()))).lexically_normal();
    };
    auto normal = [](const fs::path& folder) { return (folder / "").lexically_normal(); };
    EXPECT_EQ(normal(folderOffered(6198)), normal(beside)) << "before any backup";
    EXPECT_EQ(normal(folderOffered(6197)), normal(backups)) << "a backup goes there";
    EXPECT_EQ(normal(folderOffered(6198)), normal(backups)) << "where the backups are";
    ASSERT_EQ(Backup(archive), "");
    EXPECT_EQ(normal(folderOffered(6198)), normal(elsewhere)) << "after a backup elsewhere";
    fs::remove_all(elsewhere);
    EXPECT_EQ(normal(folderOffered(6198)), normal(backups)) << "once that folder is gone";
}

TEST_F(BackupRestoreTest, ACutOrAlteredArchiveIsRefusedAndTheDossierStays) {
    const fs::path archive = m_folder / "backup.zip";
    ASSERT_EQ(Backup(archive), "");
    ChangeTheDossier();
    const TableDigests current = DigestsOf(Database());
    const std::string bytes = ReadArchiveBytes(archive);
    std::string altered = bytes;
    altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 0x5A);
    // A backup cut or altered is told as such; another file is told as no backup.
    constexpr const char* kDamaged = "restaur\xE9"
                                     "e : l'archive est incompl\xE8te ou alt\xE9r\xE9"
                                     "e";
    constexpr const char* kNoBackup = "restaur\xE9"
                                      "e : ce fichier n'est pas une sauvegarde";
    const std::tuple<const char*, std::string, const char*> archives[] = {
        {"cut", bytes.substr(0, bytes.size() / 2), kDamaged},
        {"cut at the end", bytes.substr(0, bytes.size() - 10), kDamaged},
        {"altered", altered, kDamaged},
        {"no backup", "PK\x05\x06" + std::string(18, '\0'), kNoBackup},
        {"no zip", "[Dossier]\n", kNoBackup},
        {"a size past any number",
         ZipOf(m_folder / "crafted.zip",
               {{"tarlenix-sauvegarde.lst", "Tarlenix dossier backup 1\ndossier\tE.tdf\n"
                                            "file\t99999999999999999999999\tE.tdf\n"},
                {"E.tdf", "[Dossier]\n"}}),
         "Cette sauvegarde ne peut pas"},
    };
    for (const auto& [name, content, told] : archives) {
        const fs::path bad = m_folder / (std::string(name) + ".zip");
        WriteArchiveBytes(bad, content);
        EXPECT_EQ(Restore(bad, told, 0), "") << name;
        ASSERT_TRUE(m_app->IsDossierOpen()) << name;
        EXPECT_EQ(DigestsOf(Database()), current) << name;
    }
    // A refused archive leaves no unpacking folder behind.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder))
        EXPECT_NE(entry.path().filename().string().rfind(".tarlenix-restauration", 0), 0u)
            << entry.path();
    // Only the backup was done.
    EXPECT_EQ(m_usage.events, std::vector<std::string>{"-11"});
}

// The restore's own steps on the closed dossier: a replacement that fails half way, and one
// undone because the restored dossier did not open, leave the dossier as it was.
TEST_F(BackupRestoreTest, AnUndoneOrFailedReplacementLeavesTheDossierAsItWas) {
    const fs::path archive = m_folder / "backup.zip";
    ASSERT_EQ(Backup(archive), "");
    ChangeTheDossier();
    const std::string dossier = Dossier();
    const std::string database = Database();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    const TableDigests current = DigestsOf(database);
    {
        tx::dossier::DossierRestore restore;
        ASSERT_TRUE(restore.Prepare(Chaine(archive.c_str()), Chaine(dossier.c_str())));
        ASSERT_TRUE(restore.Replace());
        EXPECT_NE(DigestsOf(database), current);
        EXPECT_TRUE(restore.Undo());
    }
    EXPECT_EQ(DigestsOf(database), current);
    {
        // Left half way, the restore puts the dossier back by itself.
        tx::dossier::DossierRestore restore;
        ASSERT_TRUE(restore.Prepare(Chaine(archive.c_str()), Chaine(dossier.c_str())));
        ASSERT_TRUE(restore.Replace());
    }
    EXPECT_EQ(DigestsOf(database), current);
    {
        // A folder of the same name as the restored data folder, not the dossier's own.
        const fs::path other = m_folder / "other" / "Other.tdf";
        fs::create_directories(other.parent_path() / "KRWZ.0");
        tx::dossier::DossierRestore restore;
        ASSERT_TRUE(restore.Prepare(Chaine(archive.c_str()), Chaine(other.c_str())));
        EXPECT_FALSE(restore.Replace());
        EXPECT_EQ(restore.Fault(), tx::dossier::ArchiveFault::Occupied);
        EXPECT_FALSE(fs::exists(other));
    }
    EXPECT_EQ(DigestsOf(database), current);
}

// The restore's process ended before each change its swap makes on disk, in turn: the next
// opening finds one whole dossier, the replaced one until the restored one was kept, the
// restored one after, and nothing of the restore beside it.
TEST_F(BackupRestoreTest, ARestoreEndedAtAnyStepOfItsSwapLeavesOneWholeDossier) {
    const fs::path archive = m_folder / "backup.zip";
    ASSERT_EQ(Backup(archive), "");
    const TableDigests restored = DigestsOf(Database());
    ChangeTheDossier();
    const std::string dossier = Dossier();
    const std::string database = Database();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    const TableDigests current = DigestsOf(database);
    const fs::path folder = fs::path(dossier).parent_path();
    const fs::path saved = m_folder / "saved";
    fs::copy(folder, saved, fs::copy_options::recursive);
    int kills = 0;
    bool keptSeen = false;
    for (int step = 1;; ++step) {
        const int exit =
            tx::test::RunRestoreEndedAtStep(Chaine(archive.c_str()), Chaine(dossier.c_str()), step);
        if (exit == 0)
            break;
        ASSERT_EQ(exit, tx::test::kRestoreEnded) << step;
        ++kills;
        ASSERT_NE(m_app->OpenDocumentFile(dossier.c_str()), nullptr) << step;
        const TableDigests opened = DigestsOf(database);
        const bool isRestored = SameDossier(opened, restored);
        EXPECT_TRUE(isRestored || SameDossier(opened, current)) << step;
        // Once the restored dossier was kept, no later step gives the replaced one back.
        EXPECT_FALSE(keptSeen && !isRestored) << step;
        keptSeen = keptSeen || isRestored;
        ASSERT_EQ(m_app->CloseDossier(), 1);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tarlenix-"), std::string::npos)
                << step << " " << entry.path();
        fs::remove_all(folder);
        fs::copy(saved, folder, fs::copy_options::recursive);
    }
    tx::dossier::WatchRestoreSteps(nullptr);
    EXPECT_TRUE(keptSeen);
    // The journal written and given its name, the folder set aside, the data folder and the
    // dossier file out, then in, the mark, the journal's removal.
    EXPECT_EQ(kills, 9);
    ASSERT_NE(m_app->OpenDocumentFile(dossier.c_str()), nullptr);
    EXPECT_TRUE(SameDossier(DigestsOf(database), restored));
}

// A full disk, on a small filesystem of its own: a backup whose archive or whose copy of the
// database it fills, and a restore it cannot unpack, say so with the file refused, and leave
// nothing there.
TEST_F(BackupRestoreTest, AFullDiskIsToldWithTheFileItRefused) {
    const fs::path archive = m_folder / "backup.zip";
    ASSERT_EQ(Backup(archive), "");
    const std::string dossier = Dossier();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    const fs::path small = m_folder / "small";
    fs::create_directories(small);
    constexpr int kNoMount = 10;
    ChildProcess child([&](const std::function<void()>& ready) {
        ready();
        if (!tx::test::MountSmallDisk(small, "size=8k"))
            return kNoMount;
        const auto under = [&](const std::string& file) {
            return file.rfind(small.string(), 0) == 0;
        };
        // Nothing is left there but the user's own temporary folder, empty.
        const auto empty = [&] {
            for (const auto& entry : fs::directory_iterator(small))
                if (entry.path() != tx::core::UserTempFolder() || !fs::is_empty(entry.path()))
                    return false;
            return true;
        };
        using tx::dossier::ArchiveFault;
        ArchiveFault fault = ArchiveFault::None;
        std::string file;
        if (tx::dossier::BackupDossierArchive(Chaine(dossier.c_str()),
                                              Chaine((small / "full.zip").c_str()), fault, nullptr,
                                              &file) ||
            fault != ArchiveFault::DiskFull || file != (small / "full.zip").string() || !empty())
            return 1;
        ::setenv("TMPDIR", small.c_str(), 1);
        if (tx::dossier::BackupDossierArchive(Chaine(dossier.c_str()),
                                              Chaine((m_folder / "copy.zip").c_str()), fault,
                                              nullptr, &file) ||
            fault != ArchiveFault::DiskFull || !under(file) || !empty())
            return 2;
        {
            tx::dossier::DossierRestore restore;
            if (restore.Prepare(Chaine(archive.c_str()), Chaine((small / "E.tdf").c_str())) ||
                restore.Fault() != ArchiveFault::DiskFull || !under(restore.FaultFile()))
                return 3;
        }
        if (!empty())
            return 4;
        // The dossier's own disk full, as its last program closed it (its database without its
        // companion files), the temporary folder on another: the reading of its database, which
        // has to make a file beside it, names that disk (it said "could not be read").
        const fs::path own = m_folder / "own";
        fs::create_directories(own);
        if (::mount("tmpfs", own.c_str(), "tmpfs", 0, "size=16m,nr_inodes=64") != 0)
            return kNoMount;
        const fs::path data = own / "dossier" / "KRWZ.0";
        fs::copy(fs::path(dossier).parent_path(), own / "dossier", fs::copy_options::recursive);
        for (const char* companion : {"-wal", "-shm"})
            fs::remove(data / (std::string("tarlen.db") + companion));
        ::setenv("TMPDIR", m_folder.c_str(), 1);
        for (int i = 0; std::ofstream(own / ("plein" + std::to_string(i))); ++i)
            ;
        if (tx::dossier::BackupDossierArchive(
                Chaine((own / "dossier" / fs::path(dossier).filename()).c_str()),
                Chaine((own / "full.zip").c_str()), fault, nullptr, &file) ||
            fault != ArchiveFault::DiskFull || file != (data / "tarlen.db").string())
            return 5;
        return 0;
    });
    ASSERT_TRUE(child.WaitReady());
    const int exit = child.Wait();
    if (exit == kNoMount)
        GTEST_SKIP() << "no filesystem of its own can be mounted here";
    EXPECT_EQ(exit, 0);
}

} // namespace
