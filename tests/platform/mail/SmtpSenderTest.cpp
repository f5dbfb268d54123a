// Sending through a local SMTP server: the message arrives with its subject, text and
// attachment intact (read back by another parser); a message the settings do not allow, or
// that would smuggle a command into the SMTP dialogue, never connects; an unreachable server
// gives a clear reason and nothing counts as sent. Every attachment keeps its type and
// character set; the connection is encrypted as the settings say.
#include "platform/mail/SmtpSender.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tests/support/MailReader.h"
#include "tests/support/SmtpSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ids = tx::res::ids;
using tx::mail::MailMessage;
using tx::mail::MailSettings;

class SmtpSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("tx_mail_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_settings.server = "127.0.0.1";
        m_settings.sender = {"ventes@atelier-dupont.test", "Atelier Dupont"};
    }
    void TearDown() override { fs::remove_all(m_folder); }
    MailMessage Message() const {
        MailMessage message;
        message.to = {{"marie@client.test", "Marie Lefèvre"}};
        message.subject = "Votre facture n°71001 — été";
        message.body = "Bonjour,\nVeuillez trouver ci-joint votre facture.\n";
        return message;
    }
    static std::string Problem(uint32_t id, const std::string& value) {
        Chaine text;
        text.FormatRes(id, tx::core::Utf8ToCp1252Lossy(value).c_str());
        return text.c_str();
    }
    // The message saying the server did not take the e-mail, for `reason`.
    std::string NotSent(const std::string& reason) const {
        Chaine text;
        text.FormatRes(ids::kMailNotSent, m_settings.server.c_str(), reason.c_str());
        return text.c_str();
    }

    fs::path m_folder;
    MailSettings m_settings;
};

TEST_F(SmtpSenderTest, MessageArrivesWithSubjectTextAndAttachment) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    m_settings.port = sink.Port();
    const fs::path file = m_folder / "Facture 71001.pdf";
    // Larger than an SMTP line may be: the message must go in CRLF lines.
    std::string bytes("%PDF-1.4\n\x01\x02\xff binary\r\n", 22);
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 7 % 256);
    std::ofstream(file, std::ios::binary) << bytes;
    MailMessage message = Message();
    message.attachments = {file.string()};

    const tx::mail::SendResult result = tx::mail::SendMail(m_settings, message);
    ASSERT_TRUE(result.sent) << result.problem.c_str();

    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_EQ(mail.headers.at("Subject"), message.subject);
    EXPECT_NE(mail.headers.at("From").find("ventes@atelier-dupont.test"), std::string::npos);
    EXPECT_NE(mail.headers.at("To").find("Marie Lefèvre <marie@client.test>"), std::string::npos);
    EXPECT_EQ(mail.body, message.body);
    ASSERT_EQ(mail.attachments.count("Facture 71001.pdf"), 1u);
    std::ifstream back(mail.attachments.at("Facture 71001.pdf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), bytes);
}

// Each kind of file the program attaches goes under its own type, each text with the character
// set of its bytes, so that a mail reader shows a one-page picture and an accented text as
// they are; the whole message stays 7-bit.
TEST_F(SmtpSenderTest, AttachmentsArriveWithTheirTypeAndCharset) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    m_settings.port = sink.Port();
    const struct {
        const char* name;
        std::string bytes;
        const char* type;
        const char* shown; // the text a reader shows, for a text
    } cases[] = {
        {"Facture.txt", "Boulangerie \xC9lodie\n", "text/plain; charset=windows-1252",
         "Boulangerie Élodie\n"},
        {"Facture.htm", "<p>Boulangerie \xC9lodie</p>", "text/html; charset=windows-1252",
         "<p>Boulangerie Élodie</p>"},
        {"Export.csv", "Désignation;Prix\n", "text/csv; charset=utf-8", "Désignation;Prix\n"},
        {"Relevé.xlsx", "PK\x03\x04",
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", nullptr},
        {"Facture-1.jpg", "\xFF\xD8\xFF\xE0", "image/jpeg", nullptr},
        {"Facture-1.tif", "II*\0", "image/tiff", nullptr},
        {"Lettre.rtf", "{\\rtf1 x}", "application/rtf", nullptr},
        {"Courrier.eml", "Subject: x\r\n\r\nx\r\n", "application/octet-stream", nullptr},
    };
    MailMessage message = Message();
    for (const auto& c : cases) {
        std::ofstream(m_folder / c.name, std::ios::binary) << c.bytes;
        message.attachments.push_back((m_folder / c.name).string());
    }
    ASSERT_TRUE(tx::mail::SendMail(m_settings, message).sent);

    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(std::all_of(received[0].begin(), received[0].end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_EQ(mail.body, message.body);
    for (const auto& c : cases) {
        EXPECT_EQ(mail.types.count(c.name) ? mail.types.at(c.name) : "", c.type) << c.name;
        if (c.shown) {
            EXPECT_EQ(mail.texts.count(c.name) ? mail.texts.at(c.name) : "", c.shown) << c.name;
        }
    }
}

// The connection is encrypted as the settings say, against a certificate the system (here
// the file OpenSSL's variable names) trusts; a password never goes to a server that offers no
// encryption unless the user chose none.
TEST_F(SmtpSenderTest, ConnectionIsEncryptedAsTheSettingsSay) {
    using Tls = tx::test::SmtpSink::Tls;
    using tx::mail::MailSecurity;
    const tx::test::ThrowawayCertificate certificate(m_folder);
    ASSERT_TRUE(certificate.made);
    const struct {
        const char* what;
        Tls sink;
        MailSecurity security;
        bool password;
        bool trusted;
        bool sent;
    } cases[] = {
        {"TLS from the first byte", Tls::FromTheStart, MailSecurity::Tls, false, true, true},
        {"STARTTLS required", Tls::StartTls, MailSecurity::StartTls, false, true, true},
        {"STARTTLS offered, no choice", Tls::StartTls, MailSecurity::Unset, false, true, true},
        {"password, no choice, no STARTTLS", Tls::None, MailSecurity::Unset, true, true, false},
        {"STARTTLS required, none offered", Tls::None, MailSecurity::StartTls, false, true, false},
        {"none chosen for a local server", Tls::None, MailSecurity::None, true, true, true},
        {"certificate nobody trusts", Tls::FromTheStart, MailSecurity::Tls, false, false, false},
    };
    for (const auto& c : cases) {
        const fs::path maildir = m_folder / c.what;
        tx::test::SmtpSink sink(maildir, c.sink, &certificate);
        ASSERT_TRUE(sink.Running()) << c.what;
        MailSettings settings = m_settings;
        settings.port = sink.Port();
        settings.security = c.security;
        if (c.password) {
            settings.user = "ventes";
            settings.password = "secret";
        }
        if (c.trusted)
            ::setenv("SSL_CERT_FILE", certificate.certificate.c_str(), 1);
        const tx::mail::SendResult result = tx::mail::SendMail(settings, Message());
        ::unsetenv("SSL_CERT_FILE");
        EXPECT_EQ(result.sent, c.sent) << c.what << ": " << result.problem.c_str();
        EXPECT_EQ(sink.Messages().size(), c.sent ? 1u : 0u) << c.what;
        if (!c.sent && c.trusted) {
            EXPECT_EQ(std::string(result.problem.c_str()),
                      Problem(ids::kMailNotEncrypted, m_settings.server))
                << c.what;
        }
        if (!c.trusted) {
            EXPECT_EQ(std::string(result.problem.c_str()),
                      NotSent(tx::core::ResourceText(ids::kMailCertificatInconnu).c_str()))
                << c.what;
        }
    }
}

TEST_F(SmtpSenderTest, RefusedMessagesNeverReachTheServer) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    m_settings.port = sink.Port();
    struct Case {
        const char* what;
        std::function<void(MailSettings&, MailMessage&)> change;
        uint32_t problem;
        std::string value;
    };
    const Case cases[] = {
        {"no server", [](MailSettings& s, MailMessage&) { s.server.clear(); }, ids::kMailNoServer,
         ""},
        {"another sender",
         [](MailSettings&, MailMessage& m) {
             m.from = {"boss@elsewhere.test", ""};
         },
         ids::kMailBadSender, "boss@elsewhere.test"},
        {"no sender set", [](MailSettings& s, MailMessage&) { s.sender = {}; }, ids::kMailBadSender,
         ""},
        {"command in the recipient",
         [](MailSettings&, MailMessage& m) {
             m.to = {{"a@b.test>\r\nRCPT TO:<victim@else.test", ""}};
         },
         ids::kMailBadRecipient, "a@b.test>\r\nRCPT TO:<victim@else.test"},
        {"no recipient", [](MailSettings&, MailMessage& m) { m.to.clear(); },
         ids::kMailBadRecipient, ""},
        {"missing attachment",
         [this](MailSettings&, MailMessage& m) {
             m.attachments = {(m_folder / "absent.pdf").string()};
         },
         ids::kMailUnreadableFile, (m_folder / "absent.pdf").string()},
    };
    for (const Case& c : cases) {
        MailSettings settings = m_settings;
        MailMessage message = Message();
        c.change(settings, message);
        const tx::mail::SendResult result = tx::mail::SendMail(settings, message);
        EXPECT_FALSE(result.sent) << c.what;
        EXPECT_EQ(std::string(result.problem.c_str()), Problem(c.problem, c.value)) << c.what;
    }
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(SmtpSenderTest, UnreachableServerIsReportedNotSent) {
    m_settings.port = tx::test::SmtpSink::FreePort();
    const tx::mail::SendResult result = tx::mail::SendMail(m_settings, Message());
    EXPECT_FALSE(result.sent);
    // Told in the program's words, the port to check with it, not the transfer's own English.
    Chaine reason;
    reason.FormatRes(ids::kMailServeurMuet, long(m_settings.port));
    EXPECT_EQ(std::string(result.problem.c_str()), NotSent(reason.c_str()));
}

} // namespace
