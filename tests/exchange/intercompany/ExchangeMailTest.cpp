// Sales documents exchanged by mail between two installations, through the program's start:
// "Env&oi par e-mail (saisie déportée)" asks for the recipient, writes the selected documents
// into "Pieces.xml" and sends it to the local SMTP server, then flags the documents sent and
// keeps the sending in the dossier's event log; the receiving dossier's "Depuis des e-&mails..."
// reads the local IMAP mailbox, shows the popup, lists the waiting mails and imports the ones
// checked, deleting them. The recipient dialog's rules: the last recipient proposed, "SMTP:"
// dropped, an address required, names resolved from the contacts.
#include "dictionary/rec/EventLog.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "exchange/intercompany/EToEFile.h"
#include "exchange/intercompany/EToEManager.h"
#include "exchange/intercompany/EnvoiE2EDlg.h"
#include "exchange/intercompany/EnvoiEToE.h"
#include "exchange/intercompany/ListeMailsImportDlg.h"
#include "exchange/intercompany/PopupFacture.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "platform/mail/MimeWriter.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/XmlTree.h"
#include "shell/app/InstallExchange.h"
#include "tables/parties/CEtatAffaire.h"
#include "tests/exchange/intercompany/ExchangeFixture.h"
#include "tests/exchange/intercompany/ExchangeMailFixture.h"
#include "tests/support/ImapSink.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/RecordingUsageLog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kInvoiceList = 6217;

class ExchangeMailTest : public tx::test::ExchangeMailFixture {
protected:
    // The usage log, installed before the program starts and kept until it has ended: a
    // program started with a log holds it until its exit.
    tx::test::RecordingUsageLog m_usage;

    void TearDown() override {
        if (CPopupFacture* popup = CPopupFacture::Current())
            popup->Close();
        ExchangeMailFixture::TearDown();
    }
    // The invoices `documents` of March selected in the invoice list and sent, the recipient
    // dialog worked by `act`; what the modal script found amiss.
    std::string Send(const std::vector<std::string>& documents, std::function<int(CWnd&)> act) {
        CDocListView* list = ActiveList();
        if (list == nullptr)
            list = OpenList(kInvoiceList);
        if (list == nullptr)
            return "no list";
        TypePeriod(*list, "01/03/2026", "31/03/2026");
        Select(*list, documents);
        ModalScript script;
        script.ExpectDialog(CEnvoiE2EDlg::kTemplate, std::move(act));
        list->SendMessage(WM_COMMAND, CDocListView::ID_SEND_EXCHANGE);
        return script.Verify();
    }
    static std::function<int(CWnd&)> Recipient(const char* name, const char* address) {
        return [name, address](CWnd& dialog) {
            tx::test::TypeText(dialog, CEnvoiE2EDlg::kDestinataire, name);
            tx::test::TypeText(dialog, CEnvoiE2EDlg::kAdresse, address);
            return IDOK;
        };
    }
    // The text of the event log's last entry when its code is "ESD".
    static std::string LastSendingEvent() {
        CEventLog log;
        if (log.GetLast() < 0)
            return "(none)";
        const tx::rec::EventLog entry(log.GetBuffer());
        return entry.Code() == "ESD" ? std::string(entry.Texte()) : "(other)";
    }
    // The mailbox of the user is the IMAP server on `port`.
    static void UseMailbox(int port) {
        const ERegKey key(kRegAppUser, tx::mail::kMailSettingsKey);
        ERegValue(key, tx::mail::kMailImapServerValue).Set("127.0.0.1");
        ERegValue(key, tx::mail::kMailImapPortValue).Set(port);
    }
    // "Depuis des e-&mails..." and the check's end; the popup it showed, if any.
    CPopupFacture* CheckMail() {
        Command(tx::exchange::kCommandeReceptionMails);
        for (int i = 0; i < 400 && tx::exchange::GEToEManager::Instance().IsChecking(); ++i)
            tx::test::Pump(25);
        tx::test::Pump();
        return CPopupFacture::Current();
    }
    // A click on the popup's text, the waiting mails' list worked by `act`.
    std::string OpenWaitingMails(CPopupFacture& popup, std::function<int(CWnd&)> act,
                                 bool documentsMade) {
        ModalScript script;
        script.ExpectDialog(CListeMailsImportDlg::kTemplate, std::move(act));
        if (documentsMade)
            script.ExpectDialog(CPiecesGenereesDlg::kTemplate, IDCANCEL);
        auto* text = popup.Widget()->findChild<QPushButton*>("PiecesEnAttente");
        if (text == nullptr)
            return "no text";
        text->click();
        QApplication::processEvents();
        return script.Verify();
    }
    static size_t FilesIn(const std::filesystem::path& folder) {
        size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++n;
        return n;
    }
};

TEST_F(ExchangeMailTest, SelectedInvoicesLeaveInOneMailAndAreFlaggedAndLogged) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    EXPECT_EQ(Send({"FC 71001", "FC 71002", "FC 71004"},
                   Recipient("N\xe9goce Bernard", "achats@bernard.test")),
              "");
    for (const std::string& box : m_boxes.shown)
        ADD_FAILURE() << box;

    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_EQ(mail.headers.at("Subject"), "Factures");
    EXPECT_NE(mail.headers.at("To").find("Négoce Bernard <achats@bernard.test>"), std::string::npos)
        << mail.headers.at("To");
    EXPECT_NE(mail.headers.at("From").find("Atelier Dupont <ventes@atelier-dupont.test>"),
              std::string::npos)
        << mail.headers.at("From");
    // The documents' descriptions, one per document.
    EXPECT_EQ(std::count(mail.body.begin(), mail.body.end(), '|'), 2) << mail.body;
    ASSERT_EQ(mail.attachments.count("Pieces.xml"), 1u);
    std::string error;
    const auto file = tx::xml::XmlDocument::ParseFile(mail.attachments.at("Pieces.xml"), error);
    ASSERT_NE(file, nullptr) << error;
    std::vector<std::string> numbers;
    const auto root = tx::xml::XmlNode::FromElement(file->Root());
    for (const auto& pieces : root->Children())
        for (const auto& piece : pieces->Children())
            for (const auto& field : piece->Children())
                if (field->Name() == "Numero")
                    numbers.push_back(field->Text());
    EXPECT_EQ(numbers, (std::vector<std::string>{"71001", "71002", "71004"}));

    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(LastSendingEvent(), "A : N\xe9goce Bernard\n E-Mail : achats@bernard.test\n"
                                  " Type : Factures\n"
                                  "Pr\xe9"
                                  "fixe : FC,  Num\xe9ro : 71001\n"
                                  "Pr\xe9"
                                  "fixe : FC,  Num\xe9ro : 71002\n"
                                  "Pr\xe9"
                                  "fixe : FC,  Num\xe9ro : 71004\n");
    EXPECT_EQ(Stored("Name"), "N\xe9goce Bernard");
    EXPECT_EQ(Stored("Adress"), "achats@bernard.test");
    EXPECT_EQ(m_usage.counters, (std::map<int, int64_t>{{2012, 3}}));
}

TEST_F(ExchangeMailTest, MailRefusedIsToldFlagsNothingAndIsLogged) {
    tx::test::UseMailServer(tx::test::SmtpSink::FreePort());
    EXPECT_EQ(Send({"FC 71003"}, Recipient("", "achats@bernard.test")), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("Erreur lors de l'envoi"), std::string::npos)
        << m_boxes.shown[0];
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_NE(LastSendingEvent().find("A : achats@bernard.test\n"), std::string::npos)
        << "no name: the address stands for it";
    EXPECT_EQ(m_usage.counters, (std::map<int, int64_t>{{2011, 1}})) << "one mail not sent";
}

TEST_F(ExchangeMailTest, CancelledRecipientSendsWritesAndLogsNothing) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    tx::test::UseMailServer(sink.Port());
    const std::string before = LastSendingEvent();
    EXPECT_EQ(Send({"FC 71001"}, [](CWnd&) { return IDCANCEL; }), "");
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(LastSendingEvent(), before);
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_TRUE(m_usage.counters.empty());
}

// The recipient dialog alone: what it proposes, what OK keeps and gives the mail.
TEST_F(ExchangeMailTest, RecipientDialogProposesRequiresAndKeeps) {
    struct Case {
        const char* storedAddress;
        const char* shown;
        const char* typedName;
        const char* typedAddress;
        const char* recipientName;
        const char* recipientAddress;
    };
    const Case cases[] = {
        {"SMTP:anne@x.test", "anne@x.test", "Anne", "anne@x.test", "Anne", "anne@x.test"},
        {"smtp:anne@x.test", "smtp:anne@x.test", "", "anne@x.test", "anne@x.test", "anne@x.test"},
        {"", "", "Anne", "; ; anne@x.test; bob@y.test", "Anne", "anne@x.test; bob@y.test"},
    };
    for (const Case& c : cases) {
        ERegKey key(kRegAppUser, "EToE");
        key.Create();
        ERegValue(key, "Adress").Set(Chaine(c.storedAddress));
        CEnvoiE2EDlg dialog("Atelier Dupont", m_app->GetMainWnd());
        ModalScript script;
        script.ExpectDialog(CEnvoiE2EDlg::kTemplate, [&](CWnd& shown) {
            EXPECT_EQ(shown.GetDlgItemText(CEnvoiE2EDlg::kAdresse), c.shown);
            return Recipient(c.typedName, c.typedAddress)(shown);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.storedAddress;
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(dialog.m_message.Recipient.name.c_str(), std::string(c.recipientName));
        EXPECT_EQ(dialog.m_message.Recipient.address.c_str(), std::string(c.recipientAddress));
        EXPECT_EQ(dialog.m_message.Reference.c_str(), std::string("Atelier Dupont"));
        EXPECT_EQ(Stored("Name"), c.recipientName);
        EXPECT_EQ(Stored("Adress"), c.typedAddress) << "kept as typed";
    }

    // No address: said, and the dialog stays open with nothing kept.
    ERegKey(kRegAppUser, "EToE").Delete();
    CEnvoiE2EDlg dialog("Atelier Dupont", m_app->GetMainWnd());
    ModalScript script;
    script.ExpectDialog(CEnvoiE2EDlg::kTemplate, [&](CWnd& shown) {
        tx::test::TypeText(shown, CEnvoiE2EDlg::kDestinataire, "Anne");
        tx::test::Click(shown, IDOK);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "OK left the dialog open";
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("Vous devez sp\xe9"
                                    "cifier une adresse mail"),
              std::string::npos);
    EXPECT_EQ(Stored("Name"), "");
}

// A name validated in the recipient edit brings the addresses of the contacts of that name.
TEST_F(ExchangeMailTest, ValidatedNameBringsItsContactsAddresses) {
    for (const char* address : {"paul@martin.test", "SMTP:p.martin@bureau.test"}) {
        CContacts contacts;
        contacts.InitBuffer();
        contacts.Rec().SetCodeTiers("CLI0042");
        contacts.Rec().SetInterlocuteur("Paul Martin");
        contacts.Rec().SetEmail(address);
        ASSERT_GE(contacts.Insert(), 0);
    }
    struct Case {
        const char* typed;
        const char* addresses;
    };
    const Case cases[] = {
        {"paul martin", "paul@martin.test; p.martin@bureau.test"},
        {"anne@x.test; Paul Martin", "anne@x.test; paul@martin.test; p.martin@bureau.test"},
        {"Pierre Durand", ""},
    };
    CEnvoiE2EDlg dialog("Atelier Dupont", m_app->GetMainWnd());
    ModalScript script;
    script.ExpectDialog(CEnvoiE2EDlg::kTemplate, [&](CWnd& shown) {
        auto* edit = dynamic_cast<ETarlenMailEdit*>(shown.GetDlgItem(CEnvoiE2EDlg::kDestinataire));
        EXPECT_NE(edit, nullptr);
        for (const Case& c : cases) {
            tx::test::TypeText(shown, CEnvoiE2EDlg::kDestinataire, c.typed);
            if (edit != nullptr)
                edit->ValidateText();
            EXPECT_EQ(shown.GetDlgItemText(CEnvoiE2EDlg::kAdresse), c.addresses) << c.typed;
        }
        return IDCANCEL;
    });
    dialog.DoModal();
    EXPECT_EQ(script.Verify(), "");
}

// Two exchange mails sent from dossier A reach dossier B's mailbox beside a mail without files:
// the check shows the popup; of the two mails listed with their documents, the second alone is
// checked, imported and deleted; the first waits for the next check.
TEST_F(ExchangeMailTest, MailedInvoicesAreReceivedFromTheMailboxAndImportedMailsDeleted) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    ASSERT_EQ(Send({"FC 71003"}, Recipient("Bernard", "achats@bernard.test")), "");
    ASSERT_EQ(Send({"FC 71001", "FC 71002"}, Recipient("Bernard", "achats@bernard.test")), "");
    ASSERT_EQ(sink.Messages().size(), 2u);
    std::ofstream(m_folder / "maildir" / "new" / "zz-plain.eml")
        << "From: x@y.test\r\nTo: achats@bernard.test\r\nSubject: Bonjour\r\n\r\nRien\r\n";
    tx::test::ImapSink mailbox(m_folder / "maildir" / "new");
    ASSERT_TRUE(mailbox.Running());
    UseMailbox(mailbox.Port());

    RestartOnNewDossier("reception", "Negoce Bernard");
    CPopupFacture* popup = CheckMail();
    ASSERT_NE(popup, nullptr);
    // The mails come in the mailbox's order: the one of invoice 71003 first. The second, of the
    // earlier invoices, is imported first so that the invoices keep their order of dates.
    const auto checkSecond = [](CWnd& dialog) {
        auto& list = dynamic_cast<CListeMailsImportDlg&>(dialog);
        auto* tree = qobject_cast<QTreeWidget*>(list.Arbre().GetWidget());
        EXPECT_EQ(tree->topLevelItemCount(), 2);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            EXPECT_EQ(tree->topLevelItem(i)->text(0).toStdString(),
                      "Atelier Dupont (ventes@atelier-dupont.test)");
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(tree->topLevelItem(1)->childCount(), 2);
        EXPECT_NE(tree->topLevelItem(0)->child(0)->text(0).toStdString().find("Facture"),
                  std::string::npos);
        list.Arbre().SetCheck(CListeMailsImportDlg::NoeudMail(1), true);
        return IDOK;
    };
    EXPECT_EQ(OpenWaitingMails(*popup, checkSecond, true), "");
    EXPECT_EQ(CPopupFacture::Current(), nullptr) << "the popup closes on its click";
    for (const std::string& box : m_boxes.shown)
        ADD_FAILURE() << box;
    EXPECT_EQ(tx::test::CountPieces(tx::documents::kFacture), 2);
    EXPECT_EQ(FilesIn(m_folder / "maildir" / "new"), 2u) << "the mail imported is deleted";
    EXPECT_EQ(m_usage.counters[2000], 1) << "one mail imported";

    // The mail left waits: the next check lists it alone, and then it is imported too.
    popup = CheckMail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(OpenWaitingMails(
                  *popup,
                  [](CWnd& dialog) {
                      auto& list = dynamic_cast<CListeMailsImportDlg&>(dialog);
                      list.Arbre().SetCheck(CListeMailsImportDlg::NoeudMail(0), true);
                      EXPECT_EQ(list.m_coches.size(), 1u);
                      return IDOK;
                  },
                  true),
              "");
    EXPECT_EQ(tx::test::CountPieces(tx::documents::kFacture), 3);
    EXPECT_EQ(FilesIn(m_folder / "maildir" / "new"), 1u) << "the mail without files stays";
    EXPECT_EQ(m_usage.counters, (std::map<int, int64_t>{{2000, 2}, {2012, 3}}));
    EXPECT_EQ(CheckMail(), nullptr) << "no exchange mail waits any more";
}

// Cancelling the waiting mails imports and deletes nothing; a mail gone from the mailbox
// meanwhile is passed over; the file's name is recognised in any case.
TEST_F(ExchangeMailTest, WaitingMailsCancelledOrGoneAreLeftAlone) {
    const std::filesystem::path inbox = m_folder / "inbox";
    std::filesystem::create_directories(inbox);
    const std::filesystem::path file = m_folder / "PIECES.XML";
    sPieceKey key;
    key.type = tx::documents::kFacture;
    key.SetPrefixe("FC");
    key.numero = 71001;
    ASSERT_EQ(WriteEToEFile({Position(key)}, Chaine(file.c_str()), nullptr), 1);
    const auto writeMail = [&](const char* name, const std::string& attached) {
        tx::mail::MailMessage mail;
        mail.from = {"ventes@atelier-dupont.test", "Atelier Dupont"};
        mail.to = {{"achats@bernard.test", "Bernard"}};
        mail.subject = "Factures";
        mail.attachments = {attached};
        std::string mime, error;
        ASSERT_TRUE(tx::mail::WriteMime(mail, mime, error)) << error;
        std::ofstream(inbox / name, std::ios::binary) << mime;
    };
    const std::filesystem::path other = m_folder / "autre.txt";
    std::ofstream(other) << "autre";
    writeMail("1.eml", file.string());
    writeMail("2.eml", other.string());
    writeMail("3.eml", file.string());
    tx::test::ImapSink mailbox(inbox);
    ASSERT_TRUE(mailbox.Running());
    UseMailbox(mailbox.Port());

    CPopupFacture* popup = CheckMail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(OpenWaitingMails(
                  *popup, [](CWnd&) { return IDCANCEL; }, false),
              "");
    EXPECT_EQ(tx::test::CountPieces(tx::documents::kFacture), 4) << "nothing imported";
    EXPECT_EQ(FilesIn(inbox), 3u) << "nothing deleted";

    // The first exchange mail is deleted from the mailbox after the check: the second is taken.
    ASSERT_NE(CheckMail(), nullptr);
    std::filesystem::remove(inbox / "1.eml");
    auto& manager = tx::exchange::GEToEManager::Instance();
    EToEMsg taken;
    ASSERT_TRUE(manager.TakeIncomingMessage(taken, "Pieces.xml"));
    EXPECT_EQ(taken.Subject.c_str(), std::string("Factures"));
    EXPECT_EQ(taken.Reference.c_str(), std::string("Atelier Dupont"));
    ASSERT_EQ(taken.Files.size(), 1u);
    EXPECT_EQ(taken.Files[0].displayName, "PIECES.XML");
    EXPECT_FALSE(manager.TakeIncomingMessage(taken, "Pieces.xml"));
    EXPECT_FALSE(manager.HasIncomingAttachment("Pieces.xml"));
}

// A mail whose "Pieces.xml" is no exchange file is refused with its reason, stays in the mailbox
// and is counted as not imported.
TEST_F(ExchangeMailTest, AMailWhoseFileIsRefusedStaysAndIsCountedAsNotImported) {
    const std::filesystem::path inbox = m_folder / "inbox";
    std::filesystem::create_directories(inbox);
    const std::filesystem::path file = m_folder / "Pieces.xml";
    std::ofstream(file) << "<QVX_EToE><Pieces><Piece><Type>21</Type>";
    tx::mail::MailMessage mail;
    mail.from = {"ventes@atelier-dupont.test", "Atelier Dupont"};
    mail.to = {{"achats@bernard.test", "Bernard"}};
    mail.subject = "Factures";
    mail.attachments = {file.string()};
    std::string mime, error;
    ASSERT_TRUE(tx::mail::WriteMime(mail, mime, error)) << error;
    std::ofstream(inbox / "1.eml", std::ios::binary) << mime;
    tx::test::ImapSink mailbox(inbox);
    ASSERT_TRUE(mailbox.Running());
    UseMailbox(mailbox.Port());

    CPopupFacture* popup = CheckMail();
    ASSERT_NE(popup, nullptr);
    const int invoices = tx::test::CountPieces(tx::documents::kFacture);
    EXPECT_EQ(OpenWaitingMails(
                  *popup,
                  [](CWnd& dialog) {
                      auto& list = dynamic_cast<CListeMailsImportDlg&>(dialog);
                      list.Arbre().SetCheck(CListeMailsImportDlg::NoeudMail(0), true);
                      return IDOK;
                  },
                  false),
              "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("n'est pas un fichier d'\xe9"
                                    "change"),
              std::string::npos)
        << m_boxes.shown[0];
    EXPECT_EQ(tx::test::CountPieces(tx::documents::kFacture), invoices);
    EXPECT_EQ(FilesIn(inbox), 1u) << "the mail stays";
    EXPECT_EQ(m_usage.counters, (std::map<int, int64_t>{{2001, 1}}));
}

} // namespace
