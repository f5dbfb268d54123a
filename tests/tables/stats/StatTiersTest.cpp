// Customer and supplier statistics with their dashboard, family and due-date day records.
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/TableauBord.h"
#include "tables/stats/CStatCli.h"
#include "tests/tables/stats/StockFixture.h"

namespace tx::test {
namespace {

using tx::stats::LitDouble;

class StatTiers : public StockFixture {
protected:
    // A customer record held in memory (the statistics read its code and family only).
    std::vector<unsigned char> Client(const char* code, const char* famille) {
        std::vector<unsigned char> b(tx::rec::Client::kBufferLength, 0);
        tx::rec::Client c(b.data());
        c.SetsCliCode(code);
        c.SetCodeFamille(famille);
        return b;
    }
    bool JourExiste(const EDate& date) {
        tx::stats::CStatEch ech;
        return ech.OpenStat(date, false);
    }
};

TEST_F(StatTiers, InvoiceFeedsCustomerFamilyDashboardAndDayAndComesOffAgain) {
    const EDate date(12, 5, 2024);
    for (const char* famille : {"FC", ""}) {
        SCOPED_TRACE(famille);
        auto client = Client("C1", famille);
        tx::stats::CStatCli stats;
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 100, 120, 30, true));
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 50, 60, 10, true));
        EXPECT_DOUBLE_EQ(LitDouble(stats.GetBuffer(), tx::rec::StatCli::kNetHTOffset + 8 * 4), 150);
        EXPECT_TRUE(JourExiste(date));
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, false));
        ASSERT_TRUE(stats.MajStat(date, 100, 120, 30, false));
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, false));
        ASSERT_TRUE(stats.MajStat(date, 50, 60, 10, false));
        EXPECT_EQ(LitDouble(stats.GetBuffer(), tx::rec::StatCli::kNetHTOffset + 8 * 4), 0);
        // The day's amounts are back at zero and nothing falls due that day: the day goes.
        EXPECT_FALSE(JourExiste(date));
    }
}

TEST_F(StatTiers, FamilyAndDashboardSumTheirCustomers) {
    const EDate date(12, 5, 2024);
    tx::stats::CStatCli stats;
    for (const char* code : {"C1", "C2"}) {
        auto client = Client(code, "FC");
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 100, 120, 30, true));
    }
    GDataTable familles(tx::rec::StatFamCli::kTable);
    ASSERT_GE(familles.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(LitDouble(familles.GetBuffer(), tx::rec::StatFamCli::kNetHTOffset + 32), 200);
    EXPECT_DOUBLE_EQ(LitDouble(familles.GetBuffer(), tx::rec::StatFamCli::kMargeOffset + 32), 60);
    GDataTable tableau(tx::rec::TableauBord::kTable);
    ASSERT_GE(tableau.GetFirst(), 0);
    EXPECT_EQ(tx::rec::TableauBord(tableau.GetBuffer()).TypeEnreg(), 20);
    EXPECT_DOUBLE_EQ(tx::rec::TableauBord(tableau.GetBuffer()).MontantHT(4), 200);
    tx::stats::CStatEch ech;
    ASSERT_TRUE(ech.OpenStat(date, false));
    EXPECT_DOUBLE_EQ(tx::rec::StatEch(ech.GetBuffer()).NetTTC(), 240);
}

} // namespace
} // namespace tx::test
