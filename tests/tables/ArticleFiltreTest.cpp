// Which items a walk sees, and the range values of a master item's variants.
#include "tables/items/CArticle.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace tx::test {
namespace {

class ArticleFiltre : public ItemsFixture {
protected:
    // Zeroed bounds are empty strings and restrict nothing. The status needs -1 for that, because
    // 0 is a real status and would select items.
    ArticleFiltre() {
        std::memset(&f, 0, sizeof f);
        f.Statut = -1;
    }
    // Builds the item in memory only; a test that needs it in the table inserts it afterwards. The
    // computed fields are refreshed last, once the raw fields they derive from are set.
    void Set(const char* code, int16_t statut = 1, const char* master = "", uint8_t type = 0,
             bool nonStocke = false) {
        t.InitBuffer();
        t.Rec().SetCode(code);
        t.Rec().SetStatut(statut);
        t.Rec().SetCodeArtMaster(master);
        t.Rec().SetTypeArticle(type);
        t.Rec().SetbNonStocke(nonStocke);
        t.CalcExtensions();
    }
    // Declared before t, so it is destroyed after t, which may still point to it.
    sFiltreArticle f;
    CArticle t;
};

// Both bounds are inclusive and compare as text without regard to case: b100 passes from B and C
// passes up to C, but C100 sorts after C and fails. A status filter of 1 takes status 1 alone,
// refusing 0 and 2.
TEST_F(ArticleFiltre, RangeBoundsIgnoreCase) {
    Set("ANY");
    EXPECT_TRUE(t.IsInFilter()); // no filter at all
    std::strcpy(f.CodeDe, "B");
    std::strcpy(f.CodeA, "C");
    // The table keeps the address, so the status changed in the loop below takes effect without
    // setting the filter again.
    t.sFiltre = &f;
    struct Case {
        const char* code;
        int16_t statut, filtreStatut;
        bool passe;
    } cases[] = {
        {"b100", 1, -1, true}, {"C100", 1, -1, false}, {"C", 1, -1, true}, {"A", 1, -1, false},
        {"B", 0, -1, true},    {"B", 0, 1, false},     {"B", 2, 1, false}, {"B", 1, 1, true},
    };
    for (const Case& c : cases) {
        f.Statut = c.filtreStatut;
        Set(c.code, c.statut);
        EXPECT_EQ(t.IsInFilter(), c.passe) << c.code << " " << c.statut << " " << c.filtreStatut;
    }
}

// An empty master passes the upper bound ZZZ, so bounds on the master alone let ordinary items
// through. The flag is what shuts them out, while a variant of ABC still passes.
TEST_F(ArticleFiltre, MasterRequiredRefusesOrdinaryItems) {
    std::strcpy(f.ArtMasterA, "ZZZ");
    t.sFiltre = &f;
    Set("PLAIN");
    EXPECT_TRUE(t.IsInFilter());
    t.bMasterObligatoire = true;
    EXPECT_FALSE(t.IsInFilter());
    Set("VARIANT", 1, "ABC");
    EXPECT_TRUE(t.IsInFilter());
}

// In these rows kind 2 refuses the item whose code is the value, 3 and 6 refuse status 0, and 4
// refuses type 1 as well as the value's own code. Kind 5 refuses type 2 and unstocked items, 8
// refuses type 2, and 7 lets its row through.
TEST_F(ArticleFiltre, EngineFilterKinds) {
    char value[17] = "SELF";
    struct Case {
        int kind;
        const char* code;
        int16_t statut;
        uint8_t type;
        bool nonStocke, passe;
    } cases[] = {
        {2, "SELF", 1, 0, false, false}, {2, "OTHER", 1, 0, false, true},
        {3, "X", 0, 0, false, false},    {3, "X", 1, 0, false, true},
        {4, "X", 1, 1, false, false},    {4, "SELF", 1, 0, false, false},
        {4, "X", 1, 0, false, true},     {5, "X", 1, 2, false, false},
        {5, "X", 1, 0, true, false},     {5, "X", 1, 1, false, true},
        {6, "X", 0, 0, false, false},    {6, "X", 2, 0, false, true},
        {8, "X", 1, 1, false, true},     {8, "X", 1, 2, false, false},
        {7, "X", 0, 3, true, true},
    };
    for (const Case& c : cases) {
        t.SetFilter(value, c.kind);
        Set(c.code, c.statut, "", c.type, c.nonStocke);
        EXPECT_EQ(t.IsInFilter(), c.passe) << c.kind << " " << c.code;
    }
    // Kind 1 reads the value as a raw type byte, not as text, and keeps only items of that type.
    char type[1] = {2};
    t.SetFilter(type, 1);
    Set("X", 1, "", 2);
    EXPECT_TRUE(t.IsInFilter());
    Set("X", 1, "", 1);
    EXPECT_FALSE(t.IsInFilter());
}

// An exact count is what a walk gives, whether it walks (bounds or a filter kind set) or counts
// the range without reading.
TEST_F(ArticleFiltre, ExactCountsFollowRangeBoundsAndKinds) {
    // The second character sets the status: A1, B1 and C1 get 1, B2 and C2 get 0. So status 1
    // gives 3 items in the whole table and 1 under C.
    for (const char* code : {"A1", "B1", "B2", "C1", "C2"}) {
        Set(code, code[1] == '1' ? 1 : 0);
        ASSERT_GE(t.Insert(), 0);
    }
    f.Statut = 1;
    struct Case {
        const char* range;
        bool bounds;
        int kind;
        int64_t count;
    } cases[] = {{"", false, 0, 5}, {"B", false, 0, 2}, {"", true, 0, 3},
                 {"C", true, 0, 1}, {"", false, 6, 3},  {"B", false, 6, 1}};
    for (const Case& c : cases) {
        // The length leaves out the terminator, which makes B a prefix that covers B1 and B2.
        // Length 0 covers the whole table. Range, bounds and kind are set again in each pass so
        // that nothing carries over.
        t.SetKeyRange(0, c.range, int(std::strlen(c.range)), nullptr, 0);
        t.sFiltre = c.bounds ? &f : nullptr;
        t.SetFilter(nullptr, c.kind);
        EXPECT_EQ(t.GetNbDatas(true), c.count) << c.range << " " << c.bounds << " " << c.kind;
    }
}

// The list comes back sorted, without duplicates and without empty values, and leaves out variants
// of other masters.
TEST_F(ArticleFiltre, RangeValuesOfTheVariants) {
    struct Variant {
        const char *code, *master, *g1, *g2;
    } variants[] = {
        {"V1", "MASTER0", "Blue", "S"}, {"V2", "MASTER0", "Red", "M"},
        {"V3", "MASTER0", "Blue", "L"}, {"V4", "MASTER0", "", "XL"},
        {"V5", "MASTER0", "Red", "S"},  {"V6", "OTHER00", "Green", "S"},
    };
    for (const Variant& v : variants) {
        t.InitBuffer();
        t.Rec().SetCode(v.code);
        t.Rec().SetCodeArtMaster(v.master);
        t.Rec().SetGamme1(v.g1);
        t.Rec().SetGamme2(v.g2);
        ASSERT_GE(t.Insert(), 0);
    }
    using List = std::vector<std::string>;
    // An empty entry puts no condition on its range. With Red fixed, the second range gives M from
    // V2 and S from V5; with nothing fixed, XL appears too, although V4 has no first value.
    const std::string aucune[3], rouge[3] = {"Red", "", ""};
    EXPECT_EQ(t.ListeValeursGamme("MASTER0", aucune, 1), (List{"Blue", "Red"}));
    EXPECT_EQ(t.ListeValeursGamme("MASTER0", rouge, 2), (List{"M", "S"}));
    EXPECT_EQ(t.ListeValeursGamme("MASTER0", aucune, 2), (List{"L", "M", "S", "XL"}));
    EXPECT_EQ(t.ListeValeursGamme("NONE000", aucune, 1), List{});
}

} // namespace
} // namespace tx::test
