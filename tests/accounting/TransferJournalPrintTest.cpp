// The journal of an accounting transfer through the program's start: the transfer dialog's
// drop-down writes the entries of the period as a PDF without transferring them, read back with
// pdftotext.
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/transfer/DemandeTransfert.h"
#include "core/Cp1252.h"
#include "platform/report/ReportPages.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

#include <QPushButton>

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

// The preview of a new transfer's journal transfers what it shows: "Transférer en comptabilité"
// asks the file, writes it, marks the documents of the previewed period and records the run,
// then is offered no more. A preview closed without it leaves nothing waiting.
TEST_F(AccountingTransferTest, ThePreviewOfTheJournalTransfersWhatItShows) {
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 10, 1}});
    const auto open = [this] {
        m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
    };
    const auto fill = [this](CWnd& dialog) {
        FillTransferDialog(dialog, {CTransfertComptaDlg::kVentes}, "01/02/2026", "28/02/2026");
    };
    CDocTemplate* previews = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(previews, nullptr);
    const auto transferButton = [previews]() -> QPushButton* {
        if (previews->GetDocuments().empty())
            return nullptr;
        CDocument* preview = previews->GetDocuments().back();
        CView* view = preview->GetViews().empty() ? nullptr : preview->GetViews().front();
        if (view == nullptr)
            return nullptr;
        for (QPushButton* button : view->GetWidget()->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("Transférer en comptabilité"))
                return button;
        return nullptr;
    };

    PrintTransfer(open, fill, CTransfertComptaDlg::kApercu);
    m_boxes.shown.clear();
    QPushButton* transfer = transferButton();
    ASSERT_NE(transfer, nullptr);
    EXPECT_FALSE(transfer->isHidden());
    EXPECT_EQ(AccountingState(invoice), 0) << "the preview marks nothing";

    const std::string file = (m_folder / "depuis-apercu.txt").string();
    tx::ui::ModalScript script;
    script.ExpectDialog(CFileDialog::kTemplateId, [&file](CWnd& w) {
        dynamic_cast<CFileDialog&>(w).SetPathName(file);
        return IDOK;
    });
    transfer->click();
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Balances(Entries(file)).count("FC1"), 1u);
    EXPECT_EQ(AccountingState(invoice), 2);
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
    EXPECT_EQ(m_boxes.shown,
              std::vector<std::string>{tx::core::Utf8ToCp1252Lossy("3 écritures générées")});
    EXPECT_TRUE(transfer->isHidden()) << "offered once";

    // Closed without transferring, a preview leaves nothing waiting.
    Invoice(2, {{"VIS12", "Vis", 1, 10, 1}});
    PrintTransfer(open, fill, CTransfertComptaDlg::kApercu);
    ASSERT_NE(transferButton(), nullptr);
    EXPECT_FALSE(transferButton()->isHidden());
    EXPECT_TRUE(tx::accounting::DemandeTransfertEnAttente());
    previews->GetDocuments().back()->OnCloseDocument();
    QApplication::processEvents();
    EXPECT_FALSE(tx::accounting::DemandeTransfertEnAttente());
}

} // namespace
} // namespace tx::test
