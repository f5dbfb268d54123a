// The summary of purchases and sales by collection over the program's own start, from its menu
// command: per collection, each supplier's received quantity over the reception period and the
// quantities sold over the three sales periods and their span, as the documents wrote them.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tests/support/ListPrintFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::print;
using namespace tx::test;

constexpr UINT kCollectionSummary = 20418;

class CollectionSummaryTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Supplier("FRN01", "Moulins Reunis");
        Supplier("FRN02", "Salins du Midi");
        Collection("ETE26", "Ete 2026");
        Collection("HIV26", "Hiver 2026");
        Collection("VIDE", "Sans ventes");
        Item("A", "FRN01", "ETE26");
        Item("B", "FRN02", "ETE26");
        Item("C", "FRN01", "HIV26");
        Item("D", "FRN01", "VIDE");
    }
    static void Collection(const char* code, const char* label) {
        ASSERT_GE(Write(tx::rec::Collection::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::Collection collection(buffer);
                            collection.SetCodeCollection(code);
                            collection.SetLibelleCollection(label);
                        }),
                  0);
    }
    static void Item(const char* code, const char* supplier, const char* collection) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation(code);
        items.Rec().SetCodeFourn(supplier);
        items.Rec().SetCodeCollection(collection);
        ASSERT_GE(items.Insert(), 0);
    }
    // Document `kind` <number> of `party` on `date` with its lines, which name the party as the
    // program's entry does; the goods of a supplier invoice are received that day.
    void At(EDate date, const char* party, int kind, int32_t number,
            const std::vector<LineSpec>& lines) {
        m_date = date;
        m_party = party;
        Document(kind, "PC", number, lines);
        ChangeLines(kind, number, [&](tx::rec::Ligne& line) {
            line.SetDateLivraison(date);
            line.SetCodeTiers(party);
        });
    }
    static void KeepDates(const char* key, const char* start, const char* end) {
        const ERegKey settings(kRegAppUser, key);
        ERegValue(settings, "Date D\xE9"
                            "but")
            .Set(Chaine(start));
        ERegValue(settings, "Date Fin").Set(Chaine(end));
    }
};

TEST_F(CollectionSummaryTest, EachSupplierOfACollectionWithItsReceptionsAndSalesByPeriod) {
    using namespace tx::documents;
    At({10, 1, 2026}, "FRN01", kFactureFournisseur, 1, {{"A", "A", 100, 0.6, 1}});
    At({12, 1, 2026}, "FRN02", kFactureFournisseur, 2, {{"B", "B", 50, 1, 1}});
    At({5, 2, 2026}, "FRN01", kFactureFournisseur, 3, {{"A", "A", 999, 0.6, 1}});  // received late
    At({6, 1, 2026}, "FRN01", kCommandeFournisseur, 4, {{"A", "A", 777, 0.6, 1}}); // an order
    At({3, 2, 2026}, "CLI0042", kFacture, 5, {{"A", "A", 10, 2, 1}});              // period 1
    At({20, 2, 2026}, "CLI0042", kFacture, 6, {{"A", "A", 20, 2, 1}});             // 1 and 2
    At({1, 3, 2026}, "CLI0042", kFacture, 7, {{"C", "C", 3, 4, 1}});               // period 2
    At({20, 3, 2026}, "CLI0042", kFacture, 8, {{"B", "B", 5, 3, 1}});              // period 3
    At({2, 4, 2026}, "CLI0042", kFacture, 9, {{"A", "A", 7, 2, 1}});               // after
    At({4, 2, 2026}, "CLI0042", kCommandeClient, 10, {{"A", "A", 888, 2, 1}});     // an order
    KeepDates("Stat.Coll Date Rec", "2026-01-01", "2026-01-31");
    KeepDates("Stat.Coll Date1", "2026-02-01", "2026-02-28");
    KeepDates("Stat.Coll Date2", "2026-02-15", "2026-03-15");
    KeepDates("Stat.Coll Date3", "2026-03-16", "2026-03-31");
    const std::string text = PrintedPdf(kCollectionSummary, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(),
                  "Impression Synth\xE8se des achats /ventes par collection");
    });
    ASSERT_FALSE(text.empty());
    // Received, bought HT, sold in periods 1, 2 and 3, sold over their span.
    EXPECT_EQ(tx::test::LinesWith(text, {"FRN01", "100,00", "60,00", "30,00", "20,00", "0,00"}), 1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"FRN02", "50,00", "0,00", "5,00"}), 1u) << text;
    EXPECT_EQ(
        tx::test::LinesWith(text, {"Total ETE26", "150,00", "110,00", "30,00", "20,00", "35,00"}),
        1u)
        << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"FRN01", "3,00", "12,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total HIV26", "3,00"}), 1u) << text;
    // A collection without a line in any period prints nothing.
    EXPECT_EQ(text.find("VIDE"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sans ventes"), std::string::npos) << text;
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    EXPECT_EQ(text.find("888"), std::string::npos) << text;
    EXPECT_EQ(text.find("777"), std::string::npos) << text;
    // The periods are kept for the next print.
    EXPECT_EQ(
        std::string(ERegValue(ERegKey(kRegAppUser, "Stat.Coll Date2"), "Date Fin").Get("").c_str()),
        "2026-03-15");
}

} // namespace
