// Replenishment proposals: the golden cases of the minimum, maximum and multiple, and the
// projection of the stock by pending orders.
#include "tables/stats/Reappro.h"
#include "tests/support/StockFixture.h"

namespace tx::test {
namespace {

class Reappro : public StockFixture {
protected:
    // Outstanding quantities answered from a table: (kind 10, kind 21).
    struct EnCours final : tx::stats::QteEnCours {
        double CalcQteEnCours(std::string_view, int kind, const char*) override {
            return kind == 10 ? fourn : clients;
        }
        double fourn = 0, clients = 0;
    };
};

TEST_F(Reappro, MinimumMaximumAndMultiple) {
    struct Case {
        double stock, mini, maxi, multiple, proposition;
    } cases[] = {
        {2, 5, 20, 6, 18},                            // 18 is already a whole multiple of 6
        {5, 5, 20, 0, 15},                            // the minimum itself triggers
        {6, 5, 20, 0, 0},  {19.65, 20, 20, 0.1, 0.4}, // 0.35 rounded up to the next 0.1
        {-3, 0, 0, 0, 3},  // no minimum nor maximum: a negative stock back to 0
        {1, 5, 20, 4, 20}, // 19 rounded up to 20
    };
    AddItem("A", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        CArticle::Reappro r;
        r.stock = c.stock, r.mini = c.mini, r.maxi = c.maxi, r.multiple = c.multiple;
        stock.articles.CalcQteReappro(r);
        EXPECT_DOUBLE_EQ(stock.articles.Rec().QteAReapprovisionner(), c.proposition);
    }
}

TEST_F(Reappro, PendingOrdersProjectTheStock) {
    AddItem("A", 1);
    tx::rec::Article a = stock.articles.Rec();
    a.SetStockMini(5);
    a.SetStockMaxi(20);
    a.SetQteCdeFourn(4);
    a.SetQteCdeClient(3);
    EnCours enCours;
    enCours.fourn = 10;
    enCours.clients = 1;
    struct Case {
        int type;
        double proposition;
    } cases[] = {{0, 0},  // 5 + 4 - 3 = 6: above the minimum
                 {1, 18}, // 5 - 3
                 {2, 0},  // 5 + 4
                 {3, 15}, // the orders ignored
                 {4, 0},  // 5 + 10 - 1 outstanding
                 {5, 16}, // 5 - 1
                 {6, 0}}; // 5 + 10
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        tx::stats::DemandeReappro d;
        d.type = c.type;
        d.stock = 5;
        tx::stats::CalcQteReappro(stock.articles, stock.stats, &enCours, d);
        EXPECT_DOUBLE_EQ(a.QteAReapprovisionner(), c.proposition);
    }
}

TEST_F(Reappro, ConsumptionOfThePeriodLowersTheProjection) {
    AddItem("A", 1);
    LigneTest entree(13, "A", 30, EDate(3, 2, 2024)), sortie(22, "A", 12, EDate(9, 3, 2024));
    ASSERT_TRUE(stock.MajStatsLigne(entree.Rec(), true));
    ASSERT_TRUE(stock.MajStatsLigne(sortie.Rec(), true));
    ASSERT_TRUE(stock.LitArticle("A"));
    stock.articles.Rec().SetStockMini(10);
    stock.articles.Rec().SetStockMaxi(40);
    tx::stats::DemandeReappro d;
    d.type = 3;
    d.stock = 18;
    d.debut = EDate(1, 3, 2024);
    d.fin = EDate(31, 3, 2024);
    tx::stats::CalcQteReappro(stock.articles, stock.stats, nullptr, d);
    // 18 in stock, 12 used over the period: 6 projected, 34 to reach 40.
    EXPECT_DOUBLE_EQ(stock.articles.Rec().QteAReapprovisionner(), 34);
}

TEST_F(Reappro, AWarehousesProposalStartsFromItsStockThere) {
    // 30 came into D2 and 2 went out of D1: the item holds 28, D1 is 2 short. Without a
    // warehouse a multi-warehouse dossier has no minimum nor maximum: 28 proposes nothing.
    societe.depots = {"", "D1", "D2", "D3"};
    AddItem("A", 1);
    LigneTest entree(13, "A", 30, EDate(3, 2, 2024), "D2"), sortie(22, "A", 2, EDate(9, 3, 2024));
    ASSERT_TRUE(stock.MajStatsLigne(entree.Rec(), true));
    ASSERT_TRUE(stock.MajStatsLigne(sortie.Rec(), true));
    struct Case {
        const char* depot;
        bool multi;
        double proposition;
    } cases[] = {{"D1", true, 2}, {nullptr, true, 0}, {"D1", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.depot ? c.depot : "-") << c.multi);
        if (!c.multi)
            societe.depots = {"", "D1"};
        ASSERT_TRUE(stock.LitArticle("A"));
        tx::stats::DemandeReappro d;
        d.type = 3;
        d.depot = c.depot;
        d.stock = -100; // not read
        tx::stats::CalcQteReapproDepot(stock.articles, stock.stats, nullptr, d);
        EXPECT_DOUBLE_EQ(stock.articles.Rec().QteAReapprovisionner(), c.proposition);
    }
}

} // namespace
} // namespace tx::test
