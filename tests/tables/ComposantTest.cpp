// Kit components: the amounts they stand for at each read and the kit price recomputed from
// them.
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tests/support/ItemsFixture.h"

#include <vector>

namespace tx::test {
namespace {

// Records are inserted through the two tables held here, which open against the fixture's store.
// CalcTarifCompose works on a separate copy of the kit record, so a test can see what it changed
// in that copy alone.
class Composant : public ItemsFixture {
protected:
    // Gives the five price lists multiples of one amount: ht0 of 10 stores 10, 20, 30, 40 and 50,
    // so a result shows which list it was taken from. The coefficients are zeroed.
    void AddItem(const char* code, double achat, double ht0, uint8_t tva = 1) {
        a.InitBuffer();
        a.Rec().SetCode(code);
        a.Rec().SetPxAchat(achat);
        for (int n = 0; n < 5; ++n) {
            a.Rec().SetCoeff(n, 0);
            a.Rec().SetPxVenteHT(n, ht0 * (n + 1));
            a.Rec().SetCodeTVA(n, tva);
        }
        ASSERT_GE(a.Insert(), 0);
    }
    // Shares missing from pct stay as InitBuffer leaves them.
    void AddComponent(const char* kit, const char* item, double qte, std::vector<double> pct = {}) {
        c.InitBuffer();
        c.Rec().SetCodeArticleCompose(kit);
        c.Rec().SetCodeArticle(item);
        c.Rec().SetQuantite(qte);
        for (size_t n = 0; n < pct.size(); ++n)
            c.Rec().SetPctPrix(int(n), pct[n]);
        ASSERT_GE(c.Insert(), 0);
    }
    // Looks the kit up with a 17-byte key, the code padded with zeros, and returns a copy of its
    // record. A tx::rec::Article built on that copy reads the same bytes, so it shows the prices
    // after a calculation without being rebuilt.
    std::vector<unsigned char> Kit() {
        EXPECT_GE(a.GetEqual(0, "KIT\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 17), 0);
        return std::vector<unsigned char>(a.GetBuffer(), a.GetBuffer() + a.GetSizeBuffer());
    }
    CArticle a;
    CComposant c;
};

TEST_F(Composant, AmountsFollowTheKitPriceAtRead) {
    AddItem("KIT", 0, 100);
    // The shares apply to the kit's own prices, so P1 needs no item record: 30% of 100 is 30, and
    // 50% of the third list's 300 is 150.
    AddComponent("KIT", "P1", 2, {30, 0, 50});
    AddComponent("KIT", "P2", 0, {30});
    c.SetRangeArticle("KIT");
    ASSERT_GE(c.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(c.Rec().MontantPrix(0), 30);
    EXPECT_DOUBLE_EQ(c.Rec().MontantPrix(1), 0);
    EXPECT_DOUBLE_EQ(c.Rec().MontantPrix(2), 150);
    ASSERT_GE(c.GetNext(), 0);
    EXPECT_EQ(c.Rec().MontantPrix(0), 0); // no quantity: the amount is kept
}

TEST_F(Composant, KitPriceByPurchaseSumsComponentsTimesQuantities) {
    AddItem("KIT", 0, 0);
    AddItem("P1", 4, 10);
    AddItem("P2", 2.5, 10);
    AddComponent("KIT", "P1", 2);
    AddComponent("KIT", "P2", 3);
    // No item has this code, so the line adds nothing: the total is 2 x 4 + 3 x 2.5 = 15.5.
    AddComponent("KIT", "GONE", 5);
    auto kit = Kit();
    ASSERT_TRUE(c.CalcTarifCompose(kit.data(), true, false, false, 0, nullptr, nullptr));
    tx::rec::Article k(kit.data());
    EXPECT_DOUBLE_EQ(k.PxAchat(), 15.5);
    EXPECT_DOUBLE_EQ(k.PxRevient(), 15.5);
}

TEST_F(Composant, KitPriceExcludingTaxForOneListSpreadsEveryList) {
    AddItem("KIT", 0, 0);
    AddItem("P1", 0, 10); // lists: 10, 20, 30, 40, 50
    AddItem("P2", 0, 5);  // lists: 5, 10, 15, 20, 25
    AddComponent("KIT", "P1", 1);
    AddComponent("KIT", "P2", 2);
    auto kit = Kit();
    tx::rec::Article k(kit.data());
    // The list argument counts from 1, so 3 fills index 2: 30 + 2 x 15 = 60, or 72 with tax. Index
    // 1 stays at 0.
    ASSERT_TRUE(c.CalcTarifCompose(kit.data(), false, true, false, 3, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(k.PxVenteHT(2), 60);
    EXPECT_DOUBLE_EQ(k.PxVenteHT(1), 0);
    EXPECT_DOUBLE_EQ(k.PxVenteTTC(2), 72);
    // an argument above 5 changes no price
    k.SetPxVenteHT(0, 1);
    ASSERT_TRUE(c.CalcTarifCompose(kit.data(), false, true, false, 6, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(k.PxVenteHT(0), 1);
}

TEST_F(Composant, KitWithoutPricedComponentsIsUnchanged) {
    AddItem("KIT", 3, 7);
    AddItem("P1", 0, 0);
    // Neither component brings a price: P1's are all zero and GONE has no item. The call then
    // returns false and leaves every byte of the buffer alone.
    AddComponent("KIT", "P1", 1);
    AddComponent("KIT", "GONE", 1);
    auto kit = Kit();
    auto before = kit;
    EXPECT_FALSE(c.CalcTarifCompose(kit.data(), false, true, false, 0, nullptr, nullptr));
    EXPECT_EQ(kit, before);
}

TEST_F(Composant, EditedComponentIsRescaledAndWritten) {
    societe.ventilationComposes = true;
    AddItem("KIT", 0, 50);
    AddItem("P1", 0, 10);
    AddItem("P2", 0, 5);
    AddComponent("KIT", "P1", 4, {40}); // 20 of the kit's 50, for a quantity of 2 before
    AddComponent("KIT", "P2", 2, {60}); // 30
    auto kit = Kit();
    c.SetRangeArticle("KIT");
    ASSERT_GE(c.GetFirst(), 0);
    std::vector<unsigned char> edited(c.GetBuffer(), c.GetBuffer() + c.GetSizeBuffer());
    // The stored record keeps quantity 4 while this buffer says 2, so P1's amount of 20 is scaled
    // by 4 / 2 to 40. With P2's 30 the kit comes to 70.
    tx::rec::Composant(edited.data()).SetQuantite(2);
    uint8_t flag = 1;
    ASSERT_TRUE(c.CalcTarifCompose(kit.data(), false, true, false, 1, &flag, edited.data()));
    // The call uses up the edit: it clears the flag and zeroes the buffer.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(edited, std::vector<unsigned char>(edited.size(), 0));
    EXPECT_DOUBLE_EQ(tx::rec::Article(kit.data()).PxVenteHT(0), 70);
    c.SetRangeArticle("KIT");
    ASSERT_GE(c.GetFirst(), 0);
    EXPECT_EQ(c.Rec().CodeArticle(), "P1");
    EXPECT_DOUBLE_EQ(c.Rec().PctPrix(0), 40.0 / 70 * 100);
    ASSERT_GE(c.GetNext(), 0);
    // The other component keeps its amount, now a share of the new price.
    EXPECT_DOUBLE_EQ(c.Rec().PctPrix(0), 30.0 / 70 * 100);
}

} // namespace
} // namespace tx::test
