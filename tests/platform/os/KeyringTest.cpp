// The user's passwords in the desktop keyring. The suite needs a session with a keyring: CTest
// runs it inside one of its own (tools/with-keyring); without a session bus it is skipped, and
// the passwords stay in the private files as the other suites check.
#include "platform/os/DesktopKeyring.h"
#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/ProxySettings.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::os;

class KeyringTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!keyring::SessionHasBus())
            GTEST_SKIP() << "no session bus: run through tools/with-keyring";
        ASSERT_TRUE(keyring::Lookup("probe")) << "the session has no keyring";
    }

    static Chaine FilePassword() {
        return IniDocument(PrivateFilePath(kProxyFile)).GetText("HTTP", "MotDePasse", "<absent>");
    }
};

TEST_F(KeyringTest, APasswordGoesToTheKeyringAndNeverIntoTheFile) {
    InetProxy proxy;
    proxy.useProxy = true;
    proxy.server = "proxy.local";
    proxy.user = "durand";
    proxy.password = "s3cret\xe9";
    ASSERT_TRUE(WriteProxyFile(ProxyProtocol::Http, proxy));

    EXPECT_EQ(FilePassword(), "<absent>");
    EXPECT_EQ(*keyring::Lookup("ProxyInternet/HTTP/MotDePasse"), "s3cret\xe9");
    const InetProxy read = ReadProxyFile(ProxyProtocol::Http);
    EXPECT_EQ(read.server, "proxy.local");
    EXPECT_EQ(read.password, "s3cret\xe9");

    // An emptied password leaves the keyring too.
    proxy.password = "";
    ASSERT_TRUE(WriteProxyFile(ProxyProtocol::Http, proxy));
    EXPECT_EQ(*keyring::Lookup("ProxyInternet/HTTP/MotDePasse"), "");
    EXPECT_EQ(ReadProxyFile(ProxyProtocol::Http).password, "");
}

TEST_F(KeyringTest, APasswordLeftInTheFileMovesToTheKeyringWhenRead) {
    const Chaine path = PrivateFilePath(kProxyFile);
    ASSERT_TRUE(MakePrivateFile(path));
    IniDocument file(path);
    file.SetText("HTTP", "Serveur", "proxy.local");
    file.SetText("HTTP", "MotDePasse", "ancien");
    ASSERT_TRUE(file.Save());

    EXPECT_EQ(ReadProxyFile(ProxyProtocol::Http).password, "ancien");
    EXPECT_EQ(FilePassword(), "<absent>");
    EXPECT_EQ(*keyring::Lookup("ProxyInternet/HTTP/MotDePasse"), "ancien");
    EXPECT_EQ(ReadProxyFile(ProxyProtocol::Http).password, "ancien");
}

} // namespace
