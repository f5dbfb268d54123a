// The line search as the user reaches it from the main frame's menus and from a document list:
// the article lines of one kind, found by period, by the beginning of their item code or by
// their document's prefix and number, over the lines table's indexes.
#include "doclists/lines/LineSearch.h"
#include "doclists/lines/BrowseGridLignesMethod.h"
#include "doclists/lines/LigSearchPanel.h"
#include "doclists/lines/LineSearchView.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintServices.h"
#include "tables/base/EFilters.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/bound/EEditBtn.h"

#include <filesystem>
#include <set>

namespace {

using namespace tx::documents;
using Strings = std::vector<std::string>;

// Menu commands of the main frame: the line search from the sales, purchase and stock menus,
// and the invoices' list.
constexpr unsigned kSalesLines = 20392, kPurchaseLines = 20393, kStockLines = 20394,
                   kInvoiceLines = 6217;

class LineSearchTest : public tx::test::DocListsFixture {
protected:
    CRechercheLigPiecesView* OpenSearch(unsigned command) {
        Command(command);
        return ActiveSearch();
    }
    CRechercheLigPiecesView* ActiveSearch() const {
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CRechercheLigPiecesView*>(child->GetActiveView()) : nullptr;
    }
    static CLigSearchPanel& Panel(CRechercheLigPiecesView& view) {
        auto* frame = dynamic_cast<CSearchMDIChildWnd*>(view.GetParentFrame());
        return *dynamic_cast<CLigSearchPanel*>(frame->GetSearchPanel());
    }
    // The lines shown, in the window's order, as "<prefix> <number> <item code>".
    static Strings Lines(CRechercheLigPiecesView& view) { return ListedLines(view.Grid()); }
    static void Type(CEdit& edit, const char* text) {
        edit.SetWindowText(text);
        QApplication::processEvents();
    }
    static void OpenGroup(CRechercheLigPiecesView& view, UINT group) {
        Panel(view).ToggleGroup(group);
        QApplication::processEvents();
    }
    // Three invoices of two months and a quote, with a text line beside an article line.
    void MakeDocuments() {
        m_date = {3, 2, 2026};
        Document(kFacture, "FC", 1, {{"VIS12", "Vis plate", 2, 10, 1}});
        m_date = {10, 3, 2026};
        Document(kFacture, "FC", 2,
                 {{"ECROU8", "Ecrou", 4, 1, 1}, {"VIS20", "Vis longue", 1, 12, 1}});
        m_date = {20, 3, 2026};
        Document(kFacture, "FA", 3, {{"VIS12", "Vis zinguee", 5, 10, 1}});
        Document(kDevis, "DV", 1, {{"VIS12", "Vis", 1, 10, 1}});
        // A comment line is no article line: it is never listed.
        CLigne lines;
        lines.InitBuffer();
        tx::rec::Ligne text = lines.Rec();
        text.SetTypePiece(kFacture);
        text.SetPrefixe("FC");
        text.SetNumero(2);
        text.SetNumLigne(9);
        text.SetTypeLigne(CLigne::kTexte);
        text.SetCodeArticle("VIS99");
        text.SetDateLigne({10, 3, 2026});
        ASSERT_GE(lines.Insert(), 0);
    }
};

TEST_F(LineSearchTest, FindsAKindsArticleLinesByPeriodItemCodeAndNumber) {
    MakeDocuments();
    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetKind(), kFacture);
    EXPECT_EQ(view->GetDocument()->GetTitle(), "Recherche sur les lignes de pi\xE8"
                                               "ces");

    // By date: the lines of the period, in date order.
    CSearchDateDlg& dates = Panel(*view).Dates();
    dates.StartEdit().SetWindowText("01/03/2026");
    dates.StartEdit().ValidateOnLeave(nullptr);
    dates.EndEdit().SetWindowText("31/03/2026");
    dates.EndEdit().ValidateOnLeave(nullptr);
    QApplication::processEvents();
    Strings march = Lines(*view);
    std::sort(march.begin(), march.begin() + 2);
    EXPECT_EQ(march, (Strings{"FC 2 ECROU8", "FC 2 VIS20", "FA 3 VIS12"}));

    // By item code: the lines whose code begins with the text typed, every date.
    OpenGroup(*view, CLigSearchPanel::kGroupItemCode);
    Type(Panel(*view).ItemCodeEdit(), "VIS");
    EXPECT_EQ(Lines(*view), (Strings{"FC 1 VIS12", "FA 3 VIS12", "FC 2 VIS20"}));
    Type(Panel(*view).ItemCodeEdit(), "VIS2");
    EXPECT_EQ(Lines(*view), (Strings{"FC 2 VIS20"}));
    Type(Panel(*view).ItemCodeEdit(), "");
    EXPECT_EQ(Lines(*view).size(), 4u) << "every article line of the kind";

    // By number: the prefix's lines from the number on.
    OpenGroup(*view, CLigSearchPanel::kGroupNumber);
    Type(Panel(*view).NumberEdit(), "FC2");
    Strings numbered = Lines(*view);
    std::sort(numbered.begin(), numbered.end());
    EXPECT_EQ(numbered, (Strings{"FC 2 ECROU8", "FC 2 VIS20"}));
    Type(Panel(*view).NumberEdit(), "FA");
    EXPECT_EQ(Lines(*view), (Strings{"FA 3 VIS12"}));
}

TEST_F(LineSearchTest, OpensTheDocumentOfTheSelectedLine) {
    MakeDocuments();
    // The entry window needs a rate for the dossier's currency.
    CSociete company;
    company.ReadSociete();
    ASSERT_GE(
        CHistDev().SetTaux(std::string(company.Rec().CodeDevise()).c_str(), EDate(1, 1, 2020), 1),
        0);
    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    OpenGroup(*view, CLigSearchPanel::kGroupItemCode);
    Type(Panel(*view).ItemCodeEdit(), "VIS2");
    ASSERT_EQ(Lines(*view), (Strings{"FC 2 VIS20"}));
    ExpectOpensDocument(*view, view->Grid(), kFacture, "FC", 2);
}

TEST_F(LineSearchTest, OneWindowComesForwardOnTheKindAsked) {
    MakeDocuments();
    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    const int windows = WindowCount();
    const struct {
        unsigned command;
        uint8_t kind;
    } cases[] = {
        {kPurchaseLines, kFactureFournisseur}, {kStockLines, kInventaire}, {kSalesLines, kFacture}};
    for (const auto& c : cases) {
        EXPECT_EQ(OpenSearch(c.command), view) << c.command;
        EXPECT_EQ(view->GetKind(), c.kind) << c.command;
        EXPECT_EQ(WindowCount(), windows) << c.command;
    }

    // A document list asks for the lines of its own kind.
    CDocListView* list = OpenList(kInvoiceLines);
    ASSERT_NE(list, nullptr);
    list->ShowKind(kDevis);
    list->SendMessage(WM_COMMAND, CDocListView::ID_LINE_SEARCH);
    QApplication::processEvents();
    EXPECT_EQ(ActiveSearch(), view);
    EXPECT_EQ(view->GetKind(), kDevis);
    OpenGroup(*view, CLigSearchPanel::kGroupItemCode);
    EXPECT_EQ(Lines(*view), (Strings{"DV 1 VIS12"}));
}

// The print of the found lines to PDF: with two lines selected the box is ticked and only those
// print; one selected line (the current row) leaves the box off and every line found prints.
TEST_F(LineSearchTest, PrintsTheFoundOrTheSelectedLinesToPdf) {
    tx::print::PrintHost host = tx::print::GetPrintHost();
    host.tempPdfPath = [this](const Chaine& title) {
        return Chaine((m_folder.string() + "/").c_str()) + title + ".pdf";
    };
    host.choosePdfPath = nullptr;
    tx::print::InstallPrintHost(host);
    const std::filesystem::path pdf =
        m_folder / "Aperçu de la recherche sur les lignes de pièces.pdf";
    MakeDocuments();
    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    OpenGroup(*view, CLigSearchPanel::kGroupItemCode);
    Type(Panel(*view).ItemCodeEdit(), "VIS");
    ASSERT_EQ(Lines(*view), (Strings{"FC 1 VIS12", "FA 3 VIS12", "FC 2 VIS20"}));

    const struct {
        std::vector<long> rows;
        bool ticked;
        Strings printed, left;
    } cases[] = {
        {{0, 2}, true, {"Vis plate", "Vis longue"}, {"Vis zinguee", "Ecrou"}},
        {{1}, false, {"Vis plate", "Vis longue", "Vis zinguee"}, {"Ecrou"}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(pdf);
        view->Grid().ClearSelection();
        for (long row : c.rows)
            view->Grid().GotoRow(row, false);
        tx::ui::ModalScript script;
        script
            .ExpectDialog(20472,
                          [&](CWnd& dialog) {
                              auto* box = dynamic_cast<CButton*>(
                                  dialog.GetDlgItem(tx::print::IDC_PRINT_SELECTION));
                              EXPECT_NE(box, nullptr);
                              if (box != nullptr) {
                                  EXPECT_EQ(box->GetCheck() != 0, c.ticked);
                                  EXPECT_EQ(box->IsWindowEnabled() != 0, c.ticked);
                              }
                              tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(tx::print::IDC_PDF);
        view->SendMessage(WM_COMMAND, ID_LIST_PRINT);
        EXPECT_EQ(script.Verify(), "");
        const std::string text = tx::test::PdfText(pdf);
        for (const std::string& shown : c.printed)
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
        for (const std::string& hidden : c.left)
            EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
    }
}

TEST(PieceNumberText, SplitsPrefixAndNumber) {
    const struct {
        const char* text;
        bool read;
        const char* prefix;
        int32_t number;
    } cases[] = {{"FC12", true, "FC", 12}, {"FA", true, "FA", 0},    {"42", true, "", 42},
                 {"", true, "", 0},        {"FACTU1", false, "", 0}, {"FC1x", false, "", 0},
                 {"F C1", false, "", 0}};
    for (const auto& c : cases) {
        std::string prefix;
        int32_t number = -1;
        EXPECT_EQ(tx::doclists::ParsePieceNumber(c.text, prefix, number), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(prefix, c.prefix) << c.text;
            EXPECT_EQ(number, c.number) << c.text;
        }
    }
}

} // namespace

// A saved filter of the lines chosen under "Filtres" narrows the lines found; the choice is kept
// for the next opening and applied again; the grid's menu offers the line's document, the print,
// the saved filters and the display properties.
TEST_F(LineSearchTest, ASavedFilterNarrowsTheLinesAndIsKeptForTheNextOpening) {
    MakeDocuments();
    EFilters filters;
    const DRubricTable* lines = COpenLigne().GetRubric();
    ASSERT_NE(lines, nullptr);
    CCondition longScrews(lines);
    SConditionClause clause;
    clause.variable = CBrowseGridLignesMethod::kVarItemCode;
    clause.op = EConditionOp::StartsWith;
    clause.value = "VIS2";
    longScrews.Add(clause);
    ASSERT_GT(CFilterTableStorage(&filters).SaveFilter(lines->GetFileName().c_str(), 0,
                                                       "Vis longues", longScrews),
              0);

    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    OpenGroup(*view, CLigSearchPanel::kGroupItemCode);
    Type(Panel(*view).ItemCodeEdit(), "");
    ASSERT_EQ(Lines(*view).size(), 4u);
    CComboBox& choice = Panel(*view).FilterChoice();
    ASSERT_EQ(choice.GetCount(), 2);
    EXPECT_EQ(choice.GetLBText(0), "Aucun");
    tx::test::ChooseIndex(Panel(*view), CLigSearchPanel::kFilterChoice, 1);
    EXPECT_EQ(Lines(*view), (Strings{"FC 2 VIS20"}));

    CMenu menu;
    CMenu* popup = view->Method()->PrepareContextMenu(menu, view);
    ASSERT_NE(popup, nullptr);
    std::vector<UINT> items;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        items.push_back(popup->GetMenuItemID(i));
    EXPECT_EQ(items, (std::vector<UINT>{5581, 57607, 0, 6201, 5584}));
    menu.DestroyMenu();

    view->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Panel(*view).FilterChoice().GetCurSel(), 1);
    EXPECT_EQ(Lines(*view), (Strings{"FC 2 VIS20"})) << "the kept filter applies at opening";
    tx::test::ChooseIndex(Panel(*view), CLigSearchPanel::kFilterChoice, 0);
    EXPECT_EQ(Lines(*view).size(), 4u) << "\"Aucun\": every article line";
}

// "Autre recherche" offers the lines' other orders (never those of the other groups) and
// narrows the chosen one by the value typed for its first field.
TEST_F(LineSearchTest, AnotherOrderIsNarrowedByTheValueTyped) {
    MakeDocuments();
    CRechercheLigPiecesView* view = OpenSearch(kSalesLines);
    ASSERT_NE(view, nullptr);
    OpenGroup(*view, CLigSearchPanel::kGroupOther);
    CTriVariableCombo& orders = Panel(*view).OrderChoice();
    ASSERT_GT(orders.GetCount(), 0);
    int byDesignation = -1;
    for (int item = 0; item < orders.GetCount(); ++item) {
        orders.SetCurSel(item);
        const SortKey* order = orders.GetSelectedIndex();
        ASSERT_NE(order, nullptr);
        ASSERT_GT(order->Count(), 2);
        const uint32_t first = order->Segments()[2].variable->GetAccelerator();
        EXPECT_EQ(std::set<uint32_t>({18653, 18654, 18658, 18660}).count(first), 0u) << first;
        if (first == 18659 && byDesignation < 0)
            byDesignation = item;
    }
    ASSERT_GE(byDesignation, 0) << "the designation is offered";
    tx::test::ChooseIndex(Panel(*view), CLigSearchPanel::kOrderChoice, byDesignation);
    EXPECT_EQ(Lines(*view).size(), 4u) << "no value: every article line of the kind";
    Type(Panel(*view).ValueEditor().TextEdit(), "Vis l");
    EXPECT_EQ(Lines(*view), (Strings{"FC 2 VIS20"}));

    // A heading clicked opens the group that searches on its field.
    ASSERT_TRUE(view->SortByVariable(CBrowseGridLignesMethod::kVarItemCode));
    EXPECT_TRUE(Panel(*view).IsGroupExpanded(CLigSearchPanel::kGroupItemCode));
    orders.SetCurSel(0);
    ASSERT_TRUE(view->SortByVariable(18659));
    EXPECT_TRUE(Panel(*view).IsGroupExpanded(CLigSearchPanel::kGroupOther));
    EXPECT_EQ(orders.GetSelectedIndex()->Segments()[2].variable->GetAccelerator(), 18659u);
}
