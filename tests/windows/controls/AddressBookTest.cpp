// Address-book button: the chosen recipients kept in order (a repeated name under its address,
// a name holding ';' looked up part by part), the command to the parent, a cancel; the
// program's own book over the addresses the mail edits know.
#include "windows/controls/AddressBookButton.h"

#include "platform/os/RegKey.h"
#include "platform/ui/AddressBookDialog.h"
#include "platform/ui/ModalRunner.h"
#include "windows/controls/MailEdit.h"

#include "tests/windows/controls/ControlsFixture.h"

namespace {

// Clicks an address-book button and checks which recipients it then holds and whether its parent
// hears of it, first with a scripted book, then with the program's own. On a click the button
// hands its recipients to the book; if the book confirms, it takes over the returned list, looks
// up names without an address and sends a command that Host counts. The book is set for the button
// class, not for one button, so the fixture installs its own in SetUp() and puts the previous one
// back in TearDown().
class ScriptedBook : public IAddressBook {
public:
    bool confirm = true;
    std::vector<MailRecipient> choice;
    std::vector<MailRecipient> preset;
    bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd*) override {
        // Copied before the list is overwritten, so a test can see what the button passed in.
        preset = recipients;
        if (confirm)
            recipients = choice;
        return confirm;
    }
    // Knows one name only; any other comes back without an address and unresolved.
    MailRecipient FindRecipient(const Chaine& name) override {
        if (name == "Compta")
            return {"Compta", "compta@exemple.fr", true};
        return {name, Chaine(), false};
    }
};

class Host : public CWnd {
public:
    int chosen = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The whole wParam must equal the command, so one with a notification code in its high
        // word is not counted.
        if (message == WM_COMMAND && wParam == CButtonAdrBook::kCmdRecipientsChosen)
            ++chosen;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class AddressBookTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        previous = CButtonAdrBook::SetAddressBook(&book);
        ASSERT_TRUE(host.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 100), main, 1));
        ASSERT_TRUE(button.Create(nullptr, "", WS_CHILD, CRect(0, 0, 40, 40), &host, 41));
    }
    void TearDown() override {
        // The class must not keep a pointer to the book, which is destroyed along with the
        // fixture.
        CButtonAdrBook::SetAddressBook(previous);
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    // Writes each recipient as name<address>, with a question mark if unresolved: an unknown Paul
    // reads "Paul<>?".
    std::vector<std::string> Held() {
        std::vector<std::string> out;
        for (const MailRecipient& r : button.GetRecipients())
            out.push_back(std::string(r.name.c_str()) + "<" + r.address.c_str() + ">" +
                          (r.resolved ? "" : "?"));
        return out;
    }
    ScriptedBook book;
    IAddressBook* previous = nullptr;
    Host host;
    CButtonAdrBook button;
};

TEST_F(AddressBookTest, ChosenRecipientsKeptInOrder) {
    button.SetRecipients({{"Jean Dupont", "jean@exemple.fr", true}});
    // The two Maries differ by address, so both stay. The last entry has no address and is split
    // at the semicolon: Paul remains unresolved while Compta gets its address from the book, even
    // though the entry came in marked as resolved.
    book.choice = {
        {"Marie", "marie@a.fr", true}, {"Marie", "marie@b.fr", true}, {"Paul;Compta", "", true}};
    button.OnClicked();
    ASSERT_EQ(book.preset.size(), 1u);
    EXPECT_EQ(std::string(book.preset[0].address.c_str()), "jean@exemple.fr");
    EXPECT_EQ(host.chosen, 1);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Marie<marie@a.fr>", "Marie<marie@b.fr>", "Paul<>?",
                                                "Compta<compta@exemple.fr>"}));
}

TEST_F(AddressBookTest, CancelChangesNothing) {
    button.SetRecipients({{"Jean Dupont", "jean@exemple.fr", true}});
    book.confirm = false;
    button.OnClicked();
    EXPECT_EQ(host.chosen, 0);
    EXPECT_EQ(Held(), std::vector<std::string>{"Jean Dupont<jean@exemple.fr>"});
    button.SetRecipients({});
    EXPECT_TRUE(button.GetRecipients().empty());
}

TEST_F(AddressBookTest, TheProgramsOwnBookOffersTheKnownAddresses) {
    ERegValue known(ERegKey(kRegAppUser, "Settings\\Adresses e-mail"), "Adresses");
    // Addresses remembered earlier would show up as further entries in the dialog.
    known.Delete();
    ETarlenMailEdit mail;
    ASSERT_TRUE(mail.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), &host, 42));
    for (const char* typed : {"marie@a.fr", "pas une adresse"}) {
        mail.SetWindowText(typed);
        // Validation is what makes an address known; the second text is not one and so is missing
        // from the dialog's entries.
        mail.ValidateText();
    }
    // Null selects the program's own book, which asks through a dialog.
    CButtonAdrBook::SetAddressBook(nullptr);
    button.SetRecipients({{"Jean Dupont", "jean@exemple.fr", true}});
    using Entry = CAddressBookDialog::Entry;
    tx::ui::ModalScript script;
    script.ExpectDialog(CAddressBookDialog::kTemplateId, [](CWnd& w) {
        auto& dialog = dynamic_cast<CAddressBookDialog&>(w);
        // The held recipient first and checked, then the addresses known.
        EXPECT_EQ(dialog.GetEntries(), (std::vector<Entry>{{"Jean Dupont", "jean@exemple.fr"},
                                                           {"marie@a.fr", "marie@a.fr"}}));
        EXPECT_EQ(dialog.GetChosen(), (std::vector<Entry>{{"Jean Dupont", "jean@exemple.fr"}}));
        // Replaces the choice, so Jean Dupont is dropped although he was checked.
        dialog.SetChosen({{"marie@a.fr", "marie@a.fr"}});
        return int(IDOK);
    });
    // The answers are used in order: the first click confirms, the second cancels.
    script.ExpectDialog(CAddressBookDialog::kTemplateId, IDCANCEL);
    button.OnClicked();
    EXPECT_EQ(Held(), std::vector<std::string>{"marie@a.fr<marie@a.fr>"});
    button.OnClicked(); // cancelled
    EXPECT_EQ(Held(), std::vector<std::string>{"marie@a.fr<marie@a.fr>"});
    // Two clicks but one command, as the cancelled one is not announced.
    EXPECT_EQ(host.chosen, 1);
    EXPECT_EQ(script.Verify(), "");
    // A name resolves only when it is an address itself.
    button.SetRecipients({{"x@y.fr;Paul", "", true}});
    EXPECT_EQ(Held(), (std::vector<std::string>{"x@y.fr<x@y.fr>", "Paul<>?"}));
    // Leaves no address behind in the user's settings for other tests.
    known.Delete();
}

} // namespace
