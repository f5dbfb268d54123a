// Memos, action objects and the countries with the application's country list.
#include "tables/parties/CObjet.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CPays.h"

#include "tests/support/ReferenceFixture.h"

#include <string>

namespace {

using MemosObjetsPaysTest = ReferenceFixture;

// Checks three reference tables by writing through their record buffers and reading back. A memo
// is found by its kind and code together, an action object by its type and label, so the same code
// or label may occur once under each. Countries also feed a list held in AppTables, which must
// follow inserts and deletions because selection lists are filled from it.
TEST_F(MemosObjetsPaysTest, MemosAreWrittenRewrittenAndDeleted) {
    CMemos memos;
    const Chaine code("C0001");
    EXPECT_EQ(memos.WriteMemo(0, code, true), -1) << "nothing to delete";
    memos.InitBuffer();
    memos.SetBlob(0, Chaine("Livrer le matin").SetRtfFromText(Chaine()).c_str());
    ASSERT_GE(memos.WriteMemo(0, code, false), 0);
    // Clearing the buffer drops the first memo, so WriteMemo has to find the existing record by
    // kind and code; the count of 1 below proves it was rewritten, not added.
    memos.InitBuffer();
    memos.SetBlob(0, Chaine("Livrer l'apr\xE8s-midi").SetRtfFromText(Chaine()).c_str());
    ASSERT_GE(memos.WriteMemo(0, code, false), 0);
    EXPECT_LT(memos.GetEqualMemo(1, code), 0) << "another kind, same code";
    ASSERT_GE(memos.GetEqualMemo(0, code), 0);
    EXPECT_EQ(memos.GetNbDatas(false), 1);
    // The expected text has 19 characters, so a cut at 21 also fails if anything follows it.
    EXPECT_EQ(memos.Rec().TexteMemo().substr(0, 21), "Livrer l'apr\xE8s-midi");
    EXPECT_GE(memos.WriteMemo(0, code, true), 0);
    EXPECT_LT(memos.GetEqualMemo(0, code), 0);
}

TEST_F(MemosObjetsPaysTest, DefaultObjectsOnlyInAnEmptyTable) {
    {
        // Opening the empty table adds the seven defaults. The inner block closes it, so the
        // second opening below starts from the stored records.
        CObjet objets;
        EXPECT_EQ(objets.GetNbDatas(false), 7);
        ChoiceList list;
        objets.FillCombo(1, list);
        EXPECT_EQ(ChoiceTexts(list), "Appel simple|Programmer un rendez-vous|");
        EXPECT_EQ(objets.FindOrInsert(2, Chaine()), -1);
        const int32_t visite = objets.FindOrInsert(2, Chaine("Visite"));
        EXPECT_EQ(objets.FindOrInsert(2, Chaine("Visite")), visite);
        ASSERT_GE(objets.FindOrInsert(3, Chaine("Visite")), 0);
        EXPECT_NE(objets.GetCurrent(), visite) << "same label, another type";
        ASSERT_GE(objets.RePos(objets.GetCurrent()), 0);
        EXPECT_EQ(TexteChamp(objets.Rec().LibelleType()), "Notes");
        objets.FillCombo(0, list);
        EXPECT_EQ(list.Items().size(), 8u);
    }
    CObjet again;
    EXPECT_EQ(again.GetNbDatas(false), 8) << "no defaults added to a table that has objects";
}

TEST_F(MemosObjetsPaysTest, CountryListFollowsTheTableWithFlags) {
    CPays pays;
    struct Case {
        const char* nom;
        const char* iso;
        int icon;
    } cases[] = {{"FRANCE", "FR", 4443}, {"ESPAGNE", "ES", 4698}, {"JAPON", "JP", 4073}};
    int16_t france = 0;
    for (const Case& c : cases) {
        pays.InitBuffer();
        pays.Rec().SetNomPays(c.nom);
        pays.Rec().SetCodeIso(c.iso);
        ASSERT_GE(pays.Insert(), 0);
        // The test sets no number; it is there to read once Insert has run.
        if (std::string(c.nom) == "FRANCE")
            france = pays.Rec().NumPays();
    }
    ChoiceList list;
    // No table is passed: the choices come from the shared list, already updated by the inserts.
    CPays::FillListePays(list, france);
    EXPECT_EQ(ChoiceTexts(list), "ESPAGNE|FRANCE|JAPON|") << "in name order, without reopening";
    ASSERT_EQ(list.GetCurSel(), 1);
    for (const ChoiceList::Item& item : list.Items())
        for (const Case& c : cases)
            if (item.text == c.nom) {
                EXPECT_EQ(item.icon, c.icon) << c.nom;
            }
    for (int16_t selected : {int16_t(0), int16_t(999)}) {
        ChoiceList none;
        CPays::FillListePays(none, selected);
        EXPECT_EQ(none.GetCurSel(), -1) << selected;
    }
    // An item's data is the record's position, here that of ESPAGNE, first in name order.
    ASSERT_TRUE(pays.DeleteOne(list.Items()[0].data));
    EXPECT_EQ(AppTables::Get().ListePays.size(), 2u);
}

TEST_F(MemosObjetsPaysTest, ACountryThatCannotBeCreatedIsReported) {
    CPays pays;
    RefuseWrites(1991, "INSERT");
    Chaine name("Atlantide");
    EXPECT_EQ(pays.GetOrInsertPays(name), -1);
    // The failure value -1 must not end up as the company's default country.
    EXPECT_NE(societe->Rec().PaysDefaut(), -1);
}

} // namespace
