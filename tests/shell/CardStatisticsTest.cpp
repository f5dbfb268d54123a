// The statistics and stock-state pages of the customer, supplier, family, master-item and item
// cards of the program started on the demonstration dossier, each card opened from its list: the
// figures the statistics tables hold for the twelve months ending with the current one, a master
// item's as the sum of its variants', a family's as the sum of its members', and the stock-state
// page only for an item that moves stock.
#include "cards/items/CArtMasterView.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CCollectionView.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FamilyCards.h"
#include "cards/parties/FournView.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDate.h"
#include "platform/ui/grid/UGCell.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"
#include "tests/shell/Warehouses.h"
#include "tests/support/MasterItem.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/frames/EPropertySheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using tx::rec::Article;
using View = tx::cards::items::CardStatsPage;
using PartyPage = tx::cards::items::PartyStatsPage;

constexpr unsigned kStatsCustomersList = 5579, kStatsItemsList = 5596, kStatsMastersList = 20383,
                   kStatsSuppliersList = 5595, kStatsCustomerFamilies = 6166,
                   kStatsSupplierFamilies = 6289, kStatsFamilies = 5592, kStatsCollections = 20408;

class CardStatisticsTest : public tx::test::ProgramListsTest {
protected:
    static EDate MonthsAgo(int months) {
        EDate date;
        date.Today();
        date.day = 1;
        date.SetNbMonths(-months);
        return date;
    }
    // Posts `quantity` sold for `amount` with `margin` in the month of `date`, and `entered` into
    // the stock of `warehouse` (the dossier's default when empty).
    static void PostItem(const char* code, const EDate& date, double quantity, double amount,
                         double margin, double entered, std::string warehouse = {}) {
        if (warehouse.empty())
            warehouse = AppTables::Get().DepotDefaut().c_str();
        tx::stats::CStatArt stats(0, false);
        tx::stats::CStatAnnee& years = stats;
        const auto& layout = stats.Layout();
        ASSERT_TRUE(years.OpenStat(code, warehouse, date.year, true));
        ASSERT_TRUE(stats.LockStat());
        stats.CumulePaire(layout.ventes, date.month, quantity, amount, true);
        stats.CumuleMois(layout.ventesNetHT, date.month, amount, 2, true);
        stats.CumuleMois(layout.ventesMarge, date.month, margin, 2, true);
        stats.CumulePaire(layout.entrees, date.month, entered, entered * 2, true);
        ASSERT_GE(stats.WriteStat(stats.Position()), 0);
    }
    // Two warehouses besides the dossier's own: the cards then show the stock by warehouse.
    static void AddWarehouses() {
        tx::test::AddWarehouses({"ZW1", "ZW2"});
        // The item settings read with the company record list them too.
        CSociete company;
        ASSERT_GE(tx::tables::LitDossierRecord(company), 0);
        ASSERT_TRUE(tx::cards::items::StatsByWarehouse());
        ASSERT_TRUE(ArticleSociete::Get().MultiDepot());
    }
    // The row of the warehouse `code` in the stock-state grid.
    static size_t WarehouseRow(const char* code) {
        const auto& depots = AppTables::Get().ListeDepots;
        for (size_t i = 1; i < depots.size(); ++i)
            if (std::string(depots[i].code.c_str()) == code)
                return i - 1;
        ADD_FAILURE() << code;
        return 0;
    }
    // The text of the average cost of the stock state's row `row`.
    static std::string AverageCostText(tx::cards::items::CardStockStatePage& page, long row) {
        CUGCell cell;
        page.Source().GetCell(tx::cards::items::StockStateSource::kFigures - 1, row, cell);
        return cell.text.c_str();
    }
    // Prices with four decimals, quantities with one, for the time of a test.
    struct DistinctPrecisions {
        DistinctPrecisions() {
            Precisions& precisions = AppContext::Get().precisions;
            precisions.prix = 4;
            precisions.quantite = 1;
        }
        ~DistinctPrecisions() { AppContext::Get().precisions = saved; }
        const Precisions saved = AppContext::Get().precisions;
    };
    CArticleView* ItemCard(const char* code) {
        return StoredCard<CArticleView>(kStatsItemsList, Article::kTable, code, 17);
    }
    // A family record of `table` (customers', suppliers', items' or collections') with the code
    // `code`.
    static void AddFamily(uint32_t table, const char* code) {
        GDataTable families{int(table)};
        families.InitBuffer();
        // These records start with their code.
        std::strncpy(reinterpret_cast<char*>(families.GetBuffer()), code, 6);
        ASSERT_GE(families.Insert(), 0) << code;
    }
    // Posts the purchases `amount` of the supplier `code` (made a member of `family`) in the
    // month `months` before this one.
    static void PostPurchase(const char* code, const char* family, int months, double amount) {
        GDataTable suppliers{int(tx::rec::Fourn::kTable)};
        suppliers.InitBuffer();
        tx::rec::Fourn supplier(suppliers.GetBuffer());
        supplier.SetsFrnCode(code);
        supplier.SetCodeFamille(family);
        if (PositionOf(tx::rec::Fourn::kTable, code) < 0) {
            ASSERT_GE(suppliers.Insert(), 0) << code;
        }
        const EDate date = MonthsAgo(months);
        tx::stats::CStatFrn stats;
        ASSERT_TRUE(stats.OpenStat(supplier, date.year, true));
        ASSERT_TRUE(stats.MajAchats(date.month, amount, true));
    }
    // The same for the sales `amount` with `margin` of the customer `code`.
    static void PostSale(const char* code, const char* family, int months, double amount,
                         double margin) {
        GDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client customer(customers.GetBuffer());
        customer.SetsCliCode(code);
        customer.SetCodeFamille(family);
        if (PositionOf(tx::rec::Client::kTable, code) < 0) {
            ASSERT_GE(customers.Insert(), 0) << code;
        }
        const EDate date = MonthsAgo(months);
        tx::stats::CStatCli stats;
        ASSERT_TRUE(stats.OpenStat(customer, date, true));
        ASSERT_TRUE(stats.MajStat(date, amount, amount * 1.2, margin, true));
    }
    // The statistics page of `card` put in view.
    template <class Card> static PartyPage* ShownStatsPage(Card* card, CPropertyPage* page) {
        if (!card || !page)
            return nullptr;
        card->GetSheet()->SetActivePage(page);
        QApplication::processEvents();
        return dynamic_cast<PartyPage*>(page);
    }
    static std::string CellText(PartyPage& page, int col, long row) {
        CUGCell cell;
        page.Source().GetCell(col, row, cell);
        return cell.text.c_str();
    }
    CFournView* SupplierCard(const char* code) {
        return StoredCard<CFournView>(kStatsSuppliersList, tx::rec::Fourn::kTable, code);
    }
    static void CloseCard(CFichiersView* card) {
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
};

// The customer's sales of two months and of an older one carried forward, to the cent, in
// thousands with the "K" box.
TEST_F(CardStatisticsTest, TheCustomerStatisticsPageShowsItsSalesByMonth) {
    CClient customers;
    customers.InitBuffer();
    tx::rec::Client customer = customers.Rec();
    customer.SetsCliCode("ZSTAT");
    customer.SetsCliRaisonSoc("Statistiques");
    ASSERT_GE(customers.Insert(), 0);
    tx::stats::CStatCli stats;
    for (auto [months, amount, margin] : {std::tuple{14, 500.0, 50.0},
                                          {1, 1234.56, 234.51},
                                          {1, 100.01, 20.02},
                                          {0, 99.99, 9.99}}) {
        const EDate date = MonthsAgo(months);
        ASSERT_TRUE(stats.OpenStat(tx::rec::Client(customers.GetBuffer()), date, true));
        ASSERT_TRUE(stats.MajStat(date, amount, amount * 1.2, margin, true));
    }

    auto* card = StoredCard<CClientView>(kStatsCustomersList, tx::rec::Client::kTable, "ZSTAT");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CClientView::kStats);
    QApplication::processEvents();
    auto* page =
        dynamic_cast<tx::cards::items::PartyStatsPage*>(card->GetPage(CClientView::kStats));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->StatsShown());
    auto& turnover = page->Source();
    // Row 0 is carried forward, row 12 the current month, row 13 the total.
    const struct {
        long row;
        double amount, margin;
    } rows[] = {
        {0, 500, 50}, {11, 1334.57, 254.53}, {12, 99.99, 9.99}, {13, 1934.56, 314.52}, {10, 0, 0}};
    for (const auto& r : rows) {
        EXPECT_NEAR(turnover.Figure(r.row, 0), r.amount, 0.001) << r.row;
        EXPECT_NEAR(turnover.Figure(r.row, 1), r.margin, 0.001) << r.row;
    }
    page->SetThousands(true);
    EXPECT_NEAR(turnover.Figure(13, 0), 1.93456, 1e-9);
    page->SetThousands(false);
    EXPECT_NEAR(turnover.Figure(13, 0), 1934.56, 0.001);
}

// The supplier's purchases of two months and of an older one carried forward, to the cent, in
// one column; in thousands with the "K" box, which the next card keeps.
TEST_F(CardStatisticsTest, TheSupplierStatisticsPageShowsItsPurchasesByMonth) {
    for (auto [months, amount] : {std::pair{14, 300.0}, {1, 1000.10}, {1, 234.57}, {0, 12345.67}})
        PostPurchase("ZSTATF", "", months, amount);

    CFournView* card = SupplierCard("ZSTATF");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CFournView::kStats);
    QApplication::processEvents();
    auto* page = dynamic_cast<PartyPage*>(card->GetPage(CFournView::kStats));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->StatsShown());
    ASSERT_EQ(page->Source().GetNumCols(), 1) << "a supplier's purchases have no margin";
    // Row 0 is carried forward, row 12 the current month, row 13 the total.
    const struct {
        long row;
        const char* text;
    } rows[] = {{0, "300,00"}, {10, "0,00"}, {11, "1234,67"}, {12, "12345,67"}, {13, "13880,34"}};
    for (const auto& r : rows)
        EXPECT_EQ(CellText(*page, 0, r.row), r.text) << r.row;
    EXPECT_NEAR(page->Source().Figure(13, 0), 13880.34, 0.001);

    page->SetThousands(true);
    EXPECT_EQ(CellText(*page, 0, 12), "12");
    CloseCard(card);
    card = SupplierCard("ZSTATF");
    ASSERT_NE(card, nullptr);
    page = ShownStatsPage(card, card->GetPage(CFournView::kStats));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Thousands()) << "kept for the next supplier card";
    EXPECT_EQ(CellText(*page, 0, 12), "12");
    page->SetThousands(false);
    EXPECT_EQ(CellText(*page, 0, 12), "12345,67");
}

// A family's page shows the sum of its members' sales (with their margin) or purchases; a
// customer of another family counts in that family only.
TEST_F(CardStatisticsTest, AFamilyPageSumsItsMembers) {
    AddFamily(tx::rec::FamCli::kTable, "ZFC");
    AddFamily(tx::rec::FamCli::kTable, "ZFO");
    PostSale("ZFC1", "ZFC", 1, 100.10, 10.01);
    PostSale("ZFC2", "ZFC", 1, 200.25, 20.02);
    PostSale("ZFC2", "ZFC", 0, 50.00, 5.00);
    PostSale("ZFO1", "ZFO", 1, 999.99, 99.99);
    AddFamily(tx::rec::FamilleFourn::kTable, "ZFF");
    PostPurchase("ZFF1", "ZFF", 1, 400.40);
    PostPurchase("ZFF2", "ZFF", 1, 0.35);
    PostPurchase("ZFF2", "ZFF", 13, 70.00);

    auto* customers =
        StoredCard<CFamCliView>(kStatsCustomerFamilies, tx::rec::FamCli::kTable, "ZFC", 7);
    ASSERT_NE(customers, nullptr);
    PartyPage* page = ShownStatsPage(customers, customers->GetStatsPage());
    ASSERT_NE(page, nullptr);
    const struct {
        long row;
        double amount, margin;
    } sales[] = {{0, 0, 0}, {11, 300.35, 30.03}, {12, 50, 5}, {13, 350.35, 35.03}};
    for (const auto& r : sales) {
        EXPECT_NEAR(page->Source().Figure(r.row, 0), r.amount, 0.001) << r.row;
        EXPECT_NEAR(page->Source().Figure(r.row, 1), r.margin, 0.001) << r.row;
    }

    auto* suppliers = StoredCard<CFamilleFournView>(kStatsSupplierFamilies,
                                                    tx::rec::FamilleFourn::kTable, "ZFF", 7);
    ASSERT_NE(suppliers, nullptr);
    page = ShownStatsPage(suppliers, suppliers->GetStatsPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Source().GetNumCols(), 1);
    const struct {
        long row;
        const char* text;
    } purchases[] = {{0, "70,00"}, {11, "400,75"}, {12, "0,00"}, {13, "470,75"}};
    for (const auto& r : purchases)
        EXPECT_EQ(CellText(*page, 0, r.row), r.text) << r.row;
}

// A master item's statistics are the sums of its variants', and so is its stock by warehouse.
TEST_F(CardStatisticsTest, AMasterItemShowsTheSumOfItsVariants) {
    AddWarehouses();
    tx::test::AddMasterItem();
    PostItem("TSHIRT-S-B", MonthsAgo(1), 2, 40.10, 10.05, 0);
    PostItem("TSHIRT-S-R", MonthsAgo(1), 3, 60.25, 15.10, 0);
    PostItem("TSHIRT-S-B", MonthsAgo(0), 0, 0, 0, 5, "ZW1");
    PostItem("TSHIRT-S-R", MonthsAgo(0), 0, 0, 0, 7, "ZW2");

    auto* card = StoredCard<CArtMasterView>(kStatsMastersList, tx::rec::ArtMaster::kTable,
                                            tx::test::kMaster, 8);
    ASSERT_NE(card, nullptr);
    auto* page = dynamic_cast<View*>(card->GetSheet()->GetPage(0));
    ASSERT_NE(page, nullptr);
    card->GetSheet()->SetActivePage(page);
    QApplication::processEvents();
    page->SelectWarehouseTab(0); // every warehouse
    auto& turnover = page->Source(View::kTurnover);
    EXPECT_NEAR(turnover.Figure(11, 1), 100.35, 0.001) << "last month";
    EXPECT_NEAR(turnover.Figure(11, 2), 25.15, 0.001);
    EXPECT_DOUBLE_EQ(turnover.Figure(11, 0), 5);
    // The last column is the quantity in the item's base unit (the statistics keep no number
    // of sales), and says so.
    EXPECT_STREQ(turnover.GetColName(3).c_str(), "Qt\xE9 unit\xE9 de base");
    EXPECT_NEAR(turnover.Figure(13, 1), 100.35, 0.001) << "total";
    EXPECT_DOUBLE_EQ(page->Source(View::kQuantities).Figure(13, 0), 12) << "entered this month";

    auto* stock = dynamic_cast<tx::cards::items::CardStockStatePage*>(card->GetSheet()->GetPage(1));
    ASSERT_NE(stock, nullptr);
    card->GetSheet()->SetActivePage(stock);
    QApplication::processEvents();
    const auto& rows = stock->Source().Rows();
    ASSERT_EQ(rows.size(), AppTables::Get().ListeDepots.size());
    // Entries and current stock of each warehouse, and the total of all.
    EXPECT_DOUBLE_EQ(rows[WarehouseRow("ZW1")][1], 5);
    EXPECT_DOUBLE_EQ(rows[WarehouseRow("ZW2")][1], 7);
    EXPECT_DOUBLE_EQ(rows.back()[1], 12);
    EXPECT_DOUBLE_EQ(rows.back()[3], 12);
    // The average cost: the variants' stock value over their stock, as a quantity is written.
    const DistinctPrecisions precisions;
    EXPECT_EQ(AverageCostText(*stock, long(rows.size()) - 1), "2,0");
}

// The stock state of a family and of a collection: a row per warehouse with its inventory,
// movements, orders and stocks, and the total of all; the average cost is the total stock's value
// over its quantity.
TEST_F(CardStatisticsTest, AFamilyAndACollectionShowTheirStockByWarehouseAndItsTotal) {
    AddWarehouses();
    const EDate today = MonthsAgo(0);
    // This month's entries, exits and supplier orders of `code` in `warehouse`, at 10 each.
    auto post = [&](tx::stats::CStatCote& stats, const char* code, const char* warehouse, double in,
                    double out, double ordered) {
        const auto& layout = stats.Layout();
        ASSERT_TRUE(stats.OpenStat(code, warehouse, today.year, true));
        ASSERT_TRUE(stats.LockStat());
        stats.CumulePaire(layout.entrees, today.month, in, in * 10, true);
        stats.CumulePaire(layout.sorties, today.month, out, out * 10, true);
        stats.CumulePaire(layout.cdeFourn, today.month, ordered, ordered * 10, true);
        ASSERT_GE(stats.WriteStat(stats.Position()), 0);
    };
    AddFamily(tx::rec::Famille::kTable, "ZSF");
    AddFamily(tx::rec::Collection::kTable, "ZSC");
    tx::stats::CStatFamArt familyStats;
    tx::stats::CStatCollection collectionStats;
    post(familyStats, "ZSF", "ZW1", 10, 4, 5);
    post(familyStats, "ZSF", "ZW2", 3, 0, 0);
    post(collectionStats, "ZSC", "ZW1", 10, 4, 5);
    post(collectionStats, "ZSC", "ZW2", 3, 0, 0);
    auto* family = StoredCard<CFamilleView>(kStatsFamilies, tx::rec::Famille::kTable, "ZSF", 9);
    ASSERT_NE(family, nullptr);
    auto* collection =
        StoredCard<CCollectionView>(kStatsCollections, tx::rec::Collection::kTable, "ZSC", 7);
    ASSERT_NE(collection, nullptr);
    using Page = tx::cards::items::CardStockStatePage;
    const std::pair<CFichiersView*, Page*> cards[] = {
        {family, dynamic_cast<Page*>(family->GetPage(CFamilleView::kStockState))},
        {collection, collection->StockStatePage()},
    };
    for (auto [card, page] : cards) {
        ASSERT_NE(page, nullptr);
        if (card == family)
            family->ShowPage(CFamilleView::kStockState);
        else
            collection->GetSheet()->SetActivePage(page);
        QApplication::processEvents();
        const auto& rows = page->Source().Rows();
        ASSERT_EQ(rows.size(), AppTables::Get().ListeDepots.size());
        // Inventory, entries, exits, stock, customer orders, supplier orders, virtual stock.
        const std::vector<double> first(rows[WarehouseRow("ZW1")].begin(),
                                        rows[WarehouseRow("ZW1")].begin() + 7);
        EXPECT_EQ(first, (std::vector<double>{0, 10, 4, 6, 0, 5, 11}));
        EXPECT_DOUBLE_EQ(rows[WarehouseRow("ZW2")][3], 3);
        const std::vector<double> total(rows.back().begin(), rows.back().begin() + 7);
        EXPECT_EQ(total, (std::vector<double>{0, 13, 4, 9, 0, 5, 14}));
        EXPECT_DOUBLE_EQ(rows.back()[7], 10) << "90 of value over 9 in stock";
    }
}

// With several warehouses, an item that moves stock has its stock-state page; one kept out of
// stock has none, and loses it when it stops moving stock.
TEST_F(CardStatisticsTest, OnlyAnItemMovingStockShowsItsStockState) {
    AddWarehouses();
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
    for (auto [code, outOfStock] : {std::pair{"ZSTOCK", 0}, {"ZHORS", 1}}) {
        Article item = items.Rec();
        item.SetCode(code);
        item.SetbNonStocke(uint8_t(outOfStock));
        ASSERT_GE(items.Insert(), 0) << code;
    }
    auto* stocked = ItemCard("ZSTOCK");
    ASSERT_NE(stocked, nullptr);
    ASSERT_NE(stocked->StockStatePage(), nullptr);
    EXPECT_GE(stocked->Sheet()->GetPageIndex(stocked->StockStatePage()), 0);
    stocked->Sheet()->SetActivePage(stocked->StockStatePage());
    QApplication::processEvents();
    // An item's average cost is written as a price.
    const DistinctPrecisions precisions;
    EXPECT_EQ(AverageCostText(*stocked->StockStatePage(), 0), "0,0000");

    auto* outOfStock = ItemCard("ZHORS");
    ASSERT_NE(outOfStock, nullptr);
    EXPECT_LT(outOfStock->Sheet()->GetPageIndex(outOfStock->StockStatePage()), 0);
    EXPECT_FALSE(outOfStock->StatsPage().IsViewComboShown());

    // The stocked item taken out of stock on its card: the statistics come in view instead.
    Article(stocked->GetRecordBuffer()).SetbNonStocke(1);
    stocked->RefreshPages(false);
    EXPECT_LT(stocked->Sheet()->GetPageIndex(stocked->StockStatePage()), 0);
    EXPECT_EQ(stocked->Sheet()->GetActivePage(), &stocked->StatsPage());
    Article(stocked->GetRecordBuffer()).SetbNonStocke(0);
    stocked->RefreshPages(false);
    EXPECT_GE(stocked->Sheet()->GetPageIndex(stocked->StockStatePage()), 0);
}

// The statistics grids keep their column widths when their card closes, for the next card.
TEST_F(CardStatisticsTest, TheStatisticsGridsKeepTheirColumnWidths) {
    auto* item = ItemCard("QUINC001");
    ASSERT_NE(item, nullptr);
    item->Sheet()->SetActivePage(&item->StatsPage());
    QApplication::processEvents();
    item->StatsPage().Grid(View::kTurnover).SetColWidth(1, 123);
    item->StatsPage().Grid(View::kQuantities).SetColWidth(0, 77);
    item->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    item = ItemCard("QUINC001");
    ASSERT_NE(item, nullptr);
    item->Sheet()->SetActivePage(&item->StatsPage());
    QApplication::processEvents();
    EXPECT_EQ(item->StatsPage().Grid(View::kTurnover).GetColWidth(1), 123);
    EXPECT_EQ(item->StatsPage().Grid(View::kQuantities).GetColWidth(0), 77);
    EXPECT_NE(item->StatsPage().Grid(View::kValues).GetColWidth(0), 77) << "a grid of its own";
}

// The supplier's and the customer family's statistics grids keep their widths, each its own.
TEST_F(CardStatisticsTest, ThePartyStatisticsGridsKeepTheirColumnWidths) {
    AddFamily(tx::rec::FamCli::kTable, "ZFW");
    PostPurchase("ZSTATW", "", 0, 1);
    auto openSupplier = [this] {
        CFournView* card = SupplierCard("ZSTATW");
        return std::pair{card,
                         ShownStatsPage(card, card ? card->GetPage(CFournView::kStats) : nullptr)};
    };
    auto openFamily = [this] {
        auto* card =
            StoredCard<CFamCliView>(kStatsCustomerFamilies, tx::rec::FamCli::kTable, "ZFW", 7);
        return std::pair{card, ShownStatsPage(card, card ? card->GetStatsPage() : nullptr)};
    };
    auto [supplier, supplierPage] = openSupplier();
    ASSERT_NE(supplierPage, nullptr);
    supplierPage->Grid().SetColWidth(0, 123);
    CloseCard(supplier);
    auto [family, familyPage] = openFamily();
    ASSERT_NE(familyPage, nullptr);
    EXPECT_NE(familyPage->Grid().GetColWidth(0), 123) << "a grid of its own";
    familyPage->Grid().SetColWidth(1, 77);
    CloseCard(family);

    std::tie(supplier, supplierPage) = openSupplier();
    ASSERT_NE(supplierPage, nullptr);
    EXPECT_EQ(supplierPage->Grid().GetColWidth(0), 123);
    std::tie(family, familyPage) = openFamily();
    ASSERT_NE(familyPage, nullptr);
    EXPECT_EQ(familyPage->Grid().GetColWidth(1), 77);
}

} // namespace
