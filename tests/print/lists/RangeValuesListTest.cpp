// The list of the ranges' values over the program's own start ("Impressions" > "Données" >
// "Gammes..."): the ranges ticked print in the order of the ranges, each group on its own page
// under its range's name, with the values within the codes chosen; a range the dossier does not
// use is neither offered nor printed; the ranges ticked come back at the next opening.
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "print/options/RangeValuesPages.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tx::test;
constexpr UINT kRangeValues = 20420;

class RangeValuesListTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        for (const auto& [code, label] : {std::pair{"S", "Small"}, {"M", "Medium"}, {"L", "Large"}})
            Value(tx::rec::Gamme1::kTable, code, label);
        for (const auto& [code, label] : {std::pair{"ROU", "Rouge"}, {"BLE", "Bleu"}})
            Value(tx::rec::Gamme2::kTable, code, label);
    }
    static void Value(uint32_t table, const char* code, const char* label) {
        ASSERT_GE(Write(table,
                        [&](unsigned char* record) {
                            tx::rec::Gamme1 value(record);
                            value.SetCode(code);
                            value.SetLibelle(label);
                        }),
                  0);
    }
    static void UseRanges(int levels) {
        CSociete& company = *AppTables::Get().societe;
        company.Rec().SetNbNiveauxGammes(uint8_t(levels));
        ASSERT_GE(company.Update(-1), 0);
    }
    // The ranges ticked on "Général", as the user ticks them.
    static void Tick(CPrintDlg& dialog, std::initializer_list<UINT> boxes) {
        CWnd& general = ShowPage(dialog, 0);
        for (const UINT box : boxes)
            Click(general, int(box));
    }
};

using P = COptionFicheGammes;

TEST_F(RangeValuesListTest, TheRangesTickedPrintEachOnItsPageWithinTheCodesChosen) {
    UseRanges(2);
    // The second range alone: its group, no page before it.
    std::string text = PrintedPdf(kRangeValues, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_TRUE(Shown(general, P::IDC_RANGE2));
        EXPECT_FALSE(Shown(general, P::IDC_RANGE3)) << "the dossier uses two ranges";
        EXPECT_EQ(general.GetDlgItem(int(P::IDC_RANGE2))->GetWindowText(), "Gamme 2");
        Tick(dialog, {P::IDC_RANGE2});
    });
    EXPECT_EQ(Count(text, "\f"), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Gamme 2"}), 1u);
    EXPECT_EQ(LinesWith(text, {"BLE", "Bleu"}), 1u);
    EXPECT_EQ(LinesWith(text, {"ROU", "Rouge"}), 1u);
    EXPECT_EQ(text.find("Medium"), std::string::npos);
    EXPECT_LT(text.find("BLE"), text.find("ROU")) << "by code";

    // Both ranges, the first from "M" on: its group, a new page, then the second's; the boxes
    // ticked last time come back.
    text = PrintedPdf(kRangeValues, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_FALSE(IsChecked(general, int(P::IDC_RANGE1)));
        EXPECT_TRUE(IsChecked(general, int(P::IDC_RANGE2)));
        Tick(dialog, {P::IDC_RANGE1});
        TypeText(ShowPage(dialog, 1), int(COptionGammes::IDC_FROM1), "M");
    });
    EXPECT_EQ(Count(text, "\f"), 2u) << text;
    const size_t secondPage = text.find('\f');
    EXPECT_EQ(text.find("Large"), std::string::npos);
    EXPECT_LT(text.find("Medium"), text.find("Small"));
    EXPECT_LT(text.find("Small"), secondPage);
    EXPECT_GT(text.find("Gamme 2"), secondPage);
    EXPECT_GT(text.find("Bleu"), secondPage);
}

TEST_F(RangeValuesListTest, ARangeTheDossierDoesNotUseIsNeitherOfferedNorPrinted) {
    UseRanges(1);
    const std::string text = PrintedPdf(kRangeValues, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_TRUE(Shown(general, P::IDC_RANGE1));
        EXPECT_FALSE(Shown(general, P::IDC_RANGE2));
        CWnd& codes = ShowPage(dialog, 1);
        EXPECT_TRUE(Shown(codes, COptionGammes::IDC_FROM1));
        EXPECT_FALSE(Shown(codes, COptionGammes::IDC_GROUP2));
        EXPECT_FALSE(Shown(codes, COptionGammes::IDC_FROM2));
        // A box ticked before the dossier gave its range up prints nothing.
        Click(general, int(P::IDC_RANGE2));
        Tick(dialog, {P::IDC_RANGE1});
    });
    EXPECT_EQ(LinesWith(text, {"L", "Large"}), 1u);
    EXPECT_EQ(text.find("Bleu"), std::string::npos);
    EXPECT_EQ(Count(text, "\f"), 1u);
}

} // namespace
