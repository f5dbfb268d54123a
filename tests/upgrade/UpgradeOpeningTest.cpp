// An old dossier opened through the opening sequence: every built step runs once, in the
// sequence's order, and leaves the records its rules describe; opening again runs nothing.
#include "tests/upgrade/UpgradeSupport.h"

#include "dictionary/rec/Depot.h"
#include "dossier/DossierRecord.h"
#include "platform/engine/WalkResume.h"
#include "tables/reference/CDepot.h"
#include "tests/support/RefuseWrites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

// The recalculation asked for by the payments' upgrade is marked with the step's commit: left
// undone (a failure, or the program stopped), it runs at the next opening, and only until done.
TEST_F(UpgradeOpeningTest, ARecalculationLeftUndoneRunsAtTheNextOpening) {
    int runs = 0;
    steps.Register(tx::dossier::UpgradeStep::RecalculerDonnees, [&runs] { return ++runs > 1; });
    tx::test::FillOldDossier(DataFolder(), 40, 0);
    EXPECT_TRUE(OpenOnce());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(OpenOnce());
    EXPECT_EQ(runs, 2) << "left undone, it ran again";
    EXPECT_TRUE(OpenOnce());
    EXPECT_EQ(runs, 2) << "done, it is not asked for again";
}

TEST_F(UpgradeOpeningTest, LevelZeroRunsTheMarkedStepsAndTheFirstLevelOnce) {
    // The payments' upgrade ends with the data recalculation, which posts every document again
    // (its own tests run it through the program): counted here, so that what each step made of
    // the generated data stays visible.
    // It runs once the payments' step is committed, in no transaction: every document it posts
    // would otherwise nest a savepoint in the step's.
    int recalculations = 0;
    int depth = -1;
    steps.Register(tx::dossier::UpgradeStep::RecalculerDonnees, [&] {
        ++recalculations;
        depth = tx::engine::TransactionDepth();
        return true;
    });
    const std::string dump = UpgradeFrom(0);
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(depth, 0);
    // The item statistics are left to the recalculation that the payments' upgrade asks for,
    // which makes them again from the documents (the one counted here makes nothing): not
    // folded.
    EXPECT_NE(dump.find("ART0 2/0/5/0"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ART2 2/0/7/0 0/0/0/0 0/0/0/0 0/1/0/1"), std::string::npos) << dump;
    // Warehouses from the latest inventories: A validated on the 4th and pending on the 5th,
    // B validated on the 3rd and nothing pending.
    EXPECT_TRUE(Has(dump, "A 4/1/2019 4/1/2019 5/1/2019 IN 4")) << dump;
    EXPECT_TRUE(Has(dump, "B 3/1/2019 3/1/2019 0/0/0 IN 3")) << dump;
    // Invoices without a payment mode take their payment's; one without payment keeps none, one
    // without payment that had a mode keeps it. (The currency step writes every old document
    // through its own update, which gives it its first payment's mode.)
    EXPECT_TRUE(Has(dump, "23FA3 CHQ 0 EUR 1")) << dump;
    EXPECT_TRUE(Has(dump, "23FA4 VIR 0 EUR 1")) << dump;
    EXPECT_TRUE(Has(dump, "23FA8  0 EUR 1")) << dump;
    // The eco-tax check: flagged when a line has the tax and the total has none (FA7), not when
    // the total has it (FA2), nor for a stock entry.
    EXPECT_TRUE(Has(dump, "23FA7 CHQ 1 EUR 1") && Has(dump, "23FA2 CB 0 EUR 1")) << dump;
    EXPECT_TRUE(Has(dump, "13FA1  0 EUR 1")) << dump;
    // Currencies: documents get the dossier's and rate 1, a foreign one keeps its own and its due
    // date is converted at its rate; the rate of the currency record starts its history;
    // payments of no document lose their assigned amount. Their link numbers matched no due
    // date and went with the links' rebuild before: the payments' log is there, empty.
    EXPECT_TRUE(Has(dump, "23FD1  0 USD 1.5") && Has(dump, "FD1 USD 150/30 150/30 g0")) << dump;
    EXPECT_TRUE(Has(dump, "EUR USD 1.25")) << dump;
    EXPECT_TRUE(Has(dump, "C0 1000 5 5 EUR/EUR 0 0") && Has(dump, "C1 1001 6 6 EUR/EUR 0 0"))
        << dump;
    std::ifstream log(DataFolder() + "/Paiements.log", std::ios::binary);
    EXPECT_TRUE(log.is_open() && log.peek() == std::ifstream::traits_type::eof());
    // Groups of payments: a due date partly paid by a smaller payment of its group is paid what
    // the payment pays (5, then 10); one whose group no payment holds is no longer settled.
    EXPECT_TRUE(Has(dump, "FA1 EUR 20/10 20/10 g2") && Has(dump, "FA2 EUR 40/0 40/0 g0")) << dump;
    // Kit lines get their components; the manufacturing order's component lines move under its
    // kit line.
    EXPECT_TRUE(Has(dump, "23FA11/2#1 ART1 x3") && Has(dump, "23FA11/2#2 ART2 x6")) << dump;
    EXPECT_TRUE(Has(dump, "26FA1/1#1 ART1 x2") && Has(dump, "26FA1/1#2 ART2 x2")) << dump;
    EXPECT_TRUE(Has(dump, "26FA1/1 KIT") && !Has(dump, "26FA1/2 ART1")) << dump;
    // Families without a mode get 2, a mode of 3 stays; the old supplier contacts are kind 2.
    EXPECT_TRUE(Has(dump, "FC0 2") && Has(dump, "FC1 3") && Has(dump, "FF2 2")) << dump;
    EXPECT_EQ(dump.find("\n3 T"), std::string::npos) << dump;
    EXPECT_TRUE(Has(dump, "2 T2")) << dump;
    // Replenishment of the dossier's default warehouse (1) for the items that had settings.
    EXPECT_TRUE(Has(dump, "ART3 1 3 5 0") && Has(dump, "ART0 1 0 5 0")) << dump;
    EXPECT_EQ(dump.find("ART1 1"), std::string::npos) << dump;
    // Every level up to the program's, the marked steps marked.
    EXPECT_NE(dump.find("Societe 1\n8 11111211 19.6 7 5.5 10 20 0 0 0 0\n"), std::string::npos)
        << dump;
    EXPECT_EQ(settings.values["M/Settings/TypeTiers Fourn"], "0");
}

TEST_F(UpgradeOpeningTest, LaterLevelsRunInOrderUpToTheProgramsLevel) {
    const std::string dump = UpgradeFrom(2);
    // Level 4: customers with a periodic invoice are flagged, the others are not; all have the
    // dossier's currency.
    EXPECT_TRUE(Has(dump, "C0 1 EUR") && Has(dump, "C1 0 EUR") && Has(dump, "C2 1 EUR")) << dump;
    // Level 5: the delivered scales and item codes of both bodies.
    EXPECT_TRUE(Has(dump, "V01 0 0.5") && Has(dump, "E06 1 12.5")) << dump;
    EXPECT_TRUE(Has(dump, "VAL-BUR-01 0 V01") && Has(dump, "EM-CAN-01 1 E06")) << dump;
    // Levels 6 and 7: the statistics rebuilt, the new rates added.
    EXPECT_NE(dump.find("Societe 1\n8 11111211 19.6 7 5.5 10 20 0 0 0 0\n"), std::string::npos)
        << dump;
}

TEST_F(UpgradeOpeningTest, TheLastLevelAddsTheNewRates) {
    const std::string dump = UpgradeFrom(7);
    EXPECT_NE(dump.find("Societe 1\n8 11111211 19.6 7 5.5 10 20 0 0 0 0\n"), std::string::npos)
        << dump;
}

// A step whose writes are refused is named in the dossier's log of opening errors and the user
// is told once per opening; the payments and due-dates step names each refused record there
// and goes on, marked done.
TEST_F(UpgradeOpeningTest, AFailedStepIsLoggedAndToldOnceAndRefusedRecordsDoNotStopThePayments) {
    tx::test::FillOldDossier(DataFolder(), 3, 0);
    // Customers cannot be rewritten: the payments step gives them the dossier's currency, the
    // periodic-invoicing level their flag.
    ASSERT_TRUE(RefuseWritesIn(DataFolder() + "/tarlen.db", 1190, "UPDATE"));
    ASSERT_TRUE(OpenOnce());
    ASSERT_EQ(boxes.shown.size(), 1u) << ::testing::PrintToString(boxes.shown);
    EXPECT_NE(boxes.shown[0].find("UpgradeClientsFactPeriode"), std::string::npos);
    EXPECT_EQ(boxes.shown[0].find("UpgradePaiementsEcheances"), std::string::npos);

    std::ifstream file(DataFolder() + "/LogOpenErrors.txt", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Enregistrement refus\xE9 : C0\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("l'\xE9tape UpgradeClientsFactPeriode"), std::string::npos) << log;
    EXPECT_EQ(log.find("l'\xE9tape UpgradePaiementsEcheances"), std::string::npos) << log;

    const std::string dump = tx::test::DumpUpgradedFields(DataFolder());
    // The payments step marked done (the seventh marker), the levels stopped at the one that
    // failed.
    EXPECT_NE(dump.find("Societe 1\n4 11111211 "), std::string::npos) << dump;

    // The next opening tries again, and says so again.
    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(boxes.shown.size(), 2u);
}
