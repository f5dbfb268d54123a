// The periodic statements over the program's own start, from "&Relevés de factures...": one
// statement per customer with invoice due dates of the period still owed, gathered in one PDF,
// each closing with its total, to the cent; a total of one due date names its invoice, a total
// of several none; a customer whose due dates are all settled, or has none, gets no statement;
// out of the dossier's currency, each currency of a statement has its own total; the
// "Devises" page bounds the currencies and keeps that choice.
#include "dictionary/rec/Client.h"
#include "platform/os/RegKey.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/SelectionPages.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/CDevises.h"
#include "tests/support/ClassifiedCustomers.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace tx::test;

constexpr UINT kInvoiceStatements = 6272;
constexpr const char* kStatementsCaption = "Impression des relev\xE9s de factures";
constexpr const char* kStatementsPdf = "Impression des relevés de factures";

class StatementsPrintTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
        Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
        Party(tx::rec::Client::kTable, "SOLDE", "Fromagerie Soldee");
        Party(tx::rec::Client::kTable, "VIDE", "Primeur Vide");
        KeepPeriod(kStatementsCaption, "2026-02-01", "2026-02-28");
    }
    static void Invoice(const char* code, int32_t number, int day, double amount, double paid = 0,
                        const char* currency = nullptr, int month = 2) {
        WriteDueDate(
            {23, code, number, EDate(day, month, 2026), amount, "CHQ", paid, 0, 0, currency});
    }
    std::string Print(std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintToPdf(kInvoiceStatements, kStatementsPdf, std::move(act));
    }
    // The customers of the dossier classified by the fixed statuses, `code` of `status`.
    static void Classify(std::initializer_list<std::pair<const char*, int16_t>> statuses) {
        ClassifyCustomers();
        EDataTable customers{int(tx::rec::Client::kTable)};
        for (auto [code, status] : statuses) {
            char key[11] = {};
            std::strncpy(key, code, sizeof key - 1);
            ASSERT_GE(customers.GetEqual(0, key, sizeof key), 0) << code;
            tx::rec::Client(customers.GetBuffer()).SetStatut(status);
            ASSERT_GE(customers.Update(), 0);
        }
    }
    static constexpr int kCustomerPage = 2, kCurrencyPage = 3;
};

// Where the dossier classifies its customers, the classification chosen on the customer page
// keeps the customers of that status, and the orders offered then begin with the status.
TEST_F(StatementsPrintTest, TheClassificationChosenKeepsItsCustomers) {
    Classify({{"DUPONT", CStatut::kClient}, {"MARTIN", CStatut::kProspect}});
    Invoice("DUPONT", 71001, 5, 100.10);
    Invoice("MARTIN", 71003, 12, 45.45);

    const std::string pdf = Print([](CPrintDlg& dialog) {
        CWnd& customers = Page(dialog, kCustomerPage);
        auto* classifications =
            dynamic_cast<CComboBox*>(customers.GetDlgItem(int(COptionClient::IDC_CLASSIFICATION)));
        ASSERT_NE(classifications, nullptr);
        EXPECT_TRUE(classifications->IsWindowEnabled());
        const int prospect =
            classifications->FindStringExact(-1, LibelleStatutFixe(CStatut::kProspect).c_str());
        ASSERT_GT(prospect, 0); // after "Tous"
        ChooseIndex(customers, int(COptionClient::IDC_CLASSIFICATION), prospect);
        auto* orders = static_cast<CPrintDefaultPage*>(dialog.GetPage(0))->GetSortVariableCombo();
        ASSERT_NE(orders, nullptr);
        EXPECT_EQ(orders->GetPrefixSegments(), 1);
    });
    EXPECT_EQ(Count(pdf, "Epicerie Martin"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(45.45)), 4u);
    EXPECT_EQ(pdf.find("Boulangerie Dupont"), std::string::npos);
}

// Three due dates owed within the period, its first and last days included, make one
// statement whose total is their sum to the cent; the days just outside print nothing, nor
// does a customer that owes nothing.
TEST_F(StatementsPrintTest, ThePeriodBoundsTheDueDatesOfTheStatement) {
    Invoice("DUPONT", 71001, 1, 100.10);
    Invoice("DUPONT", 71002, 14, 200.20);
    Invoice("DUPONT", 71003, 28, 0.05);
    Invoice("DUPONT", 71008, 31, 1.11, 0, nullptr, 1); // the day before
    Invoice("DUPONT", 71009, 1, 2.22, 0, nullptr, 3);  // the day after
    Invoice("MARTIN", 71010, 1, 3.33, 0, nullptr, 3);  // Martin owes nothing of the period

    const std::string pdf = Print();
    EXPECT_EQ(Count(pdf, "Relevé de factures"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, "Total"), 1u);
    for (const double amount : {100.10, 200.20, 0.05})
        EXPECT_EQ(Count(pdf, Amount(amount)), 2u) << amount; // due and owed
    EXPECT_EQ(Count(pdf, Amount(300.35)), 2u);
    // Their total names no invoice, not even a number 0.
    const size_t total = pdf.find("Total");
    ASSERT_NE(total, std::string::npos);
    const std::string totalLine = pdf.substr(total, pdf.find('\n', total) - total);
    EXPECT_EQ(totalLine.find("FC"), std::string::npos) << totalLine;
    EXPECT_EQ(totalLine.find(" 0 "), std::string::npos) << totalLine;
    for (const char* absent : {"71008", "71009", "71010", "Epicerie Martin"})
        EXPECT_EQ(pdf.find(absent), std::string::npos) << absent;
}

// The "Devises" page: out of the dossier's currency each currency has its total, a choice
// kept for the next print; a range of currency labels keeps the due dates of those currencies
// only, and a customer left with none gets no statement.
TEST_F(StatementsPrintTest, TheCurrencyPageBoundsTheCurrenciesAndKeepsItsChoice) {
    Currency("EUR", "Euro", 1);
    Currency("USD", "Dollar US", 1.25);
    Invoice("DUPONT", 71001, 5, 100.10);
    Invoice("DUPONT", 71002, 10, 10.00, 0, "USD");
    Invoice("MARTIN", 71003, 12, 45.45);

    std::string pdf = Print([](CPrintDlg& dialog) {
        CWnd& page = Page(dialog, kCurrencyPage);
        auto* local = page.GetDlgItem(int(COptionPrintDevises::IDC_DEVISE_LOCALE));
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->GetWindowText(), "Imprimer en Euro");
        EXPECT_EQ(static_cast<CButton*>(local)->GetCheck(), 1);
        Click(page, COptionPrintDevises::IDC_DEVISE_LOCALE);
    });
    // Dupont's euros and dollars each on a page of their own with their total, then Martin's.
    EXPECT_EQ(Count(pdf, "Boulangerie Dupont"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, "Epicerie Martin"), 1u);
    EXPECT_EQ(Count(pdf, "Total"), 3u);
    EXPECT_EQ(Count(pdf, Amount(100.10)), 4u); // Dupont's euros: line and total
    EXPECT_EQ(Count(pdf, Amount(10.00)), 4u);  // Dupont's dollars: line and total

    // Not shown, the page's last choice holds.
    pdf = Print();
    EXPECT_EQ(Count(pdf, "Total"), 3u) << pdf;

    pdf = Print([](CPrintDlg& dialog) {
        ChooseCurrencies(Page(dialog, kCurrencyPage), "Dollar US", "Dollar US");
    });
    EXPECT_EQ(Count(pdf, "Boulangerie Dupont"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, "Total"), 1u);
    EXPECT_EQ(Count(pdf, Amount(10.00)), 4u);
    for (const char* absent : {"71001", "71003", "Epicerie Martin"})
        EXPECT_EQ(pdf.find(absent), std::string::npos) << absent;
}

TEST_F(StatementsPrintTest, OneStatementPerCustomerOwingInvoicesOfThePeriod) {
    Invoice("DUPONT", 71001, 5, 100.10);
    Invoice("DUPONT", 71002, 9, 200.20);
    Invoice("DUPONT", 71009, 3, 7.77, 0, nullptr, 3); // in March
    Invoice("MARTIN", 71003, 12, 45.45);
    Invoice("SOLDE", 71004, 14, 60.00, 60.00); // settled

    const std::string pdf = Print();
    EXPECT_EQ(Count(pdf, "Relevé de factures"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, "Total"), 2u);
    EXPECT_EQ(Count(pdf, Amount(300.30)), 2u); // Dupont's total, due and owed
    EXPECT_EQ(Count(pdf, Amount(45.45)), 4u);  // Martin's line and total
    // Martin's total names its one invoice; Dupont's, of two, none.
    EXPECT_EQ(Count(pdf, "71003"), 2u);
    EXPECT_EQ(Count(pdf, "71001"), 1u);
    for (const char* absent : {"71009", "71004", "Fromagerie Soldee", "Primeur Vide"})
        EXPECT_EQ(pdf.find(absent), std::string::npos) << absent;
}

// Nothing owed in the period: the program says there is nothing to print and writes no PDF
// (it closed with no output and no word).
TEST_F(StatementsPrintTest, NoCustomerOwingInThePeriodSaysThereIsNothingToPrint) {
    Invoice("DUPONT", 71001, 5, 100.10, 100.10);        // settled
    Invoice("MARTIN", 71003, 12, 45.45, 0, nullptr, 3); // in March
    ExpectNothingToPrint(kInvoiceStatements, kStatementsPdf);
}

TEST_F(StatementsPrintTest, EachCurrencyHasItsTotalOutOfTheDossierCurrency) {
    Invoice("DUPONT", 71001, 5, 100.10);
    Invoice("DUPONT", 71002, 9, 200.20);
    Invoice("DUPONT", 71003, 10, 10.00, 0, "USD");
    ERegValue(ERegKey(kRegAppUser, kStatementsCaption), "DeviseLocale").Set(0);
    std::string pdf = Print();
    EXPECT_EQ(Count(pdf, "Total"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(300.30)), 2u);
    EXPECT_EQ(Count(pdf, Amount(10.00)), 4u);

    ERegValue(ERegKey(kRegAppUser, kStatementsCaption), "DeviseLocale").Set(1);
    pdf = Print();
    EXPECT_EQ(Count(pdf, "Total"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(310.30)), 2u);
}

} // namespace
