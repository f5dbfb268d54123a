// The statistics prints over the program's own start, from the "Statistiques" menu's commands:
// each line, family subtotal, ranking and grand total of the PDF equals the sum of the period's
// invoice lines (supplier invoices for the suppliers) as the documents layer wrote them; the
// period picks the models of twelve months, with their monthly columns, or the periodic ones.
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/CumulOptionsList.h"
#include "windows/controls/ProgressDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::report::FormatNumber;
using tx::ui::ModalScript;

// Menu command numbers handed to RunMenu, the same way a user would open each print.
constexpr UINT kItemStatistics = 20036, kCustomerStatistics = 20035, kSupplierStatistics = 20055;
constexpr UINT kItemFamilyStatistics = 20115, kCustomerFamilyStatistics = 20116,
               kCommissionsByRepresentative = 20069;
// Passed to ChooseOrder to list the items by family, which brings the family subtotals into the
// print.
constexpr uint32_t kFamilyVariable = 1124;

// Gives an amount the form the PDF text uses, with two decimals and a comma: -13.37 becomes
// "-13,37". The expected figures are compared as text, so they must go through the print's own
// formatter.
std::string Amount(double value) {
    return FormatNumber(value, 2, true);
}

// The lines of `text` that hold every one of `parts`, in their order.
std::vector<std::string> LinesHolding(const std::string& text,
                                      std::initializer_list<std::string> parts) {
    // Matching is by substring and the parts may stand anywhere in the line. A short amount also
    // matches inside a longer one ("5,00" is found in "95,00"), so callers pair amounts with a
    // name, a code or a total's label.
    std::istringstream lines(text);
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        // With no parts at all, the line counts as holding them, so an empty list returns the
        // whole text line by line.
        for (const std::string& part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all)
            found.push_back(line);
    }
    return found;
}

// What the written lines of a kind of document hold over a period, by item.
struct Sums {
    // The zero defaults let Written and Total add into a fresh entry without treating the first
    // line apart.
    double netHT = 0, marge = 0, quantity = 0;
};

// Dates are day, month, year. The months are counted with both ends included and the days ignored:
// 15 January to 3 December counts as twelve, though it is shorter than a full year.
TEST(StatPeriod, TwelveCalendarMonthsWhateverTheDays) {
    using tx::print::stats::CoversTwelveMonths;
    EXPECT_TRUE(CoversTwelveMonths({15, 1, 2026}, {3, 12, 2026}));
    EXPECT_TRUE(CoversTwelveMonths({1, 1, 2026}, {31, 12, 2026}));
    // A span across two calendar years counts when it touches twelve months: July 2025 to June
    // 2026.
    EXPECT_TRUE(CoversTwelveMonths({1, 7, 2025}, {30, 6, 2026}));
    EXPECT_FALSE(CoversTwelveMonths({1, 2, 2026}, {31, 3, 2026}));
    // January to January of the next year touches thirteen months, so being a year or longer is
    // not enough.
    EXPECT_FALSE(CoversTwelveMonths({1, 1, 2026}, {31, 1, 2027}));
    // The case just below the limit: January to November is eleven months.
    EXPECT_FALSE(CoversTwelveMonths({1, 1, 2026}, {30, 11, 2026}));
}

// Writes known items, parties and invoices, then compares two readings of them: the text of the
// printed PDF, from Print, and sums taken straight from the lines table, from Written. A test
// writes its documents first, keeps a period for the dialog's caption, prints, and looks the
// expected sums up in the text.
class StatPrintsTest : public ListPrintTest {
protected:
    // Items come before any document because Item fills m_costs, from which At takes the cost of
    // each sold line.
    void SetUp() override {
        ListPrintTest::SetUp();
        Family("F1", "Farines");
        Family("F2", "Sels");
        Item("A", "Farine T55", "F1", 0.6);
        Item("B", "Farine T65", "F1", 0.7);
        Item("C", "Sel gris", "F2", 0.1);
        Customer("CLI0042", "Boulangerie Martin");
        Customer("CLI0007", "Patisserie Durand");
        Supplier("FRN01", "Moulins Reunis");
        Supplier("FRN02", "Salins du Midi");
    }
    static void Family(const char* code, const char* label) {
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam(code);
        families.Rec().SetLibFam(label);
        // An ASSERT in a helper returns from that helper alone. The test goes on with the failure
        // recorded, so later failures may merely follow from this one.
        ASSERT_GE(families.Insert(), 0);
    }
    void Item(const char* code, const char* designation, const char* family, double cost) {
        // The same cost goes to the item record and to the map, so the margins computed from the
        // lines agree with the item's own cost price.
        m_costs[code] = cost;
        CArticle items;
        items.InitBuffer();
        // This record writes through to the table's buffer, so the setters below change what
        // Insert stores without anything being copied back.
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetCodeFam(family);
        item.SetPxRevient(cost);
        ASSERT_GE(items.Insert(), 0);
    }
    void At(EDate date, const char* party, int kind, int32_t number,
            const std::vector<LineSpec>& lines) {
        // Document takes no date or party, so both are left in the fixture first. They keep their
        // values until the next call of At.
        m_date = date;
        m_party = party;
        // The map is keyed by number alone, for customer and supplier invoices alike, so a number
        // must not be used twice within a test. WriteInvoices takes 1 to 7, and tests that add a
        // document use 8.
        m_partyOf[number] = party;
        // Sold at the item's cost price.
        std::vector<LineSpec> costed = lines;
        // A code that Item never saw would get cost 0 from the map and a margin equal to its whole
        // net amount. Supplier invoice lines carry cost 0 on purpose, since they sell nothing.
        for (LineSpec& line : costed)
            line.cost = kind == kFacture ? m_costs[line.code] : 0;
        Document(kind, kind == kFacture ? "FC" : "FF", number, costed);
    }
    // A year of invoices: February and March in the period, April out of it, and a supplier
    // invoice that sells nothing.
    void WriteInvoices() {
        // Over February and March the sales come to 340.00 for A (120 + 220), 60.00 for B (42 +
        // 18) and 95.00 for C (5 + 90), 495.00 together. Their margins are 220.00, 30.60 and
        // 74.00.
        At({2, 2, 2026}, "CLI0042", kFacture, 1,
           {{"A", "Farine T55", 100, 1.2, 1}, {"C", "Sel", 10, 0.5, 2}});
        // The high price gives CLI0007 the larger margin of the two months, 169.60 against 155.00,
        // with the smaller turnover, 238.00 against 257.00. The ranking by margin depends on that
        // reversal.
        At({9, 2, 2026}, "CLI0007", kFacture, 2, {{"A", "Farine T55", 100, 2.2, 1}});
        At({5, 3, 2026}, "CLI0042", kFacture, 3,
           {{"B", "Farine T65", 30, 1.4, 1}, {"C", "Sel", 200, 0.45, 2}});
        At({3, 3, 2026}, "CLI0007", kFacture, 4, {{"B", "Farine T65", 12, 1.5, 1}});
        // 999 x 1.20 gives 1 198,80, a figure easy to recognise. Tests look for it, or for 999, to
        // tell whether April got into a print.
        At({10, 4, 2026}, "CLI0042", kFacture, 5, {{"A", "Farine T55", 999, 1.2, 1}});
        // The supplier invoices reuse items A and C, so a print that mixed the two kinds of
        // document would show wrong sums: 400 x 0.60 = 240.00 here and 500 x 0.10 = 50.00 below.
        At({3, 2, 2026}, "FRN01", kFactureFournisseur, 6, {{"A", "Farine T55", 400, 0.6, 1}});
        At({6, 3, 2026}, "FRN02", kFactureFournisseur, 7, {{"C", "Sel", 500, 0.1, 2}});
    }
    // The written lines of `kind` dated within the period, summed by the key `of` gives.
    template <class Key>
    std::map<std::string, Sums> Written(int kind, EDate start, EDate end, Key of) {
        // A key appears in the map when a first line matches it. A party or item without lines in
        // the period is therefore absent, not present with zeros.
        std::map<std::string, Sums> sums;
        // Reads the table through its own cursor, independently of the print code, so the expected
        // figures don't come from the code under test.
        GDataTable lines{int(tx::rec::Ligne::kTable)};
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const tx::rec::Ligne line(lines.GetBuffer());
            // Skips other kinds of document, lines whose type is not 1 and dates outside the
            // period.
            if (line.TypePiece() != kind || line.TypeLigne() != 1 ||
                !EDate(line.DateLigne()).IsBetween(start, end))
                continue;
            // The caller's function picks the grouping: item code, party, group, or one constant
            // key to sum everything.
            Sums& s = sums[of(line)];
            // What the documents post: the net (no footer discount here) and its margin over
            // the line's cost.
            s.netHT += line.MontantNetHT();
            // For 100 of A at 1.20 with a cost of 0.60, the margin is 120.00 - 100 x 0.60 = 60.00.
            // A returned quantity is negative, and so is its net amount.
            s.marge += line.MontantNetHT() - line.Quantite() * line.PrixRevient();
            s.quantity += line.Quantite();
        }
        return sums;
    }
    // Customer invoices grouped by item code, the expected side of the item prints.
    std::map<std::string, Sums> ItemSales(EDate start, EDate end) {
        return Written(kFacture, start, end,
                       [](const tx::rec::Ligne& l) { return std::string(l.CodeArticle()); });
    }
    static Sums Total(const std::map<std::string, Sums>& sums,
                      std::initializer_list<std::string> codes) {
        Sums total;
        for (const std::string& code : codes) {
            // A code without lines in the period makes at() throw, which fails the test instead of
            // quietly counting as zero.
            const Sums& s = sums.at(code);
            total.netHT += s.netHT;
            total.marge += s.marge;
            total.quantity += s.quantity;
        }
        return total;
    }
    // The period the dialog titled `caption` opens on: "Personnalisée" of the monthly list with
    // these dates.
    static void KeepPeriod(const char* caption, const char* start, const char* end) {
        // 14 is the position of that entry in the monthly list. The caption must be the dialog's
        // exact title, since it tells which print the period is kept for.
        ListPrintTest::KeepPeriod(caption, 14, start, end);
    }
    static void Rank(CPrintDlg& dialog, UINT radio, const char* count) {
        // The ranking controls sit on the first page of the dialog.
        CWnd& general = *dialog.GetPage(0);
        Click(general, radio);
        // The radio button must be clicked first: choosing a ranking is what enables the count. A
        // count of "0" keeps every line, while "2" keeps the first two.
        EXPECT_TRUE(general.GetDlgItem(COptionPeriodeClassement::IDC_COUNT)->IsWindowEnabled());
        TypeText(general, COptionPeriodeClassement::IDC_COUNT, count);
    }
    std::string Print(UINT command, const char* title, std::function<void(CPrintDlg&)> act) {
        // The script is armed before the command runs, because RunMenu opens a modal dialog and
        // returns after it closes. The action runs inside that dialog.
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        // An empty answer means that the scripted dialogs went as planned. The PDF is then read
        // back as text under its title.
        EXPECT_EQ(script.Verify(), "");
        return Pdf(title);
    }
    // The flours' main supplier is FRN01, the salt's FRN02.
    static void SupplyItems() {
        CArticle items;
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            // Sets the main supplier on the record just read and stores it at the same position
            // before moving on.
            tx::rec::Article item = items.Rec();
            item.SetCodeFourn(std::string(item.Code()) == "C" ? "FRN02" : "FRN01");
            ASSERT_GE(items.Update(pos), 0);
        }
    }
    // The party of a written document, by its number.
    std::string PartyOf(const tx::rec::Ligne& line) { return m_partyOf[line.Numero()]; }

    // Filled by At. PartyOf goes through it to find whose document a line belongs to, and would
    // return an empty string for a number At never wrote.
    std::map<int32_t, std::string> m_partyOf;
    // Cost price by item code, filled by Item and read by At.
    std::map<std::string, double> m_costs;
};

// Two months call for the periodic models. Listed by family, the print must show one line for each
// item sold, a subtotal for each family and a grand total.
TEST_F(StatPrintsTest, TheItemStatisticsByFamilySumTheInvoiceLinesOfThePeriod) {
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const std::string text =
        Print(kItemStatistics, "Statistiques mensuelles par article", [](CPrintDlg& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Impression Statistiques mensuelles par article");
            // The period's edits show its months, not the first day of its last one.
            QStringList shown;
            // The edits are gathered from the whole dialog by type, so the check depends on no
            // control number.
            for (const QLineEdit* edit : dialog.GetWidget()->findChildren<QLineEdit*>())
                shown << edit->text();
            EXPECT_TRUE(shown.contains(QString::fromUtf8("2/2026 (février)")))
                << shown.join('|').toStdString();
            EXPECT_TRUE(shown.contains(QString::fromUtf8("3/2026 (mars)")))
                << shown.join('|').toStdString();
            // Each of them is wide enough for the longest month it can show.
            for (const QLineEdit* edit : dialog.GetWidget()->findChildren<QLineEdit*>()) {
                // Month edits are recognised by the parenthesis around the month's name. The
                // others have no month to fit.
                if (!edit->text().contains('('))
                    continue;
                // The literal is cut after \xA9 because a hexadecimal escape takes every hex digit
                // that follows it, and the "c" of "cembre" would be read as one.
                for (const char* longest : {"9/2027 (septembre)", "12/2027 (d\xC3\xA9"
                                                                  "cembre)"})
                    EXPECT_LT(edit->fontMetrics().horizontalAdvance(QString::fromUtf8(longest)),
                              edit->contentsRect().width() - 4)
                        << longest;
            }
            ChooseOrder(dialog, kFamilyVariable);
        });
    ASSERT_FALSE(text.empty());
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    // Confirms that the loop below has three items to check, and that the at() calls further down
    // will find them.
    ASSERT_EQ(sales.size(), 3u);
    // The item's name comes from its record ("Sel gris"), not from the invoice line, which says
    // "Sel". An item's name holds either "Farine" or "Sel gris", so the two counts add up to 1
    // when it prints once.
    for (const auto& [code, s] : sales)
        EXPECT_EQ(LinesHolding(text, {"Farine", Amount(s.netHT), Amount(s.marge)}).size() +
                      LinesHolding(text, {"Sel gris", Amount(s.netHT), Amount(s.marge)}).size(),
                  1u)
            << code << "\n"
            << text;
    // F1 is A and B: 400.00 with a margin of 250.60. Adding C gives 495.00 and 324.60.
    const Sums f1 = Total(sales, {"A", "B"}), all = Total(sales, {"A", "B", "C"});
    EXPECT_EQ(
        LinesHolding(text, {"Total famille", "F1", Amount(f1.netHT), Amount(f1.marge)}).size(), 1u)
        << text;
    EXPECT_EQ(LinesHolding(text, {"Total famille", "F2", Amount(sales.at("C").netHT)}).size(), 1u)
        << text;
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(all.netHT), Amount(all.marge)}).size(),
              1u)
        << text;
    // The April invoice is out of the period; the family of A and B comes before C's.
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    // T65 belongs to the first family and Sel gris to the second, so the order of the names shows
    // the order of the families.
    EXPECT_LT(text.find("Farine T65"), text.find("Sel gris")) << text;
}

TEST_F(StatPrintsTest, TheItemRankingOverTwelveMonthsPrintsTheFirstByTurnoverWithTheirMonths) {
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-01-01", "2026-12-31");
    const std::string text =
        Print(kItemStatistics, "Statistiques mensuelles par article", [](CPrintDlg& dialog) {
            // Keeps two of the three items sold, so the print has to leave one out.
            Rank(dialog, COptionPeriodeClassement::IDC_RANK_TURNOVER, "2");
        });
    ASSERT_FALSE(text.empty());
    const auto sales = ItemSales({1, 1, 2026}, {31, 12, 2026});
    // The pair puts turnover first, so the sort compares amounts and falls back on the code when
    // they are equal.
    std::vector<std::pair<double, std::string>> byTurnover;
    for (const auto& [code, sum] : sales)
        byTurnover.emplace_back(sum.netHT, code);
    // Sorting through reverse iterators puts the largest first: A with 1538.80, C with 95.00, then
    // B with 60.00.
    std::sort(byTurnover.rbegin(), byTurnover.rend());
    ASSERT_EQ(byTurnover.size(), 3u);
    const std::map<std::string, std::string> names{
        {"A", "Farine T55"}, {"B", "Farine T65"}, {"C", "Sel gris"}};
    // Asks for the name, the year's turnover and the margin on one line. A name standing elsewhere
    // does not count as the item's line.
    const auto line = [&](const std::string& code) {
        return LinesHolding(
            text, {names.at(code), Amount(sales.at(code).netHT), Amount(sales.at(code).marge)});
    };
    // The first two by turnover, the largest first; the third is left out.
    const std::string first = byTurnover[0].second, second = byTurnover[1].second;
    ASSERT_EQ(line(first).size(), 1u) << text;
    ASSERT_EQ(line(second).size(), 1u) << text;
    // Uses the position of the whole lines, not of the names, to compare the ranks.
    EXPECT_LT(text.find(line(first)[0]), text.find(line(second)[0])) << text;
    EXPECT_TRUE(line(byTurnover[2].second).empty()) << text;
    // The grand total covers the lines kept, not the period's sales: 1538.80 + 95.00 = 1633.80,
    // without B's 60.00.
    const Sums two = Total(sales, {first, second});
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(two.netHT), Amount(two.marge)}).size(),
              1u)
        << text;
    // Twelve months: the models of the family "sur 12 Mois" show April's sales of A alone
    // in its month's column.
    const auto april = Written(kFacture, {1, 4, 2026}, {30, 4, 2026}, [](const tx::rec::Ligne& l) {
        return std::string(l.CodeArticle());
    });
    // A's year is 1 538,80, so 1 198,80 has to come from a month's column. At least one line is
    // asked for, not exactly one, because A is all that April sold and the total for April is the
    // same amount.
    EXPECT_GE(LinesHolding(text, {Amount(april.at("A").netHT)}).size(), 1u) << text;
}

// An item billed by time prints on the models' line of its own, its quantity as hours and
// minutes, in the listing as in the ranking; the other items keep the plain line.
TEST_F(StatPrintsTest, AnItemBilledByTimePrintsItsQuantityInHours) {
    // Added to the three items of the set-up, in the same family as the salt.
    Item("H", "Pose de four", "F2", 20);
    {
        CArticle items;
        // The search compares the whole code field, so the key is given at the field's full width.
        const std::string key = stats::FixedKey("H", tx::rec::Article::kCodeWidth);
        const int32_t pos = items.GetEqual(0, key.data(), int(key.size()));
        ASSERT_GE(pos, 0);
        // Both flags are set on the record found and stored in its place. This happens before any
        // document is written for the item.
        items.Rec().SetbNonStocke(1);
        items.Rec().SetOption4(1);
        ASSERT_GE(items.Update(pos), 0);
    }
    WriteInvoices();
    // 3.5 x 45 = 157.50, a quantity with a fraction so that hours and decimals read differently.
    At({12, 3, 2026}, "CLI0007", kFacture, 8, {{"H", "Pose de four", 3.5, 45, 1}});
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    // The first way prints the dialog as it opens, the second ranks with no limit. Both must give
    // the same item lines.
    const std::function<void(CPrintDlg&)> ways[] = {
        [](CPrintDlg&) {},
        [](CPrintDlg& dialog) { Rank(dialog, COptionPeriodeClassement::IDC_RANK_TURNOVER, "0"); }};
    for (const auto& way : ways) {
        const std::string text = Print(kItemStatistics, "Statistiques mensuelles par article", way);
        ASSERT_FALSE(text.empty());
        // 3.5 is shown as 3 hours and 0.5 x 60 = 30 minutes, "3h30". The decimal form must not
        // appear beside the name.
        EXPECT_EQ(LinesHolding(text, {"Pose de four", "3h30", Amount(sales.at("H").netHT)}).size(),
                  1u)
            << text;
        EXPECT_EQ(LinesHolding(text, {"Pose de four", "3,50"}).size(), 0u) << text;
        // The salt keeps its decimal quantity, 10 + 200 = 210, with its 95.00.
        EXPECT_EQ(LinesHolding(text, {"Sel gris", Amount(sales.at("C").quantity),
                                      Amount(sales.at("C").netHT)})
                      .size(),
                  1u)
            << text;
    }
}

TEST_F(StatPrintsTest, TheTotalChartOfTwelveMonthsDrawsANegativeMonthAsZero) {
    WriteInvoices();
    // May: B taken back, a negative month for B and for the whole.
    At({12, 5, 2026}, "CLI0042", kFacture, 8, {{"B", "Farine T65", -1, 13.37, 1}});
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-01-01", "2026-12-31");
    const std::string text = Print(kItemStatistics, "Statistiques mensuelles par article", nullptr);
    ASSERT_FALSE(text.empty());
    const auto may = Written(kFacture, {1, 5, 2026}, {31, 5, 2026},
                             [](const tx::rec::Ligne& l) { return std::string(l.CodeArticle()); });
    const std::string negative = Amount(may.at("B").netHT);
    // Pins the text searched for next. It is an amount that no other cell of the print shares.
    ASSERT_EQ(negative, "-13,37");
    // In B's May column and in the total's, never in the chart, which draws 0 for May.
    EXPECT_EQ(Count(text, negative), 2u) << text;
    // The chart is titled "Total" and shows each month's total turnover above its bar.
    std::istringstream lines(text);
    // Counts the lines that hold "Total" alone after their indent, so "Total général" is not taken
    // for the chart's title. Blank lines are ruled out before substr, which throws when given
    // npos.
    size_t titles = 0;
    for (std::string line; std::getline(lines, line);)
        titles += line.find_first_not_of(' ') != std::string::npos &&
                          line.substr(line.find_first_not_of(' ')) == "Total"
                      ? 1
                      : 0;
    EXPECT_EQ(titles, 1u) << text;
    // One constant key sums the month whatever the item: 120.00 + 5.00 + 220.00 = 345.00.
    const auto february = Written(kFacture, {1, 2, 2026}, {28, 2, 2026},
                                  [](const tx::rec::Ligne&) { return std::string("all"); });
    // Found twice: in the total's February column and above the chart's bar. No item has that
    // amount in February, A having 340.00 and C 5.00.
    EXPECT_EQ(Count(text, FormatNumber(february.at("all").netHT, 2, false)), 2u) << text;
}

TEST_F(StatPrintsTest, TheCustomerStatisticsListAndRankTheCustomersOfThePeriod) {
    WriteInvoices();
    const char* caption = "Impression Statistiques mensuelles par client";
    KeepPeriod(caption, "2026-02-01", "2026-03-31");
    // A line holds its document's number and not its party here, so the grouping goes through
    // PartyOf.
    const auto sales = Written(kFacture, {1, 2, 2026}, {31, 3, 2026},
                               [this](const tx::rec::Ligne& l) { return PartyOf(l); });
    std::string text = Print(kCustomerStatistics, "Statistiques mensuelles par client", nullptr);
    ASSERT_FALSE(text.empty());
    // The period chosen heads the print.
    EXPECT_EQ(LinesHolding(text, {"Du 01/02/2026", "au 31/03/2026"}).size(), 1u) << text;
    for (const auto& [code, s] : sales)
        EXPECT_EQ(LinesHolding(text, {code, Amount(s.netHT), Amount(s.marge)}).size(), 1u) << text;
    const Sums all = Total(sales, {"CLI0042", "CLI0007"});
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(all.netHT), Amount(all.marge)}).size(),
              1u)
        << text;

    // Ranked by margin, the first only: the customer with the larger margin of the period, who
    // has the smaller turnover.
    ASSERT_LT(sales.at("CLI0007").netHT, sales.at("CLI0042").netHT);
    const std::string first =
        sales.at("CLI0042").marge > sales.at("CLI0007").marge ? "CLI0042" : "CLI0007";
    const std::string second = first == "CLI0042" ? "CLI0007" : "CLI0042";
    text = Print(kCustomerStatistics, "Statistiques mensuelles par client", [](CPrintDlg& dialog) {
        Rank(dialog, COptionPeriodeClassement::IDC_RANK_MARGIN, "1");
    });
    EXPECT_EQ(LinesHolding(text, {first, Amount(sales.at(first).marge)}).size(), 1u) << text;
    // The other customer's code must be absent from the whole text, not just from the lines with
    // amounts.
    EXPECT_EQ(text.find(second), std::string::npos) << text;
    // As with the items, the total is that of the customer kept, 238.00, and not the period's
    // 495.00.
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(sales.at(first).netHT)}).size(), 1u)
        << text;
}

TEST_F(StatPrintsTest, TheSupplierStatisticsSumTheSupplierInvoicesOfThePeriod) {
    WriteInvoices();
    // February alone, so that one supplier invoice falls inside the period and the other outside.
    KeepPeriod("Impression Statistiques mensuelles par fournisseur", "2026-02-01", "2026-02-28");
    const std::string text =
        Print(kSupplierStatistics, "Statistiques mensuelles par fournisseur", nullptr);
    ASSERT_FALSE(text.empty());
    const auto purchases = Written(kFactureFournisseur, {1, 2, 2026}, {28, 2, 2026},
                                   [this](const tx::rec::Ligne& l) { return PartyOf(l); });
    ASSERT_EQ(purchases.size(), 1u);
    // 400 x 0.60 = 240.00. The customer invoices of the same month must add nothing to it.
    EXPECT_EQ(LinesHolding(text, {"FRN01", Amount(purchases.at("FRN01").netHT)}).size(), 1u)
        << text;
    // FRN02's invoice falls in March: no line.
    EXPECT_EQ(text.find("FRN02"), std::string::npos) << text;
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(purchases.at("FRN01").netHT)}).size(), 1u)
        << text;
}

// The selection page bounds the lines and the total: items by code, customers by company name.
TEST_F(StatPrintsTest, TheSelectionPageKeepsTheItemsAndCustomersWithinItsBounds) {
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    // Makes the action for a set of bounds. The inner function copies them, because the parameter
    // is gone by the time the dialog opens and runs it.
    const auto bound = [](std::vector<std::pair<int, const char*>> bounds) {
        return [bounds](CPrintDlg& dialog) {
            // The selection page is brought forward and its events handled before anything is
            // typed into its controls.
            dialog.GetSheet().SetActivePage(1);
            Pump();
            for (const auto& [control, text] : bounds)
                TypeText(*dialog.GetPage(1), control, text);
        };
    };
    std::string text = Print(kItemStatistics, "Statistiques mensuelles par article",
                             bound({{25079, "B"}, {25080, "C"}}));
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    // B to C leaves 60.00 + 95.00 = 155.00. A, before the lower bound, must be missing from the
    // total as well as from the lines.
    const Sums bc = Total(sales, {"B", "C"});
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(bc.netHT), Amount(bc.marge)}).size(), 1u)
        << text;

    KeepPeriod("Impression Statistiques mensuelles par client", "2026-02-01", "2026-03-31");
    // The same name at both ends keeps a single customer, whose total is 257.00.
    text = Print(kCustomerStatistics, "Statistiques mensuelles par client",
                 bound({{25070, "Boulangerie Martin"}, {25073, "Boulangerie Martin"}}));
    const auto bought = Written(kFacture, {1, 2, 2026}, {31, 3, 2026},
                                [this](const tx::rec::Ligne& l) { return PartyOf(l); });
    EXPECT_EQ(text.find("CLI0007"), std::string::npos) << text;
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(bought.at("CLI0042").netHT)}).size(), 1u)
        << text;
}

// In a dossier of ranges the generic items page follows the items page: the statistics keep the
// variants of the generic items and range values chosen, in the plain print as in the ranking.
TEST_F(StatPrintsTest, TheGenericItemsPageKeepsTheVariantsChosen) {
    // The ranges and generic items must exist before MakeVariant ties A and B to them. C is left
    // as an ordinary item.
    Ranges(1, {"FARINE1", "FARINE2"},
           {{tx::rec::Gamme1::kTable, "S"}, {tx::rec::Gamme1::kTable, "X"}});
    MakeVariant("A", "FARINE1", "S");
    MakeVariant("B", "FARINE2", "X");
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    using P = COptionArticleGenerique;
    // Each case names the one item that must stay and the other variant that must go. The first
    // has a lower bound alone, which drops FARINE1. The second bounds the range value on both
    // sides and drops X.
    const struct {
        UINT rank;
        std::vector<std::pair<UINT, const char*>> bounds;
        const char *kept, *left;
    } cases[] = {
        {COptionPeriodeClassement::IDC_RANK_NONE,
         {{P::IDC_MASTER_FROM, "FARINE2"}},
         "B",
         "Farine T55"},
        {COptionPeriodeClassement::IDC_RANK_TURNOVER,
         {{P::IDC_FROM1, "S"}, {P::IDC_TO1, "S"}},
         "A",
         "Farine T65"},
    };
    for (const auto& c : cases) {
        const std::string text =
            Print(kItemStatistics, "Statistiques mensuelles par article", [&](CPrintDlg& dialog) {
                // The plain case leaves the first page untouched. Ranking is set there before
                // moving on to the generic items page.
                if (c.rank != COptionPeriodeClassement::IDC_RANK_NONE)
                    Rank(dialog, c.rank, "0");
                CWnd& generics = ShowPage(dialog, 2);
                // Checks that the third page is the expected one, since its place depends on the
                // dossier using ranges.
                EXPECT_NE(dynamic_cast<P*>(&generics), nullptr);
                for (const auto& [edit, bound] : c.bounds)
                    TypeText(generics, int(edit), bound);
            });
        // 60.00 when B is kept and 340.00 when A is.
        EXPECT_EQ(LinesHolding(text, {"Total général", Amount(sales.at(c.kept).netHT)}).size(), 1u)
            << c.kept << "\n"
            << text;
        // C is a variant of no generic item, so choosing on this page drops it in both cases.
        for (const char* name : {c.left, "Sel gris"})
            EXPECT_EQ(text.find(name), std::string::npos) << c.kept << "\n" << text;
    }
}

// The suppliers page keeps the items whose main supplier it bounds, in the plain print as in the
// ranking.
TEST_F(StatPrintsTest, TheSuppliersPageKeepsTheItemsOfTheSuppliersChosen) {
    // The suppliers are set on the items first, as the page selects by the supplier in the item's
    // record.
    SupplyItems();
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    // One supplier for the plain print and the other for the ranking, so each case has something
    // to keep and something to drop.
    const struct {
        UINT rank;
        const char* supplier;
        std::vector<std::string> kept, left;
    } cases[] = {
        {COptionPeriodeClassement::IDC_RANK_NONE, "FRN02", {"C"}, {"Farine T55", "Farine T65"}},
        {COptionPeriodeClassement::IDC_RANK_TURNOVER, "FRN01", {"A", "B"}, {"Sel gris"}},
    };
    for (const auto& c : cases) {
        const std::string text =
            Print(kItemStatistics, "Statistiques mensuelles par article", [&](CPrintDlg& dialog) {
                if (c.rank != COptionPeriodeClassement::IDC_RANK_NONE)
                    Rank(dialog, c.rank, "0");
                // After the generic items page when the dossier uses ranges.
                CWnd& suppliers = ShowPage(dialog, NbNiveauxGammes() != 0 ? 3 : 2);
                EXPECT_NE(dynamic_cast<COptionFournisseur*>(&suppliers), nullptr);
                // The same code in both bounds keeps one supplier: FRN02 leaves C with 95.00,
                // FRN01 leaves A and B with 400.00.
                TypeText(suppliers, 25085, c.supplier);
                TypeText(suppliers, 25087, c.supplier);
            });
        Sums kept;
        for (const std::string& code : c.kept)
            kept.netHT += sales.at(code).netHT;
        EXPECT_EQ(LinesHolding(text, {"Total général", Amount(kept.netHT)}).size(), 1u)
            << c.supplier << "\n"
            << text;
        for (const std::string& name : c.left)
            EXPECT_EQ(text.find(name), std::string::npos) << c.supplier << "\n" << text;
    }
}

// Ranked and grouped by main supplier, the groups come by their turnover, each closed by its
// subtotal; the count keeps the first groups.
TEST_F(StatPrintsTest, TheItemRankingGroupedBySupplierRanksTheGroupsByTheirTotals) {
    SupplyItems();
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const auto sales = ItemSales({1, 2, 2026}, {31, 3, 2026});
    const Sums flours = Total(sales, {"A", "B"}), salt = sales.at("C");
    // The expected order rests on these two facts: the flours' 400.00 outranks the salt's 95.00,
    // and within the flours A's 340.00 outranks B's 60.00.
    ASSERT_GT(flours.netHT, salt.netHT);
    ASSERT_GT(sales.at("A").netHT, sales.at("B").netHT);
    const auto grouped = [](const char* count) {
        return [count](CPrintDlg& dialog) {
            Rank(dialog, COptionPeriodeClassement::IDC_RANK_TURNOVER, count);
            CWnd& general = *dialog.GetPage(0);
            // This click enables the list of levels, which is checked before a level is ticked.
            Click(general, 27578);
            auto* levels = dynamic_cast<COptionsCumulListBox*>(general.GetDlgItem(27614));
            // Leaves the scripted action alone when it fails, not the test, and keeps the lines
            // below from using a null pointer.
            ASSERT_NE(levels, nullptr);
            EXPECT_TRUE(levels->IsWindowEnabled());
            // The supplier comes last of the levels offered.
            levels->SetCheck(levels->GetCount() - 1, true);
        };
    };
    std::string text = Print(kItemStatistics, "Statistiques mensuelles par article", grouped("0"));
    // A supplier's name stands on its subtotal, so it comes after the items of its group.
    ExpectInOrder(text, {"Farine T55", "Farine T65", "Moulins Reunis", "Sel gris", "Salins du Midi",
                         "Total général"});
    EXPECT_EQ(
        LinesHolding(text, {"Moulins Reunis", Amount(flours.netHT), Amount(flours.marge)}).size(),
        1u)
        << text;
    EXPECT_EQ(LinesHolding(text, {"Salins du Midi", Amount(salt.netHT)}).size(), 1u) << text;

    // Once grouped, the count applies to groups and not to items: "1" still prints both flours,
    // and the total is their 400.00.
    text = Print(kItemStatistics, "Statistiques mensuelles par article", grouped("1"));
    ExpectInOrder(text, {"Farine T55", "Farine T65", "Moulins Reunis", "Total général"});
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
    EXPECT_EQ(
        LinesHolding(text, {"Total général", Amount(flours.netHT), Amount(flours.marge)}).size(),
        1u)
        << text;
}

// A period without sales writes no file and says there is nothing to print, the invoices of
// other months counting for nothing; so does each statistics print of a dossier that never sold.
TEST_F(StatPrintsTest, APeriodWithoutSalesSaysThereIsNothingToPrint) {
    // The exact list of messages expected: this one, shown once.
    const std::vector<std::string> told = {
        std::string(tx::core::ResourceText(tx::res::ids::kRienAImprimer).c_str())};
    // Runs a print with its dialog as it opens, then checks both sides of the outcome: the message
    // is shown and no PDF is left in the folder.
    const auto printsNothing = [&](UINT command) {
        ModalScript script;
        ToPdf(script);
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << command;
        EXPECT_EQ(m_boxes.shown, told) << command;
        // Emptied for the next command, whose message would otherwise be compared with two.
        m_boxes.shown.clear();
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            EXPECT_NE(entry.path().extension(), ".pdf") << command << " " << entry.path();
    };
    // These runs come before WriteInvoices, while the dossier holds items and parties but no
    // documents.
    for (const UINT command :
         {kItemStatistics, kItemFamilyStatistics, kCustomerStatistics, kCustomerFamilyStatistics,
          kSupplierStatistics, kCommissionsByRepresentative})
        printsNothing(command);
    WriteInvoices();
    // The same months' names one year earlier: the invoices of 2026 exist by now and must not
    // count.
    KeepPeriod("Impression Statistiques mensuelles par article", "2025-01-01", "2025-03-31");
    printsNothing(kItemStatistics);
}

// A ranking computes every item's figures behind a progress window captioned after the print;
// the user who stops it there gets nothing printed.
TEST_F(StatPrintsTest, ARankingStoppedInItsProgressWindowPrintsNothing) {
    WriteInvoices();
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    // The user presses Cancel as soon as the progress window shows.
    bool pressed = false;
    // RunMenu does not return until the print is over, so the click has to come from the event
    // loop that runs meanwhile. The timer is declared after the flag its function refers to, and
    // so is destroyed before it.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&pressed] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Top-level widgets include windows of other kinds. The cast gives null for them, as
            // it does for a null pointer, and they are skipped.
            auto* progress = dynamic_cast<CProgressPrintDlg*>(CWnd::FromHandlePermanent(window));
            // The flag limits this to a single press, though the timer keeps firing.
            if (pressed || progress == nullptr || !window->isVisible())
                continue;
            EXPECT_EQ(progress->GetWindowText(), "Statistiques mensuelles par article");
            qobject_cast<QAbstractButton*>(progress->GetDlgItem(IDCANCEL)->GetWidget())->click();
            pressed = true;
        }
    });
    // An interval of zero fires each time the event loop has handled its events, so the window is
    // caught soon after it shows.
    user.start(0);
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        Rank(dialog, COptionPeriodeClassement::IDC_RANK_TURNOVER, "0");
    });
    RunMenu(kItemStatistics);
    user.stop();
    EXPECT_EQ(script.Verify(), "");
    // Without this check, the missing PDF below could just as well mean that the progress window
    // never appeared.
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Statistiques mensuelles par article.pdf"));
}

// The monthly statistics by group: each group's line sums the sales (purchases) of its members
// over the period, as the documents posted them; the grand total sums the lines printed.
class GroupStatPrintsTest : public StatPrintsTest {
protected:
    void SetUp() override {
        StatPrintsTest::SetUp();
        WriteGroup(tx::rec::Collection::kTable, "ETE", "Ete 2026");
        WriteGroup(tx::rec::Collection::kTable, "HIV", "Hiver 2026");
        WriteGroup(tx::rec::FamCli::kTable, "PRO", "Boulangers");
        WriteGroup(tx::rec::FamCli::kTable, "PAR", "Patissiers");
        WriteGroup(tx::rec::FamilleFourn::kTable, "MEU", "Meuniers");
        WriteGroup(tx::rec::FamilleFourn::kTable, "SAL", "Sauniers");
        // Each item, customer and supplier in its group before any document is written.
        for (const auto& [item, collection] : m_collectionOf)
            Regroup(tx::rec::Article::kTable, item, tx::rec::Article::kCodeWidth,
                    [&](unsigned char* b) { tx::rec::Article(b).SetCodeCollection(collection); });
        // Customer codes begin with C and supplier codes with F. The first letter therefore picks
        // the table, the key width and the record to change.
        for (const auto& [party, family] : m_familyOf)
            Regroup(party[0] == 'C' ? tx::rec::Client::kTable : tx::rec::Fourn::kTable, party,
                    party[0] == 'C' ? tx::rec::Client::ksCliCodeWidth
                                    : tx::rec::Fourn::ksFrnCodeWidth,
                    [&](unsigned char* b) {
                        if (party[0] == 'C')
                            tx::rec::Client(b).SetCodeFamille(family);
                        else
                            tx::rec::Fourn(b).SetCodeFamille(family);
                    });
        // The invoices are already written when a test of this fixture starts, so it must not call
        // WriteInvoices again. Documents it adds need numbers above 7.
        WriteInvoices();
    }
    // A group record: its code (7 bytes for these groups), then its label.
    static void WriteGroup(uint32_t table, const char* code, const char* label) {
        // The label starts at byte 7, right after the code field. A code can have six characters
        // at most, since strcpy adds a terminating zero.
        constexpr size_t kGroupCodeWidth = 7;
        ASSERT_GE(Write(table,
                        [&](unsigned char* buffer) {
                            std::strcpy(reinterpret_cast<char*>(buffer), code);
                            std::strcpy(reinterpret_cast<char*>(buffer) + kGroupCodeWidth, label);
                        }),
                  0);
    }
    template <class Change>
    static void Regroup(uint32_t table, const std::string& code, size_t width, Change change) {
        EDataTable records{int(table)};
        // The key has the field's full width, filled with zeros after the code, to match the
        // stored field. Replacing the first characters keeps that length.
        std::string key(width, '\0');
        key.replace(0, code.size(), code);
        const int32_t pos = records.GetEqual(0, key.data(), int(key.size()));
        ASSERT_GE(pos, 0) << code;
        // The change is made in the buffer that GetEqual filled, so the record's other fields are
        // kept when Update stores it.
        change(records.GetBuffer());
        ASSERT_GE(records.Update(pos), 0) << code;
    }
    // The lines of document `kind` over February and March, summed by the group `of` gives.
    template <class Of> std::map<std::string, Sums> ByGroup(int kind, Of of) {
        // Bound to the period that the group tests keep for their dialogs. The two must change
        // together.
        return Written(kind, {1, 2, 2026}, {31, 3, 2026}, of);
    }

    // The collections cut across the families: ETE takes A and C (435.00) and HIV takes B (60.00),
    // while F1 takes A and B. A print grouping by the wrong one would show different sums.
    std::map<std::string, std::string> m_collectionOf{{"A", "ETE"}, {"B", "HIV"}, {"C", "ETE"}};
    // Customers and suppliers share one map, as their codes cannot collide.
    std::map<std::string, std::string> m_familyOf{
        {"CLI0042", "PRO"}, {"CLI0007", "PAR"}, {"FRN01", "MEU"}, {"FRN02", "SAL"}};
};

TEST_F(GroupStatPrintsTest, EachGroupSumsItsMembersOverThePeriod) {
    // Builds the grouping of an item line, by collection or by family. at() throws for an item
    // that has no collection.
    const auto item = [this](const char* of) {
        return [this, of](const tx::rec::Ligne& l) {
            const std::string code(l.CodeArticle());
            return std::string(of) == "collection" ? m_collectionOf.at(code)
                                                   : std::string(code == "C" ? "F2" : "F1");
        };
    };
    const auto party = [this](const tx::rec::Ligne& l) { return m_familyOf.at(PartyOf(l)); };
    // The flags say which columns the print has besides turnover: the customer families show no
    // quantity, the supplier families neither quantity nor margin.
    const struct {
        UINT command;
        const char* title;
        std::map<std::string, Sums> sums;
        bool quantity, margin;
    } cases[] = {
        {20419, "Statistiques mensuelles par collection", ByGroup(kFacture, item("collection")),
         true, true},
        {20115, "Statistiques mensuelles par famille d'articles", ByGroup(kFacture, item("family")),
         true, true},
        {20116, "Statistiques mensuelles par famille de clients", ByGroup(kFacture, party), false,
         true},
        {20117, "Statistiques mensuelles par famille de fournisseurs",
         ByGroup(kFactureFournisseur, party), false, false},
    };
    for (const auto& c : cases) {
        // The titles are UTF-8 in this source, while the window captions are in code page 1252.
        // The caption is converted to name the same dialog.
        KeepPeriod(tx::core::Utf8ToCp1252Lossy(std::string("Impression ") + c.title).c_str(),
                   "2026-02-01", "2026-03-31");
        const std::string text = Print(c.command, c.title, [&](CPrintDlg& dialog) {
            EXPECT_EQ(tx::core::Cp1252ToUtf8(dialog.GetWindowText().c_str()),
                      std::string("Impression ") + c.title);
        });
        ASSERT_FALSE(text.empty()) << c.title;
        ASSERT_EQ(c.sums.size(), 2u) << c.title;
        Sums all;
        for (const auto& [group, s] : c.sums) {
            // The parts expected on the group's line grow with the columns that the print has.
            std::vector<std::string> parts{group, Amount(s.netHT)};
            if (c.quantity)
                parts.push_back(FormatNumber(s.quantity, 2, false));
            if (c.margin)
                parts.push_back(Amount(s.marge));
            // Exactly one of the lines naming the group must hold all its figures. Other lines may
            // contain the code without being counted.
            size_t found = 0;
            for (const std::string& line : LinesHolding(text, {group}))
                found += std::all_of(parts.begin(), parts.end(), [&](const std::string& p) {
                    return line.find(p) != std::string::npos;
                });
            EXPECT_EQ(found, 1u) << c.title << " " << group << "\n" << text;
            all.netHT += s.netHT;
        }
        // For the customer families this is 257.00 + 238.00 = 495.00, for the supplier families
        // 240.00 + 50.00 = 290.00.
        EXPECT_EQ(LinesHolding(text, {"Total général", Amount(all.netHT)}).size(), 1u)
            << c.title << "\n"
            << text;
        // April's invoice lies after the period.
        EXPECT_EQ(text.find("1 198,80"), std::string::npos) << c.title << "\n" << text;
    }
}

TEST_F(GroupStatPrintsTest, TheFamiliesRankedByMarginKeepTheFirstOverTwelveMonths) {
    const auto sales =
        Written(kFacture, {1, 1, 2026}, {31, 12, 2026},
                [this](const tx::rec::Ligne& l) { return m_familyOf.at(PartyOf(l)); });
    // Over the year April counts, and PRO leads with 155.00 + 599.40 = 754.40 against 169.60. Over
    // February and March alone PAR would come first.
    const std::string first = sales.at("PRO").marge > sales.at("PAR").marge ? "PRO" : "PAR";
    const std::string second = first == "PRO" ? "PAR" : "PRO";
    const char* title = "Statistiques mensuelles par famille de clients";
    KeepPeriod("Impression Statistiques mensuelles par famille de clients", "2026-01-01",
               "2026-12-31");
    const std::string text = Print(20116, title, [](CPrintDlg& dialog) {
        Rank(dialog, COptionPeriodeClassement::IDC_RANK_MARGIN, "1");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesHolding(text, {first, Amount(sales.at(first).netHT)}).size(), 1u) << text;
    EXPECT_TRUE(LinesHolding(text, {second}).empty()) << text;
    EXPECT_EQ(LinesHolding(text, {"Total général", Amount(sales.at(first).netHT),
                                  Amount(sales.at(first).marge)})
                  .size(),
              1u)
        << text;
    // Twelve months: April's invoice of the boulangers shows in its month's column.
    ASSERT_EQ(first, "PRO");
    EXPECT_GE(LinesHolding(text, {"1 198,80"}).size(), 1u) << text;
}

// Per warehouse, the item-side statistics, listed or ranked, print each warehouse chosen under
// its header with its own sales and subtotal, the grand total summing them all.
TEST_F(GroupStatPrintsTest, EachWarehouseChosenPrintsItsOwnSalesUnderItsHeaderAndSubtotal) {
    Warehouse("ZS", "Entrepot Sud");
    // Applies to the documents written from here on. The seven invoices of the set-up keep the
    // warehouse they were written with.
    m_depot = "ZS";
    At({12, 2, 2026}, "CLI0007", kFacture, 8,
       {{"C", "Sel", 40, 0.5, 2}, {"B", "Farine T65", 5, 1.5, 1}});
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    // Sums the lines of one warehouse under "in" and the rest under "out". A line without a
    // warehouse code counts for the default one.
    const auto sales = [&](const std::string& depot) {
        return Written(kFacture, {1, 2, 2026}, {31, 3, 2026},
                       [&](const tx::rec::Ligne& l) {
                           return std::string(l.CodeDepot()) == depot ||
                                          (depot == main && l.CodeDepot()[0] == 0)
                                      ? std::string("in")
                                      : std::string("out");
                       })
            .at("in");
    };
    // The default warehouse has 495.00 with a margin of 324.60. ZS has 20.00 + 7.50 = 27.50 with a
    // margin of 16.00 + 4.00 = 20.00.
    const Sums inMain = sales(main), inSouth = sales("ZS");
    // Every warehouse together, the new one included: no warehouse header.
    KeepPeriod("Impression Statistiques mensuelles par article", "2026-02-01", "2026-03-31");
    const std::string together =
        Print(kItemStatistics, "Statistiques mensuelles par article", nullptr);
    // With no warehouse chosen, the sales are merged: 522.50 with a margin of 344.60.
    EXPECT_EQ(LinesHolding(together, {"Total général", Amount(inMain.netHT + inSouth.netHT),
                                      Amount(inMain.marge + inSouth.marge)})
                  .size(),
              1u)
        << together;
    EXPECT_EQ(together.find("Dépôt :"), std::string::npos) << together;
    // The item print runs both listed and ranked. One group print is listed and the other ranked.
    const struct {
        UINT command;
        const char* title;
        bool ranked;
    } cases[] = {
        {kItemStatistics, "Statistiques mensuelles par article", false},
        {kItemStatistics, "Statistiques mensuelles par article", true},
        {20419, "Statistiques mensuelles par collection", false},
        {20115, "Statistiques mensuelles par famille d'articles", true},
    };
    for (const auto& c : cases) {
        KeepPeriod(tx::core::Utf8ToCp1252Lossy(std::string("Impression ") + c.title).c_str(),
                   "2026-02-01", "2026-03-31");
        const std::string text = Print(c.command, c.title, [&](CPrintDlg& dialog) {
            if (c.ranked)
                Rank(dialog, COptionPeriodeClassement::IDC_RANK_TURNOVER, "0");
            // The warehouse page is the last one, so its index is taken from the page count,
            // whatever pages the dialog has before it.
            ChooseDepots(dialog, dialog.GetSheet().GetPageCount() - 1, main.c_str(), "ZS");
        });
        ASSERT_FALSE(text.empty()) << c.title;
        EXPECT_EQ(LinesHolding(text, {"Dépôt :", main}).size(), 1u) << c.title << "\n" << text;
        EXPECT_EQ(LinesHolding(text, {"Dépôt :", "ZS", "Entrepot Sud"}).size(), 1u)
            << c.title << "\n"
            << text;
        // Each subtotal must carry its own warehouse's figures, so sales put under the wrong
        // header would show here even though the grand total stayed right.
        for (const auto& [depot, s] : {std::pair{main, inMain}, {std::string("ZS"), inSouth}})
            EXPECT_EQ(
                LinesHolding(text, {"Total dépôt", depot, Amount(s.netHT), Amount(s.marge)}).size(),
                1u)
                << c.title << " " << depot << "\n"
                << text;
        EXPECT_EQ(LinesHolding(text, {"Total général", Amount(inMain.netHT + inSouth.netHT),
                                      Amount(inMain.marge + inSouth.marge)})
                      .size(),
                  1u)
            << c.title << "\n"
            << text;
        // The second warehouse opens after the first one's subtotal.
        EXPECT_LT(text.find("Total dépôt"), text.find("Entrepot Sud")) << c.title << "\n" << text;
    }
}

} // namespace
