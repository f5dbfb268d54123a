// Lines brought by an item's linked items: quantities fixed or per unit of the main line, free
// links, inactive links and links to items that are gone.
#include "documents/LignesLiees.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/DocumentContext.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <vector>

using tx::rec::Ligne;

namespace {

// Each test starts from these stored items and a filled document header, adds its own links
// through Lien, then passes the header buffer to ConstruitLignesLiees.
class LignesLiees : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
        // Active items, and one asleep.
        for (const char* code : {"MAIN", "CABLE", "PLUG", "BAG", "ASLEEP"})
            Store<tx::rec::Article>([&](tx::rec::Article& a) {
                a.SetCode(code);
                a.SetDesignation(code);
                a.SetStatut(std::string_view(code) == "ASLEEP" ? 2 : 1);
            });
        // d is a view on the piece buffer, so these setters fill the bytes the tests hand over;
        // the checks find the same values on each line.
        tx::rec::Piece d(piece.data());
        d.SetTypePiece(23);
        d.SetPrefixe("FA");
        d.SetNumero(12);
        d.SetDatePiece(EDate(3, 3, 2025));
        d.SetCodeDevise("EUR");
        d.SetModeTTC(1);
    }
    void TearDown() override {
        // Get() returns shared state that outlives the test, so it goes back to its defaults or
        // the currency would carry over into later tests.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void Lien(const char* main, const char* linked, float qty, bool proportional, bool free,
                     bool active = true) {
        Store<tx::rec::ArtLie>([&](tx::rec::ArtLie& l) {
            l.SetCodeArticlePrincipal(main);
            l.SetCodeArticleLie(linked);
            l.SetQteLiee(qty);
            l.SetbProportionnel(proportional);
            l.SetbGratuit(free);
            l.SetbLienActif(active);
        });
    }

    std::vector<unsigned char> piece = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
};

// CABLE is per unit, so 2 x 3 = 6; PLUG is fixed and stays at 2, its free link giving a 100 %
// discount. GONE has no item, BAG's link is inactive, ASLEEP has status 2 and the last link
// belongs to another main item, so none of these gives a line.
TEST_F(LignesLiees, EachActiveLinkToAnExistingItemGivesOneLine) {
    Lien("MAIN", "CABLE", 2, true, false);
    Lien("MAIN", "GONE", 1, false, false);
    Lien("MAIN", "PLUG", 2, false, true);
    Lien("MAIN", "BAG", 1, false, false, false);
    Lien("MAIN", "ASLEEP", 1, false, false);
    Lien("OTHER", "BAG", 1, false, false);
    auto lignes = tx::documents::ConstruitLignesLiees("MAIN", piece.data(), 3);
    // Stops the test on a wrong count, because the loop below indexes expected, which has two
    // entries.
    ASSERT_EQ(lignes.size(), 2u);
    struct {
        const char* code;
        double quantite, remise;
    } expected[] = {{"CABLE", 6, 0}, {"PLUG", 2, 100}};
    for (size_t i = 0; i < lignes.size(); ++i) {
        Ligne l(lignes[i].data());
        EXPECT_EQ(l.CodeArticle(), expected[i].code);
        EXPECT_DOUBLE_EQ(l.Quantite(), expected[i].quantite) << expected[i].code;
        EXPECT_DOUBLE_EQ(l.TauxRemise(), expected[i].remise) << expected[i].code;
        EXPECT_EQ(l.TypePiece(), 23);
        EXPECT_EQ(l.Prefixe(), "FA");
        EXPECT_EQ(l.Numero(), 12);
        EXPECT_EQ(l.DateLigne(), EDate(3, 3, 2025));
        EXPECT_EQ(l.PrixTTC(), 1);
    }
    // CABLE is only the linked side of a link, and links are not followed backwards.
    EXPECT_TRUE(tx::documents::ConstruitLignesLiees("CABLE", piece.data(), 3).empty());
}

TEST_F(LignesLiees, SinglePrecisionQuantitiesReachTheLineAtTheQuantitiesDecimals) {
    Lien("MAIN", "CABLE", 0.1f, true, false);
    auto lignes = tx::documents::ConstruitLignesLiees("MAIN", piece.data(), 3);
    ASSERT_EQ(lignes.size(), 1u);
    // 0.1f widened to double is about 0.1000000015, and three times that is about 0.3000000045, so
    // exact equality with 0.3 holds only if the quantity was rounded.
    EXPECT_EQ(Ligne(lignes[0].data()).Quantite(), 0.3);
}

} // namespace
