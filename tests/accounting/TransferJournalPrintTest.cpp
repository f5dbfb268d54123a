// The journal of an accounting transfer through the program's start: the transfer dialog's
// drop-down writes the entries of the period as a PDF without transferring them, read back with
// pdftotext.
#include "tests/accounting/AccountingTransferFixture.h"

#include "platform/report/ReportPages.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

namespace tx::test {
namespace {

// Two sales invoices and a purchase invoice in one currency: each journal under its heading
// with its totals, in the order of the journals, then the currency's total, to the cent; the
// documents stay to transfer and no transfer is recorded.
TEST_F(AccountingTransferTest, TheJournalPrintsEachJournalWithItsTotalsAndTransfersNothing) {
    const sPieceKey first = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    Invoice(2, {{"ECR8", "Ecrous", 3, 5, 1}});
    m_date = EDate(10, 2, 2026);
    const sPieceKey purchase =
        Document(tx::documents::kFactureFournisseur, "AC", 7, {{"VIS12", "Vis", 10, 4.1, 1}});

    const auto open = [this] {
        m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    };
    const auto fill = [this](CWnd& dialog) {
        FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kAchats},
                           "01/02/2026", "28/02/2026");
    };
    const std::string pdf = PrintTransferPdf(open, fill);

    // Purchases (49,20 = 41,00 + 8,20 VAT) come before sales (24,00 + 18,00).
    const std::vector<std::string> order = {"Journal AC", "Total journal AC", "Journal VE",
                                            "Total journal VE", "Total devise"};
    ASSERT_TRUE(InOrder(pdf, order)) << pdf;
    const auto line = [&pdf](const std::string& start) { return LineFrom(pdf, start); };
    EXPECT_EQ(Count(line("Total journal AC"), "49,20"), 2u) << pdf;
    EXPECT_EQ(Count(line("Total journal VE"), "42,00"), 2u) << pdf;
    EXPECT_EQ(Count(line("Total devise"), "91,20"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, "Journal "), 2u) << "one heading per journal";
    EXPECT_EQ(Count(pdf, "Analytique"), 0u) << "no analytic line, no breakdown";

    // The preview keeps its pages once the dialog and the entries it prepared are gone.
    PrintTransfer(open, fill, CTransfertComptaDlg::kApercu);
    CDocTemplate* previews = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(previews, nullptr);
    ASSERT_EQ(previews->GetDocuments().size(), 1u);
    auto* preview = dynamic_cast<CPrintDoc*>(previews->GetDocuments().front());
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetPages(), nullptr);
    EXPECT_TRUE(InOrder(preview->GetPages()->AllText(), order));

    EXPECT_EQ(AccountingState(first), 0);
    EXPECT_EQ(AccountingState(purchase), 0);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 0);
}

} // namespace
} // namespace tx::test
