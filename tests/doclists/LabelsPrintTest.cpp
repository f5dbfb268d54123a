// The item labels of documents' lines over the program's own start: from the invoices' list, the
// selected invoices' labels into one output, by package when asked; from the entry window, its
// document's labels; as many labels as the quantities say, none for an item that takes none.
#include "entry/stock/StockDoc.h"
#include "platform/ui/ModalRunner.h"
#include "print/documents/DlgPrintEtiquettesMvt.h"
#include "print/documents/PrintEtiquettesMvt.h"
#include "print/framework/PrintDefaultPage.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace tx::documents;
using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr unsigned kInvoiceListCommand = 6217, kStockEntriesCommand = 5738;

// By package, the package count decides even if the second quantity is asked for too: 1.4 gives 1,
// not 5. Otherwise the second quantity is used when asked for and not zero, and the cases expect
// it cut down: 2.9 gives 2 and 0.9 gives 0. With a zero second quantity the ordered one serves,
// here 7. Ordered quantities and packages are rounded, 2.5 to 3, and a negative quantity gives
// none.
TEST(LabelsOfLine, FollowTheQuantitiesRoundedHalfAwayFromZero) {
    struct Case {
        bool byPackage, bySecond;
        double ordered;
        float packages;
        double second;
        int labels;
    } const cases[] = {
        {false, false, 2.5, 0, 0, 3}, {false, false, 0.4, 0, 0, 0}, {false, false, -2, 0, 0, 0},
        {false, true, 7, 0, 2.9, 2},  {false, true, 7, 0, 0.9, 0},  {false, true, 7, 0, 0, 7},
        {true, false, 9, 2.5f, 0, 3}, {true, true, 9, 1.4f, 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelsOfLine(c.byPackage, c.bySecond, c.ordered, c.packages, c.second), c.labels)
            << c.ordered << " " << c.packages << " " << c.second;
}

// PDFs are kept in the fixture's folder, where PrintToPdf finds them by extension. The base set-up
// has to run first.
class LabelsPrintTest : public DocListsFixture {
protected:
    void SetUp() override {
        DocListsFixture::SetUp();
        KeepPdfsInFolder();
    }
    // Option 1 follows `labelled` and is the only option that differs between the items made here;
    // option 2 is always on. A failed ASSERT leaves this helper only, not the test that called it.
    void Item(const char* code, bool labelled) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article a = items.Rec();
        a.SetCode(code);
        a.SetDesignation("Article en stock");
        a.SetOption(1, labelled ? 1 : 0);
        a.SetOption(2, 1);
        ASSERT_GE(items.Insert(), 0);
    }
    // Windows of documents need a rate for the dossier's currency: its code.
    static std::string RateForDossierCurrency() {
        CSociete company;
        company.ReadSociete();
        const std::string currency(company.Rec().CodeDevise());
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value. The rate is dated 2020, ahead of the 2026 documents.
        EXPECT_GE(CHistDev().SetTaux(currency.c_str(), EDate(1, 1, 2020), 1), 0);
        return currency;
    }
    // What `print` prints through the labels dialog to a PDF, by package when `byPackage`: the
    // PDF's text.
    std::string PrintToPdf(const std::function<void()>& print, bool byPackage) {
        // PDFs of an earlier call are removed, so the single file expected at the end is the one
        // this call printed.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".pdf")
                fs::remove(entry.path());
        ModalScript script;
        script
            .ExpectDialog(CPrintEtiquettesMvt::kTemplate,
                          [byPackage](CWnd& dialog) {
                              EXPECT_EQ(Chosen(dialog, IDC_MODEL_COMBO), "Standard");
                              if (byPackage)
                                  Click(dialog, CPrintEtiquettesMvt::IDC_BY_PACKAGE);
                              // The preview button's menu does the printing, through the PDF entry
                              // that the script expects next. The dialog is then cancelled, since
                              // nothing is left for it to do.
                              DropMenu(dialog, IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(IDC_PDF);
        print();
        EXPECT_EQ(script.Verify(), "");
        std::vector<fs::path> pdfs;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".pdf")
                pdfs.push_back(entry.path());
        // One file is expected whatever the number of documents or labels. With none, an empty
        // text is returned, as front() must not be called on an empty vector.
        EXPECT_EQ(pdfs.size(), 1u);
        return pdfs.empty() ? std::string() : PdfText(pdfs.front());
    }
};

TEST_F(LabelsPrintTest, TheSelectedInvoicesLabelsGoIntoOneOutputByPackageWhenAsked) {
    Item("ZLAB-A", true);
    Item("ZLAB-N", false);
    // The quantities 2.5, 0.4 and -2 of ZLAB-A give 3, 0 and 0 labels. The 4 of ZLAB-N give none
    // because its option 1 is off.
    Make(kFacture, "FC", 1, {3, 3, 2026}, "CLI0042",
         {{"ZLAB-A", "A", 2.5, 1, 1},
          {"ZLAB-A", "A", 0.4, 1, 1},
          {"ZLAB-N", "N", 4, 1, 1},
          {"ZLAB-A", "A", -2, 1, 1}});
    Make(kFacture, "FC", 2, {4, 3, 2026}, "CLI0042", {{"ZLAB-A", "A", 4, 1, 1}});
    CDocListView* list = OpenList(kInvoiceListCommand);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    // Both invoices stay selected for the two prints below, which reuse the same command.
    Select(*list, {"FC 1", "FC 2"});
    EXPECT_TRUE(MenuEnabled(*list, CDocListView::ID_LABELS));
    const auto labels = [list] { list->SendMessage(WM_COMMAND, CDocListView::ID_LABELS); };
    const std::string text = PrintToPdf(labels, false);
    // Three labels from FC 1 and four from FC 2 in one text show that both invoices went to the
    // same output.
    EXPECT_EQ(Count(text, "ZLAB-A"), 3u + 4u) << text;
    EXPECT_EQ(Count(text, "ZLAB-N"), 0u);
    // Without packages on their lines, labels by package give none.
    EXPECT_EQ(Count(PrintToPdf(labels, true), "ZLAB-A"), 0u);
    // No message box may have appeared, not even for the print that found no label.
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(LabelsPrintTest, TheEntryWindowPrintsItsDocumentsLabels) {
    // The entry window needs the customer and a rate for the dossier's currency.
    const std::string currency = RateForDossierCurrency();
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("CLI0042");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Martin");
    customers.Rec().SetCodeDevise(currency.c_str());
    ASSERT_GE(customers.Insert(), 0);
    Item("ZLAB-C", true);
    Make(kFacture, "FC", 3, {5, 3, 2026}, "CLI0042", {{"ZLAB-C", "C", 2, 1, 1}});
    CDocListView* list = OpenList(kInvoiceListCommand);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    // Beyond its check, this leaves the document's entry window active, which is how the next
    // lines reach its document.
    ExpectOpensDocument(*list, list->Grid(), kFacture, "FC", 3);
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    CDocument* entry = child != nullptr ? child->GetActiveDocument() : nullptr;
    ASSERT_NE(entry, nullptr);
    const std::string text =
        PrintToPdf([entry] { entry->OnCmdMsg(4599, CN_COMMAND, nullptr, nullptr); }, false);
    EXPECT_EQ(Count(text, "ZLAB-C"), 2u) << text;
}

// The stock window's labels: the lines of its document, whose item's purchase flag allows them.
TEST_F(LabelsPrintTest, TheStockWindowPrintsItsDocumentsLabels) {
    RateForDossierCurrency();
    Item("ZLAB-S", true);
    // A stock entry has no customer, so its code is empty and no customer record is needed.
    Make(kEntreeStock, "E", 7, {6, 3, 2026}, "", {{"ZLAB-S", "S", 3, 1, 1}});
    CDocListView* list = OpenList(kStockEntriesCommand);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/03/2026", "31/03/2026");
    Select(*list, {"E 7"});
    // Opens the selected document in its window, which becomes the active one.
    list->SendMessage(WM_COMMAND, CDocListView::ID_MODIFY_PIECES);
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    // The cast also checks the window's type: null means that no stock document was opened, and
    // the test stops there.
    auto* stock = child != nullptr ? dynamic_cast<CStockDoc*>(child->GetActiveDocument()) : nullptr;
    ASSERT_NE(stock, nullptr);
    const std::string text =
        PrintToPdf([stock] { stock->OnCmdMsg(4599, CN_COMMAND, nullptr, nullptr); }, false);
    EXPECT_EQ(Count(text, "ZLAB-S"), 3u) << text;
}

} // namespace
