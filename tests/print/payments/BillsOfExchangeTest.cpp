// The bills of exchange over the program's own start, from "&Impressions" > "&Traites...": one
// bill per invoice due date still owed, in euros, payable by a bill-of-exchange method that
// prints its bills; the period bounds the documents' dates; the "Pièces" page, once shown,
// bounds the due dates and the document numbers; the customer page keeps its customers while a
// due date whose customer is gone still prints.
#include "dictionary/rec/Client.h"
#include "print/options/RangePages.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "tables/payments/CModeRegl.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tx::test;

constexpr UINT kBillsOfExchange = 20047;
constexpr const char* kBillsTitle = "Impression des traites";
constexpr const char* kBillsDueDatesKey = "Impression des traites Ech\xE9"
                                          "ances";

class BillsOfExchangeTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        // Bills of exchange, one method printing its bills and one not.
        Method("LCR", CModeRegl::kLettreDeChange, 1);
        Method("LCN", CModeRegl::kLettreDeChange, 0);
        Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
        Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
        KeepPeriod(kBillsTitle, "2026-02-01", "2026-02-28");
    }
    // An invoice due date of `day` February (`month` else).
    static void Invoice(const char* code, int32_t number, int day, double amount,
                        const char* mode = "LCR", double paid = 0, const char* currency = nullptr,
                        int month = 2) {
        WriteDueDate(
            {23, code, number, EDate(day, month, 2026), amount, mode, paid, 0, 0, currency});
    }
    std::string Print(std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintToPdf(kBillsOfExchange, kBillsTitle, std::move(act));
    }
    static bool Has(const std::string& pdf, const char* text) {
        return pdf.find(text) != std::string::npos;
    }
};

TEST_F(BillsOfExchangeTest, OneBillPerOwedInvoiceDueDateInEurosByAMethodPrintingBills) {
    Invoice("DUPONT", 61001, 5, 1234.56);
    Invoice("DUPONT", 61002, 6, 50.00, "CHQ");                          // a cheque
    Invoice("DUPONT", 61003, 7, 60.00, "LCN");                          // its method prints no bill
    Invoice("DUPONT", 61004, 8, 70.00, "LCR", 70.00);                   // settled
    Invoice("DUPONT", 61005, 9, 80.00, "LCR", 0, "USD");                // in dollars
    Invoice("DUPONT", 61006, 9, 90.00, "LCR", 0, nullptr, 1);           // January
    Invoice("GONE", 61007, 10, 11.11);                                  // its customer is gone
    WriteDueDate({12, "FRN", 82001, EDate(11, 2, 2026), 95.00, "LCR"}); // a supplier's

    const std::string pdf = Print();
    EXPECT_EQ(Count(pdf, "Lettre de change"), 2u) << pdf;
    EXPECT_TRUE(Has(pdf, "61001") && Has(pdf, "61007")) << pdf;
    EXPECT_EQ(Count(pdf, Amount(1234.56)), 1u);
    EXPECT_TRUE(Has(pdf, "Boulangerie Dupont"));
    for (const char* number : {"61002", "61003", "61004", "61005", "61006", "82001"})
        EXPECT_FALSE(Has(pdf, number)) << number;
}

TEST_F(BillsOfExchangeTest, TheDocumentsPageAndTheCustomerPageBoundTheBills) {
    Invoice("DUPONT", 61001, 5, 10.00);
    Invoice("DUPONT", 61002, 20, 20.00);
    Invoice("DUPONT", 61003, 21, 30.00);
    Invoice("MARTIN", 61004, 22, 40.00);
    // The due dates kept for the page apply only once it was shown.
    KeepPeriod(kBillsDueDatesKey, "2026-02-15", "2026-02-28");
    std::string pdf = Print();
    EXPECT_EQ(Count(pdf, "Lettre de change"), 4u) << pdf;

    pdf = Print([](CPrintDlg& dialog) {
        CWnd& documents = ShowPage(dialog, 1);
        TypeNumber(documents, NumberBounds::IDC_FROM, "FC 61001");
        TypeNumber(documents, NumberBounds::IDC_TO, "FC 61003");
    });
    EXPECT_EQ(Count(pdf, "Lettre de change"), 2u) << pdf;
    EXPECT_TRUE(Has(pdf, "61002") && Has(pdf, "61003")) << pdf;

    pdf = Print([](CPrintDlg& dialog) {
        CWnd& customers = ShowPage(dialog, 2);
        TypeText(customers, 25067, "MARTIN");
        TypeText(customers, 25068, "MARTIN");
    });
    EXPECT_EQ(Count(pdf, "Lettre de change"), 1u) << pdf;
    EXPECT_TRUE(Has(pdf, "61004")) << pdf;
}

// No bill to print in the period: the program says there is nothing to print and writes no PDF
// (it closed with no output and no word).
TEST_F(BillsOfExchangeTest, NoBillInThePeriodSaysThereIsNothingToPrint) {
    Invoice("DUPONT", 61001, 5, 70.00, "LCR", 70.00); // settled
    Invoice("DUPONT", 61002, 6, 50.00, "CHQ");        // a cheque
    ExpectNothingToPrint(kBillsOfExchange, kBillsTitle);
}

// The document and remittance number bounds: a prefix bound set alone bounds the prefix; equal
// prefix bounds with both numbers 0 keep every number of that prefix.
TEST(PaymentNumberBoundsTest, PrefixesAndNumbersWithinTheBounds) {
    struct Case {
        sNumeroPiece from, to;
        const char* prefix;
        int32_t number;
        bool within;
    };
    const Case cases[] = {
        {{}, {}, "FB", 7, true},
        {{"FC", 0}, {"FC", 0}, "FC", 5, true},
        {{"FC", 0}, {"FC", 0}, "FA", 5, false},
        {{"FC", 2}, {"FC", 3}, "FC", 3, true},
        {{"FC", 2}, {"FC", 3}, "FC", 4, false},
        {{"FC", 2}, {"FC", 3}, "FC", 1, false},
        {{"FA", 9}, {"FC", 1}, "FB", 99, true}, // prefixes apart: the numbers do not bound
        {{"FC", 5}, {}, "FC", 1, true},
        {{"FC", 5}, {}, "FB", 9, false},
        {{}, {"FB", 0}, "FC", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tx::print::NumberWithinBounds(c.prefix, c.number, c.from, c.to), c.within)
            << c.prefix << ' ' << c.number;
}

} // namespace
