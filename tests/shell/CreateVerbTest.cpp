// `tarlenix create <folder> <name>`: the new dossier is ready to sell, as one made through the
// wizard: the reference tables the program ships (countries, departments, towns, currencies,
// payment methods), France as its default country and its currency at rate 1; a folder that is
// missing is made, one that cannot be used is refused with its reason, and a dossier whose folder
// and name hold accents lies under those names on disk and opens again.
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/Villes.h"
#include "tests/shell/RunTarlenix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::test::MakeFolder;
using tx::test::Outcome;
using tx::test::Tarlenix;

// The answer of a query giving one number over the dossier's database; -1 when it fails.
int64_t Number(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

std::string Table(uint32_t number) {
    return "t" + std::to_string(number);
}

// The stored record of the dossier's single company record.
std::string CompanyRecord(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::string record;
    const std::string sql = "SELECT rec FROM " + Table(tx::rec::Societe::kTable);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        record.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                      size_t(sqlite3_column_bytes(statement, 0)));
    sqlite3_finalize(statement);
    return record;
}

TEST(CreateVerb, TheNewDossierHoldsTheReferenceTables) {
    const std::string folder = MakeFolder("txcreate");
    const std::string home = MakeFolder("txcreatehome");
    ::unsetenv("TARLENIX_MODEL_DATA");
    const tx::test::Outcome created = Tarlenix({"create", folder, "Essai"}, folder, home);
    ASSERT_EQ(created.code, 0) << created.output;

    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2((folder + "/KRWZ.0/tarlen.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    const struct {
        const char* what;
        uint32_t table;
        int64_t fewest, most;
    } tables[] = {
        {"countries", tx::rec::Pays::kTable, 240, 260},
        {"departments", tx::rec::Depart::kTable, 102, 102},
        {"towns", tx::rec::Villes::kTable, 30000, 45000},
        {"currencies", tx::rec::Devises::kTable, 140, 180},
        {"payment methods", tx::rec::ModeRegl::kTable, 11, 11},
        {"the dossier currency's rate", tx::rec::HistDev::kTable, 1, 1},
    };
    for (const auto& t : tables) {
        const int64_t count = Number(db, "SELECT count(*) FROM " + Table(t.table));
        EXPECT_GE(count, t.fewest) << t.what;
        EXPECT_LE(count, t.most) << t.what;
    }
    const std::string company = CompanyRecord(db);
    ASSERT_GE(company.size(), tx::rec::Societe::kPaysDefautOffset + sizeof(int16_t));
    int16_t country = 0;
    std::memcpy(&country, company.data() + tx::rec::Societe::kPaysDefautOffset, sizeof country);
    EXPECT_EQ(country, 250) << "France, by its ISO number";
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(home);
}

class CreateVerbTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = tx::test::MakeFolder("txcreate");
        m_home = m_root + "/home";
        fs::create_directories(m_home);
    }
    void TearDown() override { fs::remove_all(m_root); }
    Outcome Run(const std::vector<std::string>& args) {
        return tx::test::Tarlenix(args, m_root, m_home);
    }
    std::string m_root, m_home;
};

TEST_F(CreateVerbTest, AMissingFolderWithAccentsIsMadeAndTheDossierOpensAgain) {
    const std::string folder = m_root + "/Sociétés/Droguerie L'Écluse Lefèvre";
    Outcome created = Run({"create", folder, "Écluse"});
    ASSERT_EQ(created.code, 0) << created.output;
    EXPECT_NE(created.output.find("Company:     Écluse"), std::string::npos) << created.output;
    EXPECT_TRUE(fs::is_regular_file(folder + "/Écluse.tdf"));
    EXPECT_TRUE(fs::is_regular_file(folder + "/KRWZ.0/tarlen.dic"));
    int databases = 0;
    for (const auto& entry : fs::directory_iterator(folder + "/KRWZ.0"))
        databases += entry.path().extension() == ".db";
    EXPECT_GT(databases, 0) << "the tables lie in the dossier's own data folder";

    Outcome opened = Run({"open", folder + "/Écluse.tdf"});
    ASSERT_EQ(opened.code, 0) << opened.output;
    EXPECT_NE(opened.output.find("Tables open: "), std::string::npos) << opened.output;
}

TEST_F(CreateVerbTest, AFolderThatCannotHoldTheDossierIsRefusedWithItsReason) {
    std::ofstream(m_root + "/fichier") << "not a folder";
    fs::create_directories(m_root + "/pris");
    ASSERT_EQ(Run({"create", m_root + "/pris", "Essai"}).code, 0);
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
        const Outcome refused = Run({"create", c.folder, c.name});
        EXPECT_EQ(refused.code, 1) << c.folder;
        EXPECT_NE(refused.output.find(c.says), std::string::npos) << c.folder << refused.output;
    }
    EXPECT_FALSE(fs::exists(m_root + "/nom")) << "a folder made for a refused dossier goes";
}

} // namespace
