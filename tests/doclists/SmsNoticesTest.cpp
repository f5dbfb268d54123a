// Text messages telling customers which of their orders were delivered, as the user asks for
// them in the transfer of the orders checked in the global delivery window: the question counts
// them, the user's text heads them, one message goes to each telephone with the orders it is
// told of, and the outbox provider writes them where a gateway picks them up.
#include "core/Cp1252.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "doclists/transfers/TransfertCommandeSMSDlg.h"
#include "doclists/transfers/TransfertCommandeVenteDlg.h"
#include "platform/os/RegKey.h"
#include "platform/sms/OutboxProvider.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/ModalRunner.h"
#include "tables/items/CArticle.h"
#include "tests/support/DocListsFixture.h"
#include "windows/CardView.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace tx::documents;
namespace fs = std::filesystem;

// Menu command that `Command` sends to open the global delivery window, the first dialog the
// script expects.
constexpr unsigned kSmsLivraisonGlobale = 6181;

// Gives its tests the item VIS12 and an outbox folder of their own, set as the user's provider, so
// that a message sent ends as a file that `Outbox` can read back. Sending ends apart from the
// dialogs, hence the `WaitAll` calls before the folder is read or removed.
class SmsNoticesTest : public tx::test::DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("VIS12");
        ASSERT_GE(items.Insert(), 0);
        m_outbox = m_folder / "outbox";
        fs::create_directories(m_outbox);
        UseOutbox(true);
    }
    void TearDown() override {
        // The messages are written before the test's folder goes.
        tx::sms::WaitAll();
        DocListsFixture::TearDown();
    }
    // The user's provider: the outbox, or none chosen.
    void UseOutbox(bool on) {
        // The provider object is needed both ways, as its settings are saved even when no provider
        // is to be chosen.
        const ESMSProvider* outbox =
            ESMSProvidersFile::Instance().Provider(tx::sms::OutboxProvider::kId);
        ESMSSettings settings;
        settings.Set(tx::sms::OutboxProvider::kFolder, Chaine(m_outbox.string().c_str()));
        settings.Save(*outbox);
        // An empty id stands for no provider chosen. The folder saved above stays, so
        // `UseOutbox(true)` has nothing else to restore.
        ESMSSettingsFile::SetDefaultProvider(on ? outbox->Id() : std::string());
    }
    // The order's contact block (billing or delivery) with a name and a mobile number.
    static void Contact(const sPieceKey& key, bool delivery, const char* name, const char* mobile) {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        unsigned char* block = delivery ? piece.Rec().Contact2() : piece.Rec().Contact1();
        // Clearing the block first leaves nothing of an earlier contact behind the two fields
        // written below.
        std::memset(block, 0, tx::rec::Piece::kContact1Width);
        // The name takes up to 81 bytes from offset 21 of the block and the mobile number up to 20
        // from offset 260. `strncpy` fills the rest of a field with zeros.
        std::strncpy(reinterpret_cast<char*>(block) + 21, name, 81);
        std::strncpy(reinterpret_cast<char*>(block) + 260, mobile, 20);
        // The qualified call runs the table's own `Update`, whatever `CPiece` declares under that
        // name. A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    // The messages written, in their order.
    std::vector<std::string> Outbox() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_outbox))
            files.push_back(entry.path());
        // A directory iterator gives no particular order, so the paths are sorted to make the
        // result repeatable.
        std::sort(files.begin(), files.end());
        std::vector<std::string> messages;
        for (const fs::path& file : files) {
            // Binary mode keeps the CR LF pairs that the tests compare.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // The files hold UTF-8; converting them to code page 1252 lets them be compared with
            // literals such as "\xE9".
            messages.push_back(tx::core::Utf8ToCp1252Lossy(text.str()));
        }
        return messages;
    }
    // Sends the notice of a click without changing a check state, so check boxes are set apart
    // with `BM_SETCHECK`.
    static void Click(CWnd& dialog, UINT id) {
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)));
    }

    // Set in `SetUp` before `UseOutbox` first runs, since that method writes this path into the
    // provider's settings.
    fs::path m_outbox;
};

// The window's transfer button is clicked four times: three transfers are refused at the question
// and the fourth is confirmed. Each click opens a transfer dialog from inside the window's own
// handler, so the whole exchange runs nested within one `Command` call.
TEST_F(SmsNoticesTest, OneMessagePerTelephoneListsItsDeliveredOrders) {
    const sPieceKey first = Make(kCommandeClient, "CC", 1, {2, 3, 2026});
    const sPieceKey second = Make(kCommandeClient, "CC", 2, {4, 3, 2026});
    // The three spellings of the number, with +33, with 0033 and with brackets and dots, all have
    // to come out as +33612345678 for a single message to be sent.
    Contact(first, true, "Marc Roux", "+33 6 12 34 56 78");
    Contact(second, true, "Marc Roux", "0033612345678");
    // The same telephone as billing contact of the first order: the same recipient.
    Contact(first, false, "Compta", "+33 (6) 12.34.56.78");

    const char* const kQuestion = "Confirmez-vous l'op\xE9ration ?";
    const std::string kNone = "Il n'y a pas de SMS \xE0 envoyer !";
    // `billing` and `delivery` are the check states given to the two SMS boxes, and `question` is
    // the whole text the user is then asked.
    struct Case {
        int billing, delivery;
        bool provider;
        std::string question;
    };
    // With no box checked the question says nothing of messages. With one checked but no provider,
    // it says there is nothing to send and why. With both checked, the three contacts still count
    // as one message to one recipient.
    const std::vector<Case> cases = {
        {0, 0, true, kQuestion},
        {0, 1, false,
         kNone + "\n(Vous devez configurer un fournisseur pour envoyer des SMS.)\n\n" + kQuestion},
        {1, 1, true, std::string(kQuestion) + "\n1 SMS [1 destinataire(s)]"},
    };
    tx::ui::ModalScript script;
    script.ExpectDialog(CLivraisonGlobaleDlg::kTemplate, [&](CWnd& dialog) {
        auto& global = dynamic_cast<CCommandesGlobalesDlg&>(dialog);
        global.GetDlgItem(CCommandesGlobalesDlg::kDebut)->SetWindowText("01/03/2026");
        // Tells the window that its start date was edited. Both orders, of 2 and 4 March, fall
        // after it.
        global.SendMessage(tx::windows::kMsgFieldModified, CCommandesGlobalesDlg::kDebut);
        Click(global, CLivraisonGlobaleDlg::kPointeTout);
        // Asked each way, answered No: the orders stay.
        m_boxes.answer = kResultNo;
        for (const Case& c : cases) {
            UseOutbox(c.provider);
            // Emptied for each case, so that the comparison also proves that one box and no other
            // was shown.
            m_boxes.shown.clear();
            Click(global, CLivraisonGlobaleDlg::kTransfertFacture);
            EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{c.question}))
                << c.billing << c.delivery << c.provider;
        }
        EXPECT_EQ(global.SelectedCount(), 2);
        // The last case left the outbox chosen, so this confirmed transfer can send its message.
        m_boxes.answer = kResultYes;
        Click(global, CLivraisonGlobaleDlg::kTransfertFacture);
        return IDCANCEL;
    });
    // The handlers are queued in the order of the clicks above, which pairs each case's check
    // states with the question expected for it. Each handler keeps its own copy of the case.
    for (const Case& c : cases)
        script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [c](CWnd& dialog) {
            dialog.GetDlgItem(CTransfertCommandeVenteDlg::kSmsFacturation)
                ->SendMessage(BM_SETCHECK, c.billing);
            dialog.GetDlgItem(CTransfertCommandeVenteDlg::kSmsLivraison)
                ->SendMessage(BM_SETCHECK, c.delivery);
            return IDOK;
        });
    // The boxes come back as they were left; the text is the user's own this time.
    script.ExpectDialog(CTransfertCommandeDlg::kTemplateVente, [&](CWnd& dialog) {
        // The third case checked this box and its transfer was then answered No: the choice is
        // kept all the same.
        EXPECT_EQ(dialog.GetDlgItem(CTransfertCommandeVenteDlg::kSmsFacturation)
                      ->SendMessage(BM_GETCHECK),
                  1);
        dialog.GetDlgItem(CTransfertCommandeDlg::kDate)->SetWindowText("10/03/2026");
        // Opens the text dialog scripted next, which runs and closes before this click returns.
        Click(dialog, CTransfertCommandeVenteDlg::kMessage);
        return IDOK;
    });
    script.ExpectDialog(CTransfertCommandeSMSDlg::kTemplate, [&](CWnd& dialog) {
        auto& sms = dynamic_cast<CTransfertCommandeSMSDlg&>(dialog);
        sms.GetDlgItem(CTransfertCommandeSMSDlg::kTexte)->SetWindowText("");
        m_boxes.shown.clear();
        // Called directly on an empty text to get the refusal; the dialog is still there
        // afterwards to receive a real one.
        sms.OnOK();
        EXPECT_EQ(m_boxes.shown, (std::vector<std::string>{"Vous devez saisir le texte du SMS !"}));
        sms.GetDlgItem(CTransfertCommandeSMSDlg::kTexte)->SetWindowText("Livr\xE9 :");
        return IDOK;
    });
    Command(kSmsLivraisonGlobale);
    EXPECT_EQ(script.Verify(), "");
    // The outbox can be read only once pending sends are done; before that the file might be
    // absent or incomplete.
    tx::sms::WaitAll();
    EXPECT_TRUE(tx::sms::TakeErrors().empty());
    const std::vector<std::string> sent = Outbox();
    ASSERT_EQ(sent.size(), 1u);
    // 18 characters: 4 for "To: ", 12 for the number and 2 for the line end.
    EXPECT_EQ(sent[0].substr(0, 18), "To: +33612345678\r\n");
    // The first blank line ends the headers. The body is the user's text, then each order on its
    // own line with prefix and number joined.
    EXPECT_EQ(sent[0].substr(sent[0].find("\r\n\r\n")), "\r\n\r\nLivr\xE9 :\nCC1\nCC2");
    const ERegKey settings(kRegAppUser, "Livraison Commandes Vente");
    // Both the text and the delivery box are kept in the user's settings for the next transfer.
    EXPECT_EQ(ERegValue(settings, "SMSText").Get(""), Chaine("Livr\xE9 :"));
    EXPECT_TRUE(ERegValue(settings, "SMS.Livraison").GetBool(false));
}

// The library's reading of numbers and its count of parts.
TEST(SmsMessageTest, NumbersAndParts) {
    // An empty `international` means that the typed number can't be read.
    struct Number {
        const char* typed;
        const char* country;
        const char* international;
    };
    // A national number loses its leading 0 and takes its country's code: 0612345678 gives
    // +33612345678 for FR and +32612345678 for BE. One typed with + keeps its own code whatever
    // the country. A missing country, letters or too few digits give an empty result.
    for (const Number& n : std::vector<Number>{{"06 12 34 56 78", "FR", "+33612345678"},
                                               {"0612345678", "BE", "+32612345678"},
                                               {"+41 79 123 45 67", "FR", "+41791234567"},
                                               {"0612345678", "", ""},
                                               {"06 12 AB", "FR", ""},
                                               {"12", "FR", ""}})
        EXPECT_EQ(ESMSRecipient(n.typed, n.country, "").International(), n.international)
            << n.typed;
    struct Parts {
        std::string text;
        ESMSEncoding encoding;
        int parts;
    };
    // A single GSM message holds 160 units, and "{" takes two of them: 80 make 160 and fit, 81
    // make 162 and need a second part. "\xEA" isn't in the GSM alphabet, so its text is counted as
    // UCS-2 even when Gsm7 is asked for, with 70 characters to a single message. An empty text has
    // no part.
    for (const Parts& p : std::vector<Parts>{{"", ESMSEncoding::Gsm7, 0},
                                             {std::string(160, 'a'), ESMSEncoding::Gsm7, 1},
                                             {std::string(161, 'a'), ESMSEncoding::Gsm7, 2},
                                             {std::string(80, '{'), ESMSEncoding::Gsm7, 1},
                                             {std::string(81, '{'), ESMSEncoding::Gsm7, 2},
                                             {"\xEA" + std::string(69, 'a'), ESMSEncoding::Gsm7, 1},
                                             {"\xEA" + std::string(70, 'a'), ESMSEncoding::Gsm7, 2},
                                             {std::string(71, 'a'), ESMSEncoding::Ucs2, 2}})
        EXPECT_EQ(ESMSText(Chaine(p.text.c_str())).SMSCount(p.encoding), p.parts) << p.text.size();
}

// A deferred message tells the gateway when it is due, in UTC; one sent at once does not.
TEST(SmsMessageTest, OutboxFilesCarryTheDeferredInstant) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tarlenix-outbox-deferred";
    // The folder's name is fixed, so files left by a run that stopped early are removed first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ESMSSettings settings;
    settings.Set(tx::sms::OutboxProvider::kFolder, Chaine(folder.string().c_str()));
    ESMS message{ESMSText(Chaine("Bonjour")), {}};
    message.recipients.Add(ESMSRecipient("0612345678", "FR", "Dupont"));
    ETimeStamp at;
    at.FromUnixTime(1798761600); // 2027-01-01 00:00:00 UTC
    const tx::sms::OutboxProvider outbox;
    // `Send` returns an error text, empty on success. The name given here begins the file's name,
    // and the message's number follows it.
    ASSERT_EQ(outbox.Send(settings, {message}, "later", at), "");
    ASSERT_EQ(outbox.Send(settings, {message}, "now", ETimeStamp()), "");
    const auto read = [&](const char* name) {
        std::ostringstream text;
        // A file that can't be opened reads as an empty text, which fails the comparison below.
        text << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return text.str();
    };
    // The due time is one more header, after the name; a default `ETimeStamp` leaves that line out
    // and changes nothing else.
    EXPECT_EQ(read("later-1.sms"),
              "To: +33612345678\r\nName: Dupont\r\nAt: 2027-01-01T00:00:00Z\r\n\r\nBonjour");
    EXPECT_EQ(read("now-1.sms"), "To: +33612345678\r\nName: Dupont\r\n\r\nBonjour");
    std::filesystem::remove_all(folder);
}

} // namespace
