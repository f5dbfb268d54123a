// The users of the program: the user list, the change of password and the administration
// dialogs, worked through the modal script.
#include "platform/ui/ModalRunner.h"
#include "tests/support/ShellTestFolder.h"
#include "users/ChangePasswordDlg.h"
#include "users/UserLogin.h"
#include "users/UsersDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests the user list both directly through EUserLogin and through the password and administration
// dialogs. A test queues a handler in a ModalScript, then calls DoModal; the handler fills the
// fields and sends commands while the dialog is up. Message boxes raised meanwhile take the queued
// answers in order, so the expectations after a dialog must follow the order of its actions. The
// dialogs work on the same EUserLogin instance as the fixture, which is why a check can see a
// change before the dialog has closed.
std::vector<std::string> Names(const std::vector<Chaine>& users) {
    std::vector<std::string> names;
    for (const Chaine& user : users)
        names.emplace_back(user.c_str());
    return names;
}

class UsersTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        EUserLogin::Instance().SetCurrentUser("");
    }
    EUserLogin& login = EUserLogin::Instance();
};

// The users are added against name order, so the sorted list cannot come from insertion. Removing
// an unknown user returns FALSE. The login stays active while ANNE remains and goes off with her.
TEST_F(UsersTest, UsersComeInNameOrderAndTheLastOneRemovedTurnsTheLoginOff) {
    ASSERT_TRUE(login.SetUser("PAUL", "a"));
    ASSERT_TRUE(login.SetUser("ANNE", "b"));
    EXPECT_EQ(Names(login.GetUsers()), (std::vector<std::string>{"ANNE", "PAUL"}));
    EXPECT_FALSE(login.DeleteUser("JEAN"));
    EXPECT_TRUE(login.DeleteUser("PAUL"));
    EXPECT_FALSE(login.UserExists("PAUL"));
    EXPECT_FALSE(login.CheckPassword("PAUL", "a"));
    EXPECT_TRUE(login.IsLoginActive());
    EXPECT_TRUE(login.DeleteUser("ANNE"));
    EXPECT_FALSE(login.IsLoginActive());
}

struct PasswordCase {
    const char* old;
    const char* password;
    const char* confirmation;
    const char* refusal; // a part of the message; null when the change is accepted
};

TEST_F(UsersTest, ChangingThePasswordAsksThePresentOneAndTheNewOneTwice) {
    // The first three cases each break one rule: wrong present password, empty new one,
    // confirmation differing by the case of one letter. The last breaks none.
    const PasswordCase cases[] = {
        {"faux", "neuf", "neuf", "pas le bon"},
        {"ancien", "", "", "vide"},
        {"ancien", "neuf", "Neuf", "identiques"},
        {"ancien", "neuf", "neuf", nullptr},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(std::string(c.old) + "/" + c.password + "/" + c.confirmation);
        // Sets the password back for an existing user too, so a case does not depend on what the
        // one before it left.
        ASSERT_TRUE(login.SetUser("PAUL", "ancien"));
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_CHANGE_PASSWORD, [&c](CWnd& d) {
            d.SetDlgItemText(IDC_PASSWORD_OLD, c.old);
            d.SetDlgItemText(IDC_PASSWORD_NEW, c.password);
            d.SetDlgItemText(IDC_PASSWORD_CONFIRM, c.confirmation);
            // An accepted change is confirmed by the returned IDOK. For a refused one, IDOK is
            // sent from here so that the dialog can be examined while it is still open, and
            // IDCANCEL then closes it.
            if (!c.refusal)
                return IDOK;
            d.SendMessage(WM_COMMAND, IDOK);
            // Refused: the dialog stays, and no typed password is left in it.
            EXPECT_TRUE(d.IsWindow());
            for (const UINT id : {IDC_PASSWORD_OLD, IDC_PASSWORD_NEW, IDC_PASSWORD_CONFIRM})
                EXPECT_EQ(d.GetDlgItemText(int(id)), "");
            return IDCANCEL;
        });
        if (c.refusal)
            script.ExpectMessageBox(IDOK, c.refusal);
        CChangePasswordDlg dialog("PAUL");
        EXPECT_EQ(dialog.DoModal(), c.refusal ? IDCANCEL : IDOK);
        // Exactly one of the two passwords must work: the old one after a refusal, the new one
        // after a change.
        EXPECT_EQ(login.CheckPassword("PAUL", "ancien"), c.refusal != nullptr);
        EXPECT_EQ(login.CheckPassword("PAUL", "neuf"), c.refusal == nullptr);
        EXPECT_EQ(script.Verify(), "");
    }
}

// Types a user's name, passwords and denied commands in the administration dialog and saves.
void SaveUser(CWnd& d, const char* name, const char* password, const char* confirmation,
              const char* denied) {
    // All four fields are written at each call, so nothing typed for an earlier user is saved with
    // this one.
    d.SetDlgItemText(IDC_USERS_NAME, name);
    d.SetDlgItemText(IDC_USERS_PASSWORD, password);
    d.SetDlgItemText(IDC_USERS_CONFIRM, confirmation);
    d.SetDlgItemText(IDC_USERS_DENIED, denied);
    // Sent, not posted: the save and any message box are over when the function returns.
    d.SendMessage(WM_COMMAND, WPARAM(IDC_USERS_SAVE));
}

std::vector<std::string> Listed(CWnd& d) {
    std::vector<std::string> names;
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(IDC_USERS_LIST));
    // When the control is missing or is not a list box, the loop does not run and the result is
    // empty.
    for (int i = 0; list && i < list->GetCount(); ++i)
        names.push_back(list->GetText(i));
    return names;
}

TEST_F(UsersTest, AdministrationAddsChangesAndRemovesUsers) {
    ASSERT_TRUE(login.SetUser("ADMIN", "root"));
    login.SetCurrentUser("ADMIN");
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_USERS, [this](CWnd& d) {
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"ADMIN"}));
        // A new user needs a password.
        SaveUser(d, "JEAN", "", "", "");
        EXPECT_FALSE(login.UserExists("JEAN"));
        // Refused for its length; the list checked after the next save shows that it was not
        // added.
        SaveUser(d, "Un nom bien trop long pour un utilisateur", "x", "x", "");
        // The spaces around the name are removed: the user is listed and found as "JEAN".
        SaveUser(d, " JEAN ", "jean1", "jean1", "6197;6262");
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"ADMIN", "JEAN"}));
        EXPECT_TRUE(login.CheckPassword("JEAN", "jean1"));
        // Without a new password the user keeps its own; its rights change.
        SaveUser(d, "JEAN", "", "", "6197");
        EXPECT_TRUE(login.CheckPassword("JEAN", "jean1"));
        EXPECT_STREQ(login.GetDeniedCommands("JEAN").c_str(), "6197");
        // The connected user stays; another one goes once confirmed.
        d.SetDlgItemText(IDC_USERS_NAME, "ADMIN");
        d.SendMessage(WM_COMMAND, WPARAM(IDC_USERS_DELETE));
        d.SetDlgItemText(IDC_USERS_NAME, "JEAN");
        d.SendMessage(WM_COMMAND, WPARAM(IDC_USERS_DELETE));
        EXPECT_TRUE(login.UserExists("JEAN"));
        // After the No, the name field still holds JEAN, so the same command asks again and the
        // Yes removes the user.
        d.SendMessage(WM_COMMAND, WPARAM(IDC_USERS_DELETE));
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"ADMIN"}));
        return IDCANCEL;
    });
    // The five boxes in the order the handler causes them: no password, name too long, deletion of
    // the connected user, then the two confirmations for JEAN.
    script.ExpectMessageBox(IDOK, "vide");
    script.ExpectMessageBox(IDOK, "20 caract");
    script.ExpectMessageBox(IDOK, "ne peut pas");
    script.ExpectMessageBox(IDNO, "JEAN");
    script.ExpectMessageBox(IDYES, "JEAN");
    CUsersDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(login.UserExists("ADMIN"));
    EXPECT_FALSE(login.UserExists("JEAN"));
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
