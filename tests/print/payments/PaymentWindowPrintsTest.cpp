// The prints of the customer payments window's menu, over the program's own start ("Règlements
// Clients" opens the first customer's payments): "&Paiements..." prints that customer's payments
// only, the line being entered written first; "&Echéancier..." that customer's due dates only.
#include "dictionary/rec/Client.h"
#include "payments/GridReglementsMsg.h"
#include "payments/ReglementsView.h"
#include "platform/report/ReportData.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPayments.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/PaymentPrintFixture.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace tx::test;

// The main menu's customers' payments, and "Modifier" of the list it opens.
constexpr UINT kCustomerPaymentsWindow = 5740, kOpenChosen = 5581;

std::string Amount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

class PaymentWindowPrintsTest : public PaymentPrintTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallPayments(*m_app);
    }
    // The payments window of the first customer, chosen in the list "Règlements Clients" opens.
    CReglementsView* OpenCustomerPayments() {
        m_app->GetMainFrame()->OnCmdMsg(kCustomerPaymentsWindow, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        const auto active = [this] {
            CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
            return child ? child->GetActiveView() : nullptr;
        };
        if (CView* list = active())
            list->SendMessage(WM_COMMAND, kOpenChosen);
        QApplication::processEvents();
        return dynamic_cast<CReglementsView*>(active());
    }
    // The print that `command` of the window's grid menu starts, sent to a PDF; the PDF's text.
    std::string PrintFromMenu(CReglementsView& view, UINT command, const std::string& title) {
        std::filesystem::remove(m_folder / (title + ".pdf"));
        tx::ui::ModalScript script;
        script.ExpectMenu(command);
        ToPdf(script);
        view.SendMessage(WM_CONTEXTMENU, WPARAM(&view), 0);
        EXPECT_EQ(script.Verify(), "") << command;
        return Pdf(title);
    }
};

TEST_F(PaymentWindowPrintsTest, TheWindowPrintsItsCustomersPaymentsAndDueDatesOnly) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    Payment({0, "DUPONT", "CHQ", 5, 2, 120.00});
    Payment({0, "MARTIN", "CHQ", 12, 2, 45.45});
    WriteDueDate({23, "DUPONT", 71001, EDate(10, 2, 2026), 300.30});
    WriteDueDate({23, "MARTIN", 71002, EDate(11, 2, 2026), 50.05});
    // Through the end of the decade: the line entered today is within the period.
    KeepPeriod("Impression des paiements clients", "2026-01-01", "2030-12-31");
    KeepPeriod("Impression de l'\xE9"
               "ch\xE9"
               "ancier",
               "2026-01-01", "2030-12-31");

    CReglementsView* view = OpenCustomerPayments();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetFenetre().code, "DUPONT");
    // A line typed and not yet validated is written before the print.
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(CGridReglementsMsg::kMode, "CHQ"));
    ASSERT_TRUE(grille.SetCellText(CGridReglementsMsg::kMontantDevise, "77.77"));

    std::string pdf = PrintFromMenu(*view, CReglementsView::kImprimerPaiements,
                                    "Impression des paiements clients");
    EXPECT_NE(pdf.find("Boulangerie Dupont"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, Amount(120.00)), 1u) << pdf;
    EXPECT_EQ(Count(pdf, Amount(77.77)), 1u);
    EXPECT_EQ(pdf.find("Epicerie Martin"), std::string::npos);
    EXPECT_EQ(Count(pdf, Amount(45.45)), 0u);
    CPaiement written;
    int lines = 0;
    for (int32_t pos = written.GetFirst(); pos >= 0; pos = written.GetNext())
        lines += written.Rec().CodeTiers() == "DUPONT" ? 1 : 0;
    EXPECT_EQ(lines, 2);

    pdf = PrintFromMenu(*view, CReglementsView::kImprimerEcheancier, "Impression de l'échéancier");
    EXPECT_NE(pdf.find("71001"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("71002"), std::string::npos);
}

} // namespace
