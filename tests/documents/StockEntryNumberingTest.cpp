// An item's initial quantity entered into stock: entries of one date share a stock-entry
// document while grouping, other dates (or no grouping) get their own, and each entry is in the
// item's stock.
#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tests/support/StockFixture.h"

#include <map>
#include <string>
#include <vector>

using namespace tx::documents;

namespace tx::test {
namespace {

class StockEntryNumbering : public StockFixture {
protected:
    StockEntryNumbering() {
        societe.depots = {"", "D1"};
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        DocumentContext::Get().defaultWarehouse = "D1";
    }
    ~StockEntryNumbering() override { DocumentContext::Get() = DocumentContext(); }
};

TEST_F(StockEntryNumbering, EntriesOfOneDateShareTheirDocumentWhileGrouping) {
    AddItem("A", 3);
    CArticle& items = stock.articles;
    ASSERT_GE(items.GetEqual(0, "A\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 17), 0);
    items.Rec().SetQteStockInitial(5);
    ASSERT_GE(items.GDataTable::Update(items.GetCurrent()), 0);
    const std::vector<unsigned char> item(items.GetBuffer(),
                                          items.GetBuffer() + items.GetSizeBuffer());
    const EDate first(2, 3, 2026), second(3, 3, 2026);
    const struct {
        EDate date;
        bool grouper;
        int document; // which stock-entry document (in order of creation) the line went to
        int32_t line;
    } steps[] = {
        {first, true, 0, 1}, {first, true, 0, 2},  {second, true, 1, 1},
        {first, true, 0, 3}, {first, false, 2, 1},
    };
    CLigne lignes;
    std::vector<int32_t> numbers;
    for (const auto& s : steps) {
        lignes.InitBuffer();
        ASSERT_TRUE(lignes.NumeroteEntreeStock(
            sEntreeStock{nullptr, item.data(), s.date, "", s.grouper, &stock}));
        const tx::rec::Ligne l = lignes.Rec();
        if (s.document == int(numbers.size()))
            numbers.push_back(l.Numero());
        EXPECT_EQ(l.Numero(), numbers[size_t(s.document)]);
        EXPECT_EQ(l.NumLigne(), s.line);
        EXPECT_EQ(l.TypePiece(), kEntreeStock);
        EXPECT_EQ(l.CodeDepot(), "D1");
        EXPECT_DOUBLE_EQ(l.Quantite(), 5);
        EXPECT_DOUBLE_EQ(l.PrixRevient(), 3);
    }
    // Three documents, each dated with its lines, and the five entries in stock.
    CPiece pieces;
    std::map<int32_t, EDate> dates;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        if (pieces.Rec().TypePiece() == kEntreeStock)
            dates[pieces.Rec().Numero()] = pieces.Rec().DatePiece();
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[numbers[0]], first);
    EXPECT_EQ(dates[numbers[1]], second);
    EXPECT_EQ(dates[numbers[2]], first);
    EXPECT_DOUBLE_EQ(Item("A").StockReel(), 25);
}

} // namespace
} // namespace tx::test
