// The remittance sheets over the program's own start: "&Bordereaux de remise en banque..." lists
// the customer payments remitted within the dates and numbers chosen, one remittance after the
// other (a prefix of its own makes a remittance of its own), each with its total and its
// recapitulation by payment method, to the cent; cash, supplier payments, payments of purchase
// documents and those never remitted are left out. "Bordereau&x de décaissements..." lists the
// supplier payments paid out.
#include "core/Cp1252.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "print/framework/PrintServices.h"
#include "print/payments/PaymentRangePages.h"
#include "tables/payments/CModeRegl.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tx::test;

constexpr UINT kBankRemittanceSheets = 20070, kDisbursementSheets = 20106;
constexpr const char* kBankSheetCaption = "Impression Bordereau de Remise en Banque";
constexpr const char* kDisbursementCaption = "Impression Bordereau de d\xE9"
                                             "caissements";

class RemittanceSheetsTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        Method("ESP", CModeRegl::kEspeces);
        Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
        Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
        Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
        KeepPeriod(kBankSheetCaption, "2026-02-01", "2026-02-28");
        KeepPeriod(kDisbursementCaption, "2026-02-01", "2026-02-28");
        // Remittance RB 1: three cheques and a transfer; RB 2 and RC 1 one cheque each.
        Payment({0, "DUPONT", "CHQ", 5, 2, 100.00, 0, 1, "RB", 1, 10});
        Payment({0, "MARTIN", "CHQ", 6, 2, 50.50, 0, 1, "RB", 1, 10});
        Payment({0, "DUPONT", "VIR", 7, 2, 20.00, 0, 1, "RB", 1, 10});
        Payment({0, "DUPONT", "CHQ", 8, 2, 30.00, 0, 1, "RB", 2, 12});
        Payment({0, "MARTIN", "CHQ", 8, 2, 40.00, 0, 1, "RC", 1, 12});
        // Recorded last, printed with its remittance.
        Payment({0, "MARTIN", "CHQ", 9, 2, 9.50, 0, 1, "RB", 1, 10});
        // Never on a bank sheet.
        Payment({0, "DUPONT", "ESP", 9, 2, 11.11, 0, 1, "RB", 1, 10});     // cash
        Payment({0, "DUPONT", "CHQ", 9, 2, 22.22});                        // never remitted
        Payment({0, "DUPONT", "CHQ", 9, 2, 33.33, 0, 1, "RB", 1, 10, 12}); // a purchase's
        Payment({0, "DUPONT", "CHQ", 9, 2, 66.66, 0, 1, "RB", 9});         // no remittance date
        Payment({2, "FRN", "VIR", 9, 2, 500.00, 0, 1, "RV", 1, 15});
        Payment({2, "FRN", "CHQ", 9, 2, 250.25, 0, 1, "RV", 1, 15});
    }
    std::string Print(UINT command, const char* title,
                      std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintToPdf(command, title, std::move(act));
    }
};

TEST_F(RemittanceSheetsTest, BankSheetListsEachRemittanceWithItsTotalAndRecapitulation) {
    const std::string pdf = Print(kBankRemittanceSheets, "Bordereau de Remise en Banque");
    EXPECT_EQ(Count(pdf, "Total de la remise"), 3u) << pdf;
    EXPECT_EQ(Count(pdf, "Récapitulatif"), 3u);
    EXPECT_EQ(Count(pdf, Amount(180.00)), 2u); // RB 1's total and its methods' total
    EXPECT_EQ(Count(pdf, Amount(160.00)), 1u); // its cheques, counted once
    EXPECT_EQ(LinesWith(pdf, {"CHQ", "3 paiement(s)"}), 1u);
    EXPECT_EQ(Count(pdf, Amount(40.00)), 4u); // RC 1: line, total, method, methods' total
    for (const double absent : {11.11, 22.22, 33.33, 66.66, 500.00, 250.25})
        EXPECT_EQ(Count(pdf, Amount(absent)), 0u) << absent;
}

// The sheet goes to the bank: it names the firm, and a payment that settles no document shows
// no document number.
TEST_F(RemittanceSheetsTest, TheBankSheetNamesTheFirmAndNoDocumentNumberZero) {
    const std::string pdf = Print(kBankRemittanceSheets, "Bordereau de Remise en Banque");
    const Chaine firm = tx::print::GetPrintHost().companyName();
    ASSERT_FALSE(firm.IsEmpty());
    EXPECT_NE(pdf.find(tx::core::Cp1252ToUtf8(firm.c_str())), std::string::npos) << pdf;
    EXPECT_EQ(WordCount(pdf, "0"), 0u) << pdf;
}

TEST_F(RemittanceSheetsTest, TheRemittanceNumbersChosenBoundTheSheet) {
    const std::string pdf =
        Print(kBankRemittanceSheets, "Bordereau de Remise en Banque", [](CPrintDlg& dialog) {
            CWnd& general = ShowPage(dialog, 0);
            TypeNumber(general, NumberBounds::IDC_FROM, "RB 1");
            TypeNumber(general, NumberBounds::IDC_TO, "RB 1");
        });
    EXPECT_EQ(Count(pdf, "Total de la remise"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(180.00)), 2u);
    EXPECT_EQ(Count(pdf, Amount(30.00)), 0u);
    EXPECT_EQ(Count(pdf, Amount(40.00)), 0u);
}

// Remittance numbers that hold no payment of the sheet make no sheet: the program says there is
// nothing to print and writes no PDF.
TEST_F(RemittanceSheetsTest, NumbersWithoutARemittanceSayThereIsNothingToPrint) {
    for (auto [command, title] : {std::pair{kBankRemittanceSheets, "Bordereau de Remise en Banque"},
                                  {kDisbursementSheets, "Bordereau de décaissements"}}) {
        std::filesystem::remove(m_folder / (std::string(title) + ".pdf"));
        tx::ui::ModalScript script;
        ToPdf(script, [](CPrintDlg& dialog) {
            CWnd& general = ShowPage(dialog, 0);
            TypeNumber(general, NumberBounds::IDC_FROM, "RZ 1");
            TypeNumber(general, NumberBounds::IDC_TO, "RZ 9");
        });
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << title;
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"}) << title;
        m_boxes.shown.clear();
        EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(title) + ".pdf"))) << title;
    }
}

TEST_F(RemittanceSheetsTest, DisbursementSheetListsTheSupplierPaymentsPaidOut) {
    const std::string pdf = Print(kDisbursementSheets, "Bordereau de décaissements");
    EXPECT_EQ(Count(pdf, "Total de la remise"), 1u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(750.25)), 2u);
    EXPECT_NE(pdf.find("Minoterie Blanche"), std::string::npos);
    for (const double absent : {100.00, 50.50, 40.00})
        EXPECT_EQ(Count(pdf, Amount(absent)), 0u) << absent;
}

} // namespace
