// Kit lines given their component lines, on documents shaped as an older version left them.
#include "tests/upgrade/RecordsFixture.h"
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

class LignesComposantsTest : public UpgradeRecordsFixture {
protected:
    void SetUp() override {
        UpgradeRecordsFixture::SetUp();
        for (const char* code : {"KIT", "KIT2", "A", "B", "C"})
            Add<tx::rec::Article>([&](tx::rec::Article a) {
                a.SetCode(code);
                a.SetDesignation(std::string("Article ") + code);
                a.SetTypeArticle(std::string(code).rfind("KIT", 0) == 0 ? 1 : 0);
            });
        // KIT holds 1 A, 2 B, half a C and an item that is gone; KIT2 holds nothing.
        const std::pair<const char*, double> definition[] = {
            {"A", 1}, {"B", 2}, {"C", 0.5}, {"GONE", 4}};
        for (const auto& [code, quantite] : definition)
            Add<tx::rec::Composant>([&](tx::rec::Composant c) {
                c.SetCodeArticleCompose("KIT");
                c.SetCodeArticle(code);
                c.SetQuantite(quantite);
            });
    }
    void AddPiece(int8_t kind, int numero, bool composantsEnLignes) {
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(uint8_t(kind));
            p.SetPrefixe("FA");
            p.SetNumero(numero);
            p.SetDatePiece(EDate(2, 5, 2019));
            p.SetCodeTiers("C1");
            p.SetCodeDevise("EUR");
            p.SetTauxDevise(1);
            p.SetComposantsEnLignes(composantsEnLignes ? 1 : 0);
        });
    }
    struct Ligne {
        int32_t numero; // of the line
        uint8_t type;   // 1: an item line
        const char* code;
        double quantite;
        bool composant; // entered as a component of the kit line above
    };
    void AddLignes(int8_t kind, int numero, const std::vector<Ligne>& lignes) {
        for (const Ligne& r : lignes)
            Add<tx::rec::Ligne>([&](tx::rec::Ligne l) {
                l.SetTypePiece(uint8_t(kind));
                l.SetPrefixe("FA");
                l.SetNumero(numero);
                l.SetNumLigne(r.numero);
                l.SetOrdre(r.numero);
                l.SetTypeLigne(r.type);
                l.SetCodeArticle(r.code);
                l.SetQuantite(r.quantite);
                l.SetDateLigne(EDate(2, 5, 2019));
                l.SetHorsStatistiques(r.composant ? 1 : 0);
            });
    }
    // Component lines: document, kit line, index, item, quantity, label, date.
    std::vector<std::string> Composants() {
        return Rows<tx::rec::LigneComp>([](tx::rec::LigneComp c) {
            std::ostringstream out;
            out << int(c.TypePiece()) << c.Prefixe() << c.Numero() << " kit " << c.NumLigne()
                << " #" << c.NumComposant() << " " << c.CodeArticle() << " x" << c.Quantite() << " "
                << c.Designation() << " " << c.CodeTiers() << " " << int(c.DateLigne().month);
            return out.str();
        });
    }
    std::vector<std::string> Lignes() {
        return Rows<tx::rec::Ligne>([](tx::rec::Ligne l) {
            std::ostringstream out;
            out << int(l.TypePiece()) << "/" << l.NumLigne() << " " << l.CodeArticle();
            return out.str();
        });
    }
};

TEST_F(LignesComposantsTest, KitLinesGetTheComponentsOfTheirKitScaledByTheirQuantity) {
    AddPiece(23, 1, false);
    AddLignes(23, 1,
              {
                  {1, 1, "KIT", 3, false},
                  {2, 1, "A", 1, false},    // not a kit
                  {3, 0, "KIT", 1, false},  // not an item line
                  {4, 1, "KIT2", 1, false}, // a kit without components
              });
    const std::vector<std::string> expected{
        "23FA1 kit 1 #1 A x3 Article A C1 5",
        "23FA1 kit 1 #2 B x6 Article B C1 5",
        "23FA1 kit 1 #3 C x1.5 Article C C1 5",
    };
    // Twice: the second run finds its component lines there and adds nothing.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_TRUE(tx::upgrade::RebuildLignesComposants());
        EXPECT_EQ(Composants(), expected);
        EXPECT_EQ(Lignes().size(), 4u);
    }
}

TEST_F(LignesComposantsTest, LinesEnteredAsComponentsBecomeComponentLinesOfTheKitAbove) {
    // A manufacturing order, and an invoice whose components were entered as lines.
    for (int8_t kind : {26, 23}) {
        const bool marque = kind == 23;
        AddPiece(kind, 2, marque);
        AddLignes(kind, 2,
                  {
                      {1, 1, "KIT", 1, false},
                      {2, 1, "A", 2, true},
                      {3, 1, "B", 4, true},
                      {4, 1, "C", 1, false}, // an ordinary line stays
                      {5, 1, "KIT2", 1, false},
                      {6, 1, "A", 5, true},
                      {7, 1, "GONE", 1, true}, // its item is gone: it stays a line
                  });
    }
    ASSERT_TRUE(tx::upgrade::RebuildLignesComposants());
    std::vector<std::string> expected;
    for (const char* kind : {"23", "26"})
        for (const char* line :
             {"FA2 kit 1 #1 A x2 Article A C1 5", "FA2 kit 1 #2 B x4 Article B C1 5",
              "FA2 kit 5 #1 A x5 Article A C1 5"})
            expected.push_back(kind + std::string(line));
    EXPECT_EQ(Composants(), expected);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"23/1 KIT", "23/4 C", "23/5 KIT2", "23/7 GONE",
                                                  "26/1 KIT", "26/4 C", "26/5 KIT2", "26/7 GONE"}));
    // Again: the converted lines are gone, nothing is converted twice.
    ASSERT_TRUE(tx::upgrade::RebuildLignesComposants());
    EXPECT_EQ(Composants(), expected);
}

} // namespace
