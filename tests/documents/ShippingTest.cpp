// Shipping costs of a document from its shipping-cost record: by rate, by amount brackets and
// by weight brackets (the last bracket reached wins), in the unit of the brackets.
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/reference/CFraisPort.h"
#include "tests/support/TablesFixture.h"

using tx::rec::Piece;

namespace {

// AddPort stores shipping-cost records that differ by mode, and the test runs ChargeFraisPort on
// an unsaved document for each case, comparing the amount and tax code it leaves there.
class ShippingTest : public TablesFixture {
protected:
    void TearDown() override {
        // The context is global, so it is put back to its defaults for the tests that follow.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void AddPort(const char* code, int mode, int unit) {
        CFraisPort ports;
        ports.InitBuffer();
        tx::rec::FraisPort p = ports.Rec();
        p.SetCode(code);
        p.SetMode(uint8_t(mode));
        p.SetTaux(5);
        p.SetUnitePoids(uint8_t(unit));
        p.SetSoumisTVA(true);
        p.SetCodeTVA(2);
        const double seuils[] = {0, 100, 500}, valeurs[] = {0, 15, 10};
        for (int i = 0; i < 3; ++i) {
            // Modes 3 and up get thresholds 0, 1 and 5. By weight, 1500 grams are 1.5 units and
            // reach the second bracket (15), 6000 reach the third (10), and 900 stay in the first
            // (0).
            p.SetSeuil(i, mode >= 3 ? seuils[i] / 100 : seuils[i]);
            p.SetValeur(i, valeurs[i]);
        }
        ASSERT_GE(ports.Insert(), 0);
    }
};

TEST_F(ShippingTest, AmountFromTheRecordByMode) {
    AddPort("MONT", 1, 1);
    AddPort("POIDS", 3, 1);
    AddPort("TAUX", 0, 1);
    AddPort("PCT", 4, 1);
    struct {
        const char* code;
        double ht, grams, expected;
    } cases[] = {
        {"MONT", 300, 0, 15},   {"MONT", 600, 0, 10},   {"MONT", 50, 0, 0},
        {"POIDS", 0, 1500, 15}, {"POIDS", 0, 6000, 10}, {"POIDS", 0, 900, 0},
        {"TAUX", 300, 0, 15},   {"PCT", 600, 0, 60},    {"", 600, 0, 7.5},
    };
    for (const auto& c : cases) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(23);
        h.SetCodeFraisPort(c.code);
        h.SetTotalHT(c.ht);
        h.SetUnitePoids(0); // grams
        h.SetPoidsBrut(c.grams);
        // A preset amount that a record must replace, even with 0. Without a code it stays at 7.5
        // and the tax code stays 0.
        h.SetMontantPortHT(7.5);
        pieces.Totaux().SetRechargePort(true);
        pieces.ChargeFraisPort();
        EXPECT_DOUBLE_EQ(h.MontantPortHT(), c.expected) << c.code << " " << c.ht << " " << c.grams;
        EXPECT_EQ(h.CodeTVAPort(), *c.code != 0 ? 2 : 0) << c.code;
    }
}

} // namespace
