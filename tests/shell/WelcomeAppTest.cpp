// The application's side of the welcome screen: the recent dossiers it lists, the backup and
// the deletion of earlier years of a chosen dossier, and the commands held back while the
// screen holds the start.
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "env/AppIdentity.h"
#include "maintenance/DelExercices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/WelcomeGate.h"
#include "shell/frame/WelcomeScreen.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"
#include "users/UserLogin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using App = tx::test::ShellTestApp;

// Dossiers are created in the test's folder, then an application is started on them and driven
// through its own calls and the welcome screen's widgets. Results are read from the recent list,
// the application's state and the files left on disk. The start level, the dossier backup and the
// current user are shared by the whole process, so the fixture resets them after each test.
// Deleting years is checked at two levels: EDelExercices decides which years may go, and CFolder
// removes the files, asking about those it does not know. The pure rules run on tables of cases
// without an application.
std::vector<std::string> Texts(const std::vector<Chaine>& list) {
    std::vector<std::string> texts;
    for (const Chaine& c : list)
        texts.push_back(c.c_str());
    return texts;
}

// The path given goes to the front, the others keep their order, and whatever comes after the
// tenth place is dropped.
TEST(RecentDossiersTest, PutFirstKeepsOnePlaceEachAndTheTenMostRecent) {
    const std::vector<Chaine> ab = {"a", "b"};
    struct Case {
        std::vector<Chaine> list;
        const char* path;
        std::vector<std::string> expected;
    };
    // Ten entries, "0" to "9", fill the list. Adding "x" pushes "9" out, while adding "9" only
    // moves it to the front, so nothing is lost.
    std::vector<Chaine> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(Chaine(std::to_string(i).c_str()));
    const Case cases[] = {
        {{}, "a", {"a"}},
        {ab, "c", {"c", "a", "b"}},
        {ab, "b", {"b", "a"}},
        {ab, "a", {"a", "b"}},
        {ten, "x", {"x", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {ten, "9", {"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(tx::shell::PutFirst(c.list, c.path)), c.expected) << c.path;
}

class WelcomeAppTest : public tx::test::ShellTestFolder {
protected:
    // These settings outlive a test. The backup in particular is a pointer to an object local to
    // the test, already destroyed by now, so it is cleared before the base class tidies up.
    void TearDown() override {
        WelcomeScreen::SetStartLevel(1);
        CTarlenApp::SetDossierBackup(nullptr);
        EUserLogin::Instance().SetCurrentUser(Chaine());
        ShellTestFolder::TearDown();
    }
    // Creates the dossier without opening it in an application, so it does not enter the recent
    // list. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    std::string NewDossier(const char* name) {
        CFolder folder;
        const std::string directory = (m_folder / "dossiers").string();
        EXPECT_TRUE(folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, name));
        return directory + "/" + name + CTarlenDoc::kExtension;
    }
};

// Covers the list as stored, newest first, then the list as the screen shows it, which leaves out
// files that are gone and may add one dossier at the end.
TEST_F(WelcomeAppTest, TheScreenListsTheDossiersOpenedLatelyThatAreStillThere) {
    const std::string first = NewDossier("Premier");
    const std::string second = NewDossier("Second");
    {
        // The application ends with this block, so the list read below comes from what it stored.
        // The first dossier is opened by the start and the second by hand, which puts the second
        // in front.
        App app({first});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.OpenDocumentFile(second.c_str()), nullptr);
        app.ExitInstance();
    }
    EXPECT_EQ(Texts(tx::shell::ReadRecentDossiers()), (std::vector<std::string>{second, first}));
    // A dossier file gone is not listed; the last dossier of an older setting is.
    tx::shell::AddRecentDossier((m_folder / "dossiers/Parti.tdf").c_str());
    // Created but never opened, this dossier is listed only because its path is passed in, and it
    // comes last. Passing `first`, already in the list, adds no second line.
    const std::string older = NewDossier("Ancien");
    EXPECT_EQ(Texts(tx::shell::WelcomeDossiers(older.c_str())),
              (std::vector<std::string>{second, first, older}));
    EXPECT_EQ(Texts(tx::shell::WelcomeDossiers(first.c_str())),
              (std::vector<std::string>{second, first}));
}

// The dossier backup as the dossier maintenance would give it.
class RecordingBackup final : public tx::shell::DossierBackup {
public:
    explicit RecordingBackup(CTarlenApp& app) : m_app(app) {}
    // Answers yes each time, so that a close which offers a backup is counted in `proposals`; the
    // offer itself is then declined by ShowProposal.
    bool MustShow() override {
        ++proposals;
        return true;
    }
    int ShowProposal() override { return IDNO; }
    bool BackupDossier(const Chaine& path) override {
        backedUp.push_back(path.c_str());
        // Taken at the moment of the call, as the dossier is open again by the time the test can
        // look.
        openDuring = m_app.IsDossierOpen();
        return result;
    }
    std::vector<std::string> backedUp;
    bool openDuring = false;
    bool result = true;
    int proposals = 0;

private:
    // Only a reference is kept, so the application must be declared before the backup and outlive
    // it.
    CTarlenApp& m_app;
};

// The backup runs on a closed dossier, which is opened again whether the backup succeeds or fails.
TEST_F(WelcomeAppTest, BackupFromTheScreenClosesTheOpenDossierForItAndOpensItAgain) {
    const std::string path = NewDossier("Premier");
    // Declared before the application and verified after ExitInstance, so the script covers the
    // whole run.
    tx::ui::ModalScript script;
    App app({path});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());

    // Without the dossier maintenance, the user is told what is missing.
    script.ExpectMessageBox(IDOK, "sauvegarde");
    // No backup is installed yet, so the call fails after one message and leaves the dossier open.
    EXPECT_FALSE(app.BackupFromWelcome(path.c_str()));
    EXPECT_TRUE(app.IsDossierOpen());

    RecordingBackup backup(app);
    CTarlenApp::SetDossierBackup(&backup);
    // The result of the backup is passed back as it is. The failing round shows that a failed
    // backup does not leave the user without the open dossier.
    for (const bool result : {true, false}) {
        backup.result = result;
        EXPECT_EQ(app.BackupFromWelcome(path.c_str()), result);
        EXPECT_FALSE(backup.openDuring) << result;
        EXPECT_TRUE(app.IsDossierOpen()) << result;
    }
    EXPECT_EQ(backup.backedUp, (std::vector<std::string>{path, path}));
    // The closing for the backup offers no backup of its own.
    EXPECT_EQ(backup.proposals, 0);

    // A user without the backup right gets nothing done.
    EUserLogin& login = EUserLogin::Instance();
    ASSERT_TRUE(login.SetUser("Marie", "secret"));
    // The right is tied to a command number: denying 6197 to this user is what stops the backup
    // below.
    ASSERT_TRUE(login.SetDeniedCommands("Marie", "6197"));
    login.SetCurrentUser("Marie");
    EXPECT_FALSE(app.BackupFromWelcome(path.c_str()));
    // Still the two calls of the loop, so the refusal comes before the backup is asked for
    // anything.
    EXPECT_EQ(backup.backedUp.size(), 2u);
    EXPECT_TRUE(app.IsDossierOpen());
    app.ExitInstance();
    EXPECT_EQ(script.Verify(), "");
}

// CloseDossierForWelcome neither shows the screen nor offers a backup, while CloseDossier brings
// the screen back. Opening another dossier closes the current one without showing the screen.
TEST_F(WelcomeAppTest, AUsersCloseBringsTheScreenBackTheScreensOwnCloseDoesNot) {
    const std::string first = NewDossier("Premier");
    const std::string second = NewDossier("Second");
    App app({first});
    ASSERT_TRUE(app.InitInstance());
    RecordingBackup backup(app);
    CTarlenApp::SetDossierBackup(&backup);
    ASSERT_TRUE(app.IsDossierOpen());
    EXPECT_FALSE(GetFolderSociety().IsEmpty());

    // A modal window runs: nothing may close under it.
    app.GetMainWnd()->EnableWindow(FALSE);
    EXPECT_FALSE(app.CloseDossierForWelcome());
    EXPECT_TRUE(app.IsDossierOpen());
    app.GetMainWnd()->EnableWindow(TRUE);

    EXPECT_TRUE(app.CloseDossierForWelcome());
    // Work posted by the close is handled first; otherwise a screen shown a moment later would
    // escape the check below.
    QApplication::processEvents();
    EXPECT_FALSE(app.IsDossierOpen());
    // The menu used when no dossier is open; the screen is created with the same number further
    // down.
    EXPECT_EQ(app.GetMenuId(), 128);
    EXPECT_TRUE(GetFolderSociety().IsEmpty());
    EXPECT_FALSE(WelcomeScreen::IsShown());
    EXPECT_EQ(backup.proposals, 0);
    // None open: nothing happens.
    EXPECT_TRUE(app.CloseDossierForWelcome());

    // The user closes the dossier: the screen comes back; a switch to another dossier leaves
    // it away.
    ASSERT_NE(app.OpenDocumentFile(first.c_str()), nullptr);
    ASSERT_NE(app.OpenDocumentFile(second.c_str()), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(WelcomeScreen::IsShown());
    ASSERT_EQ(app.CloseDossier(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(app.IsDossierOpen());
    EXPECT_TRUE(WelcomeScreen::IsShown());

    // From the screen, shown over an open dossier, another one opens in its place.
    ASSERT_NE(app.OpenDocumentFile(first.c_str()), nullptr);
    app.InitWelcomeScreen();
    WelcomeScreen::Create(app.GetMainWnd(), 128, true);
    // The widgets are found by their object names, "dossiers" and "open", so renaming either in
    // the screen breaks this test.
    auto* list = WelcomeScreen::GetWidget()->findChild<QListWidget*>("dossiers");
    // Each line's text is the whole path of its dossier, so an exact match is expected once.
    const QList<QListWidgetItem*> named = list->findItems(second.c_str(), Qt::MatchExactly);
    ASSERT_EQ(named.size(), 1);
    list->setCurrentItem(named.front());
    // Earlier closes may have offered a backup already, so the count is noted here and compared
    // after the switch instead of being checked against zero.
    const int proposals = backup.proposals;
    WelcomeScreen::GetWidget()->findChild<QAbstractButton*>("open")->click();
    QApplication::processEvents();
    EXPECT_TRUE(app.IsDossierOpen());
    EXPECT_EQ(std::string(app.GetDossierPath().c_str()), second);
    EXPECT_FALSE(WelcomeScreen::IsShown());
    EXPECT_EQ(backup.proposals, proposals);
    app.ExitInstance();
}

// With the current year at 2 and the last at 3, only years 0 and 1 may be deleted, and that rule
// holds both for direct calls and through the window.
TEST_F(WelcomeAppTest, EarlierYearsGoButNeverTheCurrentNorTheLastOne) {
    const std::string path = NewDossier("Annees");
    {
        // The block ends this CFolder before EDelExercices works on the same dossier.
        CFolder folder;
        ASSERT_TRUE(folder.OpenAndCheck(path.c_str()));
        folder.OpenFolderParams().SetInt(EFolder::kSection, "Exercice", 2);
        folder.OpenFolderParams().SetInt(EFolder::kSection, "DernierExercice", 3);
        ASSERT_TRUE(folder.CloseFolderParams());
        // Year 0 is not made here: its directory came with the dossier, as the list in the window
        // shows.
        for (int year : {1, 2, 3})
            fs::create_directories(folder.GetDataPath(year).c_str());
    }
    const fs::path dossiers = m_folder / "dossiers";
    EDelExercices years(path.c_str());
    EXPECT_EQ(years.GetDeletableYears(), (std::vector<int>{0, 1}));
    // The current year, the last one, one past the last and a negative number: each is refused,
    // and the directories of years 2 and 3 must still be there.
    for (int kept : {2, 3, 4, -1})
        EXPECT_FALSE(years.DeleteYear(kept)) << kept;
    EXPECT_TRUE(fs::exists(dossiers / "KRWZ.2"));
    EXPECT_TRUE(fs::exists(dossiers / "KRWZ.3"));

    // Through the window: a deletion refused, then one accepted.
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_DEL_EXERCICES, [](CWnd& dialog) {
        auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(IDC_DEL_YEARS)->GetWidget());
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text().toStdString(), "KRWZ.0");
        // Row 1 is KRWZ.1. The first click meets the No scripted below and leaves the row in
        // place, so the second click asks about the same year and meets the Yes.
        list->setCurrentRow(1);
        auto* remove = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(IDC_DEL_YEAR)->GetWidget());
        remove->click();
        remove->click();
        EXPECT_EQ(list->count(), 1);
        // The year is deleted as soon as the question is accepted, so leaving with Cancel does not
        // bring it back.
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDNO, "KRWZ.1");
    script.ExpectMessageBox(IDYES, "KRWZ.1");
    EDelExercices(path.c_str()).DoModal();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(fs::exists(dossiers / "KRWZ.1"));
    EXPECT_TRUE(fs::exists(dossiers / "KRWZ.0"));
}

// Files are recognised by name, since each one written here holds a single "x". The program's own
// go without a question, and one question covers the rest.
TEST_F(WelcomeAppTest, AYearsOwnFilesGoOthersOnlyWhenTheUserSaysSo) {
    const std::string path = NewDossier("Fichiers");
    CFolder folder;
    ASSERT_TRUE(folder.OpenAndCheck(path.c_str()));
    // Moves the last year to 1, so that year 0, the one deleted below, is not the last.
    folder.OpenFolderParams().SetInt(EFolder::kSection, "DernierExercice", 1);
    ASSERT_TRUE(folder.CloseFolderParams());
    const fs::path year = folder.GetDataPath(0).c_str();
    struct Case {
        std::vector<const char*> files;
        int answer;
        bool deleted;
        size_t questions;
        std::vector<std::string> left;
    };
    // The first case answers No to show that no question is put for own files. In the second, No
    // keeps Lettre.odt and the directory, yet tarlen.db is gone: a refusal does not bring back the
    // year's own files. With Yes, everything goes.
    const Case cases[] = {
        {{"Articles.btr", "Articles.btr-wal", "tarlen.db", "tarlen.db-shm", "tarlen.db.lck",
          "tarlen.DIC", "LogOpenErrors.txt"},
         kResultNo,
         true,
         0,
         {}},
        {{"tarlen.db", "Lettre.odt"}, kResultNo, false, 1, {"Lettre.odt"}},
        {{"tarlen.db", "Lettre.odt"}, kResultYes, true, 1, {}},
    };
    for (const Case& c : cases) {
        // Made again for each case, because the case before has removed it.
        fs::create_directories(year);
        for (const char* file : c.files)
            std::ofstream(year / file) << "x";
        tx::test::RecordingMessageBoxes boxes;
        boxes.answer = c.answer;
        // The handler is a local object, so the previous one is put back before it goes out of
        // scope.
        IMessageBoxHandler* previous = SetMessageBoxHandler(&boxes);
        EXPECT_EQ(folder.SupprimerExercice(0), c.deleted) << c.files.size();
        SetMessageBoxHandler(previous);
        EXPECT_EQ(boxes.shown.size(), c.questions);
        if (!boxes.shown.empty()) {
            EXPECT_NE(boxes.shown.front().find(year.string()), std::string::npos);
        }
        EXPECT_EQ(fs::exists(year), !c.deleted);
        std::vector<std::string> left;
        // Iterating over a missing directory throws, hence the check. The order of the entries is
        // not defined, which does not matter as no case leaves more than one file.
        if (fs::exists(year))
            for (const fs::directory_entry& entry : fs::directory_iterator(year))
                left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, c.left);
        fs::remove_all(year);
    }
    // A year that keeps its files keeps the dossier whole.
    fs::create_directories(year);
    std::ofstream(year / "Lettre.odt") << "x";
    tx::test::RecordingMessageBoxes refusing;
    refusing.answer = kResultNo;
    IMessageBoxHandler* previous = SetMessageBoxHandler(&refusing);
    // Refusing the deletion of one year's files stops the whole deletion, so the dossier file must
    // still exist.
    EXPECT_FALSE(folder.SupprimerDossier());
    EXPECT_TRUE(fs::exists(path));
    // Said Yes, the dossier goes, and its folder once nothing else is left there: a folder
    // that keeps another dossier's mails stays.
    refusing.answer = kResultYes;
    EXPECT_TRUE(folder.SupprimerDossier());
    SetMessageBoxHandler(previous);
    EXPECT_FALSE(fs::exists(path));
    // This was the only dossier in the folder, so the folder goes too and has to be created again
    // for the next part.
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path()));
    fs::create_directories(m_folder / "dossiers");
    const fs::path kept = NewDossier("Courriers");
    fs::create_directories(kept.parent_path() / "Courriers");
    CFolder other;
    ASSERT_TRUE(other.OpenAndCheck(kept.c_str()));
    EXPECT_TRUE(other.SupprimerDossier());
    EXPECT_FALSE(fs::exists(kept));
    // A single subfolder left beside the dossier is enough to keep the parent folder.
    EXPECT_TRUE(fs::exists(kept.parent_path() / "Courriers"));
}

// A command is held only when three things hold together: the call is an update request, the start
// level is 0, and the id is not one of those let through. The first three rows change one
// condition at a time for 6262.
TEST(WelcomeGateTest, OnlyUpdateRequestsOfOrdinaryCommandsAreHeldAtStartLevelZero) {
    struct Case {
        UINT id;
        int code;
        int level;
        bool held;
    };
    // Neighbouring ids pin the exact edges of what is let through: 57663 is held but 57664 is not,
    // 57671 is free but 57672 is held, and 57636 is held but 57637 is not.
    const Case cases[] = {
        {6262, CN_UPDATE_COMMAND_UI, 0, true},
        {6262, CN_UPDATE_COMMAND_UI, 1, false},
        {6262, CN_COMMAND, 0, false},
        {57665, CN_UPDATE_COMMAND_UI, 0, false},
        {57664, CN_UPDATE_COMMAND_UI, 0, false},
        {57671, CN_UPDATE_COMMAND_UI, 0, false},
        {57672, CN_UPDATE_COMMAND_UI, 0, true},
        {57663, CN_UPDATE_COMMAND_UI, 0, true},
        {57636, CN_UPDATE_COMMAND_UI, 0, true},
        {57637, CN_UPDATE_COMMAND_UI, 0, false},
        {7222, CN_UPDATE_COMMAND_UI, 0, false},
        {6880, CN_UPDATE_COMMAND_UI, 0, false},
        {0xF060, CN_UPDATE_COMMAND_UI, 0, true},
        {0xF180, CN_UPDATE_COMMAND_UI, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tx::shell::HeldByWelcome(c.id, c.code, c.level), c.held)
            << c.id << " " << c.level;
}

// The same rule seen through the application's command routing: the level is read at each request,
// so a change takes effect at once in both directions.
TEST_F(WelcomeAppTest, WhileTheScreenHoldsTheStartTheApplicationDisablesCommands) {
    const std::string path = NewDossier("Premier");
    App app({path});
    ASSERT_TRUE(app.InitInstance());
    // Stands in for a menu item and records what it is told. It starts enabled, so a command
    // nobody answers for reads as enabled; only a false result proves that something disabled it.
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        BOOL enabled = TRUE;
    };
    const auto enabled = [&app](UINT id) {
        Probe ui;
        // The id is set in the object as well as passed to OnCmdMsg, since update handlers can
        // read it from there.
        ui.m_nID = id;
        app.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return bool(ui.enabled);
    };
    EXPECT_TRUE(enabled(6262));
    WelcomeScreen::SetStartLevel(0);
    EXPECT_FALSE(enabled(6262));
    // This id is let through at level 0, as in the table of the gate's own test.
    EXPECT_TRUE(enabled(57665));
    WelcomeScreen::SetStartLevel(1);
    EXPECT_TRUE(enabled(6262));
    app.ExitInstance();
}

} // namespace
