// The cheque letters over the program's own start, from "&Lettres-chèques (fournisseurs)...":
// one letter per supplier cheque of the remittances chosen, gathered in one PDF, listing the
// supplier invoice due dates it settles (one line when it settles none) and closing with the
// cheque's amount in figures and in French words; transfers, customer cheques and remittances
// outside the numbers chosen have no letter.
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Fourn.h"
#include "print/payments/PaymentRangePages.h"
#include "tables/payments/CEchLink.h"
#include "tables/reference/CDevises.h"
#include "tests/support/PaymentPrintFixture.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tx::test;

constexpr UINT kChequeLetters = 20110;
constexpr const char* kChequeLettersCaption = "Impression des lettres-ch\xE8ques";
constexpr const char* kChequeLettersPdf = "Impression des lettres-chèques";
constexpr const char* kLetterOpening = "Veuillez trouver";

class ChequeLettersTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
        // The dossier's currency as the shipped currencies hold it: its symbol names it.
        CDevises currencies;
        currencies.InitBuffer();
        tx::rec::Devises euro(currencies.GetBuffer());
        euro.SetCode("EUR");
        euro.SetSymbole("\x80");
        ASSERT_GE(currencies.Insert(), 0);
        KeepPeriod(kChequeLettersCaption, "2026-02-01", "2026-02-28");
        // Remittance RV 1: a cheque settling an invoice, a cheque settling none, a transfer, a
        // customer's cheque; RV 2: a cheque.
        const auto cheque = Payment({2, "FRN", "CHQ", 14, 2, 1234.56, 0, 1, "RV", 1, 15, 0, 1});
        SettledInvoice(cheque, 82001, 1234.56);
        Payment({2, "FRN", "CHQ", 14, 2, 300.00, 0, 1, "RV", 1, 15, 0, 1});
        Payment({2, "FRN", "VIR", 14, 2, 500.00, 0, 1, "RV", 1, 15, 0, 1});
        Payment({0, "DUPONT", "CHQ", 14, 2, 77.77, 0, 1, "RV", 1, 15, 0, 1});
        Payment({2, "FRN", "CHQ", 16, 2, 99.99, 0, 1, "RV", 2, 16, 0, 1});
    }
    // A supplier invoice due date that `payment` settles, linked to it.
    static void SettledInvoice(const std::vector<unsigned char>& payment, int32_t number,
                               double amount) {
        CGEcheance dueDates;
        ASSERT_GE(dueDates.RePos(
                      WriteDueDate({12, "FRN", number, EDate(1, 2, 2026), amount, "CHQ", amount})),
                  0);
        CEchLink links;
        ASSERT_GE(links.InsertLien(2, payment.data(), dueDates.GetBuffer(), true), 0);
    }
    std::string Print(std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintToPdf(kChequeLetters, kChequeLettersPdf, std::move(act));
    }
};

TEST_F(ChequeLettersTest, OneLetterPerSupplierChequeWithTheInvoicesAndTheAmountInWords) {
    const std::string pdf = Print();
    EXPECT_EQ(Count(pdf, kLetterOpening), 3u) << pdf;
    EXPECT_EQ(Count(pdf, "82001"), 1u);
    EXPECT_NE(pdf.find("1234.56"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("mille deux cent trente-quatre euros et cinquante-six centimes"),
              std::string::npos);
    // The cheque settling no invoice has its letter too, with no invoice line.
    EXPECT_NE(pdf.find("trois cents euros"), std::string::npos);
    EXPECT_EQ(WordCount(pdf, "0") + WordCount(pdf, Amount(0)), 0u) << pdf;
    EXPECT_NE(pdf.find("99.99"), std::string::npos);
    for (const char* absent : {"500.00", "77.77", "cinq cents"})
        EXPECT_EQ(pdf.find(absent), std::string::npos) << absent;
}

TEST_F(ChequeLettersTest, TheRemittanceNumbersChosenBoundTheLetters) {
    const std::string pdf = Print([](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        TypeNumber(general, NumberBounds::IDC_FROM, "RV 2");
        TypeNumber(general, NumberBounds::IDC_TO, "RV 2");
    });
    EXPECT_EQ(Count(pdf, kLetterOpening), 1u) << pdf;
    EXPECT_NE(pdf.find("99.99"), std::string::npos);
}

// No cheque among the remittances chosen: the program says there is nothing to print and writes
// no file (it closed with no output and no word).
TEST_F(ChequeLettersTest, NoChequeAmongTheRemittancesChosenSaysThereIsNothingToPrint) {
    ExpectNothingToPrint(kChequeLetters, kChequeLettersPdf, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        TypeNumber(general, NumberBounds::IDC_FROM, "RV 90");
        TypeNumber(general, NumberBounds::IDC_TO, "RV 90");
    });
}

// The period's dates are shown whole in their fields, beside the remittance numbers.
TEST_F(ChequeLettersTest, ThePeriodsDatesAreShownWhole) {
    Print([](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        for (const int id : {25265, 25267}) {
            auto* field = qobject_cast<QLineEdit*>(general.GetDlgItem(id)->GetWidget());
            ASSERT_NE(field, nullptr) << id;
            field->setText("28/12/2026");
            const int text = field->fontMetrics().horizontalAdvance(field->text());
            EXPECT_GE(field->contentsRect().width() - field->textMargins().left() -
                          field->textMargins().right(),
                      text + 4)
                << id;
        }
    });
}

} // namespace
