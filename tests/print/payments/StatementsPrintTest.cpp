// The periodic statements over the program's own start, from "&Relevés de factures...": one
// statement per customer with invoice due dates of the period still owed, gathered in one PDF,
// each closing with its total, to the cent; a total of one due date names its invoice, a total
// of several none; a customer whose due dates are all settled, or has none, gets no statement;
// out of the dossier's currency, each currency of a statement has its own total.
#include "dictionary/rec/Client.h"
#include "platform/os/RegKey.h"
#include "tests/print/payments/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <string>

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
    std::string Print() { return PrintToPdf(kInvoiceStatements, kStatementsPdf); }
};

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
