// The customer cross statistics over the program's own start, from their menu command: the
// sales lines of the period added up per combination of the axes, nested in the order kept for
// the print, with the subtotals of the axes totalled and the grand total.
#include "core/Cp1252.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/os/RegKey.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tests/print/lists/ListPrintFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace tx::print;
using namespace tx::test;

constexpr UINT kCustomerCrossStatistics = 20081;

class CrossStatsTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        Family("F1", "Farines", false);
        Family("F2", "Sels", true);
        Item("A", "Farine T55", "F1");
        Item("B", "Farine T65", "F1");
        Item("C", "Sel gris", "F2");
        Customer("CLI0042", "Boulangerie Martin");
        Customer("CLI0007", "Patisserie Durand");
    }
    static void Family(const char* code, const char* label, bool quantities) {
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam(code);
        families.Rec().SetLibFam(label);
        families.Rec().SetCumulQuantites(quantities ? 1 : 0);
        ASSERT_GE(families.Insert(), 0);
    }
    static void Item(const char* code, const char* designation, const char* family) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation(designation);
        items.Rec().SetCodeFam(family);
        ASSERT_GE(items.Insert(), 0);
    }
    // Document `kind` <number> of `customer` on `date`, its lines naming the customer as the
    // program's entry does.
    void At(EDate date, const char* customer, int kind, int32_t number,
            const std::vector<LineSpec>& lines) {
        m_date = date;
        m_party = customer;
        Document(kind, "PC", number, lines);
        ChangeLines(kind, number, [&](tx::rec::Ligne& line) { line.SetCodeTiers(customer); });
    }
    // Document `kind` <number> carried into another one.
    static void MarkTransferred(int kind, int32_t number) {
        GDataTable documents(int(tx::rec::Piece::kTable));
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            tx::rec::Piece document(documents.GetBuffer());
            if (document.TypePiece() == kind && document.Numero() == number) {
                document.SetEtatTransfert(1);
                ASSERT_GE(documents.Update(pos), 0);
            }
        }
    }
    // February and March counted; a transferred delivery note and April not.
    void WriteSales() {
        using namespace tx::documents;
        At({2, 2, 2026}, "CLI0042", kFacture, 1, {{"A", "A", 100, 1.2, 1}, {"C", "C", 10, 0.5, 2}});
        At({9, 3, 2026}, "CLI0042", kFacture, 2, {{"A", "A", 50, 1.2, 1}});
        At({9, 2, 2026}, "CLI0007", kFacture, 3, {{"B", "B", 20, 2, 1}});
        At({10, 2, 2026}, "CLI0007", kCommandeClient, 4, {{"A", "A", 5, 1, 1}});
        At({11, 2, 2026}, "CLI0007", kBonLivraison, 5, {{"A", "A", 7, 3, 1}});
        MarkTransferred(kBonLivraison, 5);
        At({1, 4, 2026}, "CLI0007", kFacture, 6, {{"A", "A", 9, 8, 1}});
    }
    // The settings the print opens on: February to March, the axes totalled and their order
    // (year 0, month 1, representative 2, customer 3, family 4, item 5), outermost first.
    static void KeepChoices(std::vector<const char*> totalled, std::vector<int> order) {
        const std::string key = tx::core::Utf8ToCp1252Lossy("Statistiques croisées (Clients)");
        KeepPeriod(key.c_str(), 14, "2026-02-01", "2026-03-31");
        const ERegKey settings(kRegAppUser, key.c_str());
        for (const char* axis : totalled)
            ERegValue(settings, tx::core::Utf8ToCp1252Lossy(axis).c_str()).Set(1);
        for (size_t pos = 0; pos < order.size(); ++pos)
            ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Set(order[pos]);
    }
};

TEST_F(CrossStatsTest, CustomersThenItemsThenMonthsNestTheirSubtotals) {
    WriteSales();
    KeepChoices({"Tiers", "Articles", "Mois"}, {3, 5, 1, 0, 2, 4});
    const std::string text = PrintedPdf(kCustomerCrossStatistics, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetReportTitle(),
                  tx::core::Utf8ToCp1252Lossy("Statistiques croisées (Clients)").c_str());
    });
    ASSERT_FALSE(text.empty());
    // In text order: a month of an item inside its item inside its customer, customers in code
    // order; quantity, then amount.
    const std::vector<std::vector<std::string>> nested = {
        {"Total mois", "5,00", "5,00"},      // CLI0007, item A, February: the open order
        {"Total article", "20,00", "40,00"}, // CLI0007, item B
        {"Total client", "CLI0007", "25,00", "45,00"},
        {"Total mois", "100,00", "120,00"}, // CLI0042, item A, February
        {"Total mois", "50,00", "60,00"},   // CLI0042, item A, March
        {"Total article", "150,00", "180,00"},
        {"Total article", "10,00", "5,00"}, // item C
        {"Total client", "CLI0042", "160,00", "185,00"},
        {"Total g\xC3\xA9n\xC3\xA9ral", "185,00", "230,00"},
    };
    size_t previous = 0;
    for (const auto& parts : nested) {
        std::istringstream rows(text);
        size_t at = std::string::npos;
        for (std::string row; std::getline(rows, row) && at == std::string::npos;) {
            bool all = true;
            for (const std::string& part : parts)
                all = all && row.find(part) != std::string::npos;
            if (all && text.find(row, previous) != std::string::npos)
                at = text.find(row, previous);
        }
        ASSERT_NE(at, std::string::npos) << parts[0] << " " << parts[1] << "\n" << text;
        previous = at;
    }
    // Headers name the customers; the transferred delivery note and April count nowhere.
    EXPECT_NE(text.find("Patisserie Durand"), std::string::npos) << text;
    for (const char* absent : {"21,00", "72,00", "Total famille", "Total ann"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(CrossStatsTest, AFamilySumsQuantitiesOnlyWhenItSaysSoAndUntotalledAxesKeepTheirHeaders) {
    WriteSales();
    KeepChoices({"Mois", "Familles d'articles"}, {0, 1, 2, 3, 4, 5});
    const std::string text = PrintedPdf(kCustomerCrossStatistics);
    ASSERT_FALSE(text.empty());
    // F1 shows its amounts without quantities; F2 adds its quantities.
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "120,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total famille", "F1", "100,00"}), 0u) << text;
    EXPECT_EQ(LinesWith(text, {"Total famille", "F2", "10,00", "5,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total mois", "135,00", "170,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total mois", "50,00", "60,00"}), 1u) << text;
    // The customers are not totalled but still head their lines.
    EXPECT_EQ(text.find("Total client"), std::string::npos) << text;
    EXPECT_NE(text.find("Boulangerie Martin"), std::string::npos) << text;
}

} // namespace
