// Application identity values and their fallback chains, with a brand file read as data.
#include "env/AppIdentity.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "env/ProcessDico.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The brand file is read once per process: point "cdSkin" at a folder holding one before any
// test runs.
class BrandFolder : public ::testing::Environment {
public:
    // mkdtemp fills in the X's inside the array itself, so the path is copied only after it
    // succeeds. The variable is set last, when the file it leads to already exists.
    void SetUp() override {
        char pattern[] = "/tmp/textsvc-brand-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_native = pattern;
        const Chaine folder = tx::core::NativeToProgramPath(m_native);
        // The accents are written as UTF-8 bytes, while the tests expect the single byte E9 for
        // each, so reading the brand file has to convert them.
        ASSERT_TRUE(Chaine("# brand\n100\tMarque Soci\xC3\xA9t\xC3\xA9\n200\t\n")
                        .WriteToFile(CombinePath(folder, "Editor.skn")));
        ASSERT_TRUE(folder.SetEnvironment("cdSkin"));
    }
    void TearDown() override { std::filesystem::remove_all(m_native); }

private:
    std::string m_native;
};

// GoogleTest takes ownership of the object and deletes it. Registration runs during static
// initialisation because it has to come before RUN_ALL_TESTS.
const auto* const kBrand = ::testing::AddGlobalTestEnvironment(new BrandFolder);

// Needs a process in which no short name has been set yet. Reading the empty name does not freeze
// it, but reading "Tarlenix" does, so "Other" reaches the dictionary and not the getter.
TEST(AppIdentityTest, ShortNameIsCachedOnceSet) {
    EXPECT_FALSE(HasAppShortName());
    EXPECT_EQ(GetAppShortName(), "");
    SetAppShortName("Tarlenix");
    EXPECT_TRUE(HasAppShortName());
    EXPECT_EQ(GetAppShortName(), "Tarlenix");
    SetAppShortName("Other");
    EXPECT_EQ(GetAppShortName(), "Tarlenix");
    EXPECT_EQ(ProcessDicoGet("app.shortname", ""), "Other");
}

TEST(AppIdentityTest, WebShortNameFallsBackOnlyWhenAsked) {
    SetAppShortName("Tarlenix");
    EXPECT_EQ(GetAppWebShortName(false), "");
    EXPECT_EQ(GetAppWebShortName(true), GetAppShortName());
}

TEST(AppIdentityTest, BrandAndSocietyChain) {
    // String 100 of the brand file wins over the dictionary.
    SetAppSocietyName("Dictionary name");
    EXPECT_EQ(GetAppSocietyName(), "Marque Soci\xE9t\xE9");
    // The brand file's empty string 200 does not count; the chain goes on.
    SetAppSocietyNameAbrev("-");
    // "-" passes the question on, from product line to abbreviation to society name. An empty
    // product line is a value of its own and stops the chain.
    SetProductLineName("-");
    EXPECT_EQ(GetProductLineName(), "Marque Soci\xE9t\xE9");
    SetProductLineName("");
    EXPECT_TRUE(ProcessDicoContains("ProductLine.Name"));
    EXPECT_EQ(GetProductLineName(), "");
    SetAppSocietyNameAbrev("MS");
    SetProductLineName("-");
    EXPECT_EQ(GetProductLineName(), "MS");
    EXPECT_EQ(GetAppSocietyID(), "QVX");
}

TEST(AppIdentityTest, FolderSiteAndPublication) {
    SetFolderSociety("SARL Dupont");
    EXPECT_EQ(GetFolderSociety(), "SARL Dupont");
    // An empty folder society removes the entry, unlike the product line name, which stays stored
    // as empty.
    SetFolderSociety("");
    EXPECT_FALSE(ProcessDicoContains("Folder.Society"));
    EXPECT_EQ(GetFolderSociety(), "");

    EXPECT_EQ(GetSiteName(), Chaine().SetComputerName());
    SetSiteName("Caisse 2");
    EXPECT_EQ(GetSiteName(), "Caisse 2");

    EXPECT_FALSE(IsKsvActivated());
    ProcessDicoSet("KSVActivate", "y");
    EXPECT_FALSE(IsKsvActivated());
    SetKsvActivated(true);
    EXPECT_TRUE(IsKsvActivated());
    SetKsvActivated(false);
    EXPECT_FALSE(IsKsvActivated());

    EXPECT_FALSE(HasAppPackageGuid());
    SetAppPackageGuid("{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_EQ(GetAppPackageGuid(), "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    SetAppName("Tarlenix Gestion");
    EXPECT_EQ(GetAppName(), "Tarlenix Gestion");
}

TEST(AppIdentityTest, CountryFromTheProgramsIniFile) {
    const Chaine program = GetModulePathName();
    const Chaine ini = program.GetDirectoryPart() + program.GetFileTitlePart() + ".ini";
    // The value in this file wins over the "FR" set below. Case and outer spaces are ignored in
    // section and key, XX is skipped because its section is another one, and "CHE-long" is cut to
    // four characters.
    ASSERT_TRUE(Chaine("[Other]\nISOCountry=XX\n[ countries ]\n isocountry = CHE-long \n")
                    .WriteToFile(ini));
    SetAppCountryCode("FR");
    EXPECT_EQ(GetAppCountryCode(), "CHE-");
    std::filesystem::remove(tx::core::NativePath(ini));
}

} // namespace
