// The files the program makes for a moment go into a temporary folder of the user's own,
// whatever another user of the workstation left in the shared one: a backup and its restore,
// the transfer handed over to the accountant, a document e-mailed and a print, run with another
// user's folders planted under the names the program took or could take (the user's own
// folder's name, open to all; the backup's and the exchange's former names), write nothing
// into them and leave nothing another user can read; the archive and the restored dossier are
// the dossier's user's alone.
#include "accounting/transfer/TransfertComptaRSDlg.h"
#include "core/PrivateTempFolder.h"
#include "dossier/DossierArchive.h"
#include "lists/program/ListPrint.h"
#include "platform/os/RegKey.h"
#include "platform/report/TReport.h"
#include "print/documents/DlgPrintPieces.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintServices.h"
#include "shell/app/InstallAccounting.h"
#include "tests/crm/DocumentMailFixture.h"
#include "tests/support/SmtpSink.h"
#include "tests/support/TransferDialogScript.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

constexpr unsigned kEchangeCabinet = 20502;
// Another user of the workstation, when the tests may hand folders to one.
constexpr uid_t kOtherUser = 65534;

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

class PrivateTempFilesTest : public tx::test::DocumentMailFixture {
protected:
    void BeforeStart() override {
        DocumentMailFixture::BeforeStart();
        tx::shell::InstallAccounting(*m_app);
    }
    void TearDown() override {
        if (m_sharedTmp)
            ::setenv("TMPDIR", m_sharedTmp->c_str(), 1);
        tx::report::SetPdfOpener(nullptr);
        CTarlenApp::SetAccountingCommands(nullptr);
        DocumentMailFixture::TearDown();
    }
    // The shared temporary folder (sticky and open to all, as /tmp is) that the program is
    // given from here on, with another user's folders under the names `planted`: handed to
    // another user when the tests run as the administrator, else left open to all behind a
    // link where the user's own folder is looked for.
    fs::path ShareTemporaryFolder(const std::vector<std::string>& planted) {
        const fs::path shared = m_folder / "tmp partagé";
        fs::create_directories(shared);
        fs::permissions(shared, fs::perms(01777));
        const std::string own = "tarlenix-" + std::to_string(::getuid());
        for (const std::string& name : planted) {
            const fs::path folder = shared / name;
            if (name == own && ::getuid() != 0) {
                fs::create_directories(m_folder / "ouvert à tous");
                fs::permissions(m_folder / "ouvert à tous", fs::perms::all);
                fs::create_directory_symlink(m_folder / "ouvert à tous", folder);
                continue;
            }
            fs::create_directory(folder);
            fs::permissions(folder, fs::perms::all);
            if (::getuid() == 0) {
                EXPECT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
            }
        }
        const char* tmp = std::getenv("TMPDIR");
        m_sharedTmp = tmp != nullptr ? tmp : "";
        ::setenv("TMPDIR", shared.c_str(), 1);
        return shared;
    }

    std::optional<std::string> m_sharedTmp;
};

TEST_F(PrivateTempFilesTest, NothingGoesIntoAnotherUsersFoldersNorIsLeftForOthersToRead) {
    const std::string pid = std::to_string(::getpid());
    const std::vector<std::string> planted = {"tarlenix-" + std::to_string(::getuid()),
                                              "tarlenix-backup-" + pid + "-1",
                                              "TMP" + pid + ".txt"};
    const fs::path shared = ShareTemporaryFolder(planted);
    const fs::path database = fs::path(m_dossierArgument).parent_path() / "KRWZ.0" / "tarlen.db";
    const mode_t dossierMode = StatusOf(database).st_mode & 0777;
    EXPECT_EQ(dossierMode, 0600u);

    // The backup, and its restore beside the archive.
    const fs::path archives = m_folder / "sauvegardes";
    fs::create_directories(archives);
    const fs::path archive = archives / "sauvegarde.zip";
    tx::dossier::ArchiveFault fault = tx::dossier::ArchiveFault::None;
    ASSERT_TRUE(tx::dossier::BackupDossierArchive(Chaine(m_dossierArgument.c_str()),
                                                  Chaine(archive.c_str()), fault));
    EXPECT_EQ(StatusOf(archive).st_mode & 0777, dossierMode) << "the archive";
    {
        tx::dossier::DossierRestore restore;
        ASSERT_TRUE(restore.Prepare(Chaine(archive.c_str()), Chaine()));
        ASSERT_TRUE(restore.Replace());
        restore.Commit();
    }
    const fs::path restored = archives / "KRWZ.0" / "tarlen.db";
    ASSERT_TRUE(fs::exists(restored));
    EXPECT_EQ(StatusOf(restored).st_mode & 0777, 0600u) << "the restored database";

    // The transfer handed over to the accountant.
    const fs::path cabinet = m_folder / "cabinet";
    fs::create_directories(cabinet);
    {
        ERegKey key(kRegLocalMachine, "Corvalis");
        key.Create();
        ERegValue(key, "DossierEchange").Set(Chaine(cabinet.c_str()));
    }
    ModalScript exchange;
    exchange.ExpectDialog(CTransfertComptaRSDlg::IDD, [](CWnd& dialog) {
        tx::test::FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes}, "01/03/2026",
                                     "31/03/2026");
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(kEchangeCabinet, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(exchange.Verify(), "");
    EXPECT_TRUE(fs::exists(cabinet / "Transfert_20260301_20260331.txt"));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("critures g"), std::string::npos) << m_boxes.shown[0];
    m_boxes.shown.clear();

    // A document e-mailed.
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    EXPECT_EQ(SendByMail("FC 71001", [](CWnd&) {}), "");
    EXPECT_EQ(sink.Messages().size(), 1u);

    // A print to PDF where the program asks no file's name (a run without its windows), into
    // the temporary folder.
    std::string printed;
    tx::report::SetPdfOpener([&printed](const std::string& path) { printed = path; });
    const tx::print::PrintHost asked = tx::print::GetPrintHost();
    tx::print::PrintHost unasked = asked;
    unasked.interactive = [] { return false; };
    tx::print::InstallPrintHost(unasked);
    ModalScript print;
    print
        .ExpectDialog(CDlgPrintPieces::kTemplate,
                      [](CWnd& dialog) {
                          tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(tx::print::IDC_PDF);
    FindListPrinter(tx::rec::Piece::kTable)({Position(m_march[0])}, false);
    tx::print::InstallPrintHost(asked);
    EXPECT_EQ(print.Verify(), "");
    ASSERT_FALSE(printed.empty());

    for (const std::string& box : m_boxes.shown)
        ADD_FAILURE() << box;
    // The planted folders are as they were left, and empty.
    for (const std::string& name : planted) {
        const fs::path folder = shared / name;
        EXPECT_TRUE(fs::is_empty(folder)) << folder;
        if (::getuid() == 0) {
            EXPECT_EQ(StatusOf(folder).st_uid, kOtherUser) << folder;
        }
    }
    // What the program made there is a folder of the user's, closed to the others, that the
    // print's file lies in.
    const fs::path own = tx::core::UserTempFolder();
    EXPECT_EQ(own.parent_path(), shared);
    EXPECT_EQ(StatusOf(own).st_uid, ::getuid());
    EXPECT_EQ(StatusOf(own).st_mode & 07777, 0700u);
    EXPECT_EQ(fs::path(printed).parent_path(), own);
    for (const auto& entry : fs::directory_iterator(shared)) {
        const std::string name = entry.path().filename().string();
        if (std::find(planted.begin(), planted.end(), name) == planted.end()) {
            EXPECT_EQ(entry.path(), own) << "made in the shared folder";
        }
    }
}

} // namespace
