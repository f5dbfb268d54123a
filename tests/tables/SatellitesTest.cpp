// The small item satellites: replenishment settings per warehouse, inventory dates per item and
// warehouse, linked items.
#include "dictionary/rec/Piece.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tests/support/ItemsFixture.h"

#include <string>

namespace tx::test {
namespace {

using Satellites = ItemsFixture;

// SetReappro takes maximum, minimum and multiple in that order, then a flag that decides what
// three zeros mean: with false they remove the row or create none, with true they are stored. A
// null warehouse returns true and writes nothing.
TEST_F(Satellites, ReplenishmentSettingsPerWarehouse) {
    CArtReappro r;
    EXPECT_TRUE(r.SetReappro("ITEM", nullptr, 1, 2, 3, false));
    EXPECT_LT(r.GetEqualReappro("ITEM", ""), 0);
    EXPECT_TRUE(r.SetReappro("ITEM", "D1", 0, 0, 0, false)); // nothing to keep
    EXPECT_LT(r.GetEqualReappro("ITEM", "D1"), 0);
    EXPECT_TRUE(r.SetReappro("ITEM", "D1", 10, 2, 5, false));
    EXPECT_EQ(r.GetStockMaxi("ITEM", "D1"), 10);
    EXPECT_EQ(r.GetStockMini("ITEM", "D1"), 2);
    EXPECT_EQ(r.GetMultiple("ITEM", "D1"), 5);
    EXPECT_EQ(r.GetStockMaxi("ITEM", "D2"), 0);
    EXPECT_EQ(r.GetStockMaxi("ITEM", nullptr), 0);
    EXPECT_TRUE(r.SetReappro("ITEM", "D1", 0, 0, 0, true)); // kept with zeros
    // The getters give 0 for a missing row as well as for a stored zero, so the row itself is
    // looked up before its maximum is read.
    EXPECT_GE(r.GetEqualReappro("ITEM", "D1"), 0);
    EXPECT_EQ(r.GetStockMaxi("ITEM", "D1"), 0);
    EXPECT_TRUE(r.SetReappro("ITEM", "D1", 0, 0, 0, false)); // deleted
    EXPECT_LT(r.GetEqualReappro("ITEM", "D1"), 0);
}

// The last argument of GetEqualArtDepot selects the state of the line: 0 for entered, 1 for
// validated.
TEST_F(Satellites, InventoryLinesEnteredAndValidated) {
    CArtInventaire inv;
    EDate d1(1, 3, 2026), d2(5, 3, 2026);
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 1, d1, false));
    // The first entry leaves the count at 0, and repeating it under the same document raises it to
    // 1. A different document takes the line over and starts again from 0.
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 1, d1, false));
    ASSERT_GE(inv.GetEqualArtDepot("A", "D1", 0), 0);
    EXPECT_EQ(inv.Rec().NbEnregistrements(), 1);
    EXPECT_EQ(inv.Rec().ReferenceInventaire(), "INV 1");
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 2, d2, false)); // another document
    ASSERT_GE(inv.GetEqualArtDepot("A", "D1", 0), 0);
    EXPECT_EQ(inv.Rec().NumInventaire(), 2);
    EXPECT_EQ(inv.Rec().NbEnregistrements(), 0);

    // A and B counted by inventory 2, validated; then A alone by inventory 3.
    ASSERT_TRUE(inv.EnregistreInventaire("B", "D1", "INV", 2, d2, false));
    inv.ValideInventairePartiel("INV", 2);
    // A already has a line validated by inventory 2. Once inventory 3 is validated it replaces 2
    // for A, while B, not counted again, keeps 2.
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 3, d2, false));
    inv.ValideInventairePartiel("INV", 3);
    ASSERT_GE(inv.GetEqualArtDepot("A", "D1", 1), 0);
    EXPECT_EQ(inv.Rec().NumInventaire(), 3);
    ASSERT_GE(inv.GetEqualArtDepot("B", "D1", 1), 0);
    EXPECT_EQ(inv.Rec().NumInventaire(), 2);
    EXPECT_LT(inv.GetEqualArtDepot("A", "D1", 0), 0);

    ASSERT_TRUE(inv.EnregistreTousDepots("C", "INV", 4, d2, false));
    EXPECT_GE(inv.GetEqualArtDepot("C", "D1", 0), 0);
    EXPECT_TRUE(inv.DeleteInventaire("INV", 4));
    EXPECT_LT(inv.GetEqualArtDepot("C", "D1", 0), 0);

    ASSERT_TRUE(inv.EnregistreInventaire("A", "D2", "INV", 5, d2, false));
    // This validation takes a warehouse and no document: the validated lines of D1 go, and the
    // line entered for D2 stays.
    inv.ValideInventaireComplet("D1");
    EXPECT_LT(inv.GetEqualArtDepot("A", "D1", 1), 0);
    EXPECT_LT(inv.GetEqualArtDepot("B", "D1", 1), 0);
    EXPECT_GE(inv.GetEqualArtDepot("A", "D2", 0), 0);

    // The only warehouse now has an empty code, so the call succeeds but writes no line for E. The
    // walk over key 0 with null bounds then finds a single record, A in D2.
    societe.depots = {""};
    EXPECT_TRUE(inv.EnregistreTousDepots("E", "INV", 6, d2, false));
    inv.SetCurKey(0);
    inv.SetKeyRange(0, nullptr, 0, nullptr, 0);
    ASSERT_GE(inv.GetFirst(), 0);
    EXPECT_EQ(inv.Rec().CodeArticleInv(), "A");
    EXPECT_LT(inv.GetNext(), 0);
}

TEST_F(Satellites, InventoryDateOfAnItem) {
    CDepot depots;
    for (const char* code : {"D1", "D2"}) {
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        depots.Rec().SetDateDernierInventaireComplet(EDate(31, 1, 2024));
        ASSERT_GE(depots.Insert(), 0);
    }

    CArtInventaire inv;
    EXPECT_EQ(inv.GetDateInventaire("A", "D1", 1), EDate(31, 1, 2024)) << "the warehouse's date";
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 7, EDate(15, 3, 2024), false));
    inv.ValideInventairePartiel("INV", 7);
    EXPECT_EQ(inv.GetDateInventaire("A", "D1", 1), EDate(15, 3, 2024));
    EXPECT_EQ(inv.GetDateInventaire("B", "D1", 1), EDate(31, 1, 2024));
    // A filled d2 takes the place of d1, and the day of the inventory itself counts as after. With
    // the inventory on 15 March, 1 March with d2 on the 15th gives true, and 20 March with d2 on
    // the 1st gives false.
    struct Case {
        EDate d1, d2;
        bool after;
    } cases[] = {
        {EDate(14, 3, 2024), EDate(), false},
        {EDate(15, 3, 2024), EDate(), true},
        {EDate(1, 3, 2024), EDate(15, 3, 2024), true},
        {EDate(20, 3, 2024), EDate(1, 3, 2024), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inv.IsDateApresInventaire("A", "D1", c.d1, c.d2), c.after);
}

TEST_F(Satellites, CompleteInventoryReadFromItsDocument) {
    CArtInventaire inv;
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D1", "INV", 1, EDate(1, 1, 2024), false));
    ASSERT_TRUE(inv.EnregistreInventaire("A", "D2", "INV", 1, EDate(1, 1, 2024), false));
    inv.ValideInventaire("INV", 8, false);
    EXPECT_EQ(CArtInventaire().GetNbDatas(true), 2) << "no such document: nothing changes";
    GDataTable documents{int(tx::rec::Piece::kTable)};
    documents.InitBuffer();
    // d is a view on the table's buffer: its setters fill the record that Insert writes.
    tx::rec::Piece d(documents.GetBuffer());
    d.SetTypePiece(9);
    d.SetPrefixe("INV");
    d.SetNumero(8);
    d.SetCodeDepot("D2");
    ASSERT_GE(documents.Insert(), 0);
    // The warehouse comes from document 8, so the line of D2 goes even though it was entered under
    // inventory 1.
    inv.ValideInventaire("INV", 8, false);
    EXPECT_GE(inv.GetEqualArtDepot("A", "D1", 0), 0);
    EXPECT_LT(inv.GetEqualArtDepot("A", "D2", 0), 0);
}

TEST_F(Satellites, LinkedItemsHiddenWhenInactive) {
    CArticle a;
    for (int16_t statut : {1, 0, 2}) {
        a.InitBuffer();
        a.Rec().SetCode("S" + std::to_string(statut));
        a.Rec().SetStatut(statut);
        ASSERT_GE(a.Insert(), 0);
    }
    CArtLie l;
    EXPECT_FALSE(l.HasLiens("MAIN"));
    for (const char* lie : {"S1", "S0", "S2", "GONE"}) {
        l.InitBuffer();
        l.Rec().SetCodeArticlePrincipal("MAIN");
        l.Rec().SetCodeArticleLie(lie);
        ASSERT_GE(l.Insert(), 0);
    }
    EXPECT_TRUE(l.HasLiens("MAIN"));
    std::string seen;
    // Mode 1 hides a link whose item exists with a status other than 1. GONE has no item record
    // and stays visible. The walk follows the linked codes, not the order of insertion.
    l.SetFilter(nullptr, 1);
    l.SetRangeArticle("MAIN");
    for (int32_t p = l.GetFirst(); p >= 0; p = l.GetNext())
        seen += std::string(l.Rec().CodeArticleLie()) + " ";
    EXPECT_EQ(seen, "GONE S1 ");
    // A temporary table does not see the links stored above.
    CArtLie copie{Temporaire{}};
    EXPECT_FALSE(copie.HasLiens("MAIN"));
}

} // namespace
} // namespace tx::test
