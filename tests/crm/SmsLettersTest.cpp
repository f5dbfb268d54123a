// Letters by SMS through the program's start, with the tests' SMS library in place of the
// outside one: "Envoi par &SMS..." of the letter dialog asks for a provider with complete
// options and an optional deferral, the letter run turns each customer's letter into a text for
// the mobile of its contact, and the program's idle time asks to confirm the sending, which the
// library then receives. Without the library, SMS is offered neither in the letters nor in the
// preferences; with it, the preferences keep the provider's settings, its secret out of the
// settings store.
#include "core/IdleMessages.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/AffecterAffaireDlg.h"
#include "crm/letters/DlgLettreType.h"
#include "crm/letters/LettreTypeSMS.h"
#include "dictionary/rec/Client.h"
#include "platform/os/RegKey.h"
#include "platform/sms/SmsLibrary.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/CNewPreferences.h"
#include "resources/StringIds.h"
#include "shell/app/InstallLetters.h"
#include "shell/app/InstallPreferences.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CHistAction.h"
#include "tests/crm/LetterCustomers.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/FakeSms.h"
#include "tests/support/HistActionFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDateTime>
#include <QTimeEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
namespace ids = tx::res::ids;
using tx::ui::ModalScript;

// Scripts the answers to the program's modal dialogs, runs a menu command, then compares the
// message boxes shown, the fake library's record of batches and the saved settings with what is
// expected. Handlers are queued first and run later, when the command opens their dialogs, so a
// test fills its script before it runs the command and calls Verify afterwards. Preparing the
// texts and sending them are separate steps: the sending test goes through RunLetters, then Idle,
// which brings up the confirmation, then WaitAll before it reads the batches. The library path and
// the idle messages outlive a single test, so the fixture sets them before the start and removes
// them at the end.
constexpr UINT kSmsLettresClients = 20048;
// In RTF, \{ and \} are literal braces, so the merge field reads ${Client.sCliRaisonSoc}, and \'ea
// is the byte EA of Windows-1252, "ê". The expected texts below hold "prête" in UTF-8, which
// checks the conversion too.
constexpr const char* kSmsModel = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                                  "Bonjour $\\{Client.sCliRaisonSoc\\}, votre commande est "
                                  "pr\\'eate.\\par}";

// LibraryPath is virtual so that a derived fixture can name another library and keep the rest of
// the preparation.
class SmsLettersTest : public tx::test::DocumentPrintTest {
protected:
    // The library the machine's settings name; empty: none.
    virtual std::string LibraryPath() const { return TX_FAKE_SMS; }

    // The path is written before Reload, since the reload is what makes the program take up the
    // new value. The model is on disk before the letter dialog can list it.
    void BeforeStart() override {
        tx::shell::InstallLetters();
        tx::shell::InstallPreferences();
        const fs::path shipped = m_folder / "data/tarlenix/Documents/Lettres/Client";
        fs::create_directories(shipped);
        std::ofstream(shipped / "Livraison.rtf") << kSmsModel;
        ERegValue path(ERegKey(kRegAppMachine, "SMS"), ESMSLibrary::kPathValue);
        if (LibraryPath().empty())
            path.Delete();
        else
            path.Set(tx::core::NativeToProgramPath(LibraryPath()));
        ESMSLibrary::Reload();
        // Asks for the fake by its own path, not by LibraryPath(), hence the null test before
        // Reset, which drops what an earlier test left in it.
        m_fake = tx::test::FakeSmsAt(TX_FAKE_SMS);
        if (m_fake != nullptr)
            m_fake->Reset();
    }
    // WaitAll comes first, so that no sending is still running when the library is reloaded. The
    // idle messages belong to a shared manager: a confirmation left there would come up in the
    // next test.
    void TearDown() override {
        tx::sms::WaitAll();
        EIdleMessageManager::Default().Clear();
        CTarlenApp::SetSettingsCommands(nullptr);
        ERegValue(ERegKey(kRegAppMachine, "SMS"), ESMSLibrary::kPathValue).Delete();
        ESMSLibrary::Reload();
        DocumentPrintTest::TearDown();
    }

    // The contact takes the customer's name, and an empty `mobile` makes a customer whom the SMS
    // run has to skip.
    static void Customer(const char* code, const char* name, const char* mobile) {
        tx::test::AddLetterCustomer(code, name);
        tx::test::AddMainContact(code, name, "", mobile);
    }
    // The letter dialog on the model "Livraison", then `act` on it.
    static void ExpectLetters(ModalScript& script, std::function<void(CDlgLettreType&)> act) {
        // `act` is captured by copy because the handler runs after this function has returned.
        // SendMessage is synchronous, so a dialog that `act` opens is over before IDCANCEL closes
        // the letters; its own ExpectDialog must therefore follow this one.
        script.ExpectDialog(CDlgLettreType::kTemplate, [act](CWnd& window) {
            auto& dialog = dynamic_cast<CDlgLettreType&>(window);
            tx::test::Pump();
            QTreeWidget* tree = dialog.GetLettersPage().Tree();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (tree->topLevelItem(i)->text(0) == "Livraison")
                    tree->setCurrentItem(tree->topLevelItem(i));
            act(dialog);
            return IDCANCEL;
        });
    }
    // Asks the dialog for the state of the command as a menu would. The probe starts at FALSE, so
    // a command that nothing enables counts as not offered.
    static bool SmsOffered(CDlgLettreType& dialog) {
        struct Probe : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = FALSE;
        } probe;
        probe.m_nID = CDlgLettreType::kEnvoiSMS;
        dialog.OnCmdMsg(CDlgLettreType::kEnvoiSMS, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.enabled != FALSE;
    }
    // Serves the SMS dialog and the preferences page alike, as both have the list under
    // kFournisseur. A failed ASSERT leaves this helper alone; the handler that called it goes on.
    static void ChooseProvider(CWnd& dialog, const char* name) {
        auto* combo = qobject_cast<QComboBox*>(
            dialog.GetDlgItem(int(CLettreTypeSMS::kFournisseur))->GetWidget());
        ASSERT_NE(combo, nullptr);
        const int line = combo->findText(QString::fromUtf8(name));
        ASSERT_GE(line, 0) << name;
        combo->setCurrentIndex(line);
        // The dialog is told of the new choice explicitly, as Windows would do it: control number
        // in the low word, CBN_SELCHANGE in the high word.
        dialog.SendMessage(WM_COMMAND,
                           MAKELONG(WORD(CLettreTypeSMS::kFournisseur), WORD(CBN_SELCHANGE)),
                           LPARAM(combo));
    }
    void RunLetters() { m_app->OnCmdMsg(kSmsLettresClients, CN_COMMAND, nullptr, nullptr); }
    // The program's idle time, long enough for each of its tasks to have its turn.
    void Idle() {
        for (LONG count = 0; count < 7; ++count)
            m_app->OnIdle(count);
    }

    tx::test::FakeSmsState* m_fake = nullptr;
};

TEST_F(SmsLettersTest, ProviderWithIncompleteOptionsIsRefusedAndThePickersAskForTheDeferral) {
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        EXPECT_TRUE(SmsOffered(dialog));
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEnvoiSMS);
    });
    script.ExpectDialog(CLettreTypeSMS::kTemplate, [&](CWnd& window) {
        auto& sms = dynamic_cast<CLettreTypeSMS&>(window);
        sms.OnOK(); // none is the user's yet
        ChooseProvider(sms, "Passerelle d'essai");
        sms.OnOK();
        // The whole list is compared, so each refused OnOK must show exactly one box, in this
        // order: no provider chosen, then a provider without its options.
        EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{
                                     "Vous devez choisir un fournisseur de SMS !",
                                     "Vous devez configurer les param\xE8tres de ce fournisseur de "
                                     "SMS (Passerelle d'essai) pour pouvoir faire un envoi !"}));
        auto* differer = static_cast<CButton*>(sms.GetDlgItem(int(CLettreTypeSMS::kDifferer)));
        EXPECT_EQ(differer->GetCheck(), 0);
        auto* time =
            qobject_cast<QTimeEdit*>(sms.GetDlgItem(int(CLettreTypeSMS::kHeure))->GetWidget());
        // QTime wraps at midnight (23:30 becomes 00:30), so the hour added gives a different time
        // at any moment of the day.
        time->setTime(time->time().addSecs(3600));
        EXPECT_EQ(differer->GetCheck(), 1) << "changing the time alone ticks the deferral";
        return IDCANCEL;
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    Idle();
    // The two boxes are the refusals above; a confirmation brought up by Idle would make three.
    EXPECT_EQ(m_boxes.shown.size(), 2u) << "a cancelled SMS dialog prepares nothing";
}

TEST_F(SmsLettersTest, TwoCustomersWithMobilesAreAskedToConfirmAndOnlyYesSends) {
    struct Case {
        int answer;
        size_t batches;
    };
    // Both answers go through the same steps up to the confirmation; Yes gives one batch, No gives
    // none.
    for (const Case& c : {Case{kResultYes, 1}, Case{kResultNo, 0}}) {
        SCOPED_TRACE(c.answer);
        m_fake->Reset();
        m_boxes.shown.clear();
        // Added in the first pass only: the second works on the same dossier and still finds them.
        if (c.answer == kResultYes) {
            Customer("C001", "Dupont", "06 12 34 56 78");
            Customer("C002", "Martin", "");
            Customer("C003", "Lef\xE8vre", "06 98 76 54 32");
        }
        m_boxes.answer = c.answer; // the history question too
        QDateTime deferred;
        ModalScript script;
        ExpectLetters(script, [](CDlgLettreType& dialog) {
            dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEnvoiSMS);
        });
        script.ExpectDialog(CLettreTypeSMS::kTemplate, [&](CWnd& window) {
            ChooseProvider(window, "Envoi libre");
            auto* time = qobject_cast<QTimeEdit*>(
                window.GetDlgItem(int(CLettreTypeSMS::kHeure))->GetWidget());
            time->setTime(QTime(23, 59, 0));
            deferred = QDateTime(QDate::currentDate(), QTime(23, 59, 0));
            return IDOK;
        });
        // Answering Yes to the history question opens this dialog, answering No does not, so it is
        // expected in the first pass alone.
        if (c.answer == kResultYes) // filed in the history: without a deal
            script.ExpectDialog(CAffecterAffaireDlg::kTemplate, IDCANCEL);
        RunLetters();
        ASSERT_EQ(script.Verify(), "");
        EXPECT_TRUE(m_fake->sent.empty()) << "nothing leaves before the confirmation";
        Idle();
        // Stops here when no box came up, as back() on an empty vector is undefined.
        ASSERT_FALSE(m_boxes.shown.empty());
        EXPECT_EQ(m_boxes.shown.back(), tx::core::ResourceText(ids::kSmsLettresConfirmer).c_str());
        // Three customers, but Martin has no mobile: two texts for two recipients, whatever the
        // answer will be.
        EXPECT_EQ(m_boxes.lastContent, "2 SMS\n2 destinataire(s)");
        // Lets any sending under way finish, so that the count below is final, for No as well as
        // for Yes.
        tx::sms::WaitAll();
        ASSERT_EQ(m_fake->sent.size(), c.batches);
        if (c.batches == 0)
            continue;
        const tx::test::FakeSmsBatch& batch = m_fake->sent[0];
        EXPECT_EQ(batch.provider, "libre");
        // The deferral reaches the library as seconds since 1970, computed from today at 23:59
        // local time. Setting the time was enough to ask for it, as the first test shows.
        EXPECT_EQ(batch.sendAt, deferred.toSecsSinceEpoch());
        ASSERT_EQ(batch.messages.size(), 2u) << "the customer without a mobile is skipped";
        EXPECT_EQ(batch.messages[0].text, "Bonjour Dupont, votre commande est prête.");
        EXPECT_EQ(batch.messages[1].text, "Bonjour Lefèvre, votre commande est prête.");
        ASSERT_EQ(batch.messages[0].numbers.size(), 1u);
        // "06 12 34 56 78" must come out in international form: a plus sign, and the digits
        // without blanks or the leading zero. The country code itself is not checked.
        EXPECT_EQ(batch.messages[0].numbers[0].substr(0, 1), "+");
        EXPECT_NE(batch.messages[0].numbers[0].find("612345678"), std::string::npos);
        EXPECT_EQ(batch.messages[1].names, std::vector<std::string>{"Lefèvre (Lefèvre)"});
    }
}

TEST_F(SmsLettersTest, PreferencesKeepTheProviderAndItsSecretApart) {
    ModalScript script;
    script.ExpectDialog(ids::kPrefTitre, [](CWnd& window) {
        auto& sheet = static_cast<CNewPreferences&>(window);
        EXPECT_GE(sheet.GetPageIndex(&sheet.SmsPage()), 0);
        sheet.SetActivePage(&sheet.SmsPage());
        ChooseProvider(sheet.SmsPage(), "Passerelle d'essai");
        // Opens the options dialog from inside this handler, so the next scripted handler runs to
        // its end before IDOK closes the preferences.
        sheet.SmsPage().SendMessage(WM_COMMAND, CNewPrefConfigSMS::kOptions);
        return IDOK;
    });
    script.ExpectDialog(ESMSSettingsDlg::kTemplate, [](CWnd& window) {
        // The value fields are numbered upwards from kFirstValue: the first is saved as "Compte",
        // the second as "Cle".
        tx::test::TypeText(window, ESMSSettingsDlg::kFirstValue, "atelier");
        tx::test::TypeText(window, ESMSSettingsDlg::kFirstValue + 1, "s3cret");
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(5590, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ESMSSettingsFile::DefaultProvider(), "essai");
    const ESMSProvider* provider = ESMSProvidersFile::Instance().Provider("essai");
    ASSERT_NE(provider, nullptr);
    // Built from the provider alone, so the values come from what was saved and not from the
    // closed dialog.
    const ESMSSettings saved(provider);
    EXPECT_EQ(std::string(saved.Get("Compte").c_str()), "atelier");
    EXPECT_EQ(std::string(saved.Get("Cle").c_str()), "s3cret");
    // Looks where an ordinary setting of this provider would be, although Get has just returned
    // the same key.
    EXPECT_FALSE(ERegValue(ERegKey(ERegKey(kRegAppUser, "SMS"), "essai"), "Cle").Exists())
        << "the key is kept in the private file only";
}

// GoogleTest does not run the base fixture's tests again here; only the tests declared with this
// class use the other path.
class WithoutSmsLibraryTest : public SmsLettersTest {
protected:
    std::string LibraryPath() const override { return (m_folder / "Nerwick.so").string(); }
};

TEST_F(WithoutSmsLibraryTest, SmsIsOfferedNeitherInLettersNorInPreferences) {
    EXPECT_FALSE(tx::sms::Installed());
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        EXPECT_FALSE(SmsOffered(dialog));
        // The script expects no SMS dialog, so one opening here would not go unnoticed.
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEnvoiSMS); // opens nothing
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    script.ExpectDialog(ids::kPrefTitre, [](CWnd& window) {
        auto& sheet = static_cast<CNewPreferences&>(window);
        EXPECT_LT(sheet.GetPageIndex(&sheet.SmsPage()), 0);
        return IDCANCEL;
    });
    m_app->GetMainFrame()->OnCmdMsg(5590, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
