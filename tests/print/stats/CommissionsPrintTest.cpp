// The representatives' commissions print over the program's own start, from its menu command:
// each invoice line of the period under each formula of its representative, a formula applied to
// whole documents once per document, a subtotal per representative and the grand total.
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Representant.h"
#include "documents/CPiece.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFormule.h"
#include "tests/support/ListPrintFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::print;
using namespace tx::test;

constexpr UINT kCommissions = 20069;
const char* const kCommissionsTitle = "Impression des Commissions par commercial";
// Formula bases and modes.
constexpr uint8_t kOnNet = 3, kFixed = 1, kPercentOfNet = 2;

class CommissionsPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Representative("R1", "Dupont");
        Representative("R2", "Martin");
        Representative("R3", "Sans ventes");
        for (const char* code : {"A", "C"}) {
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(code == std::string("A") ? "Farine T55" : "Sel gris");
            ASSERT_GE(items.Insert(), 0);
        }
    }
    static void Formula(const char* representative, uint8_t mode, double value, bool perDocument) {
        CFormule formulas;
        formulas.InitBuffer();
        tx::rec::Formule f = formulas.Rec();
        f.SetCodeRepresentant(representative);
        f.SetTypeBase(kOnNet);
        f.SetTypeCommission(mode);
        f.SetValeurCommission(value);
        f.SetBorneDe(0);
        f.SetBorneA(1e9);
        f.SetbCommissionGlobale(perDocument ? 1 : 0);
        ASSERT_GE(formulas.Insert(), 0);
    }
    // Invoice <number> of `date` whose lines `representative` sold.
    void Invoice(EDate date, int32_t number, const char* representative,
                 const std::vector<LineSpec>& lines) {
        m_date = date;
        Document(tx::documents::kFacture, "FA", number, lines);
        ChangeLines(tx::documents::kFacture, number,
                    [&](tx::rec::Ligne& line) { line.SetCodeRepresentant(representative); });
    }
};

TEST_F(CommissionsPrintTest, EachRepresentativesLinesOfThePeriodUnderHisFormulas) {
    Formula("R1", kPercentOfNet, 5, false);
    Formula("R2", kFixed, 10, true);
    Formula("R3", kPercentOfNet, 5, false);
    Invoice({3, 2, 2026}, 1, "R1", {{"A", "Farine T55", 100, 1.2, 1}, {"C", "Sel", 10, 0.5, 2}});
    Invoice({9, 2, 2026}, 2, "R2", {{"A", "Farine T55", 50, 2, 1}, {"C", "Sel", 40, 0.5, 2}});
    Invoice({10, 4, 2026}, 3, "R1", {{"A", "Farine T55", 999, 1, 1}}); // after the period
    KeepPeriod(kCommissionsTitle, "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kCommissions, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kCommissionsTitle);
    });
    ASSERT_FALSE(text.empty());
    // Dupont: 5 % of each line's net.
    EXPECT_EQ(tx::test::LinesWith(text, {"Farine T55", "120,00", "6,00"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Sel", "5,00", "0,25"}), 1u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total R1", "6,25"}), 1u) << text;
    // Martin: 10 for his invoice, once however many lines it has.
    EXPECT_EQ(tx::test::LinesWith(text, {"Total R2", "10,00"}), 1u) << text;
    EXPECT_EQ(Count(text, "10,00"), 2u) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total g", "16,25"}), 1u) << text;
    // No sales, no header; the April invoice is out of the period.
    EXPECT_EQ(text.find("Sans ventes"), std::string::npos) << text;
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
}

// The currencies page counts only the lines of the currencies chosen: a line of a currency the
// dossier does not know (the dossier's own, here) is not one of them.
TEST_F(CommissionsPrintTest, TheCurrenciesPageCountsTheLinesOfTheCurrenciesChosen) {
    Currency("USD", "Dollar", 1);
    Formula("R1", kPercentOfNet, 5, false);
    Invoice({3, 2, 2026}, 1, "R1", {{"A", "Farine T55", 100, 1.2, 1}, {"C", "Sel", 10, 0.5, 2}});
    ChangeLines(tx::documents::kFacture, 1, [](tx::rec::Ligne& line) {
        if (std::string(line.CodeArticle()) == "C")
            line.SetCodeDevise("USD");
    });
    KeepPeriod(kCommissionsTitle, "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kCommissions, [](CPrintDlg& dialog) {
        ChooseCurrencies(ShowPage(dialog, 2), "Dollar", "Dollar");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(tx::test::LinesWith(text, {"Sel", "0,25"}), 1u) << text;
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    EXPECT_EQ(tx::test::LinesWith(text, {"Total R1", "0,25"}), 1u) << text;
}

} // namespace
