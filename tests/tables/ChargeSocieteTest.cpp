// Reading the company record at dossier opening also loads the item side's settings, with the
// warehouse list.
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"

#include "tests/support/TablesFixture.h"

#include <string>

namespace {

// Checks that LitDossierRecord, while reading the company record, also fills the settings reached
// through ArticleSociete::Get. The settings object has to be installed, and the warehouses and
// company row stored, before that read. TearDown uninstalls the object because it is local to the
// test body and no longer exists by then.
class ChargeSocieteTest : public TablesFixture {
protected:
    void TearDown() override {
        ArticleSociete::Install(nullptr);
        TablesFixture::TearDown();
    }
};

TEST_F(ChargeSocieteTest, OpeningLoadsTheItemSettings) {
    ArticleSociete settings;
    ArticleSociete::Install(&settings);
    CDepot depots;
    for (const char* code : {"D1", "D2"}) {
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        ASSERT_GE(depots.Insert(), 0);
    }
    {
        // The writing object is gone before a fresh CSociete reads, so the values checked come
        // from the stored row.
        CSociete societe;
        societe.InitBuffer();
        societe.Rec().SetTauxTva2(20.0);
        // The default is the second warehouse, so merely taking the first one would fail.
        societe.Rec().SetCodeDepotDefaut("D2");
        ASSERT_GE(societe.Insert(), 0);
    }
    CSociete societe;
    ASSERT_GE(tx::tables::LitDossierRecord(societe), 0);
    EXPECT_DOUBLE_EQ(ArticleSociete::Get().tauxTva[2], 20.0);
    EXPECT_EQ(std::string(ArticleSociete::Get().depotDefaut.c_str()),
              std::string(societe.Rec().CodeDepotDefaut()));
    EXPECT_FALSE(ArticleSociete::Get().depotDefaut.IsEmpty());
    ASSERT_EQ(ArticleSociete::Get().depots.size(), 3u) << "a placeholder, then the warehouses";
    EXPECT_TRUE(ArticleSociete::Get().MultiDepot());
}

} // namespace
