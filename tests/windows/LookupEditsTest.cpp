// Lookup binders on a real dossier (a code range's "to" edit shows the last code, postcodes
// and promotions stay empty, departments keep to the dossier's country, an empty table leaves
// the edit empty) and the bound combo of one country's departments.
#include "windows/controls/LookupEdits.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/support/FramedTablesFixture.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"
#include "windows/controls/OwnTableEdits.h"
#include "windows/controls/RecordCombo.h"

#include <QApplication>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fixture for lookup edits on the tables of a real dossier. Put stores the records a test needs,
// and Make creates an edit under the main frame and binds it to a text buffer. Only then does a
// test attach a table, through BindLookup; the edits that have their own table get field and table
// together from SetBuffer. What an edit shows, what reaches its buffer and what its parent is told
// are checked separately.
class LookupEditsTest : public FramedTablesFixture {
protected:
    // Inserts a record of `table` with texts at the given offsets.
    void Put(int table, std::initializer_list<std::pair<int, const char*>> texts,
             int16_t country = -1, int countryOffset = 0) {
        EDataTable t(table);
        t.InitBuffer();
        for (auto [offset, text] : texts)
            std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + offset), text);
        // A negative country writes nothing and leaves what InitBuffer put there. The value is
        // copied bytewise because the offset may be odd, like the 39 used for the departments.
        if (country >= 0)
            std::memcpy(t.GetBuffer() + countryOffset, &country, 2);
        ASSERT_GE(t.Insert(), 0);
    }
    // The window is created before the field is bound. Callers pass a `length` one below the size
    // of their array, which leaves room for the terminating zero.
    template <class Edit> void Make(Edit& edit, char* field, int length, UINT id) {
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), main, id));
        ASSERT_TRUE(edit.Bind(kTypeZString, field, length));
    }
};

TEST_F(LookupEditsTest, RangePairsShowTheLastCodeUnlessTheyShowNone) {
    // The same text goes to offsets 0 and 5, so Unite and LibUnite are both expected to end on
    // "PCE", the last of the three.
    for (const char* code : {"KG", "L", "PCE"})
        Put(2132, {{0, code}, {5, code}});
    // Promotions and postcodes do get records, so their empty "to" edit comes from the rule for
    // these lookups and not from an empty table. Devise gets no record, to cover that other case.
    Put(15023, {{0, "PROMO1"}});
    Put(15023, {{0, "PROMO2"}});
    Put(2145, {{2, "75001"}});

    const struct {
        LookupRef ref;
        const char* from;
        const char* to;
    } cases[] = {
        {LookupRef::Unite, "", "PCE"}, {LookupRef::LibUnite, "", "PCE"},
        {LookupRef::Promo, "", ""},    {LookupRef::CodePostal, "", ""},
        {LookupRef::Devise, "", ""}, // an empty table
    };
    UINT id = 100;
    for (const auto& c : cases) {
        // Declared before the edits bound to them, the buffers are destroyed after them.
        char from[40] = {}, to[40] = {};
        GEditCombo first, last;
        Make(first, from, sizeof from - 1, ++id);
        Make(last, to, sizeof to - 1, ++id);
        ASSERT_TRUE(BindLookup(first, c.ref));
        ASSERT_TRUE(BindLookup(last, c.ref, LookupEnd::kShowLast));
        EXPECT_EQ(first.GetWindowText(), c.from) << int(c.ref);
        EXPECT_EQ(last.GetWindowText(), c.to) << int(c.ref);
        // The last code has to reach the bound buffer as well as the window.
        EXPECT_STREQ(to, c.to) << int(c.ref);
        ASSERT_NE(last.GetTable(), nullptr);
    }

    GEditCombo none;
    char field[8] = {};
    Make(none, field, 7, 200);
    EXPECT_FALSE(BindLookup(none, LookupRef::LibNaturesOffres)) << "the dossier has no such table";
}

TEST_F(LookupEditsTest, DepartmentsKeepToTheDossiersCountry) {
    constexpr int16_t kFrance = 1, kSwitzerland = 2;
    Put(1349, {{0, "01"}, {4, "Ain"}}, kFrance, 39);
    Put(1349, {{0, "95"}, {4, "Val-d'Oise"}}, kFrance, 39);
    // In code order these Swiss records follow "95". Without the country filter the "to" edit
    // would show "ZH".
    Put(1349, {{0, "VD"}, {4, "Vaud"}}, kSwitzerland, 39);
    Put(1349, {{0, "ZH"}, {4, "Zurich"}}, kSwitzerland, 39);

    char from[5] = {}, to[5] = {};
    EEditDepot first, last; // any lookup edit takes any binder
    Make(first, from, 4, 1);
    Make(last, to, 4, 2);
    // With a country given, the plain end is filled too: it takes the country's first code, "01",
    // whereas the plain edits of the range test stay empty.
    ASSERT_TRUE(BindLookup(first, LookupRef::Departement, LookupEnd::kPlain, kFrance));
    ASSERT_TRUE(BindLookup(last, LookupRef::Departement, LookupEnd::kShowLast, kFrance));
    EXPECT_STREQ(from, "01");
    EXPECT_STREQ(to, "95");

    // The combo of one country's departments: listing, selection of the bound code, choice.
    EDataTable departs(1349);
    // The combo starts bound to a Swiss code, so the French list has no entry to select and the
    // Swiss one has.
    char code[5] = "ZH";
    EComboDepart combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 3));
    ASSERT_TRUE(combo.Bind(kTypeZString, code, 4));
    // The combo reads each record through this buffer: the code lies at offset 0 and the name at
    // offset 4, hence `buffer + 4` as the text to list.
    char* buffer = reinterpret_cast<char*>(departs.GetBuffer());
    combo.SetTable(&departs, buffer, kFrance);
    combo.Fill(buffer + 4);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(0), "Ain");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "a code no listed record has selects nothing";

    combo.SetTable(&departs, buffer, kSwitzerland);
    // Called without a text pointer, Fill still lists the names, as "Zurich" below shows.
    combo.Fill();
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), "Zurich");
    // Entry 0 is Vaud. Taking the selection and then storing the value brings its code "VD", not
    // the name shown, into `code`.
    combo.SetCurSel(0);
    ASSERT_TRUE(combo.TakeSelection());
    combo.StoreValue();
    EXPECT_STREQ(code, "VD");
}

} // namespace

namespace {

// A parent that records the "value set from a record" notices of its edits.
class NoticeParent : public CWnd {
public:
    // The wParam of each notice in order of arrival, which the test compares with the control ids
    // of its edits.
    std::vector<WPARAM> valueSet;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::windows::kMsgLookupValueSet)
            valueSet.push_back(wParam);
        // Recorded notices still go on to the base class, so the parent otherwise behaves like a
        // plain window.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(LookupEditsTest, OwnTableEditsTakeTheChosenRecordsFirstFieldAndTellTheirParent) {
    Put(1338, {{0, "CIF"}, {5, "Cost insurance freight"}});
    Put(1338, {{0, "FOB"}, {5, "Free on board"}});
    NoticeParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 60), main, 5));
    unsigned char record[64] = {};
    EEditCondLiv terms;
    ASSERT_TRUE(terms.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &parent, 41));
    // An unknown variable is refused, and the next call shows that the edit can still be bound
    // afterwards.
    EXPECT_FALSE(terms.SetBuffer(dico->GetDico(), 99999999, record));
    ASSERT_TRUE(terms.SetBuffer(dico->GetDico(), 71401, record));
    ASSERT_NE(terms.GetTable(), nullptr);
    ASSERT_TRUE(terms.SetBuffer(dico->GetDico(), 71401, record)) << "bound again";
    ASSERT_NE(terms.GetTable(), nullptr);

    EDataTable& table = *terms.GetTable();
    // Padded with zeros to the five bytes given to GetEqual, so the key is compared over its whole
    // length without reading past the array.
    const char fob[5] = "FOB";
    const int32_t fobPos = table.GetEqual(0, fob, 5);
    ASSERT_GE(fobPos, 0);
    // Moves the table off the FOB record, so that SetData has to go to the given position itself.
    table.GetFirst();
    terms.SetData(fobPos);
    EXPECT_STREQ(reinterpret_cast<const char*>(record), "FOB");
    EXPECT_EQ(terms.GetWindowText(), "FOB");
    EXPECT_EQ(parent.valueSet, (std::vector<WPARAM>{41}));

    std::vector<GEditCombo*> opened;
    tx::windows::SetLookupDialogOpener([&](GEditCombo& edit, CWnd*) { opened.push_back(&edit); });
    // Moved away once more: the current record can be FOB below only if OpenListe looked the bound
    // value up again.
    table.GetFirst();
    terms.OpenListe(-1);
    EXPECT_EQ(opened, (std::vector<GEditCombo*>{&terms}));
    EXPECT_EQ(table.GetCurrent(), fobPos) << "the list opens on the bound value";

    // With the accounting link off, the journal edit has no table and opens no list.
    AppContext::Get().LienCompta = 0;
    EEditCodejal journal;
    ASSERT_TRUE(journal.Create(nullptr, "", WS_CHILD, CRect(0, 20, 80, 40), &parent, 42));
    unsigned char entry[32] = {};
    // Binding succeeds even though no table is attached, so the field can still be shown and
    // edited.
    ASSERT_TRUE(journal.SetBuffer(dico->GetDico(), 31930, entry));
    EXPECT_EQ(journal.GetTable(), nullptr);
    journal.OnClicked();
    journal.OpenListe(-1);
    // The count is still the one of the delivery terms: neither the click nor OpenListe reached
    // the opener for the journal.
    EXPECT_EQ(opened.size(), 1u);
    journal.SetData(3);
    EXPECT_EQ(parent.valueSet, (std::vector<WPARAM>{41, 42})) << "shown again and told";
    // The opener captures `opened` by reference and is removed before that vector goes out of
    // scope.
    tx::windows::SetLookupDialogOpener(nullptr);
}

TEST_F(LookupEditsTest, TheListIsSortedByTheBoundFieldOfItsTableElseTheDefaultRubric) {
    EDataTable units(2132);
    unsigned char record[64] = {};
    const struct {
        uint32_t variable; // 0: bound by address
        bool keepsUsersSort;
        uint32_t rubric;
    } cases[] = {
        {2137, false, 2137}, // a field of the units
        {71401, false, 555}, // a field of the delivery terms: the default rubric
        {0, false, 555},
        {2137, true, 0}, // the user's own sort
    };
    for (const auto& c : cases) {
        GEditCombo edit;
        // A recognisable value that comes back whenever the bound field gives no rubric of the
        // units table, either because it belongs to another table or because it was bound by
        // address.
        edit.SetDefaultRubric(555);
        if (c.variable != 0)
            ASSERT_TRUE(edit.BindVariable(dico->GetDico(), c.variable, record));
        else
            ASSERT_TRUE(edit.Bind(kTypeZString, record, 5));
        edit.AttachTable(&units, 0, -1);
        // The setting is written after the table is attached and just before the rubric is asked
        // for. With 1 the result is 0, even for 2137, which otherwise gives itself.
        ERegValue(ERegKey(kRegAppUser, "Settings"),
                  "Sauvegarder le tri dans les grilles de recherche")
            .Set(int32_t(c.keepsUsersSort ? 1 : 0));
        EXPECT_EQ(edit.GetSortRubric(), c.rubric) << c.variable;
    }
    // The last case leaves the setting at 1. It lies outside the edit and would carry over to
    // later tests, so it is put back to 0.
    ERegValue(ERegKey(kRegAppUser, "Settings"), "Sauvegarder le tri dans les grilles de recherche")
        .Set(int32_t(0));
}

TEST_F(LookupEditsTest, TransportModesAreFoundByNumberExactlyElseTheNext) {
    // The codes are stored as 4-byte integers, not as texts, so the typed text has to be turned
    // into a number before the key can be searched.
    for (int32_t code : {3, 7}) {
        EDataTable modes(9006);
        modes.InitBuffer();
        std::memcpy(modes.GetBuffer(), &code, 4);
        ASSERT_GE(modes.Insert(), 0);
    }
    unsigned char record[40] = {};
    EEditModeTrans mode;
    ASSERT_TRUE(mode.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), main, 43));
    ASSERT_TRUE(mode.SetBuffer(dico->GetDico(), 9012, record));
    const struct {
        const char* typed;
        int32_t found; // the code of the record found, 0 for none
        bool exact;
    } cases[] = {{"7", 7, true}, {"4", 7, false}, {"3", 3, true}, {"9", 0, false}};
    // With 3 and 7 stored, "4" has no equal and gives the next code, 7, as an inexact match. "9"
    // lies beyond the last code and gives a negative position.
    for (const auto& c : cases) {
        mode.SetWindowText(c.typed);
        const int32_t pos = mode.SearchText();
        EXPECT_EQ(mode.m_exactMatch, c.exact) << c.typed;
        if (c.found == 0) {
            EXPECT_LT(pos, 0) << c.typed;
            continue;
        }
        ASSERT_GE(pos, 0) << c.typed;
        // A second table object reads the record, which leaves the edit's own table where the
        // search put it.
        EDataTable check(9006);
        ASSERT_GE(check.RePos(pos), 0);
        int32_t code = 0;
        std::memcpy(&code, check.GetBuffer(), 4);
        EXPECT_EQ(code, c.found) << c.typed;
    }
}

} // namespace
