// A document carried over with promotions: each item line takes the promotion of its item at
// its date and is priced with it; a line naming a promotion keeps it, a line none reaches
// stays as it was.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "tables/items/PromosRemises.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

class PromotionTransferTest : public TablesFixture {
protected:
    static void Item(const char* code, const char* family) {
        Store<tx::rec::Article>([&](tx::rec::Article& a) {
            a.SetCode(code);
            a.SetCodeFam(family);
        });
    }
    // A promotion of `kind` (0 a rate, 1 an amount) listing one item (target 0) or family (1).
    static void Promotion(const char* code, int kind, double value, int year, int target,
                          const char* listed) {
        CPromo promos;
        promos.InitBuffer();
        promos.Rec().SetCodePromo(code);
        promos.Rec().SetTypePromo(uint8_t(kind));
        promos.Rec().SetValeur(value);
        promos.Rec().SetDateDebut(EDate(1, 1, year));
        promos.Rec().SetDateFin(EDate(31, 12, year));
        ASSERT_GE(promos.Insert(), 0);
        CPromItem items;
        items.InitBuffer();
        items.Rec().SetCodePromo(code);
        items.Rec().SetTypeCible(uint8_t(target));
        items.Rec().SetCodeCible(listed);
        ASSERT_GE(items.Insert(), 0);
    }
    // A delivery note of one line of 2 x 100.00 excluding tax at 5 % off, for `item`.
    void Note(CPiece& pieces, const char* item, const char* promotion) {
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kBonLivraison));
        rec.SetPrefixe("BL");
        rec.SetNumero(++m_number);
        rec.SetDatePiece(EDate(3, 2, 2026));
        ASSERT_GE(pieces.Insert(), 0);
        CLigne* lines = pieces.Lignes();
        lines->InitBuffer();
        std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
        Ligne line = lines->Rec();
        line.SetNumLigne(1);
        line.SetTypeLigne(CLigne::kArticle);
        line.SetCodeArticle(item);
        line.SetCodePromo(promotion);
        line.SetQuantite(2);
        line.SetPrixUnitaireHT(100);
        line.SetPrixUnitaireTTC(100);
        line.SetTauxRemise(5);
        line.SetPrixNetHT(95);
        line.SetMontantNetHT(190);
        ASSERT_GE(lines->InsertLigne(0), 0);
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    }
    int32_t m_number = 0;
};

TEST_F(PromotionTransferTest, ItemLinesTakeTheirPromotionAndItsPrice) {
    Item("A", "FA");
    Item("B", "G");
    Item("C", "F");
    Promotion("M15", 1, 15, 2026, 1, "F"); // 15.00 off, family F, this year
    Promotion("P10", 0, 10, 2026, 0, "A"); // 10 %, item A, this year
    Promotion("P20", 0, 20, 2025, 0, "A"); // 20 %, item A, last year
    const struct {
        const char* item;
        const char* before; // the source line's promotion
        const char* after;
        double rate, netUnit, netAmount;
    } cases[] = {
        {"A", "", "P10", 10, 90, 180},    // the promotion of the item valid at the line date
        {"C", "", "M15", 15, 85, 170},    // an amount off, through the family
        {"A", "P20", "P20", 20, 80, 160}, // a line naming a promotion keeps it
        {"B", "", "", 5, 95, 190},        // none applies: the line as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + c.before);
        CPiece source, target;
        Note(source, c.item, c.before);
        sTransfert how = Vers(kFacture);
        how.promotions = true;
        ASSERT_GE(Transfer(source, target, how), 0);
        CLigne lines;
        lines.SetHeader(target.GetBuffer()); // the net unit price is computed on reading
        const sPieceKey key = target.Key();
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        int items = 0;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const Ligne l = lines.Rec();
            if (l.TypeLigne() != CLigne::kArticle)
                continue;
            ++items;
            EXPECT_EQ(std::string(l.CodePromo()), c.after);
            EXPECT_DOUBLE_EQ(l.TauxRemise(), c.rate);
            EXPECT_DOUBLE_EQ(l.PrixNetHT(), c.netUnit);
            EXPECT_DOUBLE_EQ(l.MontantNetHT(), c.netAmount);
        }
        EXPECT_EQ(items, 1);
    }
}

} // namespace
