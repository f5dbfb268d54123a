// The payments prints over the program's own start, from the commands "Paiements" >
// "&Clients..." and "Billets à ordre...": the customer payments of the period, grouped by the
// customer the order begins with, each group with its sub-total and the currency with its
// total, to the cent, a payment followed by the due date it settled (its document reference
// taken from its link when it has none); supplier payments and those outside the period
// absent; the promissory notes keep the remitted supplier payments by a promissory-note method.
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "platform/report/ReportData.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tx::test;

constexpr UINT kCustomerPayments = 20101, kPromissoryNotes = 20157;
constexpr uint32_t kByCustomer = 50500;

std::string PaymentAmount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

class PaymentsPrintTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        KeepPeriod("Impression des paiements clients", "2026-02-01", "2026-02-28");
        KeepPeriod("Impression des billets \xE0 ordre", "2026-02-01", "2026-02-28");
    }
    // An invoice due date settled by `payment` and linked to it.
    void SettledDueDate(const std::vector<unsigned char>& payment, int32_t number, double amount) {
        const tx::rec::Paiement settled(const_cast<unsigned char*>(payment.data()));
        const std::string code(settled.CodeTiers().substr(0, settled.CodeTiers().find('\0')));
        CGEcheance dueDates;
        ASSERT_GE(dueDates.RePos(WriteDueDate({23, code.c_str(), number, EDate(1, 2, 2026), amount,
                                               "CHQ", amount, 0, settled.NumLettrage()})),
                  0);
        CEchLink links;
        ASSERT_GE(links.InsertLien(0, payment.data(), dueDates.GetBuffer(), true), 0);
    }
};

// The payments' orders begin with their side, then their customer while the selection prints,
// then their currency while the amounts are not all in the dossier's currency.
TEST_F(PaymentsPrintTest, TheOrdersBeginWithTheSideThenTheCustomerThenTheCurrency) {
    constexpr uint32_t kSide = 50521, kCurrency = 50522;
    const struct {
        bool local, selection;
        std::vector<uint32_t> start;
    } cases[] = {
        {true, false, {kSide}},
        {false, false, {kSide, kCurrency}},
        {true, true, {kSide, kByCustomer}},
        {false, true, {kSide, kByCustomer, kCurrency}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            OrderStart(kCustomerPayments, "Impression des paiements clients", c.local, c.selection),
            c.start)
            << c.local << c.selection;
}

TEST_F(PaymentsPrintTest, CustomerPaymentsGroupedByCustomerWithTheDueDatesTheySettled) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    const auto cheque = Payment({0, "DUPONT", "CHQ", 5, 2, 120.00, 10});
    SettledDueDate(cheque, 71001, 120.00);
    Payment({0, "DUPONT", "VIR", 10, 2, 80.50});
    Payment({0, "MARTIN", "CHQ", 12, 2, 45.45});
    Payment({0, "MARTIN", "CHQ", 2, 3, 7.77}); // in March
    Payment({2, "FRN", "CHQ", 6, 2, 999.99});  // paid to a supplier

    const std::string pdf = PrintToPdf(kCustomerPayments, "Impression des paiements clients",
                                       [](CPrintDlg& dialog) { ChooseOrder(dialog, kByCustomer); });

    EXPECT_NE(pdf.find("Boulangerie Dupont"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, "Sous-total"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, PaymentAmount(200.50)), 1u);
    EXPECT_EQ(Count(pdf, PaymentAmount(245.95)), 1u);
    EXPECT_EQ(Count(pdf, PaymentAmount(7.77)), 0u);
    EXPECT_EQ(Count(pdf, PaymentAmount(999.99)), 0u);
    // The cheque shows its invoice (taken from its link), then the due date it settled.
    EXPECT_EQ(Count(pdf, "réglées"), 1u);
    EXPECT_EQ(Count(pdf, "71001"), 2u);
}

TEST_F(PaymentsPrintTest, PromissoryNotesAreTheRemittedSupplierPaymentsOfTheirMethod) {
    Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
    Payment({2, "FRN", "BAO", 6, 2, 1500.25, 0, 1});
    Payment({2, "FRN", "BAO", 7, 2, 33.33});          // not remitted
    Payment({2, "FRN", "CHQ", 8, 2, 44.44, 0, 1});    // another method
    Payment({0, "DUPONT", "BAO", 9, 2, 55.55, 0, 1}); // a customer's
    const std::string pdf = PrintToPdf(kPromissoryNotes, "Impression des billets à ordre");
    EXPECT_EQ(Count(pdf, "Billet à ordre"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, PaymentAmount(1500.25)), 1u);
    EXPECT_NE(pdf.find("Minoterie Blanche"), std::string::npos);
    for (const double other : {33.33, 44.44, 55.55})
        EXPECT_EQ(Count(pdf, PaymentAmount(other)), 0u) << other;
}

// A print whose period holds nothing says so, and writes no file.
TEST_F(PaymentsPrintTest, AnEmptyPeriodIsToldThereIsNothingToPrint) {
    Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
    Payment({2, "FRN", "BAO", 6, 2, 1500.25, 0, 1}); // remitted, but a supplier's
    KeepPeriod("Impression de l'\xE9"
               "ch\xE9"
               "ancier",
               "2026-02-01", "2026-02-28");
    constexpr UINT kDueDates = 20099;
    const std::pair<UINT, std::string> prints[] = {
        {kCustomerPayments, "Impression des paiements clients"},
        {kDueDates, "Impression de l'échéancier"},
        {kPromissoryNotes, "Impression des billets à ordre"},
    };
    KeepPeriod("Impression des billets \xE0 ordre", "2027-02-01", "2027-02-28");
    for (const auto& [command, title] : prints) {
        m_boxes.shown.clear();
        std::filesystem::remove(m_folder / (title + ".pdf"));
        tx::ui::ModalScript script;
        ToPdf(script);
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << title;
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{std::string(
                                     tx::core::ResourceText(tx::res::ids::kRienAImprimer).c_str())})
            << title;
        EXPECT_FALSE(std::filesystem::exists(m_folder / (title + ".pdf"))) << title;
    }
}

} // namespace
