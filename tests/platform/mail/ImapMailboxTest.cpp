// Reading the mailbox over IMAP: a password never goes to a server that offers no encryption
// unless the user chose none for it; without a password the mailbox is read as the server
// allows.
#include "platform/mail/ImapMailbox.h"
#include "tests/support/ImapSink.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::mail::MailSecurity;

TEST(ImapMailboxTest, APasswordGoesOnlyOverEncryptionUnlessNoneWasChosen) {
    const fs::path folder = fs::temp_directory_path() / ("tx_imap_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path inbox = folder / "new";
    fs::create_directories(inbox);
    std::ofstream(inbox / "1") << "Subject: Commande\r\n\r\nBonjour\r\n";
    tx::test::ImapSink sink(inbox);
    ASSERT_TRUE(sink.Running());
    const struct {
        const char* what;
        bool password;
        MailSecurity security;
        bool read;
    } cases[] = {
        {"no password, no choice", false, MailSecurity::Unset, true},
        {"password, no choice", true, MailSecurity::Unset, false},
        {"password, STARTTLS required", true, MailSecurity::StartTls, false},
        {"password, none chosen", true, MailSecurity::None, true},
    };
    for (const auto& c : cases) {
        tx::mail::MailSettings settings;
        settings.imapServer = "127.0.0.1";
        settings.imapPort = sink.Port();
        settings.security = c.security;
        if (c.password) {
            settings.user = "ventes";
            settings.password = "secret";
        }
        std::vector<std::string> ids;
        EXPECT_EQ(tx::mail::ImapMailbox(settings).List(ids), c.read) << c.what;
        EXPECT_EQ(ids.size(), c.read ? 1u : 0u) << c.what;
    }
    fs::remove_all(folder);
}

} // namespace
