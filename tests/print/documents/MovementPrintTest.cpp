// The print of stock documents over the program's own start, as the stock documents list sends
// its selection: the dialog of stock documents sorts the lines on the chosen key, with family
// sub-totals when the lines sort by family; a selection holding no document is told.
#include "platform/ui/ModalRunner.h"
#include "print/documents/PrintPieces.h"
#include "print/documents/PrintPiecesMvt.h"
#include "print/framework/PrintDefaultPage.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ItemRecords.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;
using Mvt = CPrintPiecesMvt;

class MovementPrintTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        KeepPdfsInFolder();
        tx::test::InsertFamily("F1", "Farines", true);
        tx::test::InsertFamily("F2", "Levains", false);
        tx::test::InsertItem("C-SEL", "Sel gris", "F2");
        tx::test::InsertItem("A-FAR", "Farine T65", "F1");
        tx::test::InsertItem("B-LEV", "Levure", "F2");
        tx::test::InsertItem("D-SEI", "Farine de seigle", "F1");
        tx::test::InsertItem("AA-SEL", "Sel gris", "F2");
        // A stock entry whose lines come in no order of their own.
        m_entry = Document(tx::documents::kEntreeStock, "BE", 7,
                           {{"C-SEL", "Sel gris", 3, 0, 0},
                            {"A-FAR", "Farine T65", 10, 0, 0},
                            {"B-LEV", "Levure", 2, 0, 0},
                            {"D-SEI", "Farine de seigle", 5, 0, 0},
                            {"AA-SEL", "Sel gris", 1, 0, 0}});
    }
    // The list's print of the stock entry to a PDF, `choose` acting in the dialog; its text.
    std::string PrintEntry(const std::function<void(CWnd&)>& choose) {
        ModalScript script;
        script
            .ExpectDialog(Mvt::kTemplate,
                          [&](CWnd& dialog) {
                              choose(dialog);
                              DropMenu(dialog, IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(IDC_PDF);
        const std::vector<int32_t> selection{Position(m_entry)};
        EXPECT_TRUE(PrintPieces(nullptr, nullptr, &selection, nullptr, kModePrint));
        EXPECT_EQ(script.Verify(), "");
        return PdfText(DocumentPdf(m_entry));
    }
    // The codes of `codes` appear in `text` in that order.
    static void ExpectOrder(const std::string& text, const std::vector<std::string>& codes) {
        size_t at = 0;
        for (const std::string& code : codes) {
            const size_t found = text.find(code + " ", at);
            ASSERT_NE(found, std::string::npos) << code << " after " << at << "\n" << text;
            at = found + code.size();
        }
    }
    // The line of `text` holding `what`.
    static std::string LineOf(const std::string& text, const std::string& what) {
        const size_t at = text.find(what);
        if (at == std::string::npos)
            return std::string();
        const size_t begin = text.rfind('\n', at) + 1;
        return text.substr(begin, text.find('\n', at) - begin);
    }

    sPieceKey m_entry;
};

TEST_F(MovementPrintTest, LinesSortedByFamilyCloseEachFamilyWithItsSubTotal) {
    const std::string text = PrintEntry([](CWnd& dialog) {
        // The sort keys wait for the sort to be asked for; the family sub-total for the family.
        EXPECT_TRUE(IsChecked(dialog, Mvt::IDC_TRI_CODE_ARTICLE));
        EXPECT_FALSE(dialog.GetDlgItem(Mvt::IDC_TRI_FAMILLE)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(Mvt::IDC_TRI_DEPOT)->IsWindowVisible())
            << "one warehouse in the dossier";
        Click(dialog, Mvt::IDC_APPLIQUER_TRI);
        EXPECT_TRUE(dialog.GetDlgItem(Mvt::IDC_TRI_FAMILLE)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(Mvt::IDC_SOUS_TOTAL_FAMILLE)->IsWindowEnabled());
        Click(dialog, Mvt::IDC_TRI_FAMILLE);
        EXPECT_TRUE(dialog.GetDlgItem(Mvt::IDC_SOUS_TOTAL_FAMILLE)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(Mvt::IDC_SOUS_TOTAL_LOCALISATION)->IsWindowEnabled());
        Click(dialog, Mvt::IDC_SOUS_TOTAL_FAMILLE);
    });
    ASSERT_FALSE(text.empty());
    // The heading of the document still opens the print.
    EXPECT_NE(text.find("BON D'ENTRÉE"), std::string::npos) << text;
    // Each family in item code order, closed by its sub-total.
    ExpectOrder(text, {"A-FAR", "D-SEI", "Sous-total F1 Farines", "AA-SEL", "B-LEV", "C-SEL",
                       "Sous-total F2 Levains"});
    EXPECT_NE(LineOf(text, "Sous-total F1 Farines").find("15"), std::string::npos) << text;
    // A family whose figures do not add up shows a sub-total of zero.
    const std::string levains = LineOf(text, "Sous-total F2 Levains");
    EXPECT_EQ(levains.find('6'), std::string::npos) << levains;
    EXPECT_NE(levains.find('0'), std::string::npos) << levains;
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(MovementPrintTest, LinesSortedByDesignationFollowTheItemCodeWhenEqual) {
    const std::string text = PrintEntry([](CWnd& dialog) {
        Click(dialog, Mvt::IDC_APPLIQUER_TRI);
        Click(dialog, Mvt::IDC_TRI_DESIGNATION);
        EXPECT_FALSE(dialog.GetDlgItem(Mvt::IDC_SOUS_TOTAL_FAMILLE)->IsWindowEnabled());
    });
    ExpectOrder(text, {"D-SEI", "A-FAR", "B-LEV", "AA-SEL", "C-SEL"});
    EXPECT_EQ(text.find("Sous-total"), std::string::npos) << text;
}

TEST_F(MovementPrintTest, WithoutSortTheLinesKeepTheDocumentsOrder) {
    const std::string text = PrintEntry([](CWnd&) {});
    ExpectOrder(text, {"C-SEL", "A-FAR", "B-LEV", "D-SEI", "AA-SEL"});
}

TEST_F(MovementPrintTest, ASelectionHoldingNoDocumentIsTold) {
    const std::vector<int32_t> none;
    EXPECT_FALSE(PrintPieces(nullptr, nullptr, &none, nullptr, kModePrint));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("rien \xE0 imprimer"), std::string::npos) << m_boxes.shown[0];
}

} // namespace
