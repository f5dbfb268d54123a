// The program's own mail check, through its start: the exchange settings ask for a check when
// the dossier opens and every few seconds; while the mailbox is read, the notice
// "Vérification des e-mails..." stands over the program, and when exchange mails wait the
// "Pièces en attente" popup follows.
#include "exchange/intercompany/EToEManager.h"
#include "exchange/intercompany/PopupFacture.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "exchange/intercompany/VerificationMailsDlg.h"
#include "platform/mail/MimeWriter.h"
#include "shell/app/InstallExchange.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ImapSink.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <fstream>
#include <functional>
#include <string>

namespace {

using tx::exchange::GEToEManager;

class MailCheckTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallExchange();
    }
    void TearDown() override {
        if (CPopupFacture* popup = CPopupFacture::Current())
            popup->Close();
        CMainFrame::SetMailCheck(nullptr, nullptr);
        CTarlenApp::SetExchangeCommands(nullptr);
        CDocListView::SetExchangeSender(nullptr);
        ERegKey(kRegAppUser, "EToE").Delete();
        DocListsFixture::TearDown();
    }
    // The mailbox of the user is `mailbox`; the automatic check as given.
    static void Settings(const tx::test::ImapSink& mailbox, int checkOnStart, int checkTime) {
        const ERegKey mail(kRegAppUser, tx::mail::kMailSettingsKey);
        ERegValue(mail, tx::mail::kMailImapServerValue).Set("127.0.0.1");
        ERegValue(mail, tx::mail::kMailImapPortValue).Set(mailbox.Port());
        ERegKey exchange(kRegAppUser, "EToE");
        exchange.Create();
        ERegValue(exchange, "CheckOnStart").Set(checkOnStart);
        ERegValue(exchange, "CheckTime").Set(checkTime);
    }
    // A mail of the inbox carrying the file `attached` (none when empty).
    void Mail(const char* name, const char* attached) {
        tx::mail::MailMessage mail;
        mail.from = {"ventes@atelier-dupont.test", "Atelier Dupont"};
        mail.to = {{"achats@bernard.test", "Bernard"}};
        mail.subject = "Factures";
        if (*attached) {
            const std::filesystem::path file = m_folder / "attached" / attached;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "<QVX_EToE/>";
            mail.attachments = {file.string()};
        }
        std::string mime, error;
        ASSERT_TRUE(tx::mail::WriteMime(mail, mime, error)) << error;
        std::ofstream(Inbox() / name, std::ios::binary) << mime;
    }
    std::filesystem::path Inbox() const { return m_folder / "inbox"; }
    // The notices "Vérification des e-mails..." on screen.
    static std::vector<CVerificationMailsDlg*> Notices() {
        std::vector<CVerificationMailsDlg*> notices;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* notice =
                    dynamic_cast<CVerificationMailsDlg*>(CWnd::FromHandlePermanent(widget));
                notice != nullptr && widget->isVisible())
                notices.push_back(notice);
        return notices;
    }
    // Pumps until `done` (at most ten seconds).
    static bool PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i)
            tx::test::Pump(25);
        return done();
    }
    // The mails the popup would list: taken from the manager (they stay in the mailbox).
    static int WaitingMails() {
        int n = 0;
        for (EToEMsg mail; GEToEManager::Instance().TakeIncomingMessage(mail, "Pieces.xml");)
            ++n;
        return n;
    }
};

// An exchange mail waiting when the dossier opens: the notice stands while the mailbox is read
// (a second start meanwhile runs no second check), then gives way to the popup; the period's
// timer later finds the mail that came since.
TEST_F(MailCheckTest, AMailWaitingAtStartIsNoticedAndTheTimerFindsTheNextOne) {
    std::filesystem::create_directories(Inbox());
    Mail("1.eml", "Pieces.xml");
    tx::test::ImapSink mailbox(Inbox());
    ASSERT_TRUE(mailbox.Running());
    Settings(mailbox, 1, 1);
    mailbox.Hold(true);
    RestartOnNewDossier("reception", "Negoce Bernard");

    ASSERT_TRUE(PumpUntil([] { return !Notices().empty(); })) << "no notice at start";
    CVerificationMailsDlg* notice = Notices().front();
    EXPECT_EQ(notice->GetWindowText(), "Tarlenix");
    EXPECT_FALSE(notice->IsWindowEnabled()) << "the notice takes no click nor key";
    bool saysChecking = false;
    for (const QLabel* label : notice->GetWidget()->findChildren<QLabel*>())
        saysChecking |= label->text() == QString::fromUtf8("Vérification des e-mails...");
    EXPECT_TRUE(saysChecking);
    Command(tx::exchange::kCommandeReceptionMails);
    tx::test::Pump();
    EXPECT_EQ(Notices().size(), 1u) << "one check at a time";
    EXPECT_EQ(CPopupFacture::Current(), nullptr);

    mailbox.Hold(false);
    ASSERT_TRUE(PumpUntil([] { return CPopupFacture::Current() != nullptr; }));
    EXPECT_TRUE(PumpUntil([] { return Notices().empty(); })) << "the notice closes";
    EXPECT_EQ(WaitingMails(), 1);

    // A second mail comes: a later check of the timer finds both waiting.
    CPopupFacture::Current()->Close();
    Mail("2.eml", "PIECES.XML");
    int found = 0;
    PumpUntil([&] {
        if (CPopupFacture::Current() == nullptr || GEToEManager::Instance().IsChecking())
            return false;
        CPopupFacture::Current()->Close();
        found = WaitingMails();
        return found == 2;
    });
    EXPECT_EQ(found, 2);
}

// Without an exchange mail the check ends with its notice and shows nothing else; without the
// settings asking for it, no check runs at all.
TEST_F(MailCheckTest, NoExchangeMailOrNoScheduleShowsNoPopup) {
    struct Case {
        int checkOnStart, checkTime;
        bool noticed;
    };
    const Case cases[] = {{1, 0, true}, {0, 0, false}};
    std::filesystem::create_directories(Inbox());
    Mail("1.eml", "");
    Mail("2.eml", "autre.txt");
    tx::test::ImapSink mailbox(Inbox());
    ASSERT_TRUE(mailbox.Running());
    for (const Case& c : cases) {
        Settings(mailbox, c.checkOnStart, c.checkTime);
        mailbox.Hold(true);
        RestartOnNewDossier(c.noticed ? "scheduled" : "unscheduled", "Negoce Bernard");
        tx::test::Pump(100);
        EXPECT_EQ(!Notices().empty(), c.noticed) << c.checkOnStart;
        EXPECT_EQ(GEToEManager::Instance().IsChecking(), c.noticed);
        mailbox.Hold(false);
        EXPECT_TRUE(PumpUntil([] { return !GEToEManager::Instance().IsChecking(); }));
        tx::test::Pump();
        EXPECT_TRUE(Notices().empty());
        EXPECT_EQ(CPopupFacture::Current(), nullptr) << c.checkOnStart;
    }
}

} // namespace
