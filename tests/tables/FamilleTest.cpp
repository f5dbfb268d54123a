// Item families: defaults, computed fields, filter, delete check and cascade, and the family
// defaults applied to an item.
#include "core/Cp1252.h"
#include "dictionary/rec/FiltreFamille.h"
#include "dictionary/rec/Fourn.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <vector>

namespace tx::test {
namespace {

class Famille : public ItemsFixture {
protected:
    // Resets the shared buffer before filling it, so each new family starts from the defaults and
    // not from the family read or added before.
    int32_t AddFamily(const char* code, const char* lib = "") {
        f.InitBuffer();
        f.Rec().SetCodeFam(code);
        f.Rec().SetLibFam(lib);
        return f.Insert();
    }
    CFamille f;
};

TEST_F(Famille, NewFamilyHasTheDefaults) {
    ASSERT_GE(AddFamily("F"), 0);
    // The key is given as 9 bytes, so the literal is padded with zeros to that length. A shorter
    // literal would make the search read beyond its end.
    ASSERT_GE(f.GetEqual(0, "F\0\0\0\0\0\0\0\0", 9), 0);
    tx::rec::Famille r = f.Rec();
    EXPECT_EQ(r.Colisage(), 1.0f);
    EXPECT_EQ(r.Statut(), 1);
    EXPECT_EQ(r.FormuleQte(), "1");
    EXPECT_EQ(r.Operande(0), 1.0);
    const uint8_t operateurs[] = {2, 0, 2, 0, 2, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(r.Operateur(k), operateurs[k]);
    EXPECT_EQ(r.Coeff(1), 1.5);
    EXPECT_EQ(r.CodeTVA(2), 2);
    EXPECT_EQ(r.TexteA(4), "706000");
    EXPECT_EQ(r.Texte(2), "706300");
    EXPECT_EQ(r.Option5(), 3);
    EXPECT_EQ(r.TauxTVA(2), 5.5);
}

// Status 1 sets bActif, status 2 sets bStatut2, and status 0 sets neither. Option4 survives only
// on a non-stocked family.
TEST_F(Famille, ComputedFieldsFollowCodesAndStatus) {
    f.InitBuffer();
    tx::rec::Famille r = f.Rec();
    r.SetTauxTVA(2, 99);
    r.SetCodeTVA(2, 10); // no such code: the rate stays
    r.SetCodeTPF(2);
    struct Case {
        int16_t statut;
        uint8_t nonStocke;
        bool actif, statut2;
        uint8_t option4;
    } cases[] = {{0, 0, false, false, 0}, {1, 1, true, false, 1}, {2, 0, false, true, 0}};
    for (const Case& c : cases) {
        r.SetStatut(c.statut);
        r.SetbNonStocke(c.nonStocke);
        // Set again on each turn because CalcExtensions may have cleared it in the previous one;
        // otherwise a 0 would prove nothing.
        r.SetOption4(1);
        f.CalcExtensions();
        EXPECT_EQ(r.bActif() != 0, c.actif);
        EXPECT_EQ(r.bStatut2() != 0, c.statut2);
        EXPECT_EQ(r.Option4(), c.option4);
        EXPECT_EQ(r.TauxTVA(2), 99);
        EXPECT_EQ(r.TauxTPF(), 2);
    }
}

// Kind 0 tests the bounds: codes from B to D inclusive and labels from "chair" on, ignoring case,
// so D with "CHAIR" passes and "Bench" fails. Kind 1 ignores the bounds and looks at the stock
// flag, which lets in code Z and refuses the non-stocked C.
TEST_F(Famille, FilterOnStockOrBounds) {
    std::vector<unsigned char> filtre(100);
    tx::rec::FiltreFamille c(filtre.data());
    c.SetCodeDebut("B");
    c.SetCodeFin("D");
    c.SetLibDebut("chair");
    struct Case {
        const char *code, *lib;
        uint8_t nonStocke;
        int kind;
        bool dedans;
    } cases[] = {
        {"C", "Chairs", 0, 0, true}, {"A", "Chairs", 0, 0, false}, {"E", "Chairs", 0, 0, false},
        {"C", "Bench", 0, 0, false}, {"D", "CHAIR", 0, 0, true},   {"C", "Chairs", 1, 1, false},
        {"Z", "Bench", 0, 1, true},
    };
    // The table keeps a pointer to these bytes and does not own them, so the vector has to stay
    // alive while the filter is being evaluated.
    f.Filtre = filtre.data();
    for (const Case& k : cases) {
        f.InitBuffer();
        f.Rec().SetCodeFam(k.code);
        f.Rec().SetLibFam(k.lib);
        f.Rec().SetbNonStocke(k.nonStocke);
        f.SetFilter(nullptr, k.kind);
        EXPECT_EQ(f.IsInFilter(), k.dedans) << k.code << " " << k.lib;
    }
}

// An exact count is the number of records a walk through the range and the filter gives,
// whether it walks (a table class with a filter of its own) or counts without reading.
TEST_F(Famille, ExactCountsFollowRangeAndFilter) {
    // Three families are labelled "Bench" and two, A1 and C1, "Chairs", so that the code range and
    // the label filter select different records.
    for (const char* code : {"A1", "B1", "B2", "B3", "C1"})
        ASSERT_GE(AddFamily(code, code[0] == 'B' ? "Bench" : "Chairs"), 0);
    // The base class is used directly on the same table, which leaves out the filter that CFamille
    // brings along.
    GDataTable plain(tx::rec::Famille::kTable);
    EXPECT_EQ(plain.GetNbDatas(true), 5);
    // A one-byte key with no upper key selects the codes that begin with B: B1, B2 and B3.
    ASSERT_TRUE(plain.SetKeyRange(0, "B", 1, nullptr, 0));
    EXPECT_EQ(plain.GetNbDatas(true), 3);
    EXPECT_EQ(plain.GetNbDatas(false), 5) << "the whole table, range or not";
    std::vector<unsigned char> filtre(100);
    tx::rec::FiltreFamille c(filtre.data());
    c.SetLibDebut("chair");
    f.Filtre = filtre.data();
    EXPECT_EQ(f.GetNbDatas(true), 2) << "the class's own filter, no filter value set";
    // Range and filter add up: of A1 and C1, which pass the label filter, only C1 begins with C.
    ASSERT_TRUE(f.SetKeyRange(0, "C", 1, nullptr, 0));
    EXPECT_EQ(f.GetNbDatas(true), 1);
}

TEST_F(Famille, DeleteCheckAndCascade) {
    ASSERT_GE(AddFamily("FULL"), 0);
    ASSERT_GE(AddFamily("EMPTY"), 0);
    CArticle a;
    a.InitBuffer();
    a.Rec().SetCode("ITEM");
    a.Rec().SetCodeFam("FULL");
    ASSERT_GE(a.Insert(), 0);
    // The address of this integer is passed as the parent window. There is no window behind it, so
    // the deletion check must do no more than hand it on to the message box.
    int parent = 0;
    ASSERT_GE(f.GetEqual(0, "FULL\0\0\0\0\0", 9), 0);
    EXPECT_FALSE(f.IsSupprimable(reinterpret_cast<CWnd*>(&parent), true));
    // The refusal shows exactly one message, which names the first item still using the family.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(tx::core::Cp1252ToUtf8(boxes.shown[0].second).find("(Premier article trouvé : ITEM)"),
              std::string::npos);
    ASSERT_GE(f.GetEqual(0, "EMPTY\0\0\0\0", 9), 0);
    EXPECT_TRUE(f.IsSupprimable(nullptr, true));

    CDescArt desc;
    desc.InitBuffer();
    desc.Rec().SetTypeDesc(3);
    desc.Rec().SetCodeDesc("EMPTY");
    ASSERT_GE(desc.Insert(), 0);
    // Makes the removal of the links fail. DeleteOne must then report failure and leave both the
    // description and the family in place, so that a cascade is carried out whole or not at all.
    liens.failRemoval = true;
    // DeleteOne works on the current record, so the family is read again before it.
    ASSERT_GE(f.GetEqual(0, "EMPTY\0\0\0\0", 9), 0);
    EXPECT_FALSE(f.DeleteOne(-1));
    EXPECT_GE(desc.GetEqualDesc(3, "EMPTY"), 0);
    // Besides proving that the family survived, this read makes it current for the second
    // DeleteOne below.
    EXPECT_GE(f.GetEqual(0, "EMPTY\0\0\0\0", 9), 0);
    liens.failRemoval = false;
    EXPECT_TRUE(f.DeleteOne(-1));
    EXPECT_LT(desc.GetEqualDesc(3, "EMPTY"), 0);
    EXPECT_LT(f.GetEqual(0, "EMPTY\0\0\0\0", 9), 0);
}

class AppliqueFamille : public Famille {
protected:
    // Prepares a family and an item whose values differ on purpose, so that a copied field can be
    // recognised. The item is only filled in memory and not inserted.
    void SetUp() override {
        f.InitBuffer();
        tx::rec::Famille r = f.Rec();
        r.SetCodeFam("FAM");
        for (int n = 0; n < 5; ++n) {
            r.SetCoeff(n, 3 + n);
            // Only the first flag is set. The other four stay 0, so that they have to take their
            // value from the setting below.
            r.SetArrondi(n, n == 0);
            r.SetCodeTVA(n, 4);
        }
        r.SetbCalculTTCAchatCoef(1);
        r.SetCodeFourn("SUP");
        r.SetStatut(2);
        r.SetTexteFam3("ABC");
        ASSERT_GE(f.Insert(), 0);
        GDataTable fourn(1427);
        fourn.InitBuffer();
        // The supplier code lies at the start of the record, so it is copied there directly.
        std::memcpy(fourn.GetBuffer(), "SUP", 3);
        tx::rec::Fourn(fourn.GetBuffer()).SetDelaiLivraison(12);
        ASSERT_GE(fourn.Insert(), 0);
        a.InitBuffer();
        a.Rec().SetCode("ITEM");
        a.Rec().SetCodeFam("FAM");
        a.Rec().SetbNonStocke(1);
        // The family is stocked, so these two flags contradict it and must be cleared when the
        // stock group is applied.
        a.Rec().SetOption4(1);
        a.Rec().SetPxAchat(7);
        a.Rec().SetMultipleReappro(6);
    }
    // Groups are numbered from 1 in the tests and from 0 in the array, so flag 12 sets g[11].
    // Accepted values are 1 to 27. The item's bytes are copied before the family is applied, for
    // comparison by Changed.
    std::vector<unsigned char> Apply(std::initializer_list<int> flags,
                                     CArtFourn* artFourn = nullptr) {
        bool g[27] = {};
        for (int flag : flags)
            g[flag - 1] = true;
        std::vector<unsigned char> before(a.GetBuffer(), a.GetBuffer() + a.GetSizeBuffer());
        a.AppliqueFamille(f.GetBuffer(), artFourn, nullptr, g);
        return before;
    }
    // Offsets of the bytes that differ from `before`.
    std::vector<uint32_t> Changed(const std::vector<unsigned char>& before) {
        std::vector<uint32_t> out;
        for (uint32_t i = 0; i < before.size(); ++i)
            if (before[i] != a.GetBuffer()[i])
                out.push_back(i);
        return out;
    }
    CArticle a;
};

TEST_F(AppliqueFamille, CoefficientGroupChangesOnlyCoefficientsAndReferenceFlags) {
    auto before = Apply({12});
    for (int n = 0; n < 5; ++n) {
        // The family's coefficients are 3, 4, 5, 6 and 7.
        EXPECT_EQ(a.Rec().Coeff(n), 3 + n);
        EXPECT_EQ(a.Rec().Arrondi(n), 1); // a zero family flag takes the family's TTC setting
    }
    EXPECT_EQ(a.Rec().bCalculTTCAchatCoef(), 1);
    using A = tx::rec::Article;
    // Compares byte by byte, so a group that touches a foreign field is caught whichever field it
    // is. The coefficients take 40 bytes, five values of 8, and the flags take 5 bytes, one each.
    for (uint32_t off : Changed(before)) {
        bool coeff = off >= A::kCoeffOffset && off < A::kCoeffOffset + 40;
        bool arrondi = off >= A::kArrondiOffset && off < A::kArrondiOffset + 5;
        EXPECT_TRUE(coeff || arrondi || off == A::kbCalculTTCAchatCoefOffset) << off;
    }
}

TEST_F(AppliqueFamille, StockGroupClearsNonStockOption) {
    Apply({22});
    EXPECT_EQ(a.Rec().bNonStocke(), 0);
    EXPECT_EQ(a.Rec().Option4(), 0);
    // These three groups together bring over the tax codes, the status and the third family text.
    Apply({2, 9, 13});
    EXPECT_EQ(a.Rec().CodeTVA(3), 4);
    EXPECT_EQ(a.Rec().Statut(), 2);
    EXPECT_EQ(a.Rec().TexteFam3(), "ABC");
}

TEST_F(AppliqueFamille, SupplierLinkIsCreatedOnce) {
    CArtFourn liensFourn;
    // The group is applied twice on purpose: the second pass must find the existing link and not
    // add another, which the failing GetNext at the end confirms.
    Apply({7}, &liensFourn);
    Apply({7}, &liensFourn);
    liensFourn.SetRangeArticle("ITEM");
    ASSERT_GE(liensFourn.GetFirst(), 0);
    EXPECT_EQ(liensFourn.Rec().CodeFournisseur(), "SUP");
    // The price 7 and the multiple 6 come from the item, while the delay 12 comes from the
    // supplier's record.
    EXPECT_EQ(liensFourn.Rec().PxAchatFourn(), 7);
    EXPECT_EQ(liensFourn.Rec().MultipleReappro(), 6);
    EXPECT_EQ(liensFourn.Rec().DelaiLivraison(), 12);
    EXPECT_LT(liensFourn.GetNext(), 0);
}

} // namespace
} // namespace tx::test
