// The application over the real dossier template: the demonstration dossier of the first run,
// reopened by the next; another dossier replacing the open one; a file that is not a dossier;
// what start-up gives the process and what closing the dossier takes back.
#include "core/NativePath.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "dossier/TarlenSchema.h"
#include "env/AppIdentity.h"
#include "platform/os/CryptPassword.h"
#include "platform/os/EFolder.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/SpecialFolders.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/DossierSession.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using App = tx::test::ShellTestApp;

using Counts = std::vector<std::pair<std::string, int64_t>>;

// Takes the session's table list as name and count pairs in the order it gives them, so two
// snapshots compare with ==: a table missing, reordered or holding one record more makes them
// differ. The dossier has to be open when this is called.
Counts CountsOf(CTarlenApp& app) {
    Counts counts;
    for (const DossierSession::TableCount& count : app.GetDossierSession().CountRecords())
        counts.emplace_back(count.name, count.records);
    return counts;
}

class DossierStartTest : public tx::test::ShellTestFolder {
protected:
    // Makes a dossier under the test folder's "dossiers" directory and returns the path of its
    // file, put together here from the same directory, name and extension that were given to
    // CreerDossier. The name also becomes the company name, which later tests read back to tell
    // which dossier is open. A failed creation is reported but the path is still returned, so the
    // caller's own opening then fails too.
    std::string NewDossier(const char* name) {
        CFolder folder;
        const std::string directory = (m_folder / "dossiers").string();
        EXPECT_TRUE(folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, name));
        return directory + "/" + name + CTarlenDoc::kExtension;
    }
};

TEST_F(DossierStartTest, FirstStartFillsTheDemonstrationAndTheNextReopensIt) {
    Counts first;
    {
        // Nothing is queued in the script, so the empty Verify() after the exit means the first
        // start ran through without a dialog.
        tx::ui::ModalScript script;
        App app({});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(app.IsDossierOpen());
        EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 159u);
        first = CountsOf(app);
        // The loop below would pass on an empty list, so the list itself is checked first.
        ASSERT_FALSE(first.empty());
        for (const auto& [table, records] : first)
            EXPECT_GT(records, 0) << table;
        app.ExitInstance();
        EXPECT_EQ(script.Verify(), "");
    }
    // Read once the first application is gone: the next one is given no path and has to find the
    // demonstration through this remembered name.
    const std::string demo = CTarlenApp::GetLastDossier().c_str();
    EXPECT_EQ(demo, (m_folder / "data/tarlenix/Demonstration/Demonstration.tdf").string());
    App app({});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    // Reopened as it was, not created and filled a second time.
    EXPECT_EQ(CountsOf(app), first);
    app.ExitInstance();
}

// A first start killed while it filled the demonstration leaves the dossier made but empty, its
// mark beside it, and the dossier named the last one opened: the next start makes the
// demonstration again instead of opening it empty.
TEST_F(DossierStartTest, ADemonstrationWhoseMakingWasCutIsMadeAgain) {
    const std::filesystem::path folder = tx::shell::DemoDossierFolder();
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the mark is on disk before
    // the dossier is created and the application starts.
    std::ofstream(folder / tx::shell::kDemoMakingMark).put('\n');
    CFolder cut;
    ASSERT_TRUE(cut.CreerDossier(folder.c_str(), CTarlenDoc::kExtension, 1, 0,
                                 tx::shell::kDemoDossierName));
    tx::ui::ModalScript script;
    App app({});
    // Set before InitInstance, so the start has a remembered dossier it could simply reopen; the
    // mark has to win over it.
    app.SetLastDossier(
        (folder / (std::string(tx::shell::kDemoDossierName) + CTarlenDoc::kExtension)).c_str());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    const Counts counts = CountsOf(app);
    ASSERT_FALSE(counts.empty());
    // Counts above zero are what distinguish a demonstration made again from the empty one left by
    // CreerDossier above.
    for (const auto& [table, records] : counts)
        EXPECT_GT(records, 0) << table;
    // The mark tells a making that was cut from a finished one, so it must be gone once the tables
    // are filled.
    EXPECT_FALSE(std::filesystem::exists(folder / tx::shell::kDemoMakingMark));
    app.ExitInstance();
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(DossierStartTest, AnotherDossierReplacesTheOpenOne) {
    const std::string first = NewDossier("Premier");
    const std::string second = NewDossier("Second");
    App app({first});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    // No CloseDossier comes first: opening the second dossier has to put the first one away by
    // itself.
    ASSERT_NE(app.OpenDocumentFile(second.c_str()), nullptr);
    EXPECT_TRUE(app.IsDossierOpen());
    EXPECT_STREQ(CTarlenApp::GetLastDossier().c_str(), second.c_str());
    // The remembered path alone could change without the data; the company name shows that the
    // session now reads the second dossier.
    EXPECT_STREQ(app.GetDossierSession().GetApp().GetCompanyName().c_str(), "Second");
    app.ExitInstance();
}

// Start-up names the program, its package, its country and its own folders; closing the
// dossier forgets its company and the eco-tax correction that was unlocked in it.
TEST_F(DossierStartTest, StartUpGivesTheIdentityAndFoldersAndClosingTakesTheDossiersBack) {
    const std::string path = NewDossier("Premier");
    {
        // The correction is unlocked in the dossier's parameters before the application exists,
        // and the block ends this EFolder before the application opens the same dossier.
        EFolder folder;
        ASSERT_TRUE(folder.Open(path.c_str()));
        folder.OpenFolderParams(false).SetInt("Correction DEEE", "OK", 1);
        ASSERT_TRUE(folder.CloseFolderParams());
    }
    App app({path});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    EXPECT_STREQ(GetAppShortName().c_str(), "Tarlenix");
    EXPECT_FALSE(GetAppPackageGuid().IsEmpty());
    EXPECT_STREQ(GetAppCountryCode().c_str(), "FR");
    EXPECT_STREQ(GetFolderSociety().c_str(), "Premier");

    // The program's folders are compared as text, so the native path is first put into the
    // program's own path form.
    const Chaine data = tx::core::NativeToProgramPath((m_folder / "data/tarlenix").string());
    Chaine documents;
    SetDocumentsFolder(documents);
    const struct {
        const char* rule;
        Chaine folder;
    } folders[] = {
        {"TableauDeBord", data.GetResolvedPath("Gestion").GetResolvedPath("TableauDeBord")},
        {"Styles", data.GetResolvedPath("Gestion").GetResolvedPath("Styles")},
        {"DocumentsHtml", data.GetResolvedPath("Html")},
        {"UserDocumentsPieces", documents.GetResolvedPath("Tarlenix").GetResolvedPath("Pieces")},
    };
    for (const auto& f : folders)
        EXPECT_STREQ(tx::os::GetProgramFolder(f.rule).c_str(), f.folder.c_str()) << f.rule;
    // An unknown rule gives an empty path, not some default folder.
    EXPECT_TRUE(tx::os::GetProgramFolder("Inconnu").IsEmpty());

    // The application is still running here, so what follows is the effect of closing the dossier,
    // not of leaving the program.
    ASSERT_EQ(app.CloseDossier(), 1);
    EXPECT_TRUE(GetFolderSociety().IsEmpty());
    EFolder folder;
    ASSERT_TRUE(folder.Open(path.c_str()));
    // The default of -1 separates the outcomes: 0 means the entry is still there and was reset, 1
    // that the unlocking survived, -1 that the entry was not found.
    EXPECT_EQ(folder.OpenFolderParams(false).GetInt("Correction DEEE", "OK", -1), 0);
    app.ExitInstance();
}

// The application's schema factory is what every opening works with.
class SchemaApp final : public App {
public:
    using App::App;
    // Adds nothing to its base; being a type of its own lets dynamic_cast tell a schema made by
    // this factory from a plain TarlenSchema.
    class Schema final : public TarlenSchema {};
    std::unique_ptr<TarlenSchema> NewSchema() override {
        ++made;
        return std::make_unique<Schema>();
    }
    int made = 0;
};

TEST_F(DossierStartTest, EachOpeningTakesTheApplicationsSchema) {
    const std::string first = NewDossier("Premier");
    const std::string second = NewDossier("Second");
    SchemaApp app({first});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    const ESchema* schema = app.GetDossierSession().GetApp().GetSchema();
    EXPECT_NE(dynamic_cast<const SchemaApp::Schema*>(schema), nullptr);
    EXPECT_EQ(ESchema::Current(), schema);
    // The dossier's tables were read through it.
    EXPECT_STREQ(app.GetDossierSession().GetApp().GetCompanyName().c_str(), "Premier");
    // The number of schemas one opening makes is left free: at least one for the first, and more
    // in total after the second.
    const int afterFirst = app.made;
    EXPECT_GE(afterFirst, 1);
    ASSERT_NE(app.OpenDocumentFile(second.c_str()), nullptr);
    EXPECT_GT(app.made, afterFirst);
    EXPECT_NE(dynamic_cast<const SchemaApp::Schema*>(app.GetDossierSession().GetApp().GetSchema()),
              nullptr);
    EXPECT_STREQ(app.GetDossierSession().GetApp().GetCompanyName().c_str(), "Second");
    app.ExitInstance();
}

TEST_F(DossierStartTest, AFileThatIsNotADossierOpensNothingAndSaysWhy) {
    const std::string path = (m_folder / "dossiers/faux.tdf").string();
    // The extension is a dossier's but the content is a lone section header, so the refusal has to
    // come from reading the file.
    std::ofstream(path) << "[General]\n";
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Le fichier " + path + " n'est pas un fichier de dossier");
    App app({path});
    app.InitInstance();
    EXPECT_FALSE(app.IsDossierOpen());
    // 128 is the menu expected with no dossier open; the first start expects 159 from the frame
    // once one is.
    EXPECT_EQ(app.GetMenuId(), 128);
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

TEST_F(DossierStartTest, ACutDossierFileIsRefusedWithoutAskingItsPassword) {
    const std::string path = NewDossier("Protege");
    {
        CFolder folder;
        ASSERT_TRUE(folder.Open(path.c_str()));
        ASSERT_TRUE(folder.SetPasswordHash(CCryptPassword::Hash("secret")));
    }
    // The whole file is read in binary so that the cut falls at an exact byte. The password entry
    // must be in it: without it find() gives npos and resize() throws.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Cut just before the password, as a copy broken off there leaves it.
    bytes.resize(bytes.find("MotDePasse="));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Le fichier du dossier " + path + " est incomplet");
    App app({path});
    app.InitInstance();
    EXPECT_FALSE(app.IsDossierOpen());
    EXPECT_EQ(script.Verify(), "") << "no password dialog, one message";
    app.ExitInstance();
    // Read again after the exit and compared byte for byte, so a refusal that repaired or rewrote
    // the file would show.
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "left as it was";
}

} // namespace

namespace {

// A dossier whose database was deleted is an error, never a new empty dossier; one whose data
// folder is gone says which folder.
TEST_F(DossierStartTest, ADossierWithoutItsDatabaseOrDataFolderIsAnError) {
    const std::string path = NewDossier("Perdu");
    const std::filesystem::path data = m_folder / "dossiers/KRWZ.0";
    const std::filesystem::path database = data / "tarlen.db";
    // remove() returns false when there was nothing to delete, so this also proves that the path
    // built above is the real database's.
    ASSERT_TRUE(std::filesystem::remove(database));
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "tarlen.db");
        App app({path});
        app.InitInstance();
        EXPECT_FALSE(app.IsDossierOpen());
        EXPECT_EQ(app.GetMenuId(), 128);
        // A failed opening must not leave a fresh database behind, or the next start would find an
        // empty one in place of the lost data.
        EXPECT_FALSE(std::filesystem::exists(database));
        EXPECT_EQ(script.Verify(), "");
        app.ExitInstance();
    }
    // Second case on the same dossier file: now the folder is missing as well, and the message has
    // to name the folder instead of the database.
    std::filesystem::remove_all(data);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "KRWZ.0");
    App app({path});
    app.InitInstance();
    EXPECT_FALSE(app.IsDossierOpen());
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

} // namespace
