// The dossier's web-shop settings and the shop account's commands through the program's start:
// the settings file read and rewritten in its current form, the password kept only in the
// user's private file, and the account dialog the site commands open when the account is
// incomplete.
#include "exchange/webshop/OxaSessionBlock.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "platform/os/ProxySettings.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "tests/exchange/webshop/WebShopFixture.h"

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

namespace tx::test {
namespace {

using tx::webshop::kCommandeAdministrerSite;
using tx::webshop::kCommandeConsulterSite;
using tx::webshop::kCommandeCreerSite;

// The default "<absent>" lets a check tell a key that is missing from one stored with an empty
// value, which reads as "".
std::string Text(const IniDocument& ini, const char* section, const char* key) {
    return ini.GetText(section, key, "<absent>").c_str();
}

// Building the object is enough to create the file: Save is never called here, yet the version and
// labels are read back from disk.
TEST_F(WebShopTest, ADossierWithoutSettingsHasAnEmptyAccountAndGetsAFileOfTheCurrentForm) {
    ASSERT_FALSE(COxaParams::GetIniPath().IsEmpty());
    const COxaParams params;
    EXPECT_TRUE(params.GetUser().IsEmpty());
    EXPECT_TRUE(params.GetPassword().IsEmpty());
    EXPECT_TRUE(params.GetURL().IsEmpty());
    EXPECT_EQ(params.GetBigImageSize(), std::make_pair(0, 0));
    EXPECT_EQ(params.GetSmallImageSize(), std::make_pair(0, 0));
    EXPECT_EQ(params.GetCompressRate(), 0);
    EXPECT_FALSE(params.GetNoHTML());
    for (auto scenario : {COxaParams::None, COxaParams::OutOfStock, COxaParams::Discontinued})
        EXPECT_TRUE(params.GetLabel(scenario).IsEmpty());
    const IniDocument ini = Ini();
    EXPECT_EQ(Text(ini, "QVXWeb", "FileVersion"), "1");
    // "" and not "<absent>": a label nobody has set still gets its key in the new file.
    EXPECT_EQ(Text(ini, "Labels", "SupplierAvailable"), "");
}

TEST_F(WebShopTest, AnOldFileIsRewrittenAndItsClearPasswordMovesToThePrivateFile) {
    WriteIni(
        "[QVXWeb]\r\nWelqID=boutique\r\nWelqPass=s3cret\r\nWelqURL=http://boutique.example\r\n");
    {
        // The inner block ends this object before the file is read again, so the checks that
        // follow see only what reached the disk.
        const COxaParams params;
        EXPECT_STREQ(params.GetUser().c_str(), "boutique");
        EXPECT_STREQ(params.GetPassword().c_str(), "s3cret");
        EXPECT_STREQ(params.GetDestination().c_str(), "boutique.example");
    }
    const IniDocument ini = Ini();
    EXPECT_EQ(Text(ini, "QVXWeb", "FileVersion"), "1");
    EXPECT_EQ(Text(ini, "QVXWeb", "User"), "boutique");
    EXPECT_EQ(Text(ini, "QVXWeb", "URL"), "http://boutique.example");
    // The old file had no rate, sizes or labels; the rewrite adds them with their defaults instead
    // of leaving the keys out.
    EXPECT_EQ(Text(ini, "QVXWeb", "CompressRate"), "0");
    EXPECT_EQ(Text(ini, "QVXWeb", "BigImageSize"), "0;0");
    EXPECT_EQ(Text(ini, "QVXWeb", "SmallImageSize"), "0;0");
    for (const char* key : {"OutOfStock", "SupplierAvailable", "Discontinued"})
        EXPECT_EQ(Text(ini, "Labels", key), "") << key;
    // The old user key survives beside the new one; of the two old keys checked here, only the
    // password's is removed.
    EXPECT_EQ(Text(ini, "QVXWeb", "WelqID"), "boutique");
    EXPECT_EQ(Text(ini, "QVXWeb", "WelqPass"), "<absent>");
    EXPECT_EQ(Text(ini, "QVXWeb", "Password"), "<absent>");
    // The raw text is searched as well, since a lookup by key would miss the password under
    // another key or section.
    std::ifstream file(IniPath());
    const std::string all((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(all.find("s3cret"), std::string::npos);

    struct stat status {};
    ASSERT_EQ(::stat(PasswordPath().c_str(), &status), 0);
    // The mask drops the file-type bits of the mode, leaving the permissions: read and write for
    // the owner, nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The settings file no longer holds the password, so a fresh object can only have found it in
    // the private file.
    EXPECT_STREQ(COxaParams().GetPassword().c_str(), "s3cret");
    // A private file others may read no longer gives the password.
    ::chmod(PasswordPath().c_str(), 0644);
    // Only the mode changed, not the content, so the empty result comes from the permissions
    // alone.
    EXPECT_TRUE(COxaParams().GetPassword().IsEmpty());
}

TEST_F(WebShopTest, TheOldRegistryAccountIsTakenOnlyWhenTheDossierHadNoFile) {
    ERegKey old(kRegAppUser, "QVXWeb");
    ASSERT_TRUE(old.Create());
    ERegValue(old, "WelqID").Set(Chaine("registre"));
    ERegValue(old, "WelqPass").Set(Chaine("mdp"));
    ERegValue(old, "WelqURL").Set(Chaine("http://registre.example"));

    // One key is enough for the file to win: the registry holds a complete account, yet the user
    // comes from the file.
    WriteIni("[QVXWeb]\r\nWelqID=fichier\r\n");
    EXPECT_STREQ(COxaParams().GetUser().c_str(), "fichier");

    // The file has to go before the second half, because its mere presence keeps the registry
    // account from being used.
    std::filesystem::remove(IniPath());
    const COxaParams params;
    EXPECT_STREQ(params.GetUser().c_str(), "registre");
    EXPECT_STREQ(params.GetPassword().c_str(), "mdp");
    EXPECT_EQ(Text(Ini(), "QVXWeb", "URL"), "http://registre.example");
}

TEST_F(WebShopTest, SizesRateSwitchAndLabelsAreReadAsStoredAndSavedWhole) {
    // The blanks around the version and before the rate are deliberate, as is the single number
    // for the big image: " 75" must read as 75, and "800" as 800 with a second size of 0.
    WriteIni("[QVXWeb]\r\nFileVersion= 1 \r\nUser=u\r\nURL=http://u.example\r\n"
             "CompressRate= 75\r\nBigImageSize=800\r\nSmallImageSize=120;90\r\n"
             "[Labels]\r\nOutOfStock=Epuise\r\n");
    COxaParams params;
    EXPECT_EQ(params.GetBigImageSize(), std::make_pair(800, 0));
    EXPECT_EQ(params.GetSmallImageSize(), std::make_pair(120, 90));
    EXPECT_EQ(params.GetCompressRate(), 75);
    EXPECT_STREQ(params.GetLabel(COxaParams::OutOfStock).c_str(), "Epuise");
    params.SetLabel(COxaParams::SupplierAvailable, Chaine("Chez le fournisseur"));
    params.SetNoHTML(true);
    params.Save();

    // A second object reads everything back from disk, so values held only in the first one would
    // not pass.
    const COxaParams again;
    EXPECT_TRUE(again.GetNoHTML());
    EXPECT_STREQ(again.GetLabel(COxaParams::SupplierAvailable).c_str(), "Chez le fournisseur");
    EXPECT_TRUE(again.GetLabel(COxaParams::Discontinued).IsEmpty());
    EXPECT_EQ(Text(Ini(), "Labels", "Discontinued"), "");
    // Saving normalises the size: read as "800", it is written back with both numbers.
    EXPECT_EQ(Text(Ini(), "QVXWeb", "BigImageSize"), "800;0");
}

TEST_F(WebShopTest, SiteCommandsAskForTheAccountUntilItIsWholeThenOpenItsPages) {
    CatchBrowser();
    // Consulting with no account: the account dialog, whose OK makes the shop address.
    tx::ui::ModalScript script;
    // The answer is registered before the command runs, because the dialog is modal and Run would
    // otherwise wait on it.
    script.ExpectDialog(CParamsOxatis::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(CParamsOxatis::kIdentifiant), "");
        dialog.SetDlgItemText(CParamsOxatis::kIdentifiant, "maboutique");
        dialog.SetDlgItemText(CParamsOxatis::kMotDePasse, "secret");
        return IDOK;
    });
    Run(kCommandeConsulterSite);
    EXPECT_EQ(script.Verify(), "");
    const COxaParams params;
    // The address is built from the identifier typed in the dialog, "maboutique", which becomes
    // the first part of the host name.
    EXPECT_STREQ(params.GetURL().c_str(), "https://maboutique.boutique.example");
    EXPECT_STREQ(params.GetPassword().c_str(), "secret");
    EXPECT_EQ(Text(Ini(), "QVXWeb", "Password"), "<absent>");

    // Cancel keeps what was there, whatever was typed.
    tx::ui::ModalScript cancelled;
    cancelled.ExpectDialog(CParamsOxatis::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(CParamsOxatis::kMotDePasse), "secret");
        dialog.SetDlgItemText(CParamsOxatis::kIdentifiant, "autre");
        return IDCANCEL;
    });
    // The dialog is opened directly here: the account is now whole, so a site command would no
    // longer ask for it.
    CParamsOxatis(m_app->GetMainWnd()).DoModal();
    EXPECT_EQ(cancelled.Verify(), "");
    EXPECT_STREQ(COxaParams().GetUser().c_str(), "maboutique");

    // The whole account: the page opens, and never with the password in it.
    Run(kCommandeAdministrerSite);
    // OpenedPage returns the first line noted, so a page opened by the earlier consulting command
    // would appear here instead.
    EXPECT_EQ(OpenedPage(), "https://maboutique.boutique.example/admin");
}

TEST_F(WebShopTest, CreatingASiteOpensItsPageEvenWithAnEmptyAccount) {
    CatchBrowser();
    // No dialog is scripted, as this command goes to its page without asking for the account.
    Run(kCommandeCreerSite);
    EXPECT_EQ(OpenedPage(), "https://.boutique.example/creation");
}

// The session's proxy fields follow the user's HTTP proxy: the server cut to fit its field, the
// user twice, never the password; without a proxy the session goes direct with empty fields.
TEST_F(WebShopTest, TheSessionTakesTheUsersHttpProxyWithoutItsPassword) {
    using namespace tx::webshop;
    tx::os::InetProxy proxy;
    proxy.useProxy = true;
    // Longer than the 128-byte server field, to force the cut.
    proxy.server = std::string(200, 'p').c_str();
    proxy.port = 3128;
    proxy.user = "jean";
    proxy.password = "s3cret";
    ASSERT_TRUE(tx::os::WriteProxyFile(tx::os::ProxyProtocol::Http, proxy));
    // The non-zero filler makes bytes the function leaves unwritten visible; a zeroed block would
    // pass for cleared fields.
    std::vector<uint8_t> block(size_t(kSessionBlockSize), 0xEE);
    FillProxyParameters(block.data());
    EXPECT_EQ(GetInt32(block.data(), session::kDirect), 0);
    // The field keeps its last byte for the closing NUL, so 127 of the 200 characters remain.
    EXPECT_EQ(std::string(GetText(block.data(), session::kProxyServer, 128).c_str()),
              std::string(127, 'p'));
    EXPECT_EQ(GetInt16(block.data(), session::kProxyPort), 3128);
    EXPECT_STREQ(GetText(block.data(), session::kProxyUser, 64).c_str(), "jean");
    EXPECT_STREQ(GetText(block.data(), session::kProxyUserAgain, 64).c_str(), "jean");
    const std::string bytes(block.begin(), block.end());
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);

    // The same block is filled again while it still holds the first proxy's values, so the direct
    // case has to erase them.
    proxy.useProxy = false;
    ASSERT_TRUE(tx::os::WriteProxyFile(tx::os::ProxyProtocol::Http, proxy));
    FillProxyParameters(block.data());
    EXPECT_EQ(GetInt32(block.data(), session::kDirect), 1);
    EXPECT_EQ(GetInt16(block.data(), session::kProxyPort), 0);
    // Each field is checked over its full width: a NUL in the first byte alone would read as empty
    // text yet leave the rest of the old server or user behind it.
    for (const auto& [offset, width] :
         {std::pair{session::kProxyServer, 128}, std::pair{session::kProxyUser, 64},
          std::pair{session::kProxyUserAgain, 64}})
        EXPECT_TRUE(std::all_of(block.begin() + offset, block.begin() + offset + width,
                                [](uint8_t b) { return b == 0; }))
            << offset;
}

} // namespace
} // namespace tx::test
