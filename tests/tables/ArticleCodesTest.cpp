// Item codes: EAN-13 checks, weight and price barcodes, automatic and variant codes.
#include "core/Cp1252.h"
#include "tables/items/CArticle.h"
#include "tests/support/ItemsFixture.h"

#include <string>

namespace tx::test {
namespace {

// The twelve digits completed with the one check digit that makes them valid.
std::string Complete(const std::string& twelve) {
    // The validator itself is the reference here: all ten digits are tried and those accepted are
    // collected, so a validator that accepts none or several fails the size check. The function
    // still returns after such a failure, with a string that isn't thirteen digits long.
    std::string found;
    for (char d = '0'; d <= '9'; ++d)
        if (CArticle::IsEAN13Valide(twelve + d))
            found += d;
    EXPECT_EQ(found.size(), 1u) << twelve;
    return twelve + found;
}

// Digits weigh 1 and 3 in turn from the left, and the last one brings the sum to a multiple of
// ten. 400638133393 sums to 89, so only 1 completes it and the row ending in 2 must fail. The
// other refused rows have twelve or fourteen characters, a letter, or nothing.
TEST(ArticleCodes, Ean13CheckDigit) {
    struct Case {
        const char* code;
        bool valide;
    } cases[] = {
        {"4006381333931", true},  {"4006381333932", false},
        {"3017620422003", true},  {"0000000000000", true},
        {"400638133393", false},  {"40063813339311", false},
        {"40063813339a1", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CArticle::IsEAN13Valide(c.code), c.valide) << c.code;
    EXPECT_EQ(Complete("400638133393"), "4006381333931");
    EXPECT_EQ(Complete("978020137962"), "9780201379624");
}

// In the recognised rows the amount is the last five of the twelve digits, except under prefix
// 378, where it is the last four. The reference fills what lies between, so 020 leaves 1234 and 02
// leaves 12345. Results 2 and 3 convert the amount, 12345 giving 18.82, while 1 and 6 only divide
// by 100, 00999 giving 9.99. Results 4 and 5 return a weight unscaled.
TEST(ArticleCodes, WeightAndPriceBarcodes) {
    struct Case {
        std::string twelve;
        int resultat;
        const char* prefixe;
        const char* reference;
        double prix, poids;
    } cases[] = {
        {"020123412345", 2, "020", "1234", 18.82, 0}, // 123.45 in the former currency
        {"290123401500", 4, "290", "1234", 0, 1500},
        {"021234512345", 2, "02", "12345", 18.82, 0},
        {"281234512345", 3, "28", "12345", 18.82, 0},
        {"211234501500", 4, "21", "12345", 0, 1500},
        {"251234501500", 5, "25", "12345", 0, 1500},
        {"378123451234", 1, "378", "12345", 12.34, 0},
        {"201234500999", 6, "20", "12345", 9.99, 0},
        {"201234500000", 0, "", "", 0, 0}, // no amount: nothing recognised
        {"501234512345", 0, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        // These four outputs start at values that no row expects, so the rows with result 0 also
        // prove that the call clears them.
        std::string code = Complete(c.twelve), prefixe = "x", reference = "x";
        double prix = -1, poids = -1;
        char dernier = 0;
        EXPECT_EQ(CArticle::AnalyseCodeBarre(code, prefixe, reference, prix, poids, dernier),
                  c.resultat)
            << code;
        EXPECT_EQ(prefixe, c.prefixe) << code;
        EXPECT_EQ(reference, c.reference) << code;
        EXPECT_DOUBLE_EQ(prix, c.prix) << code;
        EXPECT_DOUBLE_EQ(poids, c.poids) << code;
        // On success the last output is the check digit as a character, not as a number.
        EXPECT_EQ(dernier, c.resultat != 0 ? code[12] : 0) << code;
    }
    std::string prefixe, reference;
    double prix, poids;
    char dernier;
    // The digit that completes 020123412345 is 3, so the 6 is refused although the prefix is a
    // known one.
    EXPECT_EQ(CArticle::AnalyseCodeBarre("0201234123456", prefixe, reference, prix, poids, dernier),
              0); // bad check digit
}

class ArticleCodesDossier : public ItemsFixture {
protected:
    // An ASSERT returns from the function it stands in, so a failed insert ends Add but not the
    // test that called it.
    void Add(const char* code, const char* barre = "", bool grammes = false) {
        t.InitBuffer();
        t.Rec().SetCode(code);
        t.Rec().SetCodeBarre(barre);
        t.Rec().SetbPoidsEnGrammes(grammes);
        ASSERT_GE(t.Insert(), 0);
    }
    CArticle t;
};

TEST_F(ArticleCodesDossier, BarcodeFindsTheItemByItsReference) {
    // The barcode field holds just the five-digit reference, which is what the scanned code is
    // matched on. With the grams flag 1500 comes back as 1.5; without it the figure stays 1500.
    Add("CHEESE", "12345", true);
    Add("HAM", "54321");
    double prix = 0, poids = 0;
    EXPECT_EQ(t.ChercheCodeBarre(Complete("211234501500"), prix, poids), "CHEESE");
    EXPECT_DOUBLE_EQ(poids, 1.5);
    EXPECT_EQ(t.ChercheCodeBarre(Complete("215432101500"), prix, poids), "HAM");
    EXPECT_DOUBLE_EQ(poids, 1500);
    // No item has reference 99999. The weight must drop to 0 here, because poids still holds 1500
    // from the call before.
    EXPECT_EQ(t.ChercheCodeBarre(Complete("219999901500"), prix, poids), "");
    EXPECT_EQ(poids, 0);
}

// Letters go to upper case, a space or hyphen becomes 0, and the number is zero-filled to the
// wanted length. Lengths 0 and 20 both give sixteen characters.
TEST_F(ArticleCodesDossier, AutomaticCodeFromTheDesignation) {
    struct Case {
        uint8_t longueur;
        const char* designation;
        const char* premier;
        const char* second;
    } cases[] = {
        {16, "Table basse", "TABLE0BA00000001", "TABLE0BA00000002"},
        {0, "Chaise-haute", "CHAISE0H00000001", "CHAISE0H00000002"},
        {20, "Lit", "LIT0000000000001", "LIT0000000000002"},
        {15, "été 2x", "ÉTÉ02X000000001", "ÉTÉ02X000000002"},
        {6, "a", "A00001", "A00002"},
    };
    for (const Case& c : cases) {
        societe.longueurCodeAuto = c.longueur;
        // In code page 1252 an accented letter is one byte, so ÉTÉ02X000000001 counts fifteen. As
        // UTF-8 it would be seventeen bytes long.
        std::string designation = tx::core::Utf8ToCp1252Lossy(c.designation);
        for (const char* attendu : {c.premier, c.second}) {
            t.InitBuffer();
            t.Rec().SetDesignation(designation);
            ASSERT_TRUE(t.GenereCodeAuto());
            EXPECT_EQ(t.Rec().Code(), tx::core::Utf8ToCp1252Lossy(attendu)) << int(c.longueur);
            // Storing the first code is what makes the next round arrive at number 2.
            ASSERT_GE(t.Insert(), 0);
        }
    }
}

TEST_F(ArticleCodesDossier, AutomaticCodeSkipsTakenCodesAndRefusesOverflow) {
    societe.longueurCodeAuto = 16;
    // Numbers 1 to 6 are free, yet 9 is expected: numbering goes on after the highest code found
    // and doesn't fill gaps.
    Add("TABLE0BA00000007");
    Add("TABLE0BA00000008");
    t.InitBuffer();
    t.Rec().SetDesignation("Table basse");
    ASSERT_TRUE(t.GenereCodeAuto());
    EXPECT_EQ(t.Rec().Code(), "TABLE0BA00000009");
    // the counter read back is 99999990; the codes up to 99999999 are taken
    for (int i = 89; i <= 99; ++i)
        Add(("TABLE0BA999999" + std::to_string(i)).c_str());
    t.InitBuffer();
    t.Rec().SetDesignation("Table basse");
    // A refusal must leave the code alone, and KEEP shows that. The next number, 100000000, has
    // nine digits and would make a code of seventeen characters, one too many.
    t.Rec().SetCode("KEEP");
    EXPECT_FALSE(t.GenereCodeAuto());
    EXPECT_EQ(t.Rec().Code(), "KEEP");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].first.find("TABLE0BA100000000"), std::string::npos);
}

// The master is zero-filled to seven characters and each counted range value to its width:
// AB00000, X00 and 10 give AB00000X0010. With one range counted, the second value still follows,
// but without fill.
TEST_F(ArticleCodesDossier, VariantCodeFromMasterAndRanges) {
    struct Case {
        int16_t gammes;
        std::array<int16_t, 3> largeurs;
        const char *master, *g1, *g2, *g3, *code;
    } cases[] = {
        {2, {3, 2, 0}, "AB", "X", "1", "", "AB00000X0010"},
        {1, {3, 2, 0}, "AB", "X", "1", "", "AB00000X001"},
        {3, {2, 2, 2}, "ABCDEFG", "1", "2", "3", "ABCDEFG102030"},
    };
    for (const Case& c : cases) {
        societe.nbGammes = c.gammes;
        societe.largeurGamme = c.largeurs;
        t.InitBuffer();
        t.Rec().SetCodeArtMaster(c.master);
        t.Rec().SetGamme1(c.g1);
        t.Rec().SetGamme2(c.g2);
        t.Rec().SetGamme3(c.g3);
        ASSERT_TRUE(t.GenereCodeVariante());
        EXPECT_EQ(t.Rec().Code(), c.code);
    }
    // The buffer still holds master ABCDEFG, so the code would need 7 + 5 + 5 = 17 characters and
    // is refused. The single box also shows that the loop above raised none.
    societe.nbGammes = 2;
    societe.largeurGamme = {5, 5, 0};
    t.Rec().SetCode("KEEP");
    EXPECT_FALSE(t.GenereCodeVariante());
    EXPECT_EQ(t.Rec().Code(), "KEEP");
    EXPECT_EQ(boxes.shown.size(), 1u);
}

} // namespace
} // namespace tx::test
