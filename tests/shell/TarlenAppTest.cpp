// Start-up of the application object off-screen: the main frame with and without a dossier,
// the single-instance guard, the first dossier, verb runs and their exit codes, the message
// box and the closing prompts.
#include "shell/app/TarlenApp.h"
#include "dossier/CFolder.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/TaskDialog.h"
#include "shell/app/Splash.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/RecordingCmdUI.h"
#include "tests/support/ShellTestFolder.h"
#include "users/LoginDlg.h"
#include "users/UserLogin.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

// Starts a TestApp with chosen arguments, runs InitInstance, and checks the main frame, the run
// mode, the exit code and the message boxes played by a ModalScript. TestDossier takes the place
// of the real dossier document: opening a file records its path in the list returned here, tells
// the application and posts the command of the run's verb, which the message map of TestApp hands
// to OnTransfer. That list and the EUserLogin instance outlive a test, so SetUp resets the list
// and the current user. Posted commands need a turn of the event loop, hence the processEvents
// calls before some checks.
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

// A dossier document as the dossier layer gives one: it opens an existing file, tells the
// application and posts the verb's command; it asks before losing changes.
class TestDossier : public CDocument {
    // The template creates its document from the runtime class alone, so the class needs this
    // macro and its IMPLEMENT counterpart; the same goes for TestView.
    DECLARE_DYNCREATE(TestDossier)
public:
    // A null path or a missing file returns FALSE before anything is recorded or posted, so
    // Opened() lists successful openings only. The error_code overload keeps the existence check
    // from throwing.
    BOOL OnOpenDocument(const char* path) override {
        std::error_code error;
        if (!path || !fs::exists(path, error))
            return FALSE;
        Opened().push_back(path);
        CTarlenApp* app = TarlenApp();
        // The application hears of the dossier before the verb's command goes out. The command is
        // posted, not sent, so it runs after this function has returned and the opening can finish
        // first. A verb command of 0 means there is nothing to post.
        app->OnDossierOpened(path);
        // Like the dossier's opening routine, it posts the command of the run's verb.
        if (const int verb = app->GetVerbCommandForRunMode(); verb != 0 && app->GetMainWnd())
            app->GetMainWnd()->PostMessage(WM_COMMAND, WPARAM(verb));
        return TRUE;
    }
    // Refuses the close on Cancel alone. Yes and No both return TRUE and nothing is written,
    // because the tests look at the question and at whether the close goes on. The modified flag
    // is left as it was, so a cancelled close asks again the next time.
    BOOL SaveModified() override {
        if (!IsModified())
            return TRUE;
        const int answer = TarlenApp()->TaskMessageBox(
            nullptr, "Enregistrer les modifications ?",
            TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON, nullptr, TD_INFORMATION_ICON);
        return answer != IDCANCEL;
    }
};
IMPLEMENT_DYNCREATE(TestDossier, CDocument)

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
};
IMPLEMENT_DYNCREATE(TestView, CView)

// The application with a dossier template and a verb handler that ends the run.
class TestApp : public CTarlenApp {
public:
    // The arguments start after the program name. The dossier template is added here, before
    // InitInstance and before a test can add its own, which is why the tests find it at the front
    // of the template list.
    explicit TestApp(std::vector<std::string> arguments, bool shift = false) : m_shift(shift) {
        SetCommandLine(std::move(arguments));
        AddDocTemplate(new CMultiDocTemplate(159, RUNTIME_CLASS(TestDossier),
                                             RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(TestView)));
    }
    // Destroys a frame that is still up, for instance when an ASSERT left the test early, then
    // runs the pending events so that none is left for the next application. After a verb run that
    // closed its frame, m_pMainWnd is null and only the events are run.
    ~TestApp() override {
        if (m_pMainWnd)
            m_pMainWnd->DestroyWindow();
        QApplication::processEvents();
    }
    void OnTransfer() {
        ++transfers;
        // The 7 is there to be recognised: the verb test expects ExitInstance to return the same
        // number.
        ExitCommandLineMode(7);
    }
    // Shift is fixed at construction, so the result does not depend on the keyboard of the machine
    // running the tests.
    bool IsShiftHeld() const override { return m_shift; }
    // The demonstration dossier needs the real dossier template; here it is only counted.
    BOOL OpenDemoDossier() override {
        // TRUE is returned although no dossier opens, so a test sees demoAsked at 1 while
        // IsDossierOpen is still false.
        ++demoAsked;
        return TRUE;
    }
    int transfers = 0;
    int demoAsked = 0;

private:
    bool m_shift;
    DECLARE_MESSAGE_MAP()
};
// Command 5755 is the one the transfer verbs end in. With CTarlenApp named as the base map, other
// commands go on to the application's own handlers.
BEGIN_MESSAGE_MAP(TestApp, CTarlenApp)
ON_COMMAND(5755, OnTransfer)
END_MESSAGE_MAP()

std::vector<std::string> MenuTitles(CWnd* frame) {
    // The titles keep their mnemonic mark, so a test has to look for "&Utilisateurs" with the
    // ampersand.
    std::vector<std::string> titles;
    auto* window = qobject_cast<QMainWindow*>(frame->GetWidget());
    for (QAction* action : window->menuBar()->actions())
        titles.push_back(action->text().toStdString());
    return titles;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class TarlenAppTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        Opened().clear();
        EUserLogin::Instance().SetCurrentUser("");
    }

    // An almost empty file is enough, since TestDossier checks existence and not content. The
    // temporary stream closes at the end of its statement, so the file is complete before the path
    // is returned. The stream creates no directory: "dossiers" must already be there.
    std::string Dossier(const std::string& name) {
        const fs::path path = m_folder / "dossiers" / name;
        std::ofstream(path) << "[General]\n";
        return path.string();
    }
};

TEST_F(TarlenAppTest, StartsWithoutDossierOnMenu128) {
    // No expectation is set: this start is meant to raise no dialog at all.
    tx::ui::ModalScript script;
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(frame->GetMenuId(), 128u);
    EXPECT_FALSE(app.IsDossierOpen());
    EXPECT_FALSE(Contains(MenuTitles(frame), "&Utilisateurs"));
    EXPECT_EQ(script.Verify(), "");
}

// Three runs share the settings of one test folder. The first names the dossier and leaves it as
// the last one, the second has no argument and reopens it, the third holds Shift and opens
// nothing. Opened() therefore ends with the path twice.
TEST_F(TarlenAppTest, StartsWithNamedDossierOnMenu159AndReopensItNextTime) {
    const std::string path = Dossier("x.tdf");
    {
        TestApp app({path});
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(app.IsDossierOpen());
        EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 159u);
        EXPECT_TRUE(Contains(MenuTitles(app.GetMainFrame()), "&Utilisateurs"));
        EXPECT_STREQ(CTarlenApp::GetLastDossier().c_str(), path.c_str());
        // The application is ended and destroyed with its block before the next one is built,
        // because TestDossier reaches the running application through TarlenApp().
        EXPECT_EQ(app.ExitInstance(), 0);
    }
    {
        TestApp app({});
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(app.IsDossierOpen());
        app.ExitInstance();
    }
    {
        TestApp app({}, /*shift=*/true);
        ASSERT_TRUE(app.InitInstance());
        EXPECT_FALSE(app.IsDossierOpen());
        // Shift skips the demonstration as well as the last dossier.
        EXPECT_EQ(app.demoAsked, 0);
        app.ExitInstance();
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{path, path}));
}

TEST_F(TarlenAppTest, LastDossierGoneTurnsToTheDemonstration) {
    const std::string path = Dossier("gone.tdf");
    {
        TestApp app({path});
        ASSERT_TRUE(app.InitInstance());
        app.ExitInstance();
    }
    // The file goes after the first run has remembered its path, so the second run finds a last
    // dossier that no longer exists.
    fs::remove(path);
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.IsDossierOpen());
    EXPECT_EQ(app.demoAsked, 1);
    app.ExitInstance();
}

TEST_F(TarlenAppTest, SecondInstanceIsRefused) {
    // The test itself holds the guard, playing the first instance. It must use the path the
    // application uses, or the start below would not be refused.
    SingleInstanceGuard first;
    ASSERT_EQ(first.Acquire(SingleInstanceGuard::DefaultPath("Tarlenix")),
              SingleInstanceGuard::kAcquired);
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "L'application Tarlenix est");
        TestApp app({});
        EXPECT_FALSE(app.InitInstance());
        // The refusal comes before a main frame is made.
        EXPECT_EQ(app.GetMainWnd(), nullptr);
        EXPECT_EQ(script.Verify(), "");
    }
    // Once the guard is released the same start succeeds, which shows that the guard alone caused
    // the refusal.
    first.Release();
    TestApp app({});
    EXPECT_TRUE(app.InitInstance());
    app.ExitInstance();
}

// 99999999999 does not fit in 32 bits, whose largest unsigned value is 4294967295. The message has
// to quote the number, and the start ends before the dossier named after it is opened.
TEST_F(TarlenAppTest, NumberOutOfRangeEndsWithMessage) {
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "99999999999");
    TestApp app({"/Transfer", "99999999999", Dossier("x.tdf")});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(TarlenAppTest, VerbRunsItsCommandOnceTheDossierOpensAndReturnsItsExitCode) {
    TestApp app({"/Transfer", "42", Dossier("x.tdf")});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetRunMode(), kRunTransfer);
    EXPECT_FALSE(app.IsInteractive());
    // InitInstance has only opened the dossier and queued the verb's command. The two turns let
    // that command run OnTransfer, then let the close posted by ExitCommandLineMode take the frame
    // down.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(app.transfers, 1);
    EXPECT_EQ(app.GetMainWnd(), nullptr); // the posted close ended the frame
    EXPECT_EQ(app.ExitInstance(), 7);
}

// The start itself succeeds, because the dossier opens. What is missing shows only when the posted
// command runs, so the message and the end of the frame come during the event turns, and the exit
// code is kVerbNotDone.
TEST_F(TarlenAppTest, AVerbWhoseWorkHasNoHandlerSaysWhatIsMissingAndEndsAsNotDone) {
    TestApp app({"/WebDownload", "7", Dossier("x.tdf")});
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "le partenaire e-commerce");
    ASSERT_TRUE(app.InitInstance());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(app.GetMainWnd(), nullptr);
    EXPECT_EQ(app.ExitInstance(), kVerbNotDone);
}

// TestDossier returns FALSE before it posts anything, so the transfer count stays at 0. A verb run
// without its dossier has nothing left to do, and InitInstance returns FALSE.
TEST_F(TarlenAppTest, VerbWhoseDossierDoesNotOpenEndsTheProgram) {
    TestApp app({"/Transfer", (m_folder / "missing.tdf").string()});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.transfers, 0);
}

TEST_F(TarlenAppTest, InteractiveExitCommandLineModeDoesNothing) {
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    // The call is refused outside a verb run: the frame is still there after an event turn, and
    // the 5 does not become the exit code.
    EXPECT_FALSE(app.ExitCommandLineMode(5));
    QApplication::processEvents();
    EXPECT_NE(app.GetMainWnd(), nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
}

TEST_F(TarlenAppTest, FolderVerbOpensEveryDossierInNameOrderThenEnds) {
    // "b" is created before "a", so the order checked below cannot come from the order of
    // creation. The .txt file has to be passed over.
    const std::string b = Dossier("b.tdf");
    const std::string a = Dossier("a.tdf");
    Dossier("notes.txt");
    TestApp app({"/transfertauto:" + (m_folder / "dossiers").string()});
    // FALSE is no failure here: the whole run takes place inside InitInstance, and no main loop
    // should follow. That is also why both transfers are counted without a processEvents call in
    // the test.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(Opened(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(app.transfers, 2);
    EXPECT_FALSE(app.IsDossierOpen());
}

TEST_F(TarlenAppTest, ClosingWithModifiedDocumentAsksWhateverTheRights) {
    TestApp app({Dossier("x.tdf")});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    // The constructor of TestApp added the dossier template first, so the front one holds the open
    // dossier.
    CDocTemplate* dossiers = app.m_pDocManager->GetTemplates().front();
    dossiers->GetDocuments().front()->SetModifiedFlag();
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDCANCEL, "Enregistrer");
        // Cancel gives 0 and leaves the dossier and menu 159 in place. The document is still
        // modified, so the second close asks again; No gives 1 and brings back menu 128.
        EXPECT_EQ(app.CloseDossier(), 0);
        EXPECT_TRUE(app.IsDossierOpen());
        EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 159u);
        EXPECT_EQ(script.Verify(), "");
    }
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDNO, "Enregistrer");
        EXPECT_EQ(app.CloseDossier(), 1);
        EXPECT_FALSE(app.IsDossierOpen());
        EXPECT_EQ(app.GetMainFrame()->GetMenuId(), 128u);
        EXPECT_EQ(script.Verify(), "");
    }
}

// Fills the login dialog and confirms it.
std::function<int(CWnd&)> LogIn(const char* user, const char* password) {
    // The lambda keeps the two pointers, not copies of the text, so the strings must live until
    // the dialog has run; literals do. Returning IDOK makes the script confirm the dialog with the
    // fields just filled.
    return [user, password](CWnd& d) {
        d.SetDlgItemText(IDC_LOGIN_USER, user);
        d.SetDlgItemText(IDC_LOGIN_PASSWORD, password);
        return IDOK;
    };
}

TEST_F(TarlenAppTest, LoginRefusedEndsTheStart) {
    // Having one user is enough to turn the login on.
    ASSERT_TRUE(EUserLogin::Instance().SetUser("ADMIN", "s3cret"));
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_LOGIN, IDCANCEL);
    TestApp app({Dossier("x.tdf")});
    EXPECT_FALSE(app.InitInstance());
    // The login comes before the dossier named on the command line, so cancelling it leaves the
    // file unopened.
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(TarlenAppTest, LoginWrongPasswordIsSaidThenTheRightOneIsAccepted) {
    ASSERT_TRUE(EUserLogin::Instance().SetUser("ADMIN", "s3cret"));
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_LOGIN, [](CWnd& d) {
        LogIn("ADMIN", "wrong")(d);
        // SendMessage returns after the refusal has been handled, so the "incorrect" box, queued
        // after the dialog in the script, is answered while this handler is still running. The
        // password field is then empty and the second attempt fills it again.
        d.SendMessage(WM_COMMAND, IDOK); // refused: the dialog stays
        EXPECT_TRUE(d.IsWindow());
        EXPECT_EQ(d.GetDlgItemText(IDC_LOGIN_PASSWORD), "");
        return LogIn("ADMIN", "s3cret")(d);
    });
    script.ExpectMessageBox(IDOK, "incorrect");
    TestApp app({Dossier("x.tdf")});
    EXPECT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.IsDossierOpen());
    EXPECT_STREQ(EUserLogin::Instance().GetCurrentUser().c_str(), "ADMIN");
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

// /OpenPiece and /CreatePiece ask for the login and end when it is cancelled; /Transfer starts
// although a user exists. The dossier path is accepted before the verb as well as after its
// arguments.
TEST_F(TarlenAppTest, VerbsThatOpenADocumentWindowAskForLoginOthersDoNot) {
    ASSERT_TRUE(EUserLogin::Instance().SetUser("ADMIN", "s3cret"));
    const std::string dossier = Dossier("x.tdf");
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_LOGIN, IDCANCEL);
        TestApp app({"/OpenPiece", "Devis", "ABC", "1", dossier});
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(script.Verify(), "");
    }
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_LOGIN, IDCANCEL);
        TestApp app({dossier, "/CreatePiece", "Vente", "C1"});
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(script.Verify(), "");
    }
    // With no expectation set, this script stands for a start without a login dialog.
    tx::ui::ModalScript script;
    TestApp app({"/Transfer", dossier});
    EXPECT_TRUE(app.InitInstance());
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

TEST_F(TarlenAppTest, RightsAreCheckedWhenTheCommandRuns) {
    EUserLogin& login = EUserLogin::Instance();
    ASSERT_TRUE(login.SetUser("PAUL", "pw"));
    // Denied commands are numbers separated by semicolons. 6262 is the one tried below.
    ASSERT_TRUE(login.SetDeniedCommands("PAUL", "6197;6262"));
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_LOGIN, LogIn("PAUL", "pw"));
    TestApp app({Dossier("x.tdf")});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    tx::test::RecordingCmdUI ui;
    ui.m_nID = 6262;
    ui.DoUpdate(app.GetMainFrame(), TRUE);
    // The dossier is open, a state in which the same command is enabled for a run without users,
    // so the 0 comes from the user's rights.
    EXPECT_EQ(ui.enabled, 0);
    // Sent anyway (a shortcut, a stale toolbar): refused with a message, the dossier stays.
    script.ExpectMessageBox(IDOK, "pas le droit");
    app.GetMainFrame()->SendMessage(WM_COMMAND, 6262);
    EXPECT_TRUE(app.IsDossierOpen());
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

// With no user the login is off; the first SetUser turns it on. The password is compared with its
// case, and an unknown user is refused even with a password that belongs to another.
TEST_F(TarlenAppTest, UserPasswordsAreKeptOnlyAsHashes) {
    EUserLogin& login = EUserLogin::Instance();
    EXPECT_FALSE(login.IsLoginActive());
    ASSERT_TRUE(login.SetUser("MARIE", "motdepasse"));
    EXPECT_TRUE(login.IsLoginActive());
    EXPECT_TRUE(login.CheckPassword("MARIE", "motdepasse"));
    EXPECT_FALSE(login.CheckPassword("MARIE", "MOTDEPASSE"));
    EXPECT_FALSE(login.CheckPassword("PAUL", "motdepasse"));
    EXPECT_FALSE(login.SetUser("", "x"));
    // This name has 21 characters, one more than the limit of 20 quoted by the administration
    // dialog's message.
    EXPECT_FALSE(login.SetUser("UN NOM BIEN TROP LONG", "x"));
    // The settings file is read as raw text: the name must be found in it and the clear password
    // must not.
    std::ifstream file(m_folder / "machine.ini");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("MARIE"), std::string::npos);
    EXPECT_EQ(text.find("motdepasse"), std::string::npos);
}

TEST_F(TarlenAppTest, FilesOpenOnlyAsDossiersWhileSaveAndCloseCoverEveryWindow) {
    TestApp app({});
    auto* cards = new CMultiDocTemplate(4590, RUNTIME_CLASS(TestDossier),
                                        RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(TestView));
    // The cards template goes through AddDocTemplate yet is not among the three counted below, so
    // a file opened by name cannot be matched to it. Saving and closing still have to reach its
    // documents.
    app.AddDocTemplate(cards);
    ASSERT_TRUE(app.InitInstance());
    // The dossier template, then the print preview's and the print events log's.
    EXPECT_EQ(app.m_pDocManager->GetTemplates().size(), 3u);
    EXPECT_NE(app.m_pDocManager->GetTemplates().front(), cards);

    CDocument* card = cards->OpenDocumentFile(Dossier("card.tdf").c_str());
    ASSERT_NE(card, nullptr);
    card->SetModifiedFlag();
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDCANCEL, "Enregistrer");
        EXPECT_FALSE(app.SaveAllModified());
        EXPECT_EQ(script.Verify(), "");
    }
    // Without the flag the document has nothing to ask, so CloseAllDocuments can run with no
    // script in place.
    card->SetModifiedFlag(FALSE);
    app.CloseAllDocuments(FALSE);
    EXPECT_TRUE(cards->GetDocuments().empty());
    app.ExitInstance();
}

TEST_F(TarlenAppTest, EveryWindowHasItsTemplateAndAMissingOneSaysWhichPartItWaitsFor) {
    using tx::shell::DocTemplateSlot;
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    // The set drops repeated pointers and the null entry is erased afterwards, so 20 counts
    // distinct templates: two slots sharing one would lower it.
    std::set<CDocTemplate*> templates;
    for (size_t slot = 0; slot < size_t(DocTemplateSlot::Count); ++slot)
        templates.insert(app.GetDocTemplate(DocTemplateSlot(slot)));
    templates.erase(nullptr);
    EXPECT_EQ(templates.size(), 20u);
    EXPECT_EQ(app.GetDocTemplate(DocTemplateSlot::Dossier),
              app.m_pDocManager->GetTemplates().front());

    // Ties a slot to its resource number and to a fragment of the message shown when its window
    // cannot be opened.
    struct Case {
        DocTemplateSlot slot;
        UINT resource;
        const char* says;
    };
    // Three windows share resource 4480 and two share 15012: each keeps its own part.
    const Case cases[] = {
        {DocTemplateSlot::Piece, 4593, "la saisie des pi"},
        {DocTemplateSlot::Remittance, 4480, "les remises en banque"},
        {DocTemplateSlot::Dunning, 4480, "les relances"},
        {DocTemplateSlot::Print, 15012, "le moteur d'impression"},
        {DocTemplateSlot::PrintEvents, 15012, "le journal des "},
        {DocTemplateSlot::Maps, 6801, "la cartographie"},
        {DocTemplateSlot::Calendar, 7016, "l'agenda"},
    };
    for (const Case& c : cases) {
        CDocTemplate* docTemplate = app.GetDocTemplate(c.slot);
        ASSERT_NE(docTemplate, nullptr) << c.resource;
        EXPECT_EQ(docTemplate->GetResourceId(), c.resource);
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, c.says);
        // A null path asks for a new document. The template answers with its message and returns
        // null.
        EXPECT_EQ(docTemplate->OpenDocumentFile(nullptr), nullptr) << c.says;
        EXPECT_EQ(script.Verify(), "") << c.says;
    }
    // A file opened by name is a dossier, whatever its extension.
    const std::string file = Dossier("facture.pdf");
    app.OpenDocumentFile(file.c_str());
    // The list holds this file alone, so the attempts in the loop opened nothing.
    EXPECT_EQ(Opened(), std::vector<std::string>{file});
    app.ExitInstance();
}

TEST_F(TarlenAppTest, ANewDossiersDataLieInTheDataFolderName) {
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    const fs::path folder = m_folder / "dossiers";
    CFolder created;
    ASSERT_TRUE(created.CreerDossier(folder.c_str(), ".tdf", 1, 0, "Essai"));
    EXPECT_EQ(std::string(CTarlenApp::GetDataFolderName().c_str()), "KRWZ.0");
    // GetDataFolderName returns a bare name, so it is joined to the folder the dossier was created
    // in before the directory is looked for.
    EXPECT_TRUE(fs::is_directory(folder / CTarlenApp::GetDataFolderName().c_str()));
    app.ExitInstance();
}

TEST_F(TarlenAppTest, TheSplashShowsUnlessSwitchedOffOrAFolderOrPackageVerbRuns) {
    struct Case {
        std::vector<std::string> arguments;
        int setting; // -1: no "Affichage" yet
        bool enabled;
    };
    const Case cases[] = {
        {{}, -1, true},
        {{}, 1, true},
        {{}, 0, false},
        {{"/reorgfolders:" + m_folder.string()}, 1, false},
        {{"/transfertauto:" + m_folder.string()}, 1, false},
        {{"/install"}, 1, false},
        {{"/Transfer", "42", "x.tdf"}, 1, true},
    };
    for (const Case& c : cases) {
        TestApp app(c.arguments);
        // The root has to be set before the key is built, so that the value is written where the
        // application reads it. InitInstance is not called in this loop: the command line is
        // parsed by hand and only the decision is tested.
        app.SetRegistryRoot();
        ERegValue shown(ERegKey(kRegAppUser, "Splash"), "Affichage");
        if (c.setting < 0)
            shown.Delete();
        else
            shown.Set(c.setting);
        GCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(app.IsSplashEnabled(info), c.enabled) << c.setting;
        // Get(-1) would give -1 for a missing value, so reading 1 shows that IsSplashEnabled
        // stored the default. A stored 0 or 1 stays as it is, even when the verb hides the splash.
        EXPECT_EQ(shown.Get(-1), c.setting < 0 ? 1 : c.setting);
    }
    // An interactive start shows it until the main frame, shown, lets the event loop run:
    // no window manager need activate the frame. Without a saved placement the frame opens
    // maximised.
    ERegValue(ERegKey(kRegAppUser, "Splash"), "Affichage").Set(1);
    TestApp app({});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_NE(ESplashObject::GetLastSplash(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ESplashObject::GetLastSplash(), nullptr);
    EXPECT_TRUE(app.GetMainWnd()->GetWidget()->isMaximized());
    app.ExitInstance();
}

// Pairs the answer given to the box with the value TaskMessageBox must return, since the two can
// differ.
struct BoxCase {
    int buttons;
    const char* content;
    int answer;
    int expected;
};

// Cancelling a Yes/No box that has no Cancel button counts as No: IDCANCEL goes in and IDNO comes
// out. With OK alone the cancel is passed on unchanged.
TEST_F(TarlenAppTest, MessageBoxAnswers) {
    const BoxCase cases[] = {
        {TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr, IDCANCEL, IDNO},
        {TDCBF_YES_BUTTON | TDCBF_NO_BUTTON, nullptr, IDYES, IDYES},
        {TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON, "d\xe9tail", IDCANCEL, IDCANCEL},
        {TDCBF_OK_BUTTON, nullptr, IDCANCEL, IDCANCEL},
        {TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON, "d\xe9tail", IDRETRY, IDRETRY},
    };
    TestApp app({});
    for (const BoxCase& c : cases) {
        tx::ui::ModalScript script;
        // The content follows the question on a new line. The expected text stops after the "d",
        // before the byte outside ASCII.
        script.ExpectMessageBox(c.answer, c.content ? "Question\nd" : "Question");
        EXPECT_EQ(
            app.TaskMessageBox(nullptr, "Question", c.buttons, c.content, TD_INFORMATION_ICON),
            c.expected)
            << c.buttons << " answered " << c.answer;
        EXPECT_EQ(script.Verify(), "");
    }
    tx::ui::ModalScript silent;
    // With true as its first argument the function shows nothing and returns IDCANCEL; the script
    // has seen no box.
    EXPECT_EQ(
        app.OpenErrorMessageBox(true, nullptr, "Question", TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON),
        IDCANCEL);
    EXPECT_TRUE(silent.Seen().empty());
}

TEST_F(TarlenAppTest, DossierCommandsEnabledOnlyWithDossier) {
    TestApp app({Dossier("x.tdf")});
    ASSERT_TRUE(app.InitInstance());
    // Builds a fresh RecordingCmdUI at each call, so the state recorded before the close cannot
    // leak into the one read after it.
    const auto closeEnabled = [&] {
        tx::test::RecordingCmdUI ui;
        ui.m_nID = 6262;
        ui.DoUpdate(app.GetMainFrame(), TRUE);
        return ui.enabled;
    };
    EXPECT_EQ(closeEnabled(), 1);
    ASSERT_EQ(app.CloseDossier(), 1);
    EXPECT_EQ(closeEnabled(), 0);
    app.ExitInstance();
}

} // namespace
