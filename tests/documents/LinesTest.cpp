// Writing, numbering and recalculating document lines in a small dossier.
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "tests/support/TablesFixture.h"

#include <vector>

using tx::rec::Ligne;

namespace {

// Inserts, reads back, updates and recalculates document lines through CLigne and checks the
// values it fills in itself. NewLine prepares a line in the object's buffer, a test may change
// fields through Rec(), which is a view on that buffer, and Insert, Update or CalcLigne then works
// on it. RecordingHistory counts the history calls that insertion and deletion make through
// DocumentContext. Header rates and history writes depend on the header given with SetHeader, and
// descriptions are kept in a table of their own, CLigDesc.
struct RecordingHistory : LineHistory {
    int written = 0, deleted = 0;
    void MajHistoLigne(const unsigned char*, const unsigned char*) override { ++written; }
    void DeleteHistoLigne(const unsigned char*) override { ++deleted; }
};

class LinesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext& context = DocumentContext::Get();
        context.defaultWarehouse = "DEP1";
        context.dossierCurrency = "EUR";
        context.history = &history;
    }
    void TearDown() override {
        // Also drops the pointer to history, a member that dies with the fixture while the context
        // lives on.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // A new line of document (kind, "FA", 7).
    static void NewLine(CLigne& lines, int kind, int number, int lineKind = CLigne::kArticle) {
        lines.InitBuffer();
        Ligne l = lines.Rec();
        l.SetTypePiece(uint8_t(kind));
        l.SetPrefixe("FA");
        l.SetNumero(7);
        l.SetNumLigne(number);
        l.SetOrdre(number);
        l.SetTypeLigne(uint8_t(lineKind));
        l.SetCodeDepot("");
        l.SetDateLigne(EDate(3, 2, 2026));
    }

    RecordingHistory history;
    std::vector<unsigned char> header = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
};

TEST_F(LinesTest, ItemLinesGetDefaultWarehouseAndCurrency) {
    struct {
        int lineKind;
        const char* depot;
        const char* devise;
    } cases[] = {{CLigne::kArticle, "DEP1", "EUR"}, {CLigne::kTexte, "", ""}};
    CLigne lines;
    for (const auto& c : cases) {
        NewLine(lines, 23, c.lineKind, c.lineKind);
        ASSERT_GE(lines.Insert(), 0);
        ASSERT_GE(lines.GetEqualLigne(23, "FA", 7, c.lineKind, c.lineKind), 0);
        EXPECT_EQ(lines.Rec().CodeDepot(), c.depot);
        EXPECT_EQ(lines.Rec().CodeDevise(), c.devise);
    }
}

TEST_F(LinesTest, MovementDateFollowsLineDateOnStockKinds) {
    // Kind 25 takes the line date, 3 February, even over a date already given; kind 23 keeps its
    // own date, 9 February, and takes the line date when it has none.
    struct {
        int kind;
        EDate movement, expected;
    } cases[] = {{25, EDate(9, 2, 2026), EDate(3, 2, 2026)},
                 {23, EDate(9, 2, 2026), EDate(9, 2, 2026)},
                 {23, EDate(), EDate(3, 2, 2026)}};
    CLigne lines;
    for (const auto& c : cases) {
        NewLine(lines, c.kind, 1);
        lines.Rec().SetDateLivraison(c.movement);
        ASSERT_GE(lines.Insert(), 0);
        ASSERT_GE(lines.GetEqualLigne(c.kind, "FA", 7, 1, 1), 0);
        EXPECT_EQ(lines.Rec().DateLivraison(), c.expected) << c.kind;
        // The last two cases share the key (23, FA, 7, 1); without the deletion the lookup could
        // return the earlier line.
        lines.DeleteOne();
    }
}

TEST_F(LinesTest, DescriptionsFollowTheLine) {
    CLigne lines;
    NewLine(lines, 23, 1);
    lines.SetDescription("{\\rtf1 notes}");
    const int32_t pos = lines.Insert();
    ASSERT_GE(pos, 0);
    CLigDesc descriptions;
    ASSERT_GE(descriptions.GetEqualLigne(lines.GetBuffer()), 0);
    EXPECT_EQ(descriptions.Text(), "{\\rtf1 notes}");

    CLigne reader;
    ASSERT_GE(reader.GetEqualLigne(23, "FA", 7, 1, 1), 0);
    EXPECT_EQ(reader.Description(), "{\\rtf1 notes}") << "read back with the line";

    // A batch rewrite keeps the description it did not read.
    AppContext::Get().traitementLot = 1;
    CLigne batch;
    NewLine(batch, 23, 2);
    ASSERT_GE(batch.Insert(), 0);
    ASSERT_GE(batch.GetEqualLigne(23, "FA", 7, 1, 1), 0);
    batch.SetDescription("");
    ASSERT_GE(batch.Update(), 0);
    EXPECT_GE(descriptions.GetEqualLigne(lines.GetBuffer()), 0);
    AppContext::Get().traitementLot = 0;

    lines.SetDescription("");
    ASSERT_GE(lines.Update(pos), 0);
    EXPECT_LT(descriptions.GetEqualLigne(lines.GetBuffer()), 0) << "an empty one leaves none";
}

// A line without a description read after one with a description does not take it: rewritten,
// it still has none.
TEST_F(LinesTest, ALineReadAfterAnotherDoesNotTakeItsDescription) {
    CLigne lines;
    NewLine(lines, 23, 1);
    lines.SetDescription("{\\rtf1 notes}");
    ASSERT_GE(lines.Insert(), 0);
    NewLine(lines, 23, 2);
    const int32_t plain = lines.Insert();
    ASSERT_GE(plain, 0);

    CLigne reader;
    ASSERT_GE(reader.GetEqualLigne(23, "FA", 7, 1, 1), 0);
    ASSERT_GE(reader.RePos(plain), 0);
    EXPECT_EQ(reader.Description(), "");
    ASSERT_GE(reader.Update(plain), 0);
    CLigDesc descriptions;
    EXPECT_LT(descriptions.GetEqualLigne(reader.GetBuffer()), 0);
}

TEST_F(LinesTest, HistoryOnlyForDossierLinesWithAHeader) {
    // Without a header the insertion is not recorded, but the deletion still is; a temporary line
    // records neither.
    struct {
        bool temporary, withHeader;
        int written, deleted;
    } cases[] = {{false, true, 1, 1}, {true, true, 0, 0}, {false, false, 0, 1}};
    for (const auto& c : cases) {
        // Resets the counters in place: the context keeps pointing at this same object.
        history = {};
        std::unique_ptr<CLigne> lines =
            c.temporary ? std::unique_ptr<CLigne>(new CLigneTemp) : std::make_unique<CLigne>();
        lines->SetHeader(c.withHeader ? header.data() : nullptr);
        NewLine(*lines, 23, 1);
        const int32_t pos = lines->Insert();
        ASSERT_GE(pos, 0);
        EXPECT_TRUE(lines->DeleteOne(pos));
        EXPECT_EQ(history.written, c.written);
        EXPECT_EQ(history.deleted, c.deleted);
    }
}

TEST_F(LinesTest, NextLineNumber) {
    // The next number follows the highest one, not the count: 1, 2, 7 give 8 and not 4.
    struct {
        std::vector<int> existing;
        int expected;
    } cases[] = {{{}, 1}, {{1, 2, 7}, 8}};
    int number = 10;
    for (const auto& c : cases) {
        CLigne lines;
        // Steps by ten because each case also fills the next document: 20 and 21, then 30 and 31.
        number += 10;
        for (int n : c.existing) {
            NewLine(lines, 23, n);
            lines.Rec().SetNumero(number);
            ASSERT_GE(lines.Insert(), 0);
        }
        // A line of the next document does not count.
        NewLine(lines, 23, 50);
        lines.Rec().SetNumero(number + 1);
        ASSERT_GE(lines.Insert(), 0);
        NewLine(lines, 23, 0);
        lines.Rec().SetNumero(number);
        lines.NumeroteLigne(false);
        EXPECT_EQ(lines.Rec().NumLigne(), c.expected);
        EXPECT_EQ(lines.Rec().Ordre(), CLigne::kOrdreMax);
    }
}

TEST_F(LinesTest, RemainingQuantityOfOrderLines) {
    // The remainder is what is neither delivered nor in the quantity to deliver, and it does not
    // go below zero. Kind 21 starts from the quantity: 10 - 4 - 3 = 3. Kind 22 starts from the
    // ordered quantity: 10 - 4 - 3 = 3 although the quantity is 5, and 6 - 4 - 3 gives 0 rather
    // than -1.
    struct {
        int kind;
        double quantity, ordered, delivered, transfer, remaining;
    } cases[] = {
        {21, 10, 0, 4, 3, 3}, {21, -10, 0, 4, 7, 0}, {22, 5, 10, 4, 3, 3}, {22, 5, 6, 4, 3, 0}};
    CLigne lines;
    for (const auto& c : cases) {
        NewLine(lines, c.kind, 1);
        Ligne l = lines.Rec();
        l.SetQuantite(c.quantity);
        l.SetQuantiteCommandee(c.ordered);
        l.SetQuantiteLivree(c.delivered);
        l.SetQuantiteALivrer(c.transfer);
        l.SetPrixNetHT(2);
        lines.CalcLigne(false);
        EXPECT_EQ(l.QuantiteRestante(), c.remaining) << c.kind << " " << c.quantity;
        if (c.kind == 21) {
            EXPECT_EQ(l.MontantRestant(), 2 * c.remaining);
        }
    }
}

TEST_F(LinesTest, RecalculationPricesWithTheHeaderRates) {
    tx::rec::Piece piece(header.data());
    piece.SetTypePiece(23);
    piece.SetTauxTVA(1, 20);
    piece.SetRemise1(5);
    CLigne lines;
    lines.SetHeader(header.data());
    NewLine(lines, 23, 1);
    Ligne l = lines.Rec();
    l.SetCodeTVA(1);
    l.SetQuantite(3);
    l.SetPrixUnitaireHT(10);
    l.SetTauxRemise(10);
    l.SetCodeTiers("C001");
    lines.CalcLigne(false);
    // 3 x 10 less 10 % is 27, and 27 plus 20 % VAT is 32.40. The header's 5 % is not taken off
    // this amount: it is kept apart as 5 % of 27, 1.35.
    EXPECT_EQ(l.MontantNetTTC(), 32.40);
    EXPECT_EQ(l.PartRemise1HT(), 1.35);
    EXPECT_EQ(l.TauxTVA(), 20);
    // On this kind the party is the customer, so the supplier code stays empty.
    EXPECT_EQ(l.CodeClient(), "C001");
    EXPECT_EQ(l.CodeFournisseur(), "");
}

} // namespace
