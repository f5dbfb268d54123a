// Lookup binders on a real dossier (a code range's "to" edit shows the last code, postcodes
// and promotions stay empty, departments keep to the dossier's country, an empty table leaves
// the edit empty) and the bound combo of one country's departments.
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/tables/TablesFixture.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/RecordCombo.h"

#include <QApplication>
#include <cstring>
#include <string>

namespace {

class LookupEditsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        main = new CFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
    }
    void TearDown() override {
        main->DestroyWindow();
        QApplication::processEvents();
        TablesFixture::TearDown();
    }
    // Inserts a record of `table` with texts at the given offsets.
    void Put(int table, std::initializer_list<std::pair<int, const char*>> texts,
             int16_t country = -1, int countryOffset = 0) {
        EDataTable t(table);
        t.InitBuffer();
        for (auto [offset, text] : texts)
            std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + offset), text);
        if (country >= 0)
            std::memcpy(t.GetBuffer() + countryOffset, &country, 2);
        ASSERT_GE(t.Insert(), 0);
    }
    template <class Edit>
    void Make(Edit& edit, char* field, int length, UINT id) {
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), main, id));
        ASSERT_TRUE(edit.Bind(kTypeZString, field, length));
    }

    CWinApp app;
    CFrameWnd* main = nullptr;
};

TEST_F(LookupEditsTest, RangePairsShowTheLastCodeUnlessTheyShowNone) {
    for (const char* code : {"KG", "L", "PCE"})
        Put(2132, {{0, code}, {5, code}});
    Put(15023, {{0, "PROMO1"}});
    Put(15023, {{0, "PROMO2"}});
    Put(2145, {{2, "75001"}});

    const struct {
        LookupRef ref;
        const char* from;
        const char* to;
    } cases[] = {
        {LookupRef::Unite, "", "PCE"},
        {LookupRef::LibUnite, "", "PCE"},
        {LookupRef::Promo, "", ""},
        {LookupRef::CodePostal, "", ""},
        {LookupRef::Devise, "", ""}, // an empty table
    };
    UINT id = 100;
    for (const auto& c : cases) {
        char from[40] = {}, to[40] = {};
        GEditCombo first, last;
        Make(first, from, sizeof from - 1, ++id);
        Make(last, to, sizeof to - 1, ++id);
        ASSERT_TRUE(BindLookup(first, c.ref));
        ASSERT_TRUE(BindLookup(last, c.ref, LookupEnd::kShowLast));
        EXPECT_EQ(first.GetWindowText(), c.from) << int(c.ref);
        EXPECT_EQ(last.GetWindowText(), c.to) << int(c.ref);
        EXPECT_STREQ(to, c.to) << int(c.ref);
        ASSERT_NE(last.GetTable(), nullptr);
    }

    GEditCombo none;
    char field[8] = {};
    Make(none, field, 7, 200);
    EXPECT_FALSE(BindLookup(none, LookupRef::LibCondLiv)) << "the table has no such key";
}

TEST_F(LookupEditsTest, DepartmentsKeepToTheDossiersCountry) {
    constexpr int16_t kFrance = 1, kSwitzerland = 2;
    Put(1349, {{0, "01"}, {4, "Ain"}}, kFrance, 39);
    Put(1349, {{0, "95"}, {4, "Val-d'Oise"}}, kFrance, 39);
    Put(1349, {{0, "VD"}, {4, "Vaud"}}, kSwitzerland, 39);
    Put(1349, {{0, "ZH"}, {4, "Zurich"}}, kSwitzerland, 39);

    char from[5] = {}, to[5] = {};
    EEditDepot first, last; // any lookup edit takes any binder
    Make(first, from, 4, 1);
    Make(last, to, 4, 2);
    ASSERT_TRUE(BindLookup(first, LookupRef::Departement, LookupEnd::kPlain, kFrance));
    ASSERT_TRUE(BindLookup(last, LookupRef::Departement, LookupEnd::kShowLast, kFrance));
    EXPECT_STREQ(from, "01");
    EXPECT_STREQ(to, "95");

    // The combo of one country's departments: listing, selection of the bound code, choice.
    EDataTable departs(1349);
    char code[5] = "ZH";
    EComboDepart combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 3));
    ASSERT_TRUE(combo.Bind(kTypeZString, code, 4));
    char* buffer = reinterpret_cast<char*>(departs.GetBuffer());
    combo.SetTable(&departs, buffer, kFrance);
    combo.Fill(buffer + 4);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(0), "Ain");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "a code no listed record has selects nothing";

    combo.SetTable(&departs, buffer, kSwitzerland);
    combo.Fill();
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), "Zurich");
    combo.SetCurSel(0);
    ASSERT_TRUE(combo.TakeSelection());
    combo.StoreValue();
    EXPECT_STREQ(code, "VD");
}

} // namespace
