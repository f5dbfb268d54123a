// The due-date schedules over the program's own start, from the commands "Echéancier" >
// "&Clients..." and "&Fournisseurs...": the due dates of the period on the schedule's side,
// grouped by the third party the order begins with, each group with its sub-total and the
// currency with its total, to the cent; settled due dates print only with "To&utes"; ignored
// ones and those outside the period never; a payment-method kind keeps its due dates only.
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "platform/report/ReportData.h"
#include "platform/ui/FileDialog.h"
#include "print/framework/PrintDoc.h"
#include "print/framework/PrintServices.h"
#include "print/options/RangePages.h"
#include "print/payments/OptionEcheancier.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tx::test;

constexpr UINT kCustomerSchedule = 20099, kSupplierSchedule = 20100;
constexpr const char* kCaption = "Impression de l'\xE9"
                                 "ch\xE9"
                                 "ancier";
constexpr const char* kPdfTitle = "Impression de l'échéancier";
constexpr uint32_t kByThirdParty = 50607;

std::string ScheduleAmount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

class DueDateScheduleTest : public PaymentPrintTest {
protected:
    void SetUp() override {
        PaymentPrintTest::SetUp();
        KeepPeriod(kCaption, "2026-02-01", "2026-02-28");
    }
    // A due date on `day` February.
    static void DueDate(int kind, const char* code, int32_t number, int day, double amount,
                        const char* mode = "CHQ", double paid = 0, uint8_t ignored = 0) {
        WriteDueDate(
            {int8_t(kind), code, number, EDate(day, 2, 2026), amount, mode, paid, ignored});
    }
    static void Outstanding(const char* code, double amount) {
        EDataTable clients{int(tx::rec::Client::kTable)};
        const auto key = tx::parties::CodeKey(code);
        ASSERT_GE(clients.GetEqual(0, key.data(), int(key.size())), 0);
        // The outstanding is what was invoiced and not yet paid.
        tx::rec::Client(clients.GetBuffer()).SetTotalFacture(amount);
        ASSERT_GE(clients.Update(), 0);
    }
    std::string Print(UINT command, std::function<void(CPrintDlg&)> act) {
        return PrintToPdf(command, kPdfTitle, std::move(act));
    }
};

TEST_F(DueDateScheduleTest, CustomersDueDatesGroupedByCustomerWithTheirTotals) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    DueDate(23, "DUPONT", 71002, 20, 200.20, "VIR");
    DueDate(23, "MARTIN", 71003, 10, 50.05);
    DueDate(23, "MARTIN", 71004, 12, 70.00, "CHQ", 70.00); // settled
    DueDate(23, "MARTIN", 71005, 14, 9.99, "CHQ", 0, 1);   // ignored
    DueDate(23, "MARTIN", 71006, 3, 8.88);                 // outside the period below
    DueDate(12, "FRN", 82001, 15, 444.44);                 // the purchase side
    KeepPeriod(kCaption, "2026-02-04", "2026-02-28");

    std::string pdf = Print(kCustomerSchedule, [](CPrintDlg& dialog) {
        Click(Page(dialog, 0), COptionEcheancier::IDC_INDIFFERENT);
        ChooseOrder(dialog, kByThirdParty);
    });
    for (const char* number : {"71001", "71002", "71003"})
        EXPECT_NE(pdf.find(number), std::string::npos) << number << pdf;
    for (const char* number : {"71004", "71005", "71006", "82001"})
        EXPECT_EQ(pdf.find(number), std::string::npos) << number;
    EXPECT_EQ(Count(pdf, "Sous-total"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, ScheduleAmount(300.30)), 2u); // Dupont's sub-total, amount and remaining
    EXPECT_EQ(Count(pdf, ScheduleAmount(350.35)), 2u); // the currency's total
    EXPECT_NE(pdf.find("Boulangerie Dupont"), std::string::npos);

    // Every due date, settled or not, of the transfers only.
    pdf = Print(kCustomerSchedule, [](CPrintDlg& dialog) {
        Click(Page(dialog, 0), COptionEcheancier::IDC_TOUTES);
        Click(Page(dialog, 0), COptionEcheancier::IDC_INDIFFERENT);
        EXPECT_TRUE(Choose(Page(dialog, 1), COptionModeRegl::IDC_KIND, "Virement"));
    });
    EXPECT_NE(pdf.find("71002"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("71001"), std::string::npos);
    EXPECT_EQ(pdf.find("71004"), std::string::npos);
    pdf = Print(kCustomerSchedule, [](CPrintDlg& dialog) {
        Click(Page(dialog, 0), COptionEcheancier::IDC_TOUTES);
        Click(Page(dialog, 0), COptionEcheancier::IDC_INDIFFERENT);
    });
    EXPECT_NE(pdf.find("71004"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, ScheduleAmount(420.35)), 1u); // the total due, settled included
}

// The schedule opens on the third parties that still have a balance: a customer whose
// outstanding is nothing prints no due date until "In&différent" is chosen.
TEST_F(DueDateScheduleTest, ByDefaultOnlyThirdPartiesWithABalancePrint) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    Outstanding("DUPONT", 100.10);
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    DueDate(23, "MARTIN", 71003, 10, 50.05);
    const std::string pdf = Print(kCustomerSchedule, nullptr);
    EXPECT_NE(pdf.find("71001"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("71003"), std::string::npos) << pdf;
}

// The schedule's orders begin with the due dates' side, then their currency while the amounts
// are not all in the dossier's currency.
TEST_F(DueDateScheduleTest, TheOrdersBeginWithTheSideThenTheCurrency) {
    constexpr uint32_t kSide = 50617, kCurrency = 50621;
    for (const UINT command : {kCustomerSchedule, kSupplierSchedule}) {
        EXPECT_EQ(OrderStart(command, kCaption, true, false), std::vector<uint32_t>{kSide});
        EXPECT_EQ(OrderStart(command, kCaption, false, false),
                  (std::vector<uint32_t>{kSide, kCurrency}));
    }
}

TEST_F(DueDateScheduleTest, SuppliersScheduleHoldsThePurchaseSideOnly) {
    Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
    DueDate(12, "FRN", 82001, 15, 444.44);
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    const std::string pdf = Print(kSupplierSchedule, [](CPrintDlg& dialog) {
        Click(Page(dialog, 0), COptionEcheancier::IDC_INDIFFERENT);
    });
    EXPECT_NE(pdf.find("Minoterie Blanche"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("82001"), std::string::npos);
    EXPECT_EQ(pdf.find("71001"), std::string::npos);
    EXPECT_EQ(Count(pdf, ScheduleAmount(444.44)),
              4u); // the line and the total, amount and remaining
}

// The print keeps its own name out of its preview: printed to a PDF where no viewer takes it
// (the file then goes to the temporary folder under the print's title), or its preview saved
// as a PDF, it is "Impression de l'échéancier", without the preview's "Aperçu ".
TEST_F(DueDateScheduleTest, ThePdfIsNamedAfterThePrintNotItsPreview) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Outstanding("DUPONT", 100.10);
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    const std::string pdfName = std::string(kCaption) + ".pdf";

    tx::print::PrintHost host = tx::print::GetPrintHost();
    host.tempPdfPath = [](const Chaine&) { return Chaine(); };
    tx::print::InstallPrintHost(host);
    const std::filesystem::path temporary = tx::core::NativePath(GetTempDirectory());
    tx::ui::ModalScript script;
    ToPdf(script);
    RunMenu(kCustomerSchedule);
    ASSERT_EQ(script.Verify(), "");
    EXPECT_TRUE(std::filesystem::exists(temporary / (std::string(kPdfTitle) + ".pdf")));
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        EXPECT_NE(entry.path().filename().string().rfind("Aper", 0), 0u) << entry.path();

    tx::ui::ModalScript previewed;
    previewed.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        Pump();
        Click(dialog, tx::print::IDC_PREVIEW);
        return IDCANCEL;
    });
    RunMenu(kCustomerSchedule);
    ASSERT_EQ(previewed.Verify(), "");
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* preview = child ? dynamic_cast<CTarlenAPView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(preview, nullptr);
    std::string offered;
    tx::ui::ModalScript saved;
    saved.ExpectDialog(CFileDialog::kTemplateId, [&offered](CWnd& dialog) {
        offered = static_cast<CFileDialog&>(dialog).GetPathName();
        return IDCANCEL;
    });
    preview->SavePdf();
    ASSERT_EQ(saved.Verify(), "");
    EXPECT_EQ(offered, pdfName);
}

} // namespace
