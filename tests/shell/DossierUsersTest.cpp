// The users with a dossier open: the password of a protected dossier, the change of user
// recorded in the dossier's connections, the user's default warehouse; the settings the
// application keeps of the open dossier.
#include "core/ResourceText.h"
#include "dossier/AppContext.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "platform/os/CryptPassword.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/DefaultWarehouse.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/CConnexions.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDepotUser.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"
#include "users/DossierPasswordDlg.h"
#include "users/LoginDlg.h"
#include "users/UserLogin.h"

#include <gtest/gtest.h>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using App = tx::test::ShellTestApp;

// The returned handler keeps the two raw pointers, not copies of the text, so the arguments must
// outlive the script that runs it; the string literals passed here do.
std::function<int(CWnd&)> LogIn(const char* user, const char* password) {
    return [user, password](CWnd& d) {
        d.SetDlgItemText(IDC_LOGIN_USER, user);
        d.SetDlgItemText(IDC_LOGIN_PASSWORD, password);
        return IDOK;
    };
}

// The current user is held in two process-wide places, EUserLogin and AppContext, and the computer
// name comes from a replaceable static function. The fixture resets or restores all three around
// each test so that none leaks into the next.
class DossierUsersTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        EUserLogin::Instance().SetCurrentUser("");
        AppContext::Get().currentUser = "";
        m_computer = CConnexions::NomOrdinateur;
        // A fixed name makes the workstation the same whatever machine runs the tests; the real
        // function was saved just above and TearDown puts it back.
        CConnexions::NomOrdinateur = [] { return std::string("POSTE-1"); };
    }
    void TearDown() override {
        CConnexions::NomOrdinateur = m_computer;
        EUserLogin::Instance().SetCurrentUser("");
        AppContext::Get().currentUser = "";
        ShellTestFolder::TearDown();
    }
    // Creates a dossier under the test's folder and returns its full path. Without a password the
    // file is left as created. The checks are EXPECT because gtest's ASSERT macros need a function
    // returning void.
    std::string NewDossier(const char* name, const char* password = nullptr) {
        CFolder folder;
        const std::string directory = (m_folder / "dossiers").string();
        EXPECT_TRUE(folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, name));
        const std::string path = directory + "/" + name + CTarlenDoc::kExtension;
        if (password) {
            // Only the hash of the password goes into the file. The file object dies with this
            // block, before the path is handed to an application that will open it.
            EFolder file;
            EXPECT_TRUE(file.Open(path.c_str()));
            EXPECT_TRUE(file.SetPasswordHash(CCryptPassword::Hash(password)));
        }
        return path;
    }
    // Hands the command straight to the main frame and returns once it is handled, so a dialog it
    // opens must already be in the script.
    void Run(App& app, unsigned command) {
        app.GetMainFrame()->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
    }

    std::function<std::string()> m_computer;
};

// Both passes start with a wrong password on the same file; they differ only in what follows the
// refusal, the right password or a cancel.
TEST_F(DossierUsersTest, AProtectedDossierOpensOnceItsPasswordIsTyped) {
    const std::string path = NewDossier("Protege", "clef secrete");
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "given up");
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_DOSSIER_PASSWORD, [typed](CWnd& d) {
            d.SetDlgItemText(IDC_DOSSIER_PASSWORD, "clef");
            // SendMessage returns only after the dialog has handled OK, so the refusal's message
            // box has been answered by then and the emptied field can be checked inside the
            // handler.
            d.SendMessage(WM_COMMAND, IDOK);
            // Refused: the dialog stays and the typed text is gone.
            EXPECT_TRUE(d.IsWindow());
            EXPECT_EQ(d.GetDlgItemText(IDC_DOSSIER_PASSWORD), "");
            if (!typed)
                return IDCANCEL;
            d.SetDlgItemText(IDC_DOSSIER_PASSWORD, "clef secrete");
            return IDOK;
        });
        script.ExpectMessageBox(IDOK, "pas le bon");
        App app({path});
        app.InitInstance();
        EXPECT_EQ(app.IsDossierOpen(), typed);
        EXPECT_EQ(script.Verify(), "");
        app.ExitInstance();
    }
}

TEST_F(DossierUsersTest, AChangeOfUserMovesTheWorkstationsConnection) {
    EUserLogin& login = EUserLogin::Instance();
    // Users are registered before InitInstance, which then asks for a login; the tests that
    // register none script no login dialog.
    ASSERT_TRUE(login.SetUser("ADMIN", "a"));
    ASSERT_TRUE(login.SetUser("PAUL", "p"));
    tx::ui::ModalScript script;
    // The three logins are used in order: ADMIN when the program starts, PAUL at the first change
    // of user, a cancel at the second.
    script.ExpectDialog(IDD_LOGIN, LogIn("ADMIN", "a"));
    script.ExpectDialog(IDD_LOGIN, LogIn("PAUL", "p"));
    script.ExpectDialog(IDD_LOGIN, IDCANCEL);
    App app({NewDossier("Connexions")});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    // Reads the table afresh on each call. Requiring exactly one row proves that a change of user
    // replaces the workstation's connection instead of adding a second. The name is copied to a
    // string because the table object ends with the call.
    const auto connected = [] {
        CConnexions connexions;
        EXPECT_EQ(connexions.GetNbDatas(true), 1);
        EXPECT_GE(connexions.GetFirst(), 0);
        return std::make_pair(std::string(connexions.Rec().CodeUtilisateur()),
                              int(connexions.Rec().NbConnexions()));
    };
    EXPECT_EQ(connected(), std::make_pair(std::string("ADMIN"), 1));
    Run(app, 6285);
    EXPECT_STREQ(login.GetCurrentUser().c_str(), "PAUL");
    EXPECT_STREQ(AppContext::Get().currentUser.c_str(), "PAUL");
    EXPECT_EQ(connected(), std::make_pair(std::string("PAUL"), 1));
    // Cancelled: the user stays.
    Run(app, 6285);
    EXPECT_STREQ(login.GetCurrentUser().c_str(), "PAUL");
    EXPECT_EQ(connected(), std::make_pair(std::string("PAUL"), 1));
    EXPECT_EQ(script.Verify(), "");
    app.ExitInstance();
}

TEST_F(DossierUsersTest, TheDefaultWarehouseIsTheUsersOnlyWithSeveralWarehouses) {
    ASSERT_TRUE(EUserLogin::Instance().SetUser("PAUL", "p"));
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_LOGIN, LogIn("PAUL", "p"));
    App app({});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(app.IsDossierOpen());
    // The first run's dossier is a demonstration dossier, with one warehouse.
    EXPECT_TRUE(app.IsDemoDossier());
    // With no user name the lookup gives the company's warehouse, the reference for the
    // comparisons below.
    const Chaine company = tx::shell::DefaultWarehouseOf("", true);
    EXPECT_FALSE(company.IsEmpty());
    EXPECT_STREQ(app.GetDepotDefaut().c_str(), company.c_str());
    // PAUL's choice is stored while there is still one warehouse, so the next update must ignore
    // it; after ANX is inserted, the same stored choice takes effect without being written again.
    ASSERT_TRUE(CDepotUser().SetDepotUser("PAUL", "ANX"));
    app.UpdateDefaultDepot();
    EXPECT_STREQ(app.GetDepotDefaut().c_str(), company.c_str());

    CDepot depots;
    depots.InitBuffer();
    depots.Rec().SetCode("ANX");
    depots.Rec().SetLibelle("Depot annexe");
    ASSERT_GE(depots.Insert(), 0);
    app.UpdateDefaultDepot();
    EXPECT_STREQ(app.GetDepotDefaut().c_str(), "ANX");
    // MARIE has no choice recorded, so she gets the company's warehouse even with several to
    // choose from.
    EXPECT_STREQ(tx::shell::DefaultWarehouseOf("MARIE", true).c_str(), company.c_str());

    // The dialog shows the user's choice and keeps the new one.
    script.ExpectDialog(IDD_DEFAULT_WAREHOUSE, IDCANCEL);
    // Runs at the second command. Finding "Depot annexe" still selected shows that the cancel
    // before it left the stored choice alone; the list shows labels while the settings hold codes.
    script.ExpectDialog(IDD_DEFAULT_WAREHOUSE, [](CWnd& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_DEFAULT_WAREHOUSE));
        EXPECT_EQ(combo ? combo->GetLBText(combo->GetCurSel()) : "", "Depot annexe");
        // The warehouses come in code order: the main one ("1") first.
        combo->SetCurSel(0);
        return IDOK;
    });
    Run(app, 20725);
    EXPECT_STREQ(app.GetDepotDefaut().c_str(), "ANX");
    Run(app, 20725);
    EXPECT_STREQ(app.GetDepotDefaut().c_str(), company.c_str());
    // OK changes both the running application's default and the user's stored record.
    EXPECT_STREQ(CDepotUser().GetDepotUser("PAUL").c_str(), company.c_str());
    EXPECT_EQ(script.Verify(), "");

    // Closed explicitly before ExitInstance so that the cleared warehouse and demonstration flag
    // can be read while the application still exists.
    ASSERT_EQ(app.CloseDossier(), 1);
    EXPECT_TRUE(app.GetDepotDefaut().IsEmpty());
    EXPECT_FALSE(app.IsDemoDossier());
    app.ExitInstance();
}

TEST_F(DossierUsersTest, SettingsOfTheOpenDossierAndTheWorkstation) {
    const std::string path = NewDossier("Ordinaire");
    App app({path});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.IsDemoDossier());
    EXPECT_STREQ(app.GetDossierPath().c_str(), path.c_str());
    EXPECT_STREQ(ERegValue(ERegKey(kRegAppUser, ResourceText(ids::kSettingLastDossierKey)),
                           ResourceText(ids::kSettingLastDossierValue))
                     .Get("")
                     .c_str(),
                 path.c_str());
    // A fresh workstation is written as a stand-alone one the first time it is asked.
    EXPECT_FALSE(ERegValue(ERegKey(kRegAppUser, "Client-Serveur"), "Mode").Exists());
    // Reading the mode is what creates the value, so the check that it is absent has to come
    // before this call and the check that it exists after it.
    EXPECT_EQ(CTarlenApp::GetClientServerMode(), 0);
    EXPECT_TRUE(ERegValue(ERegKey(kRegAppUser, "Client-Serveur"), "Mode").Exists());
    CTarlenApp::SetClientServerMode(1);
    EXPECT_EQ(CTarlenApp::GetClientServerMode(), 1);
    EXPECT_EQ(CTarlenApp::ReadInterneSettings(), std::make_pair(false, false));
    // The inventory works on the real stock unless the user said otherwise.
    EXPECT_TRUE(CTarlenApp::IsRealStockInventory());
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: joined up, the "e" of "el" would be read as part of the character.
    ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Stock R\xE9"
                                                  "el")
        .Set(0);
    EXPECT_FALSE(CTarlenApp::IsRealStockInventory());
    app.ExitInstance();
}

} // namespace
