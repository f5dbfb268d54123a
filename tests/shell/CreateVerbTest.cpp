// `tarlenix create <folder> <name>` as a site types it: a folder that is missing is made, one
// that cannot be used is refused with its reason, and a dossier whose folder and name hold
// accents lies under those names on disk and opens again (its database and dictionary under the
// same folder).
#include "tests/shell/RunTarlenix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using tx::test::Outcome;

class CreateVerbTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = tx::test::MakeFolder("txcreate");
        m_home = m_root + "/home";
        fs::create_directories(m_home);
    }
    void TearDown() override { fs::remove_all(m_root); }
    Outcome Tarlenix(const std::vector<std::string>& args) {
        return tx::test::RunTarlenix(TX_TARLENIX, args, m_root, m_home);
    }
    std::string m_root, m_home;
};

TEST_F(CreateVerbTest, AMissingFolderWithAccentsIsMadeAndTheDossierOpensAgain) {
    const std::string folder = m_root + "/Sociétés/Droguerie L'Écluse Lefèvre";
    Outcome created = Tarlenix({"create", folder, "Écluse"});
    ASSERT_EQ(created.code, 0) << created.output;
    EXPECT_NE(created.output.find("Company:     Écluse"), std::string::npos) << created.output;
    EXPECT_TRUE(fs::is_regular_file(folder + "/Écluse.tdf"));
    EXPECT_TRUE(fs::is_regular_file(folder + "/KRWZ.0/tarlen.dic"));
    int databases = 0;
    for (const auto& entry : fs::directory_iterator(folder + "/KRWZ.0"))
        databases += entry.path().extension() == ".db";
    EXPECT_GT(databases, 0) << "the tables lie in the dossier's own data folder";

    Outcome opened = Tarlenix({"open", folder + "/Écluse.tdf"});
    ASSERT_EQ(opened.code, 0) << opened.output;
    EXPECT_NE(opened.output.find("Tables open: "), std::string::npos) << opened.output;
}

TEST_F(CreateVerbTest, AFolderThatCannotHoldTheDossierIsRefusedWithItsReason) {
    std::ofstream(m_root + "/fichier") << "not a folder";
    fs::create_directories(m_root + "/pris");
    ASSERT_EQ(Tarlenix({"create", m_root + "/pris", "Essai"}).code, 0);
    struct Case {
        std::string folder, name, says;
    };
    const Case cases[] = {
        {m_root + "/fichier", "Essai", "exists and is not a folder"},
        {m_root + "/fichier/dessous", "Essai", "could not be created"},
        {m_root + "/pris", "Essai", "There is already a dossier"},
        {m_root + "/nom", "a/b", "cannot name a dossier file"},
    };
    for (const Case& c : cases) {
        const Outcome refused = Tarlenix({"create", c.folder, c.name});
        EXPECT_EQ(refused.code, 1) << c.folder;
        EXPECT_NE(refused.output.find(c.says), std::string::npos) << c.folder << refused.output;
    }
    EXPECT_FALSE(fs::exists(m_root + "/nom")) << "a folder made for a refused dossier goes";
}

} // namespace
