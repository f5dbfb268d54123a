// Running totals of lines and components, subtotal lines and the conversion of a foreign
// line's amounts.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "documents/CLigne.h"
#include "documents/DocumentContext.h"
#include "tests/support/TablesFixture.h"

#include <vector>

using tx::rec::Ligne;

namespace {

// Fixture that gives the tests a known dossier currency and a ready-made line record of a chosen
// kind.
class AccumulationTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // The conversion test depends on this: a line in EUR counts as domestic and must keep its
        // amounts.
        DocumentContext::Get().dossierCurrency = "EUR";
    }
    void TearDown() override {
        // The context is shared by the whole process, so it is put back to its defaults; otherwise
        // EUR would still be set in whatever test runs next.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // A line of `kind`: quantity 2, stock 5, net amount 40, two packages.
    std::vector<unsigned char> Line(int kind) {
        std::vector<unsigned char> buffer(Ligne::kBufferLength);
        // The record object writes straight into the vector's bytes, so returning the vector
        // returns the filled line.
        Ligne l(buffer.data());
        l.SetTypePiece(uint8_t(kind));
        l.SetQuantite(2);
        l.SetStockTheorique(5);
        l.SetCoutLigne(12);
        l.SetMontantNetHT(40);
        l.SetNbColis(2);
        return buffer;
    }
};

TEST_F(AccumulationTest, LinesAddTheirQuantitiesBySideAndAmountsAlways) {
    // Expected change for one accumulation. Kinds 22 and 25 subtract quantity and cost, but 22
    // adds them when asked to add always. Of the kinds listed, only 9 moves the theoretical stock.
    struct {
        int kind;
        bool addAlways;
        double quantity, stock, cost;
    } cases[] = {{22, false, -2, 0, -12},
                 {22, true, 2, 0, 12},
                 {25, false, -2, 0, -12},
                 {21, false, 2, 0, 12},
                 {9, false, 2, 5, 12}};
    for (const auto& c : cases) {
        CLigne total;
        total.InitBuffer();
        total.ZeroMontants();
        const std::vector<unsigned char> line = Line(c.kind);
        total.CumulLigne(line.data(), c.addAlways);
        // The second call proves that values pile up instead of being overwritten: kind 22 goes
        // from -2 to -4.
        total.CumulLigne(line.data(), c.addAlways);
        const Ligne t = total.Rec();
        EXPECT_DOUBLE_EQ(t.Quantite(), 2 * c.quantity) << c.kind;
        EXPECT_DOUBLE_EQ(t.StockTheorique(), 2 * c.stock) << c.kind;
        EXPECT_DOUBLE_EQ(t.CoutLigne(), 2 * c.cost) << c.kind;
        // The net amount ignores the side: 40 + 40 = 80 even where the quantity has gone down to
        // -4. The packages behave alike, 2 + 2 = 4.
        EXPECT_DOUBLE_EQ(t.MontantNetHT(), 80) << c.kind;
        EXPECT_FLOAT_EQ(t.NbColis(), 4) << c.kind;
    }
}

TEST_F(AccumulationTest, ComponentsAddTheirDiscountAmounts) {
    std::vector<unsigned char> component(tx::rec::LigneComp::kBufferLength);
    tx::rec::LigneComp c(component.data());
    c.SetTypePiece(23);
    c.SetQuantite(3);
    c.SetPrixUnitaireTTC(12);
    c.SetRemiseUnitaireHT(1);
    c.SetRemiseHT(3);
    c.SetMontantNetTTC(33);
    CLigne total;
    total.InitBuffer();
    total.ZeroMontants();
    total.CumulComposant(component.data(), true);
    const Ligne t = total.Rec();
    EXPECT_DOUBLE_EQ(t.Quantite(), 3);
    // The component never had a gross amount set; the total derives it as 3 x 12 = 36.
    EXPECT_DOUBLE_EQ(t.MontantBrutTTC(), 36);
    EXPECT_DOUBLE_EQ(t.MontantNetTTC(), 33);
    EXPECT_DOUBLE_EQ(t.RemiseHT(), 3);
    EXPECT_DOUBLE_EQ(t.RemiseUnitaireHT(), 1);
}

TEST_F(AccumulationTest, SubtotalLinesFollowTheirQuantityFlags) {
    struct {
        int lineKind;
        bool addsQuantities;
        double quantity, amount;
    } cases[] = {{CLigne::kSousTotal, true, 2, 40},
                 {CLigne::kSousTotal, false, 0, 40},
                 {CLigne::kTexte, true, 0, 0}};
    const std::vector<unsigned char> line = Line(23);
    for (const auto& c : cases) {
        CLigne subtotal;
        subtotal.InitBuffer();
        // This record works on the subtotal's own buffer, so it sets the flags before the calls
        // and shows the totals after them.
        Ligne s = subtotal.Rec();
        s.SetTypeLigne(uint8_t(c.lineKind));
        s.SetCumulQuantites(c.addsQuantities ? 1 : 0);
        subtotal.CumulSousTotal(line.data(), true);
        subtotal.CumulSousTotal(line.data(), true);
        // The last call takes one line back: 40 + 40 - 40 leaves 40, and 2 + 2 - 2 leaves 2.
        // Without the quantity flag only the amount moves, and a text line takes neither.
        subtotal.CumulSousTotal(line.data(), false);
        EXPECT_DOUBLE_EQ(s.Quantite(), c.quantity) << c.lineKind << c.addsQuantities;
        EXPECT_DOUBLE_EQ(s.MontantNetHT(), c.amount) << c.lineKind << c.addsQuantities;
        // Copying must not add: a subtotal stays at 40 rather than reaching 80, and a text line
        // stays at 0.
        subtotal.CopierSousTotal(line.data());
        EXPECT_DOUBLE_EQ(s.MontantNetHT(), c.amount) << c.lineKind << c.addsQuantities;
    }
}

TEST_F(AccumulationTest, ForeignAmountsAreConvertedAtTheRate) {
    // The rate divides and the result is rounded to cents: 100 / 3 gives 33.33. Either the switch
    // being off or the dossier currency on the line leaves 100.
    struct {
        const char* currency;
        bool convert;
        double amount;
    } cases[] = {{"USD", true, 33.33}, {"USD", false, 100}, {"EUR", true, 100}};
    for (const auto& c : cases) {
        CLigne line;
        line.InitBuffer();
        Ligne l = line.Rec();
        l.SetCodeDevise(c.currency);
        l.SetMontantNetHT(100);
        l.SetMontantBrutTTC(100);
        line.ConvertirMontantsDevise(c.convert, 3.0);
        EXPECT_DOUBLE_EQ(l.MontantNetHT(), c.amount) << c.currency << c.convert;
        EXPECT_DOUBLE_EQ(l.MontantBrutTTC(), c.amount) << c.currency << c.convert;
    }
}

} // namespace
