// Customer and supplier statistics with their dashboard, family and due-date day records.
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/ZoneCalculee.h"

#include "tests/support/StockFixture.h"
#include <cstring>
#include <tuple>

namespace tx::test {
namespace {

using tx::stats::LitDouble;

// The tests share two helpers: Client builds the customer whose code and family select the records
// to feed, and JourExiste tells whether the due-date record of a day is there.
class StatTiers : public StockFixture {
protected:
    // A customer record held in memory (the statistics read its code and family only).
    std::vector<unsigned char> Client(const char* code, const char* famille) {
        // The record class is a view over bytes held elsewhere, so the setters write straight into
        // b. Whoever calls this must keep the returned vector alive as long as a view is built on
        // it.
        std::vector<unsigned char> b(tx::rec::Client::kBufferLength, 0);
        tx::rec::Client c(b.data());
        c.SetsCliCode(code);
        c.SetCodeFamille(famille);
        return b;
    }
    // Passing false looks the day up without creating it; a lookup that created the day would
    // defeat the check that it has gone.
    bool JourExiste(const EDate& date) {
        tx::stats::CStatEch ech;
        return ech.OpenStat(date, false);
    }
};

TEST_F(StatTiers, InvoiceFeedsCustomerFamilyDashboardAndDayAndComesOffAgain) {
    const EDate date(12, 5, 2024);
    // Both passes post to the same customer and year, with and without a family. The second can
    // expect 150 again because the first has taken off all it added.
    for (const char* famille : {"FC", ""}) {
        SCOPED_TRACE(famille);
        auto client = Client("C1", famille);
        tx::stats::CStatCli stats;
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 100, 120, 30, true));
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 50, 60, 10, true));
        // Months are consecutive doubles of 8 bytes counted from 0, so May is 8 * 4 = 32 bytes in:
        // 100 + 50 = 150.
        EXPECT_DOUBLE_EQ(LitDouble(stats.GetBuffer(), tx::rec::StatCli::kNetHTOffset + 8 * 4), 150);
        EXPECT_TRUE(JourExiste(date));
        // Taking off follows the same open-then-post order as adding, with the same amounts and
        // both flags false.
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
    // Two customers of one family each post 100 net, 120 with tax and 30 of margin, hence 200, 240
    // and 60 below.
    for (const char* code : {"C1", "C2"}) {
        auto client = Client(code, "FC");
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(client.data()), date, true));
        ASSERT_TRUE(stats.MajStat(date, 100, 120, 30, true));
    }
    // Family FC is the one family fed here, so the first record is its own; no key is needed.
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

// Opening before the first month, the period's months, and the twelve columns ending with the
// end month; families read the same way; suppliers keep their net amount alone.
TEST_F(StatTiers, PeriodOpeningAndTwelveColumnsEndingWithTheEndMonth) {
    using R = tx::rec::StatCli;
    tx::stats::CStatCli stats;
    auto client = Client("C1", "FC");
    const tx::rec::Client c(client.data());
    // Against a period of January to March 2024, the November sale falls in the opening (100,
    // margin 30) and the other two in the period (50 + 40 = 90, margin 10 + 5 = 15). The end
    // figure is 100 + 90 = 190.
    for (auto [date, net, marge] :
         {std::tuple{EDate(10, 11, 2023), 100.0, 30.0}, std::tuple{EDate(5, 1, 2024), 50.0, 10.0},
          std::tuple{EDate(20, 3, 2024), 40.0, 5.0}}) {
        ASSERT_TRUE(stats.OpenStat(c, date, true));
        ASSERT_TRUE(stats.MajStat(date, net, net, marge, true));
    }
    // The buffer still holds the record last posted, and CalcStat delivers its figures in that
    // same buffer, so it is emptied first.
    stats.InitBuffer();
    ASSERT_EQ(stats.CalcStat(c, EDate(1, 1, 2024), EDate(31, 3, 2024)), 1);
    // A view on the table's own buffer: the checks after AddCumuls and ResetCumuls see the new
    // figures through r without reading anything again.
    const R r(stats.GetBuffer());
    EXPECT_DOUBLE_EQ(r.OuvNetHT(), 100);
    EXPECT_DOUBLE_EQ(r.OuvMarge(), 30);
    EXPECT_DOUBLE_EQ(r.PerNetHT(), 90);
    EXPECT_DOUBLE_EQ(r.PerMarge(), 15);
    EXPECT_DOUBLE_EQ(r.FinNetHT(), 190);
    // Column 11 is March 2024 and column 0 April 2023, so November 2023 lands in column 7 and
    // January 2024 in column 9.
    const double colonnes[12] = {0, 0, 0, 0, 0, 0, 0, 100, 0, 50, 0, 40};
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(r.ColNetHT(k), colonnes[k]) << k;
    EXPECT_EQ(std::string(r.ColLibelles(11)), tx::stats::LibelleMois(3, 2024));
    EXPECT_EQ(std::string(r.ColLibelles(0)), tx::stats::LibelleMois(4, 2023));
    EXPECT_TRUE(stats.HasStat());
    // Two customers' figures summed, then cleared.
    std::vector<unsigned char> total(R::kBufferLength, 0);
    // The figures are copied out and added back onto themselves, so the end amount doubles from
    // 190 to 380.
    std::memcpy(total.data(), stats.GetBuffer(), total.size());
    stats.AddCumuls(total.data());
    EXPECT_DOUBLE_EQ(r.FinNetHT(), 380);
    stats.ResetCumuls();
    EXPECT_FALSE(stats.HasStat());
    // Clearing the sums leaves the column headings in place.
    EXPECT_EQ(std::string(r.ColLibelles(11)), tx::stats::LibelleMois(3, 2024));
    // A period before any record, and one that ends before it starts.
    EXPECT_EQ(stats.CalcStat(c, EDate(1, 1, 2020), EDate(31, 12, 2020)), 0);
    EXPECT_EQ(stats.CalcStat(c, EDate(1, 4, 2024), EDate(31, 3, 2024)), 0);

    tx::stats::CStatFamCli familles;
    familles.InitBuffer();
    // Starting in February moves January into the opening: 100 + 50 = 150.
    ASSERT_EQ(familles.CalcStat("FC", EDate(1, 2, 2024), EDate(31, 3, 2024)), 1);
    EXPECT_DOUBLE_EQ(tx::rec::StatFamCli(familles.GetBuffer()).OuvNetHT(), 150);

    std::vector<unsigned char> fb(tx::rec::Fourn::kBufferLength, 0);
    tx::rec::Fourn f(fb.data());
    f.SetsFrnCode("F1");
    tx::stats::CStatFrn achats;
    ASSERT_TRUE(achats.OpenStat(f, 2024, true));
    // MajAchats counts months from 1 and the columns count from 0. With December as the end month,
    // March is therefore column 2.
    ASSERT_TRUE(achats.MajAchats(3, 200, true));
    achats.InitBuffer();
    ASSERT_EQ(achats.CalcStat(f, EDate(1, 1, 2024), EDate(31, 12, 2024)), 1);
    EXPECT_DOUBLE_EQ(tx::rec::StatFrn(achats.GetBuffer()).PerNetHT(), 200);
    EXPECT_DOUBLE_EQ(tx::rec::StatFrn(achats.GetBuffer()).ColNetHT(2), 200);
}

} // namespace
} // namespace tx::test
