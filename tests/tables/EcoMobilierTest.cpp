// Furniture eco-participation: scales, the item codes that read them, and their labels.
#include "tables/items/EcoMobilier.h"
#include "core/Cp1252.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>

namespace tx::test {
namespace {

class EcoMobilier : public ItemsFixture {
protected:
    // The new code stays the current record, so a test can complete it through Rec() before an
    // update.
    void AddCode(int16_t numero, uint8_t organisme, const char* bareme) {
        codes.InitBuffer();
        codes.Rec().SetCodeEcoMobilier(numero);
        codes.Rec().SetOrganisme(organisme);
        codes.Rec().SetCodeBareme(bareme);
        ASSERT_GE(codes.Insert(), 0);
    }
    // Reads the record again, because the scale table changes the codes behind this object's
    // buffer.
    int16_t Organisme(int16_t numero) {
        EXPECT_GE(codes.GetEqual(0, &numero, 2), 0);
        return codes.Rec().Organisme();
    }
    CEcoMobilier codes;
    CBaremeEcoMobilier baremes;
};

TEST_F(EcoMobilier, ItemCodeReadsItsScaleUnderItsOrganisation) {
    baremes.InitBuffer();
    baremes.Rec().SetOrganisme(0);
    baremes.Rec().SetCodeBareme("B1");
    baremes.Rec().SetMontantBareme(3.5);
    baremes.Rec().SetbBaremeAuPoids(1);
    ASSERT_GE(baremes.Insert(), 0);
    AddCode(1, 0, "B1");
    AddCode(2, 1, "B1"); // same scale code, other organisation: not found
    AddCode(3, 0, "B9");
    // A scale is found by organisation and code together. Only code 1 matches both; the others get
    // an amount of 0 and no weight flag instead of an error. The label follows the organisation of
    // the item code itself, found scale or not.
    struct Case {
        int16_t numero;
        double montant;
        uint8_t auPoids;
        const char* organisme;
    } cases[] = {{1, 3.5, 1, "Valdelia"}, {2, 0, 0, "Eco-Mobilier"}, {3, 0, 0, "Valdelia"}};
    for (const Case& c : cases) {
        int16_t numero = c.numero;
        ASSERT_GE(codes.GetEqual(0, &numero, 2), 0);
        EXPECT_EQ(codes.GetMontantBareme(), c.montant) << c.numero;
        EXPECT_EQ(codes.IsBaremeAuPoids(), c.auPoids) << c.numero;
        EXPECT_EQ(codes.Rec().LibelleOrganisme(), c.organisme) << c.numero;
    }
}

TEST_F(EcoMobilier, ScaleOrganisationGoesToItsItemCodes) {
    // All three codes start under organisation 0, so a change can only come from the scale
    // inserted below.
    AddCode(1, 0, "B1");
    AddCode(2, 0, "B1");
    AddCode(3, 0, "B2");
    baremes.InitBuffer();
    baremes.Rec().SetOrganisme(1);
    baremes.Rec().SetCodeBareme("B1");
    // Inserting the scale under organisation 1 rewrites the item codes that use B1. Code 3 uses B2
    // and keeps 0.
    ASSERT_GE(baremes.Insert(), 0);
    EXPECT_EQ(Organisme(1), 1);
    EXPECT_EQ(Organisme(2), 1);
    EXPECT_EQ(Organisme(3), 0);
    // another organisation value keeps the label the buffer held
    baremes.Rec().SetOrganisme(2);
    baremes.Rec().SetLibelleOrganisme("kept");
    // Recomputes the label in the buffer without storing anything.
    baremes.CalcExtensions();
    EXPECT_EQ(baremes.Rec().LibelleOrganisme(), "kept");
}

} // namespace
TEST_F(EcoMobilier, CodeInUseStays) {
    // One entry for each table whose records can hold the code. The offset lets a single loop
    // write the number into four different record layouts.
    struct User {
        uint32_t table;
        uint32_t offset; // of the code's number in the user's record
    } users[] = {{tx::rec::Article::kTable, tx::rec::Article::kCodeEcoMobilierOffset},
                 {tx::rec::ArtFourn::kTable, tx::rec::ArtFourn::kCodeEcoMobilierOffset},
                 {tx::rec::Ligne::kTable, tx::rec::Ligne::kCodeEcoMobilierOffset},
                 {tx::rec::LigneComp::kTable, tx::rec::LigneComp::kCodeEcoMobilierOffset}};
    // Each table gets a code of its own, 10 to 13. With a shared one, the record inserted for an
    // earlier table would already block the delete and hide a table that is not checked.
    int16_t numero = 10;
    for (const User& user : users) {
        AddCode(numero, 0, "B1");
        // The message names this code, so it has to be stored before the check.
        codes.Rec().SetCodeEco("CHAISE");
        ASSERT_GE(codes.Update(), 0);
        // Checked before any user exists, so the refusals below are due to the record inserted
        // next.
        EXPECT_TRUE(codes.IsSupprimable(nullptr, true));
        GDataTable table(int(user.table));
        table.InitBuffer();
        std::memcpy(table.GetBuffer() + user.offset, &numero, sizeof numero);
        ASSERT_GE(table.Insert(), 0) << user.table;
        // Its address only serves as a non-null window.
        int parent = 0;
        boxes.shown.clear();
        // With the last argument false the answer is the same but no message is shown; with true,
        // exactly one appears.
        EXPECT_FALSE(codes.IsSupprimable(reinterpret_cast<CWnd*>(&parent), false)) << user.table;
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(codes.IsSupprimable(reinterpret_cast<CWnd*>(&parent), true));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_NE(boxes.shown[0].second.find("CHAISE"), std::string::npos);
        ++numero;
    }
}

} // namespace tx::test
