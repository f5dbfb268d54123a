// Item-supplier links: future prices, the price of a purchase line, the main supplier and the
// item filter.
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>

namespace tx::test {
namespace {

// Tests supplier links of items through one shared table object, `l`. The price and filter tests
// only fill its buffer and call the calculation, storing no link; the others store records and
// read them back. InitBuffer() comes before each new link so that no field of the previous one
// carries over.
class ArtFourn : public ItemsFixture {
protected:
    int32_t Link(const char* article, const char* fournisseur, double prix = 0,
                 bool principal = false) {
        l.InitBuffer();
        l.Rec().SetCodeArticle(article);
        l.Rec().SetCodeFournisseur(fournisseur);
        l.Rec().SetPxAchatFourn(prix);
        l.Rec().SetFournPrincipal(principal);
        return l.Insert();
    }
    CArtFourn l;
};

TEST_F(ArtFourn, FuturePriceBecomesCurrentOnItsDate) {
    EDate today, tomorrow;
    today.Today();
    tomorrow = today;
    // Day and month are set along with the year because the same day next year may not exist: 29
    // February would give an invalid date.
    tomorrow.day = 1, tomorrow.month = 1, ++tomorrow.year; // any later date
    for (const EDate& date : {today, tomorrow}) {
        l.InitBuffer();
        l.Rec().SetPxAchatFourn(5);
        l.Rec().SetNouveauPxAchatFourn(6);
        l.Rec().SetDateNouveauPx(date);
        // A price that is due, today included, moves into the current price, and the new price and
        // its date are emptied. With a later date all three stay as they were.
        l.CalcExtensions();
        bool due = date == today;
        EXPECT_EQ(l.Rec().PxAchatFourn(), due ? 6 : 5);
        EXPECT_EQ(l.Rec().NouveauPxAchatFourn(), due ? 0 : 6);
        EXPECT_EQ(l.Rec().DateNouveauPx().IsNull(), due);
    }
}

TEST_F(ArtFourn, PurchaseLinePrice) {
    CArticle a;
    a.InitBuffer();
    a.Rec().SetPxAchat(8);
    a.Rec().SetOperande(3, 1); // cost = price + 1
    struct Case {
        double lien;
        uint8_t tva;
        double taux;
        bool ttc, cout;
        double prix, prixTTC, ligne, unitaire;
    } cases[] = {
        {10, 1, 0, false, false, 10, 12, 10, 10},
        {0, 1, 0, false, false, 8, 9.6, 8, 8},    // no link price: the item's own
        {10, 12, 0, true, false, 10, 10, 10, 10}, // code 12 reads as code 0
        {10, 1, 2, true, false, 20, 24, 24, 20},  // a document in another currency
        {10, 1, 0, false, true, 11, 12, 11, 10},  // lines take cost prices
        {10, 1, 0, true, true, 11, 12, 13.2, 10},
    };
    for (const Case& c : cases) {
        a.Rec().SetTVAAchat(c.tva);
        l.InitBuffer();
        l.Rec().SetPxAchatFourn(c.lien);
        PrixAchatLigne p = l.CalcPrixAchat(a, c.taux, c.ttc, c.cout);
        EXPECT_DOUBLE_EQ(p.prix, c.prix) << c.lien << " " << c.taux;
        EXPECT_DOUBLE_EQ(p.prixTTC, c.prixTTC) << c.lien << " " << c.taux;
        EXPECT_DOUBLE_EQ(p.prixLigne, c.ligne) << c.lien << " " << c.taux;
        EXPECT_DOUBLE_EQ(p.prixUnitaire, c.unitaire) << c.lien << " " << c.taux;
        // After the call the item itself reads code 0 where it was given 12, so the code is set
        // again for each case.
        EXPECT_EQ(a.Rec().TVAAchat(), c.tva > 9 ? 0 : c.tva);
    }
}

TEST_F(ArtFourn, OnlyTheFirstOtherMainSupplierLosesTheMark) {
    ASSERT_GE(Link("ITEM", "F1"), 0);
    int32_t f2 = Link("ITEM", "F2", 0, true);
    ASSERT_GE(Link("ITEM", "F3", 0, true), 0);
    ASSERT_GE(Link("OTHER", "F0", 0, true), 0);
    // F1 is the supplier to spare. F2 and F3 are both marked; F2 comes first, loses its mark and
    // has its position returned, and F3 keeps its own.
    EXPECT_EQ(l.RetireFournPrincipal("ITEM", "F1"), f2);
    std::string marks;
    l.SetRangeArticle("ITEM");
    for (int32_t p = l.GetFirst(); p >= 0; p = l.GetNext())
        marks += l.Rec().FournPrincipal() ? '1' : '0';
    EXPECT_EQ(marks, "001");
    // Sparing F3 leaves no other marked link of the item, and 0 reports that nothing was changed.
    // The mark on OTHER does not count.
    EXPECT_EQ(l.RetireFournPrincipal("ITEM", "F3"), 0);
}

TEST_F(ArtFourn, ItemFilterOnCodeFamilyAndCollection) {
    CArticle a;
    for (const char* code : {"A1", "B1"}) {
        a.InitBuffer();
        a.Rec().SetCode(code);
        a.Rec().SetCodeCollection(code[0] == 'A' ? "summer" : "winter");
        ASSERT_GE(a.Insert(), 0);
    }
    sFiltreArticle f;
    // Bounds left empty do not limit anything, so only the collection decides in the cases below.
    // "summer" lies within "SUMMER" to "SUMMER": case is ignored. GONE has no item record, hence
    // no collection to test, and passes.
    std::memset(&f, 0, sizeof f);
    std::strcpy(f.CollectionDe, "SUMMER");
    std::strcpy(f.CollectionA, "SUMMER");
    l.sFiltre = &f;
    struct Case {
        const char* article;
        bool passe;
    } cases[] = {{"A1", true}, {"B1", false}, {"GONE", true}};
    for (const Case& c : cases) {
        l.InitBuffer();
        l.Rec().SetCodeArticle(c.article);
        EXPECT_EQ(l.IsInFilter(), c.passe) << c.article;
    }
    // The code bound is tested on the link's own item code, so it excludes GONE, which sorts after
    // A9, even without an item record.
    std::strcpy(f.CodeA, "A9");
    l.Rec().SetCodeArticle("GONE");
    EXPECT_FALSE(l.IsInFilter());
}

TEST_F(ArtFourn, TemporaryCopyStaysApart) {
    CArtFourn copie{Temporaire{}};
    copie.InitBuffer();
    copie.Rec().SetCodeArticle("ITEM");
    copie.Rec().SetCodeFournisseur("F1");
    ASSERT_GE(copie.Insert(), 0);
    // The copy finds its own record while `l`, of the same class, still finds none.
    EXPECT_GE(copie.GetFirst(), 0);
    EXPECT_LT(l.GetFirst(), 0);
}

} // namespace
} // namespace tx::test
