// The component lines of kit lines: their reduced calculation, the spreading of a kit line's
// price over its components, rescaling after a quantity change, accumulation and the date walk.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigneComp.h"
#include "documents/DocumentContext.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <vector>

using tx::rec::LigneComp;

namespace {

// Fixture holding one document header and one kit line as raw records. The tests alter these
// buffers and pass them to GenererComposants, then read the stored components back.
class ComponentsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext& context = DocumentContext::Get();
        context.dossierCurrency = "EUR";
        // Names are found by position: a component of kind 21 is expected to be labelled with the
        // third entry, Commande.
        context.customerKindNames = {"Facture d'acompte", "Devis", "Commande", "Livraison",
                                     "Facture"};
        tx::rec::Piece piece(header.data());
        piece.SetTypePiece(23);
        piece.SetPrefixe("FA");
        piece.SetNumero(7);
        piece.SetDatePiece(EDate(3, 2, 2026));
        piece.SetCodeDevise("EUR");
        // The line refers to this rate through its VAT code 1, which is why prices including tax
        // are 1.2 times those excluding it.
        piece.SetTauxTVA(1, 20.0);
        tx::rec::Ligne l(line.data());
        // Kind, prefix and number repeat those of the header, so that the line belongs to that
        // document.
        l.SetTypePiece(23);
        l.SetPrefixe("FA");
        l.SetNumero(7);
        l.SetNumLigne(1);
        l.SetOrdre(1);
        l.SetCodeArticle("KIT");
        l.SetCodeDevise("EUR");
        l.SetCodeTVA(1);
        Item("KIT", 2);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void Item(const char* code, int kind = 0) {
        Store<tx::rec::Article>([&](tx::rec::Article& a) {
            a.SetCode(code);
            a.SetDesignation(code);
            a.SetTypeArticle(uint8_t(kind));
        });
    }
    // Component `code` of the kit: `perKit` of it in one kit, `share` % of price list 0.
    static void Definition(const char* code, double perKit, double share) {
        // A component needs an item record of its own besides its place in the kit's definition.
        Item(code);
        Store<tx::rec::Composant>([&](tx::rec::Composant& c) {
            c.SetCodeArticleCompose("KIT");
            c.SetCodeArticle(code);
            c.SetQuantite(perKit);
            c.SetPctPrix(0, share);
        });
    }
    // Changes only the quantity and prices and leaves the line's key alone, so a second call acts
    // as an edit of the same line. The price including tax is kept in step with the 20 % VAT.
    void KitLine(double quantity, double priceHT) {
        tx::rec::Ligne l(line.data());
        l.SetQuantite(quantity);
        l.SetPrixUnitaireHT(priceHT);
        l.SetPrixUnitaireTTC(priceHT * 1.2);
    }
    struct Row {
        double quantity, priceHT, priceTTC;
    };
    // Reads the components through a new table object, so the tests check what was stored and not
    // what the generating object still holds. A negative position ends the walk, and an empty
    // result means that the line has no component.
    std::vector<Row> Components() {
        CLigneComp components;
        std::vector<Row> rows;
        for (int32_t pos = components.GetFirstForLigne(line.data()); pos >= 0;
             pos = components.GetNext()) {
            const LigneComp c = components.Rec();
            rows.push_back({c.Quantite(), c.PrixUnitaireHT(), c.PrixUnitaireTTC()});
        }
        return rows;
    }

    std::vector<unsigned char> header = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
    std::vector<unsigned char> line = std::vector<unsigned char>(tx::rec::Ligne::kBufferLength);
};

TEST_F(ComponentsTest, KitPriceIsSpreadByShareOrEvenlyByQuantity) {
    // With shares, 60 % of 100 over 1 unit gives 60.00 and 40 % over 2 units gives 20.00. Without
    // shares the price is divided by the 3 units in a kit, giving 33.33 for either component.
    struct {
        const char *first, *second;
        double share1, share2, price1, price2;
    } cases[] = {{"A", "B", 60, 40, 60.00, 20.00}, {"C", "D", 0, 0, 33.33, 33.33}};
    for (const auto& c : cases) {
        Definition(c.first, 1, c.share1);
        Definition(c.second, 2, c.share2);
        KitLine(3, 100.0);
        CLigneComp components;
        // A null previous line means that the kit line is new and its components have to be
        // created from the definition.
        ASSERT_TRUE(components.GenererComposants(line.data(), nullptr, header.data(), false, true));
        const std::vector<Row> rows = Components();
        ASSERT_EQ(rows.size(), 2u);
        // Quantities are those of one kit times the kits sold: 3 x 1 and 3 x 2.
        EXPECT_DOUBLE_EQ(rows[0].quantity, 3);
        EXPECT_DOUBLE_EQ(rows[1].quantity, 6);
        EXPECT_DOUBLE_EQ(rows[0].priceHT, c.price1) << c.share1;
        EXPECT_DOUBLE_EQ(rows[1].priceHT, c.price2) << c.share1;
        // Entered excluding tax: the price including tax follows from the line's VAT code.
        EXPECT_DOUBLE_EQ(rows[0].priceTTC, c.price1 * 1.2);
        // Both cases use the same kit and the same line key, so the definitions and the generated
        // rows must go; otherwise A and B would still be part of the kit in the second case.
        for (auto table : {tx::rec::Composant::kTable, LigneComp::kTable}) {
            GDataTable clear{int(table)};
            // The walk starts again from the first record after each deletion, until the table has
            // none left.
            while (clear.GetFirst() >= 0)
                ASSERT_TRUE(clear.DeleteOne());
        }
    }
}

TEST_F(ComponentsTest, QuantityChangeRescalesComponentsAndKeepsTheKitPrice) {
    Definition("A", 1, 60);
    Definition("B", 2, 40);
    KitLine(3, 100.0);
    CLigneComp components;
    ASSERT_TRUE(components.GenererComposants(line.data(), nullptr, header.data(), false, true));
    // The copy has to be taken before KitLine overwrites the buffer, because the rescaling
    // compares the old line with the new one.
    const std::vector<unsigned char> before = line;
    KitLine(5, 100.0);
    ASSERT_TRUE(
        components.GenererComposants(line.data(), before.data(), header.data(), false, true));
    const std::vector<Row> rows = Components();
    ASSERT_EQ(rows.size(), 2u);
    // Going from 3 to 5 kits makes 3 into 5 and 6 into 10.
    EXPECT_DOUBLE_EQ(rows[0].quantity, 5);
    EXPECT_DOUBLE_EQ(rows[1].quantity, 10);
    // Still 100.00 a kit: no repricing was needed.
    EXPECT_DOUBLE_EQ(rows[0].priceHT, 60.00);
    EXPECT_DOUBLE_EQ(rows[1].priceHT, 20.00);

    // A new kit price scales every component by the change.
    const std::vector<unsigned char> at100 = line;
    KitLine(5, 150.0);
    ASSERT_TRUE(
        components.GenererComposants(line.data(), at100.data(), header.data(), false, true));
    const std::vector<Row> repriced = Components();
    // The ratio is 150 / 100, so 60 becomes 90 and 20 becomes 30; the quantities play no part in
    // it.
    EXPECT_DOUBLE_EQ(repriced[0].priceHT, 90.00);
    EXPECT_DOUBLE_EQ(repriced[1].priceHT, 30.00);
}

TEST_F(ComponentsTest, FailedWriteLeavesNoComponent) {
    Definition("A", 1, 60);
    Definition("B", 2, 40);
    KitLine(3, 100.0);
    CLigneComp components; // creates the table the refusal is set on
    RefuseWrites(LigneComp::kTable, "INSERT");
    // A refused insert has to be reported by the return value, and no row may stay behind.
    EXPECT_FALSE(components.GenererComposants(line.data(), nullptr, header.data(), false, true));
    EXPECT_TRUE(Components().empty());
}

TEST_F(ComponentsTest, FooterSharesAndRemainingQuantities) {
    tx::rec::Piece piece(header.data());
    piece.SetRemise1(5);
    piece.SetRemise2(10);
    CLigneComp component;
    // The two footer discount rates come from this header, so it is attached before the
    // calculation.
    component.SetHeader(header.data());
    LigneComp c = component.Rec();
    c.SetTypePiece(21);
    c.SetCodeDevise("EUR");
    c.SetQuantite(2);
    // More is delivered than ordered, 3 against 2; the remaining quantity is expected to stop at 0
    // instead of becoming -1.
    c.SetQuantiteLivree(3);
    c.SetPrixUnitaireHT(50);
    c.SetCodeTVA(1);
    // The second discount applies to what the first one leaves: 2 x 50 = 100, 5 % is 5.00, then 10
    // % of 95 is 9.50, which leaves 85.50. The second round starts from a record that already
    // contains these results.
    for (int round = 0; round < 2; ++round) {
        component.CalcLigneComp();
        EXPECT_DOUBLE_EQ(c.MontantNetHT(), 100.00);
        EXPECT_DOUBLE_EQ(c.PartRemise1HT(), 5.00);
        EXPECT_DOUBLE_EQ(c.PartRemise2HT(), 9.50);
        EXPECT_DOUBLE_EQ(c.NetHTApresRemises(), 85.50);
        // Recalculating does not add the shares again.
        EXPECT_DOUBLE_EQ(c.RemisesHT(), 14.50);
        EXPECT_DOUBLE_EQ(c.PrixUnitaireTTC(), 60.00);
        EXPECT_DOUBLE_EQ(c.QuantiteRestante(), 0.0);
        EXPECT_EQ(c.LibelleTypePiece(), "Commande");
    }
}

TEST_F(ComponentsTest, AccumulationSubtractsDeliveredQuantitiesUnlessAskedToAdd) {
    // Kinds 22 and 25 take quantities away, and 22 adds them when addAlways is set.
    struct {
        int kind;
        bool addAlways;
        double quantity;
    } cases[] = {{22, false, -2}, {22, true, 2}, {21, false, 2}, {25, false, -2}};
    for (const auto& k : cases) {
        std::vector<unsigned char> other(LigneComp::kBufferLength);
        LigneComp o(other.data());
        o.SetTypePiece(uint8_t(k.kind));
        o.SetQuantite(2);
        o.SetMontantNetHT(40);
        CLigneComp total;
        total.InitBuffer();
        total.ZeroMontants();
        total.CumulComposant(other.data(), k.addAlways);
        EXPECT_DOUBLE_EQ(total.Rec().Quantite(), k.quantity) << k.kind;
        // The amount is added whatever the sign of the quantity.
        EXPECT_DOUBLE_EQ(total.Rec().MontantNetHT(), 40);
    }
}

TEST_F(ComponentsTest, DateWalkNeedsBothDatesAfterEachRange) {
    Definition("A", 1, 100);
    KitLine(1, 10.0);
    for (int day : {1, 15}) {
        tx::rec::Piece(header.data()).SetDatePiece(EDate(day, 2, 2026));
        // Using the day as line number gives the two sets of components different keys, so the
        // second does not collide with the first.
        tx::rec::Ligne(line.data()).SetNumLigne(day);
        CLigneComp components;
        ASSERT_TRUE(components.GenererComposants(line.data(), nullptr, header.data(), false, true));
    }
    CLigneCompFiltreDate walk;
    // Walks from the start each time, so it counts under whatever dates and range were set last.
    auto count = [&] {
        int n = 0;
        for (int32_t pos = walk.GetFirst(); pos >= 0; pos = walk.GetNext())
            ++n;
        return n;
    };
    // Only the component of the 15th falls between the 10th and the 28th.
    walk.SetDates(10, 2, 2026, 28, 2, 2026);
    EXPECT_EQ(count(), 1);
    // Bounds given in reverse order select nothing; they are not swapped.
    walk.SetDates(28, 2, 2026, 1, 2, 2026);
    EXPECT_EQ(count(), 0);
    walk.SetDates(1, 1, 2026, 31, 12, 2026);
    // Both components lie within 2026, yet nothing is expected once a key range has been set after
    // the dates: the dates must be given again after a range.
    walk.SetKeyRange(0, line.data(), 9, nullptr, 0);
    EXPECT_EQ(count(), 0);
}

} // namespace
