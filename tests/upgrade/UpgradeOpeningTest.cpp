// An old dossier opened through the opening sequence: every built step runs once, in the
// sequence's order, and leaves the records its rules describe; opening again runs nothing.
#include "tests/upgrade/UpgradeSupport.h"

#include "dictionary/rec/Depot.h"
#include "dossier/DossierRecord.h"
#include "tables/CDepot.h"

#include <gtest/gtest.h>

using namespace tx::dossier;
using tx::test::UpgradeFixture;

namespace {

class UpgradeOpeningTest : public UpgradeFixture {
protected:
    // The generated dossier's text after one opening, and whether the second opening kept it.
    std::string UpgradeFrom(uint16_t level) {
        tx::test::FillOldDossier(DataFolder(), 40, level);
        EXPECT_TRUE(OpenOnce()) << ::testing::PrintToString(boxes.shown);
        const std::string once = tx::test::DumpUpgradedFields(DataFolder());
        EXPECT_TRUE(OpenOnce());
        EXPECT_EQ(tx::test::DumpUpgradedFields(DataFolder()), once);
        return once;
    }
    static bool Has(const std::string& dump, const std::string& line) {
        return dump.find("\n" + line + "\n") != std::string::npos;
    }
    // The line that begins with `start`; empty when there is none.
    static std::string Line(const std::string& dump, const std::string& start) {
        const size_t at = dump.find("\n" + start);
        return at == std::string::npos ? "" : dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
    }
};

} // namespace

TEST_F(UpgradeOpeningTest, LevelZeroRunsTheMarkedStepsAndTheFirstLevelOnce) {
    const std::string dump = UpgradeFrom(0);
    // The statistics folded once (2 + 5 in the first pair of entries; 1 + 1 in the exits of
    // item 2, whose purchases were 7), the folded blocks kept.
    EXPECT_NE(dump.find("ART0 7/0/5/0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ART2 9/0/7/0 0/0/0/0 0/0/0/0 0/2/0/1"), std::string::npos) << dump;
    // Warehouses from the latest inventories: A validated on the 4th and pending on the 5th,
    // B validated on the 3rd and nothing pending.
    EXPECT_TRUE(Has(dump, "A 4/1/2019 4/1/2019 5/1/2019 IN 4")) << dump;
    EXPECT_TRUE(Has(dump, "B 3/1/2019 3/1/2019 0/0/0 IN 3")) << dump;
    // Level 0: invoices without a payment mode take their payment's; one without payment and
    // one that had a mode keep theirs.
    EXPECT_TRUE(Has(dump, "23FA3 CHQ 0")) << dump;
    EXPECT_TRUE(Has(dump, "23FA4 VIR 0")) << dump;
    EXPECT_TRUE(Has(dump, "23FA1 VIR 0")) << dump;
    EXPECT_TRUE(Has(dump, "23FA8  0")) << dump;
    // The eco-tax check: flagged when a line has the tax and the total has none (FA7), not when
    // the total has it (FA2), nor for a stock entry.
    // (The document's own update may give it its payment's mode: only the flag is looked at.)
    EXPECT_TRUE(Line(dump, "23FA7 ").ends_with(" 1") && Has(dump, "23FA2 CB 0")) << dump;
    EXPECT_TRUE(Has(dump, "13FA1  0")) << dump;
    // Families without a mode get 2, a mode of 3 stays; the old supplier contacts are kind 2.
    EXPECT_TRUE(Has(dump, "FC0 2") && Has(dump, "FC1 3") && Has(dump, "FF2 2")) << dump;
    EXPECT_EQ(dump.find("\n3 T"), std::string::npos) << dump;
    EXPECT_TRUE(Has(dump, "2 T2")) << dump;
    // Replenishment of the dossier's default warehouse (1) for the items that had settings.
    EXPECT_TRUE(Has(dump, "ART3 1 3 5 0") && Has(dump, "ART0 1 0 5 0")) << dump;
    EXPECT_EQ(dump.find("ART1 1"), std::string::npos) << dump;
    // The first level not built here stops the levels: level 1 reached, marked steps marked.
    EXPECT_NE(dump.find("Societe 1\n1 1112"), std::string::npos) << dump;
    EXPECT_EQ(settings.values["M/Settings/TypeTiers Fourn"], "0");
}

TEST_F(UpgradeOpeningTest, LaterLevelsRunInOrderUpToTheFirstNotBuilt) {
    const std::string dump = UpgradeFrom(2);
    // Level 4: customers with a periodic invoice are flagged, the others are not.
    EXPECT_TRUE(Has(dump, "C0 1") && Has(dump, "C1 0") && Has(dump, "C2 1")) << dump;
    // Level 5: the delivered scales and item codes of both bodies.
    EXPECT_TRUE(Has(dump, "V01 0 0.5") && Has(dump, "E06 1 12.5")) << dump;
    EXPECT_TRUE(Has(dump, "VAL-BUR-01 0 V01") && Has(dump, "EM-CAN-01 1 E06")) << dump;
    // Level 6 is not built here: the dossier stays at 6, the rates untouched.
    EXPECT_NE(dump.find("Societe 1\n6 "), std::string::npos) << dump;
    EXPECT_NE(dump.find(" 19.6 7 5.5 0 0 0 0 0 0\n"), std::string::npos) << dump;
}

TEST_F(UpgradeOpeningTest, TheLastLevelAddsTheNewRates) {
    const std::string dump = UpgradeFrom(7);
    EXPECT_NE(dump.find("Societe 1\n8 1112 19.6 7 5.5 10 20 0 0 0 0\n"), std::string::npos)
        << dump;
}
