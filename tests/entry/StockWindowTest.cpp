// The stock document window worked as the user works it in the program started on its
// demonstration dossier: the new stock document command and its kind choice, item lines typed
// into the grid and checked, the save question, and what a saved entry, exit or transfer does
// to the item's stock in each warehouse and to the kind's counter.
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockFrame.h"
#include "entry/stock/StockView.h"
#include "tables/stats/CStatArt.h"
#include "tests/entry/EntryFixture.h"

#include "lists/grid/EGridPropSheet.h"
#include "tests/entry/MasterItem.h"

#include <cmath>

namespace tx::test {
namespace {

using namespace tx::documents;
using Col = CStockGridMsg::Colonne;

constexpr unsigned kCmdNouvellePieceStock = 6251, kCmdEnregistrer = 57603;
constexpr const char* kStockItem = "QUINC001";

class StockWindowTest : public EntryFixture {
protected:
    CStockMDIChildWnd* StockWindow() const {
        return dynamic_cast<CStockMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive());
    }
    CStockDoc* StockDoc() const {
        CStockMDIChildWnd* window = StockWindow();
        return window ? dynamic_cast<CStockDoc*>(window->GetActiveDocument()) : nullptr;
    }
    EGrid& Lines() const {
        CStockDoc* doc = StockDoc();
        for (CView* view : doc->GetViews())
            if (auto* lines = dynamic_cast<CStockView*>(view))
                return lines->GetGrille();
        ADD_FAILURE() << "no lines page";
        static EGrid none;
        return none;
    }
    // The new stock document command, the kind dialog answered with `kind`.
    void NewStockDocument(int kind) {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(kind, "Nouvelle pi\xE8"
                                      "ce de stock");
        Command(kCmdNouvellePieceStock);
        EXPECT_EQ(script.Verify(), "");
    }
    // An item line typed at the end of the grid and left; the answers to the modals it brings.
    void AddStockLine(const char* item, const char* quantity, const char* depot = nullptr) {
        EGrid& grid = Lines();
        TypeCell(grid, grid.GetRowCount(), Col::kColArticle, item);
        TypeCell(grid, grid.GetFocusRow(), Col::kColQuantite, quantity);
        if (depot != nullptr)
            TypeCell(grid, grid.GetFocusRow(), Col::kColDepot, depot);
        grid.SaveCurrent();
        QApplication::processEvents();
    }
    // The save command answered Yes to the save question.
    void Save(const char* question) {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, question);
        StockDoc()->OnCmdMsg(kCmdEnregistrer, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // A stock entry of `quantity` units of the item in the default warehouse, saved.
    void Receive(const char* quantity) {
        NewStockDocument(kEntreeStock);
        AddStockLine(kStockItem, quantity);
        Save("Validation de la saisie des mouvements d'entr\xE9"
             "e");
    }
    static double Stock(const char* depot) {
        tx::stats::CStatArt stats(0, false);
        EDate today;
        today.Today();
        return stats.StockALaDate(kStockItem, depot, today);
    }
    static Chaine DefaultDepot() { return AppTables::Get().DepotDefaut(); }
};

TEST_F(StockWindowTest, TheKindChoiceOpensOneWindowPerStockKind) {
    struct Case {
        int answer;
        const char* title; // null: no window
    };
    const Case cases[] = {
        {kEntreeStock, "Entr\xE9"
                       "es de Stock"},
        {kSortieStock, "Sorties de Stock"},
        {IDCANCEL, nullptr},
    };
    for (const Case& c : cases) {
        const int before = WindowCount();
        NewStockDocument(c.answer);
        if (c.title == nullptr) {
            EXPECT_EQ(WindowCount(), before);
            continue;
        }
        ASSERT_NE(StockDoc(), nullptr) << c.answer;
        EXPECT_EQ(StockDoc()->GetTitle(), c.title);
        EXPECT_EQ(StockDoc()->GetKind(), c.answer);
    }
    // A second entry window brings the first one forward.
    const int open = WindowCount();
    NewStockDocument(kEntreeStock);
    EXPECT_EQ(WindowCount(), open);
    EXPECT_EQ(StockDoc()->GetKind(), kEntreeStock);
}

TEST_F(StockWindowTest, TheDisplayPropertiesChooseTheColumnsKeptForTheKind) {
    NewStockDocument(kSortieStock);
    const auto columns = [&] { return Lines().GetColumns(); };
    const auto has = [&](uint32_t variable) {
        const std::vector<uint32_t> shown = columns();
        return std::find(shown.begin(), shown.end(), variable) != shown.end();
    };
    ASSERT_TRUE(has(Col::kColTexte));
    tx::ui::ModalScript script;
    script.ExpectDialog(UINT(4740), [](CWnd& wnd) {
        CGridPropData& page = *static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
        EXPECT_EQ(page.FindField(Col::kColStockTheorique, {}), nullptr) << "inventories only";
        EXPECT_EQ(page.FindField(18662, {}), nullptr) << "no sale price on stock lines";
        page.SelectTreeItem(page.FindField(Col::kColTexte, {}));
        page.OnRemove();
        return IDOK;
    });
    for (CView* view : StockDoc()->GetViews())
        if (auto* lines = dynamic_cast<CStockView*>(view))
            lines->OnCmdMsg(CStockView::kCmdProprietes, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(has(Col::kColTexte));
    const std::vector<uint32_t> chosen = columns();

    // Closed and opened again, an exit keeps them; an entry has its own.
    StockWindow()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    NewStockDocument(kSortieStock);
    EXPECT_EQ(columns(), chosen);
    NewStockDocument(kEntreeStock);
    EXPECT_TRUE(has(Col::kColTexte));
}

TEST_F(StockWindowTest, AnEntryThenAnExitMoveTheStockAndTakeTheirNumbers) {
    const double before = Stock(DefaultDepot().c_str());
    const int32_t entries = Counter(kEntreeStock);
    NewStockDocument(kEntreeStock);
    ASSERT_NE(StockDoc(), nullptr);
    AddStockLine(kStockItem, "7");
    ASSERT_EQ(Lines().GetRowCount(), 1);
    EXPECT_TRUE(StockDoc()->IsModified());
    Save("Validation de la saisie des mouvements d'entr\xE9"
         "e");
    EXPECT_DOUBLE_EQ(Stock(DefaultDepot().c_str()), before + 7);
    EXPECT_EQ(Counter(kEntreeStock), entries + 1);
    // The window goes on with the next entry, empty.
    EXPECT_EQ(Lines().GetRowCount(), 0);
    EXPECT_EQ(StockDoc()->Reserve().numero, entries + 2);
    EXPECT_FALSE(StockDoc()->IsModified());

    NewStockDocument(kSortieStock);
    AddStockLine(kStockItem, "3");
    Save("Validation de la saisie des mouvements de sortie");
    EXPECT_DOUBLE_EQ(Stock(DefaultDepot().c_str()), before + 4);
}

TEST_F(StockWindowTest, LinesAreCheckedBeforeTheyAreWritten) {
    Receive("10");
    NewStockDocument(kSortieStock);
    const double stock = Stock(DefaultDepot().c_str());
    const std::string more = std::to_string(int(std::floor(stock)) + 5);
    {
        // More than the stock: the user is asked, and No keeps the line in edition.
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDNO, "Voulez-vous poursuivre la saisie ?");
        AddStockLine(kStockItem, more.c_str());
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Lines().GetFocus(), EGrid::kNewRow) << "not written";
        Lines().OnCancel();
    }
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Saisir la quantit\xE9");
        AddStockLine(kStockItem, "0");
        EXPECT_EQ(script.Verify(), "");
        Lines().OnCancel();
    }
    AddStockLine(kStockItem, "1");
    ASSERT_EQ(Lines().GetRowCount(), 1);
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Ce code article figure parmi les lignes saisies");
        AddStockLine(kStockItem, "1");
        EXPECT_EQ(script.Verify(), "");
        Lines().OnCancel();
    }
    EXPECT_EQ(Lines().GetRowCount(), 1);
}

TEST_F(StockWindowTest, NoToTheSaveQuestionStoresNothing) {
    const int64_t documents = Documents();
    const int32_t entries = Counter(kEntreeStock);
    const double before = Stock(DefaultDepot().c_str());
    NewStockDocument(kEntreeStock);
    AddStockLine(kStockItem, "2");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDNO, "Validation de la saisie");
    StockWindow()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(StockDoc(), nullptr);
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(Counter(kEntreeStock), entries);
    EXPECT_DOUBLE_EQ(Stock(DefaultDepot().c_str()), before);
}

TEST_F(StockWindowTest, ANumberTakenMeanwhileAsksForTheNextOne) {
    NewStockDocument(kEntreeStock);
    const sNumeroPiece reserved = StockDoc()->Reserve();
    AddStockLine(kStockItem, "1");
    // Another station stores an entry under the reserved number.
    CPiece other;
    other.InitBuffer();
    other.Rec().SetTypePiece(kEntreeStock);
    other.Rec().SetPrefixe(std::string_view(reserved.prefixe));
    other.Rec().SetNumero(reserved.numero);
    ASSERT_GE(other.SavePiece(), 0);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "Validation de la saisie");
    script.ExpectMessageBox(IDYES, "existe d\xE9j\xE0");
    StockDoc()->OnCmdMsg(kCmdEnregistrer, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
    sPieceKey next;
    next.type = kEntreeStock;
    std::memcpy(next.prefixe, reserved.prefixe, sizeof next.prefixe);
    next.numero = reserved.numero + 1;
    EXPECT_GE(CPiece().GetEqualPiece(next), 0);
}

TEST_F(StockWindowTest, ATransferMovesTheStockFromOneWarehouseToTheOther) {
    AddDepot("D2");
    const std::string depart(DefaultDepot().c_str());
    Receive("5");
    const double fromBefore = Stock(depart.c_str()), toBefore = Stock("D2");
    NewStockDocument(kTransfert);
    ASSERT_NE(StockDoc(), nullptr);
    EXPECT_EQ(std::string(StockDoc()->Copie().Rec().CodeDepotDestination()), "D2")
        << "the other warehouse";
    AddStockLine(kStockItem, "2");
    Save("Validation de la saisie des mouvements");
    EXPECT_DOUBLE_EQ(Stock(depart.c_str()), fromBefore - 2);
    EXPECT_DOUBLE_EQ(Stock("D2"), toBefore + 2);
}

TEST_F(StockWindowTest, AMasterCodeInATransferOffersItsVariantsButNotTheDestination) {
    AddMasterItem();
    AddDepot("D2");
    const std::string depart(DefaultDepot().c_str());
    NewStockDocument(kTransfert);
    ASSERT_NE(StockDoc(), nullptr);
    tx::ui::ModalScript script;
    std::vector<std::string> depots;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = dynamic_cast<CSelectionAchatPieceGeneriqueDlg&>(wnd);
        QApplication::processEvents();
        for (size_t i = 0; i < dialog.GetDepotCount(); ++i)
            depots.emplace_back(dialog.GetDepotCode(i).c_str());
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"S"}));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetGrille().TypeCell(1, 0, "2"));
        return IDOK;
    });
    // The inserted line passes the grid's own checks: nothing is in stock yet.
    script.ExpectMessageBox(IDYES, "insuffisant");
    EGrid& grid = Lines();
    TypeCell(grid, grid.GetRowCount(), Col::kColArticle, kMaster);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(depots, std::vector<std::string>{depart});
    ASSERT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(std::string(grid.GetCellText(0, Col::kColArticle).c_str()), "TSHIRT-S-R");
    CLigneTemp lines;
    ASSERT_GE(lines.RePos(grid.GetRowPosition(0)), 0);
    EXPECT_EQ(std::string(lines.Rec().CodeDepotDestination()), "D2");
    EXPECT_DOUBLE_EQ(lines.Rec().Quantite(), 2);
}

} // namespace
} // namespace tx::test
