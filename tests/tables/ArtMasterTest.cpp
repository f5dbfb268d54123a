// Master items: stock counters of the variants, codes, and the delete and duplication of a
// master with its variants.
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace tx::test {
namespace {

// Tests masters through one shared object, `m`, and reads their variants and supplier links back
// through fresh table objects. AddVariant() gives every variant exactly one supplier link, so the
// two counts must move together when a master is deleted or duplicated. Exists() does more than
// look: it makes the master found the current record of `m`, which DeleteOne(-1), IsSupprimable()
// and the field checks then work on.
class ArtMaster : public ItemsFixture {
protected:
    ArtMaster() {
        societe.nbGammes = 1;
        // One range, two characters wide: a variant's code is the seven characters of its master
        // and the range padded with 0, as in SHIRT00S0.
        societe.largeurGamme = {2, 0, 0};
    }
    int32_t AddMaster(const char* code, const char* libelle = "") {
        m.InitBuffer();
        m.Rec().SetCodeMaster(code);
        m.Rec().SetLibelleMaster(libelle);
        return m.Insert();
    }
    void AddVariant(const std::string& master, const std::string& gamme) {
        a.InitBuffer();
        a.Rec().SetCodeArtMaster(master);
        a.Rec().SetGamme1(gamme);
        a.Rec().SetPxAchat(10);
        // The code is built from the master and range set above, so this must follow them and
        // precede the insert; the supplier link below then uses the result.
        ASSERT_TRUE(a.GenereCodeVariante());
        ASSERT_GE(a.Insert(), 0);
        CArtFourn fourn;
        fourn.InitBuffer();
        fourn.Rec().SetCodeArticle(a.Rec().Code());
        fourn.Rec().SetCodeFournisseur("F");
        ASSERT_GE(fourn.Insert(), 0);
    }
    std::vector<std::string> Items() {
        std::vector<std::string> codes;
        CArticle t;
        for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
            codes.emplace_back(t.Rec().Code());
        return codes;
    }
    int SupplierLinks() {
        CArtFourn fourn;
        int n = 0;
        for (int32_t p = fourn.GetFirst(); p >= 0; p = fourn.GetNext())
            ++n;
        return n;
    }
    bool Exists(const char* code) {
        // The key is seven characters and a closing zero byte. Callers pass the code as stored,
        // padded: "M000000", not "M".
        char key[8] = {};
        std::strncpy(key, code, 7);
        return m.GetEqual(0, key, 8) >= 0;
    }
    CArtMaster m;
    CArticle a;
};

TEST_F(ArtMaster, StockFromTheVariantsMovements) {
    struct Move {
        uint8_t kind;
        double q, v;
        bool add, nonStocke;
    };
    // 10 in for 50 and 4 out for 20 leave 6 worth 30, an average of 5. In the second case the
    // quantity comes back to 0, and the 30 of value left over is dropped with it. The last case
    // enters a movement and takes the same one back with `add` false, which must clear the
    // quantity, the value and the average.
    struct Case {
        std::vector<Move> moves;
        double stock, valeur, pump, sorties;
    } cases[] = {
        {{{11, 10, 50, true, false}, {22, 4, 20, true, false}}, 6, 30, 5, 4},
        {{{11, 4, 50, true, false}, {22, 4, 20, true, false}}, 0, 0, 0, 4},
        {{{22, 4, 20, true, true}}, 0, 0, 0, 0},    // a non-stock delivery moves nothing
        {{{23, 4, 20, true, true}}, -4, -20, 0, 4}, // its invoice does
        {{{11, 10, 50, true, false}, {11, 10, 50, false, false}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_GE(AddMaster("M"), 0);
        for (const Move& mv : c.moves)
            ASSERT_TRUE(m.MajStock(mv.kind, mv.q, mv.v, mv.add, mv.nonStocke, 0));
        ASSERT_TRUE(Exists("M000000"));
        EXPECT_EQ(m.Rec().StockReelMaster(), c.stock);
        EXPECT_EQ(m.Rec().ValStockReelMaster(), c.valeur);
        EXPECT_EQ(m.Rec().PUMPMaster(), c.pump);
        EXPECT_EQ(m.Rec().QteSortiesMaster(), c.sorties);
        // The next case creates M again and must start from empty counters.
        ASSERT_TRUE(m.DeleteOne(-1));
    }
}

TEST_F(ArtMaster, CodesAreNormalisedAndGenerated) {
    ASSERT_GE(AddMaster("ab"), 0);
    // Upper case, then zeros up to seven characters.
    EXPECT_EQ(m.Rec().CodeMaster(), "AB00000");
    // A generated code is three characters of the label and a four-digit counter that follows the
    // highest one stored: TEE0041 leads to TEE0042. The space in "a b" becomes 0, giving A0B. The
    // first case's TEE0001 is generated but not inserted.
    struct Case {
        const char* existant;
        const char* libelle;
        const char* code;
    } cases[] = {{nullptr, "Tee-shirt", "TEE0001"},
                 {"TEE0041", "Tee-shirt", "TEE0042"},
                 {nullptr, "a b", "A0B0001"}};
    for (const Case& c : cases) {
        if (c.existant != nullptr) {
            ASSERT_GE(AddMaster(c.existant), 0);
        }
        m.InitBuffer();
        m.Rec().SetLibelleMaster(c.libelle);
        ASSERT_TRUE(m.GenereCode());
        EXPECT_EQ(m.Rec().CodeMaster(), c.code);
    }
    // the prefix's counter is used up: the code is refused, not cut
    for (int i = 9989; i <= 9999; ++i)
        ASSERT_GE(AddMaster(("TEE" + std::to_string(i)).c_str()), 0);
    m.InitBuffer();
    m.Rec().SetLibelleMaster("Tee-shirt");
    m.Rec().SetCodeMaster("KEEP");
    // With TEE9999 stored there is no next number. The code already in the buffer must survive the
    // refusal, and the single message box also shows that the earlier calls raised none.
    EXPECT_FALSE(m.GenereCode());
    EXPECT_EQ(m.Rec().CodeMaster(), "KEEP");
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ArtMaster, DeleteTakesAllVariantsOrNone) {
    ASSERT_GE(AddMaster("SHIRT"), 0);
    ASSERT_GE(AddMaster("OTHER"), 0);
    for (const char* g : {"S", "M", "L"})
        AddVariant("SHIRT00", g);
    AddVariant("OTHER00", "S");
    liens.failOn = "SHIRT00M0";
    // Adding OTHER left that master current, so SHIRT00 has to be loaded before the delete.
    ASSERT_TRUE(Exists("SHIRT00"));
    EXPECT_FALSE(m.DeleteOne(-1));
    // One of the three variants refuses, so any variant or link already removed has to come back:
    // three of SHIRT00 and one of OTHER00.
    EXPECT_EQ(Items().size(), 4u);
    EXPECT_EQ(SupplierLinks(), 4);
    // This also reloads the master after the failed delete, for the second attempt below.
    EXPECT_TRUE(Exists("SHIRT00"));
    liens.failOn.clear();
    EXPECT_TRUE(m.DeleteOne(-1));
    EXPECT_EQ(Items(), std::vector<std::string>{"OTHER00S0"});
    EXPECT_EQ(SupplierLinks(), 1);
    EXPECT_FALSE(Exists("SHIRT00"));
}

TEST_F(ArtMaster, CheckRefusesWhenOneVariantIsUsed) {
    ASSERT_GE(AddMaster("SHIRT"), 0);
    for (const char* g : {"S", "M"})
        AddVariant("SHIRT00", g);
    ASSERT_TRUE(Exists("SHIRT00"));
    EXPECT_TRUE(m.IsSupprimable(nullptr, false));
    // Only one of the two variants is in use, and that is enough to keep the whole master.
    liens.used.insert("SHIRT00S0");
    EXPECT_FALSE(m.IsSupprimable(nullptr, false));
}

TEST_F(ArtMaster, DuplicationCopiesTheVariants) {
    ASSERT_GE(AddMaster("SHIRT", "Shirt"), 0);
    // Gives the source some entries, so that the 0 expected of the copy shows that counters are
    // not duplicated.
    m.MajStock(11, 5, 10, true, false, 0);
    for (const char* g : {"S", "M"})
        AddVariant("SHIRT00", g);
    int32_t pos = m.Duplique("SHIRT00", "polo", nullptr, "Polo", true);
    ASSERT_GE(pos, 0);
    ASSERT_TRUE(Exists("POLO000"));
    EXPECT_EQ(m.Rec().LibelleMaster(), "Polo");
    EXPECT_EQ(m.Rec().QteEntreesMaster(), 0);
    EXPECT_EQ(Items(),
              (std::vector<std::string>{"POLO000M0", "POLO000S0", "SHIRT00M0", "SHIRT00S0"}));
    // Two links of the source's variants and two of the copies'.
    EXPECT_EQ(SupplierLinks(), 4);
    // onto an existing master: nothing is written
    EXPECT_EQ(m.Duplique("SHIRT00", "POLO", nullptr, "", false), -1);
    EXPECT_EQ(Items().size(), 4u);
}

TEST_F(ArtMaster, FilterBounds) {
    // The table keeps a pointer to its criteria: they outlive the fixture's table.
    static sFiltreMaster f;
    // Being static, the criteria would keep earlier values if the test ran again in the same
    // process.
    f = {};
    std::strcpy(f.codeDebut, "B");
    std::strcpy(f.libelleFin, "M");
    m.Criteres = &f;
    // Nothing is stored: the filter judges the record in the buffer. Both bounds must hold and
    // both are inclusive, as B with label M shows; the bounds left empty do not limit.
    struct Case {
        const char *code, *libelle;
        bool dedans;
    } cases[] = {{"C", "A", true}, {"A", "A", false}, {"C", "N", false}, {"B", "M", true}};
    for (const Case& c : cases) {
        m.Rec().SetCodeMaster(c.code);
        m.Rec().SetLibelleMaster(c.libelle);
        EXPECT_EQ(m.IsInFilter(), c.dedans) << c.code << c.libelle;
    }
}

} // namespace
} // namespace tx::test
