// Promotions and discount codes: a promotion deleted with everything it lists, the promotion
// typed on a line checked against the item, the promotion given to a line, and a new discount
// code.
#include "tables/items/PromosRemises.h"
#include "dictionary/rec/Ligne.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tests/support/TablesFixture.h"

#include <string>
#include <vector>

namespace {

class PromosRemisesTest : public TablesFixture {
protected:
    // Stores a promotion and its dates only; what it applies to comes from separate rows added by
    // Item.
    static void Promo(const char* code, const EDate& debut, const EDate& fin) {
        CPromo promos;
        promos.InitBuffer();
        promos.Rec().SetCodePromo(code);
        promos.Rec().SetDateDebut(debut);
        promos.Rec().SetDateFin(fin);
        ASSERT_GE(promos.Insert(), 0);
    }
    // Ties one target to a promotion; the type says whether the code is an item (0), a family (1)
    // or a value (2).
    static void Item(const char* promo, uint8_t type, const char* code) {
        CPromItem items;
        items.InitBuffer();
        items.Rec().SetCodePromo(promo);
        items.Rec().SetTypeCible(type);
        items.Rec().SetCodeCible(code);
        ASSERT_GE(items.Insert(), 0);
    }
};

// The steps share the same three promotions, so the deletion comes last: the checks and the lists
// before it need P1 and its rows.
TEST_F(PromosRemisesTest, PromotionsCheckedGivenAndDeleted) {
    const EDate mars(1, 3, 2026), avril(30, 4, 2026), mai(1, 5, 2026), juin(30, 6, 2026);
    Promo("P1", mars, avril); // listed: item A, family F, value V
    Promo("P2", mars, juin);  // lists nothing: every item
    Promo("P3", mai, juin);   // listed: item B
    Item("P1", 0, "A");
    Item("P1", 1, "F");
    Item("P1", 2, "V");
    Item("P3", 0, "B");

    // P1 accepts A by its item row and X through family F, but not X in family G. P2 has no rows
    // and accepts anything, while the unknown P9 is refused with a message of its own.
    const struct {
        const char* promo;
        const char* article;
        const char* famille;
        bool accepted;
        const char* message;
    } checks[] = {
        {"P1", "A", "", true, ""},
        {"P1", "X", "F", true, ""},
        {"P1", "X", "G", false, "La code promo : P1 n'est pas applicable \xE0 l'article X !"},
        {"P2", "X", "G", true, ""},
        {"P9", "X", "G", false, "La code promo : P9 n'existe pas !"},
    };
    CPromo promos;
    for (const auto& c : checks) {
        // Emptied for each case, so an accepted promotion must show no message and a refused one
        // is matched with its own.
        boxes.lastContent.clear();
        boxes.shown.clear();
        EXPECT_EQ(promos.CheckPromoLigne(nullptr, c.promo, c.article, c.famille, ""), c.accepted)
            << c.promo << c.article;
        // back() on an empty vector is undefined, so no box at all is turned into an empty text
        // first.
        const std::string shown = boxes.shown.empty() ? "" : boxes.shown.back();
        EXPECT_EQ(shown, c.message);
    }

    // The list offered depends on the item and the code put on the line on the date. P1 ended on
    // 30 April, yet A is still offered it on 15 May and the line gets P2. When two apply, as P2
    // and P3 do for B, the first is taken unless the line already names one that fits.
    const struct {
        const char* article;
        EDate date;
        const char* avant;
        std::vector<std::string> offered;
        const char* apres;
    } lines[] = {
        {"A", EDate(15, 3, 2026), "", {"", "P1", "P2"}, "P1"},
        {"A", EDate(15, 5, 2026), "", {"", "P1", "P2"}, "P2"},
        {"B", EDate(15, 5, 2026), "", {"", "P2", "P3"}, "P2"},
        {"B", EDate(15, 5, 2026), "P3", {"", "P2", "P3"}, "P3"},
    };
    for (const auto& l : lines) {
        unsigned char ligne[tx::rec::Ligne::kBufferLength] = {};
        // r is a view on ligne: FillComboPromos writes the chosen code into those bytes, and r
        // reads it from there afterwards.
        tx::rec::Ligne r(ligne);
        r.SetDateLigne(l.date);
        r.SetCodePromo(l.avant);
        ChoiceList list;
        promos.FillComboPromos(l.article, "", "", &list, ligne, true);
        std::vector<std::string> offered;
        // The first entry of each list is empty, the choice of no promotion.
        for (const auto& item : list.Items())
            offered.emplace_back(item.text.c_str());
        EXPECT_EQ(offered, l.offered);
        EXPECT_EQ(TexteChampZ(r.CodePromo()), l.apres) << l.article;
    }

    // The key is brought to the 11 bytes that GetEqual compares, and serves again after the
    // deletion to show that P1 is gone.
    const std::string p1 = KeyText("P1", 11);
    ASSERT_GE(promos.GetEqual(0, p1.data(), 11), 0);
    EXPECT_EQ(TexteChampZ(promos.Rec().LibelleType()), "Pourcentage");
    // The type changes in the buffer only. The label follows it when CalcExtensions runs, not when
    // the setter does.
    promos.Rec().SetTypePromo(1);
    promos.CalcExtensions();
    EXPECT_EQ(TexteChampZ(promos.Rec().LibelleType()), "Valeur");
    // GetEqual left P1 as the current record, so its position is the one deleted. Its three rows
    // go with it, and one of four remains.
    ASSERT_TRUE(promos.DeleteOne(promos.GetCurrent()));
    CPromItem items;
    int restants = 0;
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext())
        ++restants;
    EXPECT_EQ(restants, 1) << "only P3's item stays";
    EXPECT_LT(promos.GetEqual(0, p1.data(), 11), 0);
}

TEST_F(PromosRemisesTest, ANewDiscountCodeGivesRatesByQuantityAndGoesWithItsRows) {
    CRemise codes;
    codes.InitBuffer();
    codes.Rec().SetCodeRemise("R1");
    ASSERT_GE(codes.Insert(), 0);
    CRemiseGrille rows;
    // Two rows under one code, for different grids, so that the deletion below has to remove more
    // than the first it finds.
    for (const char* grid : {"G1", "G2"}) {
        rows.InitBuffer();
        rows.Rec().SetCodeRemise("R1");
        rows.Rec().SetCodeGrille(grid);
        ASSERT_GE(rows.Insert(), 0);
    }
    // Read back from the table: the test set neither mode, so the 1 for sales and for purchases
    // comes from the table class.
    ASSERT_GE(codes.GetFirst(), 0);
    EXPECT_EQ(codes.Rec().ModeVente(), 1);
    EXPECT_EQ(codes.Rec().ModeAchat(), 1);
    EXPECT_EQ(TexteChampZ(codes.Rec().LibelleBaseVente()), "Quantit\xE9");
    EXPECT_EQ(TexteChampZ(codes.Rec().LibelleBaseAchat()), "Quantit\xE9");
    // Only the code is deleted here; the two rows must disappear through it.
    ASSERT_TRUE(codes.DeleteOne(codes.GetCurrent()));
    EXPECT_LT(rows.GetFirst(), 0);
    EXPECT_LT(codes.GetFirst(), 0);
}

} // namespace
