// A document sent by e-mail from the sales list, through the program's start: "En&voi par
// e-mail..." asks for the recipient (the customer's first contact), the subject and message
// (the document's title), then the invoice's PDF arrives at the local SMTP server after the
// file the user joined, readable by pdftotext; the choices typed are offered again for the
// next invoice, whose message takes a standard text after it. The invoice goes in the format
// chosen (PDF, RTF, JPEG, Excel, TIFF), each read back by a reader of its own, and the format is
// kept for the next e-mail. An unreachable server is told to the user and nothing arrives. A fax
// is refused: no fax service is installed.
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/FaxPiecesDlg.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/os/IniDocument.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/reference/CTextes.h"
#include "tests/crm/DocumentMailFixture.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"
#include "tests/support/XlsxCells.h"
#include "windows/controls/AddressBookButton.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

using DocumentMailTest = tx::test::DocumentMailFixture;

TEST_F(DocumentMailTest, InvoiceArrivesAsPdfWithItsSubjectTextAndFiles) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    const fs::path conditions = m_folder / "Conditions.txt";
    std::ofstream(conditions) << "Conditions de vente";
    std::string title;
    EXPECT_EQ(SendByMail("FC 71001",
                         [&](CWnd& dialog) {
                             EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kAdresse),
                                       "paul@martin.test");
                             title = dialog.GetDlgItemText(CFaxPiecesDlg::kSujet);
                             // One blank after the short prefix, as the window's title
                             // pads it.
                             EXPECT_TRUE(title.ends_with(" FC 71001")) << title;
                             tx::test::TypeText(dialog, CFaxPiecesDlg::kSujet, "Votre facture");
                             tx::test::TypeText(dialog, CFaxPiecesDlg::kMessage,
                                                "Bonjour,\nvoici la facture");
                             dynamic_cast<CFaxPiecesDlg&>(dialog).GetAttachments().AddFile(
                                 Chaine(conditions.c_str()));
                             tx::test::Click(dialog, CFaxPiecesDlg::kReEnvoyer);
                         }),
              "");
    for (const std::string& box : m_boxes.shown)
        ADD_FAILURE() << box;
    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_NE(mail.headers.at("To").find("Paul Martin <paul@martin.test>"), std::string::npos);
    EXPECT_EQ(mail.headers.at("Subject"), "Votre facture");
    std::string body = mail.body.substr(0, mail.body.find_last_not_of("\r\n") + 1);
    std::erase(body, '\r');
    EXPECT_EQ(body, "Bonjour,\nvoici la facture");
    ASSERT_EQ(mail.attachments.size(), 2u);
    EXPECT_EQ(mail.attachments.count("Conditions.txt"), 1u);
    const auto pdf = std::find_if(mail.attachments.begin(), mail.attachments.end(),
                                  [](const auto& a) { return a.first.ends_with(".pdf"); });
    ASSERT_NE(pdf, mail.attachments.end());
    EXPECT_TRUE(pdf->first.ends_with(" FC 71001.pdf")) << pdf->first;
    const std::string text = tx::test::PdfText(pdf->second);
    EXPECT_NE(text.find("71001"), std::string::npos) << text;
    EXPECT_NE(text.find("Vis"), std::string::npos) << text;
    ExpectNoDocumentLeft();

    // The next invoice's e-mail starts from what was typed, its lines kept, its files joined
    // again; the standard text chosen follows the message.
    CTextes texts;
    for (int32_t pos = texts.GetFirst(); pos >= 0; pos = texts.GetFirst())
        ASSERT_TRUE(texts.DeleteOne(pos));
    texts.InitBuffer();
    texts.Rec().SetNomTexte("Politesse");
    Chaine rtf("Cordialement");
    rtf.SetRtfFromText(Chaine());
    texts.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
    ASSERT_GE(texts.Insert(), 0);
    EXPECT_EQ(SendByMail(
                  "FC 71002",
                  [](CWnd& dialog) {
                      EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kSujet), "Votre facture");
                      EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kMessage),
                                "Bonjour,\nvoici la facture");
                      EXPECT_EQ(
                          dynamic_cast<CFaxPiecesDlg&>(dialog).GetAttachments().GetItemCount(), 1);
                      tx::test::Click(dialog, CFaxPiecesDlg::kMessagesPredefinis);
                      EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kMessage),
                                "Bonjour,\nvoici la facture\nCordialement");
                  },
                  [](ModalScript& script) { script.ExpectDialog(IDD_BROWSE, IDOK); }),
              "");
    const auto sent = sink.Messages();
    ASSERT_EQ(sent.size(), 2u);
    const auto withText = std::count_if(sent.begin(), sent.end(), [&](const auto& message) {
        const auto mail = tx::test::ReadBackMail(message, m_folder / "read2");
        const size_t greeting = mail.body.find("Bonjour");
        return greeting != std::string::npos &&
               mail.body.find("Cordialement", greeting) != std::string::npos;
    });
    EXPECT_EQ(withText, 1);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a reader of each format reads of the document; a page picture has no text to read.
std::string ReadBack(const std::string& format, const fs::path& file) {
    if (format == "PDF")
        return tx::test::PdfText(file);
    if (format == "RTF")
        return Chaine(FileText(file).c_str()).RtfToText().c_str();
    std::string cells;
    for (const auto& [reference, text] : tx::test::XlsxCells(file))
        cells += reference + "=" + text + "\n";
    return cells;
}

TEST_F(DocumentMailTest, InvoiceArrivesInTheFormatChosenWhichTheNextEmailKeeps) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    struct Case {
        const char* format;
        int protocol;
        const char* extension;
        std::string magic;
    };
    const Case cases[] = {
        {"RTF", 3, ".rtf", "{\\rtf1"},
        {"JPEG", 4, ".jpg", "\xFF\xD8\xFF"},
        {"Excel", 5, ".xlsx", std::string("PK\x03\x04", 4)},
        {"TIFF", 6, ".tif", std::string("II*\0", 4)},
        {"PDF", 1, ".pdf", "%PDF-"},
    };
    // An HTML format kept by hand is not offered: the first e-mail starts on PDF.
    std::ofstream(fs::path(tx::core::NativePath(tx::print::GetPrintHost().dossierFolder())) /
                  "Facture.ini")
        << "[Envoi]\r\nFormat=2\r\n";
    std::string before = "PDF";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Chaine settings;
        EXPECT_EQ(
            SendByMail(
                "FC 71001",
                [&](CWnd& dialog) {
                    auto* formats =
                        dynamic_cast<CComboBox*>(dialog.GetDlgItem(CFaxPiecesDlg::kFormat));
                    ASSERT_NE(formats, nullptr);
                    std::vector<std::pair<std::string, int>> offered;
                    for (int i = 0; i < formats->GetCount(); ++i)
                        offered.emplace_back(formats->GetLBText(i), int(formats->GetItemData(i)));
                    EXPECT_EQ(offered,
                              (std::vector<std::pair<std::string, int>>{
                                  {"PDF", 1}, {"RTF", 3}, {"JPEG", 4}, {"Excel", 5}, {"TIFF", 6}}));
                    EXPECT_EQ(tx::test::Chosen(dialog, CFaxPiecesDlg::kFormat), before);
                    EXPECT_TRUE(tx::test::Choose(dialog, CFaxPiecesDlg::kFormat, c.format));
                    settings = dynamic_cast<CFaxPiecesDlg&>(dialog).GetSettingsPath();
                }),
            "");
        before = c.format;
        for (const std::string& box : m_boxes.shown)
            ADD_FAILURE() << box;
        EXPECT_TRUE(std::string(settings.c_str()).ends_with("\\Facture.ini")) << settings.c_str();
        const IniDocument kept(settings);
        EXPECT_EQ(kept.GetInt("Envoi", "Format", 0), c.protocol);
        const auto received = sink.Messages();
        ASSERT_EQ(received.size(), 1u);
        fs::remove_all(m_folder / "maildir" / "new");
        fs::create_directories(m_folder / "maildir" / "new");
        const tx::test::ReadMail mail =
            tx::test::ReadBackMail(received[0], m_folder / (std::string("read-") + c.format));
        ASSERT_EQ(mail.attachments.size(), 1u);
        const auto& [name, file] = *mail.attachments.begin();
        EXPECT_TRUE(name.ends_with(c.extension)) << name;
        EXPECT_NE(name.find("71001"), std::string::npos) << name;
        EXPECT_EQ(FileText(file).substr(0, c.magic.size()), c.magic);
        if (c.protocol == 4 || c.protocol == 6) {
            EXPECT_EQ(QImage(QString::fromStdString(file.string())).width(), 1240)
                << "an A4 page at 150 dpi";
            continue;
        }
        const std::string text = ReadBack(c.format, file);
        EXPECT_NE(text.find("71001"), std::string::npos) << text;
        EXPECT_NE(text.find("Vis"), std::string::npos) << text;
    }
}

TEST_F(DocumentMailTest, UnreachableServerIsToldAndNothingLeaves) {
    tx::test::UseMailServer(tx::test::SmtpSink::FreePort());
    EXPECT_EQ(SendByMail("FC 71001", [](CWnd&) {}), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("127.0.0.1"), std::string::npos) << m_boxes.shown[0];
    ExpectNoDocumentLeft();
}

// The workstation has no fax service: faxing a document from the list says so and sends nothing,
// not even by e-mail.
TEST_F(DocumentMailTest, FaxingADocumentSaysNoFaxServiceIsInstalled) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    CDocListView* list = OpenList(kInvoices);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"FC 71001"});
    list->SendMessage(WM_COMMAND, CDocListView::ID_FAX);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{
                                 tx::core::ResourceText(tx::res::ids::kPasDeServiceFax).c_str()});
    EXPECT_TRUE(sink.Messages().empty());
}

// The address book the recipient is chosen in.
struct ChosenBook final : IAddressBook {
    bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd*) override {
        recipients = {MailRecipient{Chaine("Marie Durand"), Chaine("marie@durand.test")}};
        return true;
    }
    MailRecipient FindRecipient(const Chaine& name) override { return {name, Chaine(), false}; }
};

// The address book gives the recipient; the arrow of "&Envoyer" offers the preview, which mails
// nothing and keeps no choice for the next e-mail.
TEST_F(DocumentMailTest, TheAddressBookGivesTheRecipientAndTheArrowPreviews) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    ChosenBook book;
    IAddressBook* previous = CButtonAdrBook::SetAddressBook(&book);
    EXPECT_EQ(SendByMail("FC 71001",
                         [](CWnd& dialog) {
                             dynamic_cast<CFaxPiecesDlg&>(dialog).GetAddressBook().OnClicked();
                             tx::test::Pump();
                             EXPECT_EQ(dialog.GetDlgItemText(CFaxPiecesDlg::kAdresse),
                                       "marie@durand.test");
                         }),
              "");
    CButtonAdrBook::SetAddressBook(previous);
    auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_NE(mail.headers.at("To").find("Marie Durand <marie@durand.test>"), std::string::npos)
        << mail.headers.at("To");

    std::filesystem::path settings;
    CDocListView* list = ActiveList();
    ASSERT_NE(list, nullptr);
    Select(*list, {"FC 71002"});
    ModalScript script;
    script.ExpectDialog(CFaxPiecesDlg::kTemplate, [&](CWnd& dialog) {
        tx::test::Pump();
        auto& send = dynamic_cast<CFaxPiecesDlg&>(dialog);
        settings = tx::core::NativePath(send.GetSettingsPath());
        fs::remove(settings);
        tx::test::TypeText(dialog, CFaxPiecesDlg::kSujet, "Sujet de l'apercu");
        send.GetSendButton().PressArrow();
        tx::test::Pump();
        return IDCANCEL;
    });
    script.ExpectMenu(CFaxPiecesDlg::kApercu);
    list->SendMessage(WM_COMMAND, CDocListView::ID_SEND_MAIL);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(sink.Messages().size(), 1u) << "a preview mails nothing";
    EXPECT_FALSE(settings.empty());
    EXPECT_FALSE(fs::exists(settings)) << "nor keeps the choices";
}

} // namespace
