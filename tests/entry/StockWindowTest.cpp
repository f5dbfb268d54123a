// The stock document window worked as the user works it in the program started on its
// demonstration dossier: the new stock document command and its kind choice, item lines typed
// into the grid and checked, the save question, and what a saved entry, exit or transfer does
// to the item's stock in each warehouse and to the kind's counter.
#include "dictionary/rec/StatArt.h"
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"
#include "entry/stock/ChiffresStock.h"
#include "entry/stock/DlgSearchArtMvt.h"
#include "entry/stock/DlgValidInventaire.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockFrame.h"
#include "entry/stock/StockInfosView.h"
#include "entry/stock/StockMultiDepotDlg.h"
#include "entry/stock/StockView.h"
#include "platform/os/RegKey.h"
#include "platform/report/Printers.h"
#include "print/documents/PrintPiecesMvt.h"
#include "print/framework/PrintJob.h"
#include "resources/StringIds.h"
#include "stock/inventory/PreparationInventaire.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CTextes.h"
#include "tables/stats/CStatArt.h"
#include "tests/entry/EntryFixture.h"

#include "lists/grid/EGridPropSheet.h"
#include "lists/lookup/BrowseDlg.h"
#include "tests/support/MasterItem.h"

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QThread>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

namespace tx::test {
namespace {

using namespace tx::documents;
using StockCol = CStockGridMsg::Colonne;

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
    CStockView& LinesView() const {
        for (CView* view : StockDoc()->GetViews())
            if (auto* lines = dynamic_cast<CStockView*>(view))
                return *lines;
        throw std::logic_error("no lines page");
    }
    static bool Enabled(CWnd& view, UINT id) {
        return view.GetDlgItem(int(id))->IsWindowEnabled() != FALSE;
    }
    // The lines menu of the lines page, answered with `command`.
    void LinesMenu(UINT command) {
        tx::ui::ModalScript script;
        script.ExpectMenu(command);
        LinesView().SendMessage(WM_RBUTTONDOWN, 0, LPARAM(MAKELONG(5, 5)));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << command;
    }
    // A new entry with a line of each of three items (TRI-B, TRI-A in warehouse D2, TRI-C)
    // whose designations, families and bar codes sort each in another order.
    void NewEntryOfThreeItems() {
        AddDepot("D2");
        struct Item {
            const char* code;
            const char* designation;
            const char* family;
            const char* barcode;
            const char* location;
        };
        const Item items[] = {{"TRI-B", "Vis", "F1", "2", "R3"},
                              {"TRI-A", "ecrou", "F2", "3", "R1"},
                              {"TRI-C", "boulon", "F3", "1", "R2"}};
        for (const Item& item : items) {
            CArticle articles;
            articles.InitBuffer();
            articles.Rec().SetCode(item.code);
            articles.Rec().SetDesignation(item.designation);
            articles.Rec().SetCodeFam(item.family);
            articles.Rec().SetCodeBarre(item.barcode);
            articles.Rec().SetTexteFam3(item.location);
            ASSERT_GE(articles.Insert(), 0);
        }
        NewStockDocument(kEntreeStock);
        const std::string depot(DefaultDepot().c_str());
        for (const Item& item : items)
            AddStockLine(item.code, "1", std::string(item.code) == "TRI-A" ? "D2" : depot.c_str());
        ASSERT_EQ(Lines().GetRowCount(), 3);
    }
    // The warehouse list of the lines page set on `index` as the user sets it.
    void ChooseDepotAt(int index) {
        CStockView& view = LinesView();
        auto* combo = static_cast<CComboBox*>(view.GetDlgItem(CStockView::kDepot));
        combo->SetCurSel(index);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(CStockView::kDepot), WORD(CBN_SELCHANGE)),
                         LPARAM(combo->GetSafeHwnd()));
        QApplication::processEvents();
    }
    // The same, on the warehouse of `code`.
    void ChooseDepot(const char* code) {
        auto* combo = static_cast<CComboBox*>(LinesView().GetDlgItem(CStockView::kDepot));
        for (const InfoDepot& depot : AppTables::Get().ListeDepots)
            if (depot.code == code)
                for (int i = 0; i < combo->GetCount(); ++i)
                    if (int32_t(combo->GetItemData(i)) == depot.position)
                        return ChooseDepotAt(i);
        ADD_FAILURE() << "no warehouse " << code << " in the list";
    }
    // The warehouse of each line, in the grid's order.
    std::vector<std::string> LineDepots() const {
        std::vector<std::string> depots;
        CLigne& lines = *StockDoc()->Copie().Lignes();
        for (int row = 0; row < Lines().GetRowCount(); ++row)
            if (lines.RePos(Lines().GetRowPosition(row)) >= 0)
                depots.emplace_back(lines.Rec().CodeDepot());
        return depots;
    }
    // The item of the focused line.
    std::string FocusedItem() const {
        const int row = Lines().GetFocusRow();
        CLigne& lines = *StockDoc()->Copie().Lignes();
        if (row < 0 || lines.RePos(Lines().GetRowPosition(row)) < 0)
            return {};
        return std::string(lines.Rec().CodeArticle());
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
        TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, item);
        TypeCell(grid, grid.GetFocusRow(), StockCol::kColQuantite, quantity);
        if (depot != nullptr)
            TypeCell(grid, grid.GetFocusRow(), StockCol::kColDepot, depot);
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
    static double StockOf(const char* item, const char* depot) {
        tx::stats::CStatArt stats(0, false);
        EDate today;
        today.Today();
        return stats.StockALaDate(item, depot, today);
    }
    // Types a date into the date of the document under entry.
    void TypeDate(const EDate& date) {
        CWnd* dateEdit = LinesView().GetDlgItem(CStockView::kDate);
        dateEdit->SetWindowText(date.DateToString(1).c_str());
        dateEdit->SendMessage(WM_KILLFOCUS, 0);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // A stock document of `kind` dated `date`, of one line per (item, quantity, warehouse),
    // saved.
    struct Mouvement {
        const char* item;
        const char* quantity;
        const char* depot;
    };
    sPieceKey StockDocument(int kind, const EDate& date, std::initializer_list<Mouvement> lines) {
        NewStockDocument(kind);
        TypeDate(date);
        for (const Mouvement& m : lines)
            AddStockLine(m.item, m.quantity, m.depot);
        sPieceKey key;
        key.type = int8_t(kind);
        std::memcpy(key.prefixe, StockDoc()->Reserve().prefixe, sizeof key.prefixe);
        key.numero = StockDoc()->Reserve().numero;
        Save(kind == kEntreeStock ? "mouvements d'entr\xE9"
                                    "e"
                                  : "Validation de la saisie des mouvements");
        return key;
    }
    static void AddItems(std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            CArticle articles;
            articles.InitBuffer();
            articles.Rec().SetCode(code);
            articles.Rec().SetDesignation(std::string("Article ") + code);
            ASSERT_GE(articles.Insert(), 0) << code;
        }
    }
    // An inventory of the items from `first` to `last` prepared as the inventory wizard
    // prepares it (counts proposed at the stock on file), opened in the stock window.
    sPieceKey OpenPreparedInventory(const EDate& date, const char* first, const char* last,
                                    const char* depot, bool rotating) {
        tx::stock::ChoixInventaire choice;
        choice.tournant = rotating;
        choice.prepareLignes = true;
        choice.tousArticles = false;
        choice.articles = {true, first, last};
        choice.depot = depot;
        choice.date = date;
        CSociete company;
        company.ReadSociete();
        company.GetNextNumPiece(nullptr, kInventaire, &choice.numero, false);
        tx::stock::CPreparationInventaire preparation(choice);
        EXPECT_TRUE(preparation.PrepareDocument());
        EXPECT_EQ(preparation.EcritLignes(nullptr),
                  tx::stock::CPreparationInventaire::Fin::Terminee);
        const sPieceKey key = preparation.Cle();
        OpenInventory(key);
        return key;
    }
    void OpenInventory(const sPieceKey& key) {
        m_app->SetCurrentStockPieceKind(kInventaire);
        EXPECT_TRUE(m_app->OpenStockPiece(&key));
        QApplication::processEvents();
    }
    // The row of the item's line in `depot` (the first one).
    int RowOf(const char* item, const char* depot) const {
        CLigne& lines = *StockDoc()->Copie().Lignes();
        for (int row = 0; row < Lines().GetRowCount(); ++row)
            if (lines.RePos(Lines().GetRowPosition(row)) >= 0 &&
                lines.Rec().CodeArticle() == std::string_view(item) &&
                lines.Rec().CodeDepot() == std::string_view(depot))
                return row;
        ADD_FAILURE() << "no line of " << item << " in " << depot;
        return 0;
    }
    void TypeCount(const char* item, const char* depot, const char* count) {
        const int row = RowOf(item, depot);
        TypeCell(Lines(), row, StockCol::kColQuantite, count);
        Lines().SaveCurrent();
        QApplication::processEvents();
    }
    // The save of an inventory answered Yes, then `validate` to the validation question; the
    // dialog of a complete inventory, when `dialog` is given, then works it.
    void SaveInventory(bool validate, std::function<void(tx::ui::ModalScript&)> dialog = {}) {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "Voulez-vous enregistrer la pi\xE8"
                                       "ce ?");
        script.ExpectMessageBox(validate ? IDYES : IDNO, "valider d\xE9"
                                                         "finitivement");
        if (dialog)
            dialog(script);
        StockDoc()->OnCmdMsg(kCmdEnregistrer, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    static void ConfirmValidation(tx::ui::ModalScript& script, bool deleteEarlier = false) {
        script.ExpectDialog(CDlgValidInventaire::kTemplate, [deleteEarlier](CWnd& dialog) {
            if (deleteEarlier)
                dialog.GetDlgItem(CDlgValidInventaire::kSupprimeAnterieurs)
                    ->SendMessage(BM_SETCHECK, 1);
            return IDOK;
        });
        script.ExpectMessageBox(IDYES, "Confirmez-vous l'op\xE9"
                                       "ration ?");
    }
    // Whether the cell of `column` on `row` of the lines opens an editor when the user asks.
    bool OpensEditor(int row, uint32_t column) const {
        auto* table = qobject_cast<QTableWidget*>(Lines().GetWidget());
        const std::vector<uint32_t> columns = Lines().GetColumns();
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (table == nullptr || at == columns.end())
            return false;
        QTableWidgetItem* item = table->item(row, int(at - columns.begin()));
        table->setCurrentItem(item);
        const int before = int(table->viewport()->findChildren<QWidget*>().size());
        table->editItem(item);
        QApplication::processEvents();
        const bool opened = int(table->viewport()->findChildren<QWidget*>().size()) > before;
        table->closePersistentEditor(item);
        return opened;
    }
    // Whether the stored inventory is validated, by the flag the movements consultation and
    // the stock list's "Inventaires validés" read.
    static bool Validated(const sPieceKey& key) {
        CPiece stored;
        return stored.GetEqualPiece(key) >= 0 && stored.Rec().EtatTransfert() != 0;
    }
    // An invoice of `quantity` of `item` at `price` each, dated `date`, written and posted as
    // its save posts it.
    static void Invoice(const char* item, double quantity, double price, const EDate& date) {
        static int32_t number = 0;
        CPiece pieces;
        pieces.InitBuffer();
        tx::rec::Piece header = pieces.Rec();
        header.SetTypePiece(int8_t(kFacture));
        header.SetPrefixe("TV");
        header.SetNumero(++number);
        header.SetDatePiece(date);
        header.SetCodeDepot(DefaultDepot().c_str());
        ASSERT_GE(pieces.Insert(), 0);
        CLigne* lines = pieces.Lignes();
        lines->InitBuffer();
        std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
        tx::rec::Ligne line = lines->Rec();
        line.SetNumLigne(1);
        line.SetOrdre(1);
        line.SetTypeLigne(CLigne::kArticle);
        line.SetCodeArticle(item);
        line.SetQuantite(quantity);
        line.SetQuantiteBase(quantity);
        line.SetPrixUnitaireHT(price);
        line.SetDateLigne(date);
        line.SetCodeDepot(DefaultDepot().c_str());
        ASSERT_GE(lines->InsertLigne(0), 0);
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
        ASSERT_TRUE(pieces.MajStockLignes(true, nullptr, 0));
    }
    // The item's sales of a month of 2025 by its statistics: quantity and net before tax.
    static std::pair<double, double> Sales(const char* item, int month) {
        tx::stats::CStatArt stats;
        tx::stats::CStatAnnee& years = stats;
        if (!years.OpenStat(item, DefaultDepot().c_str(), 2025, false))
            return {};
        const unsigned char* record = years.GetBuffer();
        return {
            tx::stats::LitDouble(record, tx::rec::StatArt::kVentesOffset + 16 * (month - 1)),
            tx::stats::LitDouble(record, tx::rec::StatArt::kVentesNetHTOffset + 8 * (month - 1))};
    }
    // The stored lines of a document: item and warehouse to quantity, summed.
    static std::map<std::pair<std::string, std::string>, double> StoredLines(const sPieceKey& key) {
        std::map<std::pair<std::string, std::string>, double> lines;
        CLigne l;
        l.SetKeyRange(0, &key, int(sizeof key), nullptr, 0);
        for (int32_t pos = l.GetFirst(); pos >= 0; pos = l.GetNext())
            lines[{std::string(l.Rec().CodeArticle()), std::string(l.Rec().CodeDepot())}] +=
                l.Rec().Quantite();
        return lines;
    }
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
    ASSERT_TRUE(has(StockCol::kColTexte));
    tx::ui::ModalScript script;
    script.ExpectDialog(UINT(4740), [](CWnd& wnd) {
        CGridPropData& page = *static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
        EXPECT_EQ(page.FindField(StockCol::kColStockTheorique, {}), nullptr) << "inventories only";
        EXPECT_EQ(page.FindField(18662, {}), nullptr) << "no sale price on stock lines";
        page.SelectTreeItem(page.FindField(StockCol::kColTexte, {}));
        page.OnRemove();
        return IDOK;
    });
    for (CView* view : StockDoc()->GetViews())
        if (auto* lines = dynamic_cast<CStockView*>(view))
            lines->OnCmdMsg(CStockView::kCmdProprietes, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(has(StockCol::kColTexte));
    const std::vector<uint32_t> chosen = columns();

    // Closed and opened again, an exit keeps them; an entry has its own.
    StockWindow()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    NewStockDocument(kSortieStock);
    EXPECT_EQ(columns(), chosen);
    NewStockDocument(kEntreeStock);
    EXPECT_TRUE(has(StockCol::kColTexte));
}

TEST_F(StockWindowTest, AnEntryThenAnExitMoveTheStockAndTakeTheirNumbers) {
    const double before = Stock(DefaultDepot().c_str());
    const int32_t entries = Counter(kEntreeStock);
    NewStockDocument(kEntreeStock);
    ASSERT_NE(StockDoc(), nullptr);
    AddStockLine(kStockItem, "7");
    ASSERT_EQ(Lines().GetRowCount(), 1);
    EXPECT_TRUE(StockDoc()->IsModified());
    // The figures above the lines count the line in, at the quantities' precision.
    const int shownStock = int(tx::entry::kStaticsChiffres[tx::entry::kChiffreStock]);
    EXPECT_EQ(std::string(LinesView().GetDlgItemText(shownStock)),
              std::to_string(int(before + 7)) + ",00");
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

TEST_F(StockWindowTest, ThePrintCommandSavesTheNewEntryOnceThePrintIsConfirmed) {
    constexpr unsigned kCmdImprimer = 57607;
    NewStockDocument(kEntreeStock);
    const auto print = [this](tx::ui::ModalScript& script) {
        StockDoc()->OnCmdMsg(kCmdImprimer, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    };
    tx::ui::ModalScript empty;
    empty.ExpectMessageBox(IDOK, "rien \xE0 imprimer");
    print(empty);
    const int32_t entries = Counter(kEntreeStock);
    AddStockLine(kStockItem, "7");
    // Cancelled in the stock documents' print dialog: nothing is saved.
    tx::ui::ModalScript cancelled;
    cancelled.ExpectDialog(CPrintPiecesMvt::kTemplate, [](CWnd&) { return IDCANCEL; });
    print(cancelled);
    EXPECT_EQ(Counter(kEntreeStock), entries);
    EXPECT_EQ(Lines().GetRowCount(), 1);
    // Printed: saved with its number first, the window goes on with the next entry.
    const std::filesystem::path printer = m_folder / "imprimante.pdf";
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterDefault, printer.string().c_str());
    tx::ui::ModalScript printed;
    printed.ExpectDialog(CPrintPiecesMvt::kTemplate,
                         [](CWnd&) { return int(tx::print::kEndPrint); });
    print(printed);
    EXPECT_EQ(Counter(kEntreeStock), entries + 1);
    EXPECT_EQ(Lines().GetRowCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(printer));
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

// A code typed that is no item opens the items list on it: Cancel leaves the line without an
// item, an item chosen there is the line's as if typed. F4 opens the list too.
TEST_F(StockWindowTest, ACodeThatIsNoItemOpensTheItemsListOnIt) {
    NewStockDocument(kEntreeStock);
    EGrid& grid = Lines();
    for (bool pick : {false, true}) {
        tx::ui::ModalScript lookup;
        lookup.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
            if (!pick)
                return IDCANCEL;
            CGridCtrl& rows = static_cast<CBrowseDlg&>(list).Grid();
            for (int wait = 0; wait < 200 && rows.GetNumberRows() < 1; ++wait) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
            rows.GotoRow(0, true);
            return IDOK;
        });
        TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, "QUINC0");
        EXPECT_EQ(lookup.Verify(), "") << pick;
        const std::string code =
            grid.GetCellText(grid.GetFocusRow(), StockCol::kColArticle).c_str();
        if (pick)
            EXPECT_EQ(code.rfind("QUINC0", 0), 0u) << code;
        else
            EXPECT_EQ(code, "") << "a code that is no item is not kept";
    }
    TypeCell(grid, grid.GetFocusRow(), StockCol::kColQuantite, "2");
    EXPECT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(grid.GetRowCount(), 1);
    tx::ui::ModalScript lookup;
    lookup.ExpectDialog(IDD_BROWSE, IDCANCEL);
    PressF4(grid, grid.GetRowCount(), StockCol::kColArticle);
    EXPECT_EQ(lookup.Verify(), "");
}

// The "Infos" tab takes the document's free text and external link, which are saved with it;
// the next document starts without them, and nothing can be typed while the document is not
// open for entry.
TEST_F(StockWindowTest, TheInfosTabKeepsTheTextAndLinkWithTheDocument) {
    NewStockDocument(kEntreeStock);
    CTabbedPieceView* tabs = StockWindow()->GetTabbedView();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetTabCount(), 2);
    auto* infos = dynamic_cast<CStockInfosView*>(tabs->GetTabView(1));
    ASSERT_NE(infos, nullptr);
    tabs->SelectTab(1);
    QApplication::processEvents();
    EXPECT_EQ(tx::entry::Host().CurrentStockTab(), 1);

    Chaine typed("Arrivage du quai 2");
    typed.SetRtfFromText(Chaine());
    infos->GetTexte().SetRTF(typed);
    QApplication::processEvents();
    EXPECT_TRUE(StockDoc()->IsModified());
    {
        // A standard text chosen follows the text typed.
        CTextes standards;
        for (int32_t pos = standards.GetFirst(); pos >= 0; pos = standards.GetFirst())
            ASSERT_TRUE(standards.DeleteOne(pos));
        standards.InitBuffer();
        standards.Rec().SetNomTexte("RECEP");
        Chaine rtf("Controle a reception");
        rtf.SetRtfFromText(Chaine());
        standards.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
        ASSERT_GE(standards.Insert(), 0);
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, IDOK);
        infos->SendMessage(WM_COMMAND, CStockInfosView::kCmdTexteStandard, 0);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(std::string(infos->GetTexte().GetRTF().RtfToText().c_str()),
                  "Arrivage du quai 2\r\nControle a reception");
    }
    auto* link = qobject_cast<QLineEdit*>(infos->GetDlgItem(CStockInfosView::kLien)->GetWidget());
    ASSERT_NE(link, nullptr);
    const std::string address = "https://exemple.fr/arrivages/2";
    link->setText(QString::fromStdString(address));
    QApplication::processEvents();
    EXPECT_TRUE(infos->GetDlgItem(CStockInfosView::kOuvreLien)
                    ->GetWidget()
                    ->isVisibleTo(infos->GetWidget()));

    const int32_t entries = Counter(kEntreeStock);
    AddStockLine(kStockItem, "2");
    Save("Validation de la saisie des mouvements d'entr\xE9"
         "e");
    ASSERT_EQ(Counter(kEntreeStock), entries + 1);
    CPiece stored;
    CPieceTxt texts;
    bool found = false;
    for (int32_t pos = stored.GetFirst(); pos >= 0 && !found; pos = stored.GetNext())
        if (std::string(stored.Rec().LienExterne()) == address) {
            found = true;
            ASSERT_GE(texts.GetEqualPiece(stored.Key()), 0);
            const EBlobValue& blob = texts.GetBlob(0);
            Chaine text(blob.GetData(), int(blob.GetSize()));
            EXPECT_EQ(std::string(text.RtfToText().c_str()),
                      "Arrivage du quai 2\r\nControle a reception");
        }
    EXPECT_TRUE(found) << "the link is saved with the entry";
    EXPECT_EQ(link->text().toStdString(), "") << "the next entry starts without a link";
    EXPECT_EQ(std::string(infos->GetTexte().GetRTF().RtfToText().c_str()).find("Arrivage"),
              std::string::npos);

    StockDoc()->SetSaisieOuverte(false);
    StockDoc()->NotifieVues();
    EXPECT_FALSE(Enabled(*infos, CStockInfosView::kTexte));
    EXPECT_FALSE(Enabled(*infos, CStockInfosView::kLien));
    StockDoc()->SetSaisieOuverte(true);
    StockDoc()->NotifieVues();
    EXPECT_TRUE(Enabled(*infos, CStockInfosView::kTexte));
    tabs->SelectTab(0);
    QApplication::processEvents();
    EXPECT_EQ(tx::entry::Host().CurrentStockTab(), 0) << "the lines tab";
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
    TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, kMaster);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(depots, std::vector<std::string>{depart});
    ASSERT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(std::string(grid.GetCellText(0, StockCol::kColArticle).c_str()), "TSHIRT-S-R");
    CLigneTemp lines;
    ASSERT_GE(lines.RePos(grid.GetRowPosition(0)), 0);
    EXPECT_EQ(std::string(lines.Rec().CodeDepotDestination()), "D2");
    EXPECT_DOUBLE_EQ(lines.Rec().Quantite(), 2);
}

// A stock entry of a master's variants: the figures above the grid add up the stock of the
// variants under the node chosen, and the entry's line keeps the cost price typed for it.
TEST_F(StockWindowTest, AMastersVariantsShowTheirStockAddedUpUnderTheNodeChosen) {
    AddMasterItem();
    // Count, entries, exits, customer and supplier orders of each variant.
    const struct {
        const char* code;
        double count, entries, exits, customer, supplier;
    } variants[] = {{"TSHIRT-S-B", 2, 4, 1, 1, 0},
                    {"TSHIRT-S-R", 0, 6, 2, 2, 5},
                    {"TSHIRT-M-R", 1, 10, 0, 3, 0}};
    for (const auto& v : variants) {
        CArticle items;
        ASSERT_GE(items.GetEqualCode(v.code), 0);
        tx::rec::Article item = items.Rec();
        item.SetQteInventaire(v.count);
        item.SetQteEntrees(v.entries);
        item.SetQteSorties(v.exits);
        item.SetQteCdeClient(v.customer);
        item.SetQteCdeFourn(v.supplier);
        ASSERT_GE(items.Update(), 0);
    }
    using Dlg = CSelectionAchatPieceGeneriqueDlg;
    const auto figures = [](Dlg& dialog) {
        std::vector<double> shown;
        for (auto figure : {Dlg::kInventaire, Dlg::kEntrees, Dlg::kSorties, Dlg::kStock,
                            Dlg::kCdeClient, Dlg::kCdeFourn, Dlg::kVirtuel})
            shown.push_back(dialog.GetChiffre(figure));
        return shown;
    };
    NewStockDocument(kEntreeStock);
    tx::ui::ModalScript script;
    std::vector<double> atRoot, underS;
    std::string shownStock;
    script.ExpectDialog(Dlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = dynamic_cast<Dlg&>(wnd);
        QApplication::processEvents();
        atRoot = figures(dialog);
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"S"}));
        QApplication::processEvents();
        underS = figures(dialog);
        shownStock = dialog.GetDlgItemText(int(Dlg::kChiffres[Dlg::kStock]));
        // Quantity, then cost price, of the blue one.
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "3"));
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 1, "7,5"));
        return IDOK;
    });
    EGrid& grid = Lines();
    TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, kMaster);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    // Stock = count + entries - exits; virtual = stock + supplier - customer orders.
    EXPECT_EQ(atRoot, (std::vector<double>{3, 20, 3, 20, 6, 5, 19}));
    EXPECT_EQ(underS, (std::vector<double>{2, 10, 3, 9, 3, 5, 11}));
    EXPECT_EQ(shownStock, "9,00");
    ASSERT_EQ(grid.GetRowCount(), 1);
    CLigneTemp lines;
    ASSERT_GE(lines.RePos(grid.GetRowPosition(0)), 0);
    EXPECT_EQ(std::string(lines.Rec().CodeArticle()), "TSHIRT-S-B");
    EXPECT_DOUBLE_EQ(lines.Rec().Quantite(), 3);
    EXPECT_DOUBLE_EQ(lines.Rec().PrixRevient(), 7.5);
}

// Under "Tous les dépôts" an item is asked in every warehouse at once: the dialog's lines are
// the warehouses, its figures those of the focused one with the quantity typed counted in, and
// the quantities typed become one line per warehouse that moves that warehouse's stock.
TEST_F(StockWindowTest, AnItemChosenUnderAllWarehousesIsEnteredPerWarehouse) {
    AddDepot("D2");
    const std::string depot(DefaultDepot().c_str());
    Receive("4");
    const double before = Stock(depot.c_str()), beforeD2 = Stock("D2");
    NewStockDocument(kEntreeStock);
    ChooseDepotAt(0);
    EGrid& grid = Lines();
    const auto chooseItem = [&] {
        TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, kStockItem);
        QApplication::processEvents();
    };
    {
        // Cancelled: the line that asked goes.
        tx::ui::ModalScript script;
        script.ExpectDialog(CStockMultiDepotDlg::kTemplate, IDCANCEL);
        chooseItem();
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(grid.GetRowCount(), 0);
        EXPECT_EQ(grid.GetFocus(), EGrid::kNoRow);
    }
    tx::ui::ModalScript script;
    script.ExpectDialog(CStockMultiDepotDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = dynamic_cast<CStockMultiDepotDlg&>(wnd);
        EGrid& depots = dialog.GetGrille();
        EXPECT_EQ(dialog.GetWindowText(), "Entr\xE9"
                                          "es de Stock");
        EXPECT_EQ(depots.GetRowCount(), 2);
        auto* table = qobject_cast<QTableWidget*>(depots.GetWidget());
        EXPECT_EQ(table->verticalHeaderItem(1)->text().toStdString(), "Depot D2");
        EXPECT_EQ(depots.GetColumns(),
                  (std::vector<uint32_t>{StockCol::kColQuantite, StockCol::kColCout,
                                         StockCol::kColTexte}));
        using tx::entry::kChiffreStock;
        TypeCell(depots, 0, StockCol::kColQuantite, "3");
        EXPECT_DOUBLE_EQ(dialog.GetChiffres()[kChiffreStock], before + 3);
        TypeCell(depots, 1, StockCol::kColQuantite, "5");
        EXPECT_DOUBLE_EQ(dialog.GetChiffres()[kChiffreStock], beforeD2 + 5);
        return IDOK;
    });
    chooseItem();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(StockDoc()->Copie().Lignes()->GetNbDatas(true), 2);
    Save("Validation de la saisie des mouvements d'entr\xE9"
         "e");
    EXPECT_DOUBLE_EQ(Stock(depot.c_str()), before + 3);
    EXPECT_DOUBLE_EQ(Stock("D2"), beforeD2 + 5);
}

// The per-warehouse dialog can be resized by its grip and opens again at the size it was left,
// closed by Cancel as well.
TEST_F(StockWindowTest, TheWarehousesDialogOpensAgainAtItsSize) {
    AddDepot("D2");
    NewStockDocument(kEntreeStock);
    ChooseDepotAt(0);
    EGrid& grid = Lines();
    const QSize resized(930, 540);
    for (const bool first : {true, false}) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CStockMultiDepotDlg::kTemplate, [&](CWnd& wnd) {
            auto* dialog = qobject_cast<QDialog*>(wnd.GetWidget());
            EXPECT_TRUE(dialog->isSizeGripEnabled());
            if (first) {
                EXPECT_NE(dialog->size(), resized);
                dialog->resize(resized);
            } else {
                EXPECT_EQ(dialog->size(), resized);
            }
            return IDCANCEL;
        });
        TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, kStockItem);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
}

// A warehouse chosen for an entry with lines asks whether the lines go with it: No moves only
// the document, Yes every line, unless two lines of one item would then be one.
TEST_F(StockWindowTest, ChangingTheWarehouseOfAnEntryMovesItsLinesWhenAsked) {
    AddDepot("D2");
    AddItems({"DEP-A"});
    const std::string depot(DefaultDepot().c_str());
    NewStockDocument(kEntreeStock);
    AddStockLine(kStockItem, "1");
    AddStockLine("DEP-A", "2", "D2");
    ASSERT_EQ(LineDepots(), (std::vector<std::string>{depot, "D2"}));
    struct Case {
        const char* choice;
        int answer;
        std::vector<std::string> depots;
        std::string document;
    };
    const Case cases[] = {
        {"D2", IDNO, {depot, "D2"}, "D2"},
        {depot.c_str(), IDYES, {depot, depot}, depot},
        {"D2", IDYES, {"D2", "D2"}, "D2"},
    };
    for (const Case& c : cases) {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(c.answer, "Souhaitez-vous modifier le d\xE9p\xF4t");
        ChooseDepot(c.choice);
        EXPECT_EQ(script.Verify(), "") << c.choice;
        EXPECT_EQ(LineDepots(), c.depots) << c.choice;
        EXPECT_EQ(std::string(StockDoc()->Copie().Rec().CodeDepot()), c.document) << c.choice;
    }
    // A second line of the item in the other warehouse: moving both would make them one.
    AddStockLine(kStockItem, "1", depot.c_str());
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "Souhaitez-vous modifier le d\xE9p\xF4t");
    script.ExpectMessageBox(IDOK, "Des lignes pour le m\xEAme article existent");
    ChooseDepot(depot.c_str());
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(LineDepots(), (std::vector<std::string>{"D2", "D2", depot}));
    EXPECT_EQ(std::string(StockDoc()->Copie().Rec().CodeDepot()), "D2");
    auto* combo = static_cast<CComboBox*>(LinesView().GetDlgItem(CStockView::kDepot));
    EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "Depot D2");
}

} // namespace
// A number typed into a new entry: one a stored entry holds is refused and closes the entry
// until a free one is typed, which the lines follow; a typed date goes onto every line; the
// save stores the entry under that number and date.
TEST_F(StockWindowTest, ATypedNumberAndDateGoWithTheLinesIntoTheSavedEntry) {
    Receive("1");
    const int32_t taken = Counter(kEntreeStock);
    CStockDoc* doc = StockDoc();
    ASSERT_NE(doc, nullptr);
    const sNumeroPiece reserved = doc->Reserve();
    AddStockLine(kStockItem, "2");
    CStockView& view = LinesView();
    EXPECT_TRUE(Enabled(view, CStockView::kNumero));
    EXPECT_TRUE(Enabled(view, CStockView::kDate));
    const auto key = [&](int32_t number) {
        sPieceKey k;
        k.type = kEntreeStock;
        std::memcpy(k.prefixe, reserved.prefixe, sizeof k.prefixe);
        k.numero = number;
        return k;
    };
    const auto typeNumber = [&](int32_t number) {
        auto* edit = dynamic_cast<EEditNoPiece*>(view.GetDlgItem(CStockView::kNumero));
        ASSERT_NE(edit, nullptr);
        char prefix[5] = {};
        std::memcpy(prefix, reserved.prefixe, 4);
        edit->SetInputData(Chaine().Format("%-3s%d", prefix, int(number)));
        edit->OnModifyValue();
        QApplication::processEvents();
    };
    {
        CPiece stored;
        ASSERT_GE(stored.GetEqualPiece(key(taken)), 0);
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, std::string("Le Num\xE9ro de pi\xE8"
                                                  "ce : ") +
                                          stored.GetTitre(false).c_str() +
                                          " existe d\xE9j\xE0.\nVeuillez le modifier...");
        typeNumber(taken);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_FALSE(doc->IsSaisieOuverte());
    EXPECT_TRUE(Lines().IsReadOnly());
    EXPECT_TRUE(Enabled(view, CStockView::kNumero)) << "another number may be typed";

    const int32_t chosen = reserved.numero + 50;
    typeNumber(chosen);
    EXPECT_TRUE(doc->IsSaisieOuverte());
    EXPECT_FALSE(Lines().IsReadOnly());
    EXPECT_EQ(Lines().GetRowCount(), 1) << "the line followed the number";
    EXPECT_EQ(doc->Reserve().numero, chosen);

    EDate date;
    date.Today();
    date.Add(1, 0, 0);
    CWnd* dateEdit = view.GetDlgItem(CStockView::kDate);
    dateEdit->SetWindowText(date.DateToString(1).c_str());
    dateEdit->SendMessage(WM_KILLFOCUS, 0);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(doc->Copie().Rec().DatePiece() == date);

    Save("Validation de la saisie des mouvements d'entr\xE9"
         "e");
    EXPECT_EQ(Counter(kEntreeStock), chosen);
    CPiece stored;
    ASSERT_GE(stored.GetEqualPiece(key(chosen)), 0);
    EXPECT_TRUE(stored.Rec().DatePiece() == date);
    stored.SetKeyRangeLignes(false);
    CLigne& lines = *stored.Lignes();
    ASSERT_GE(lines.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(lines.Rec().Quantite(), 2);
    EXPECT_TRUE(lines.Rec().DateLigne() == date);
    EXPECT_LT(lines.GetNext(), 0);
    EXPECT_LT(CPiece().GetEqualPiece(key(reserved.numero)), 0) << "nothing under the first number";
}

// The sorts of the lines menu rewrite the lines of an entry in their new order, numbered from
// 1; the grouping by warehouse puts each warehouse's lines together under the same sort.
TEST_F(StockWindowTest, TheLinesMenuSortsTheLinesAndGroupsThemByWarehouse) {
    NewEntryOfThreeItems();
    const std::string depot(DefaultDepot().c_str());
    // The working lines' items in their order; their numbers must run from 1.
    const auto order = [&] {
        CLigne& lines = *StockDoc()->Copie().Lignes();
        std::vector<std::string> codes;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            EXPECT_EQ(lines.Rec().NumLigne(), int32_t(codes.size() + 1));
            codes.emplace_back(lines.Rec().CodeArticle());
        }
        return codes;
    };
    using Codes = std::vector<std::string>;
    // The default warehouse's lines (TRI-B, TRI-C) before or after D2's (TRI-A).
    const bool defaultFirst = depot < "D2";
    const auto grouped = [&](Codes inDefault, const std::string& inD2) {
        if (defaultFirst)
            inDefault.push_back(inD2);
        else
            inDefault.insert(inDefault.begin(), inD2);
        return inDefault;
    };
    const struct {
        UINT command;
        Codes expected;
    } cases[] = {
        {CStockView::kCmdTriDesignation, {"TRI-C", "TRI-A", "TRI-B"}},
        {CStockView::kCmdTriCode, {"TRI-A", "TRI-B", "TRI-C"}},
        {CStockView::kCmdTriFamille, {"TRI-B", "TRI-A", "TRI-C"}},
        {CStockView::kCmdTriLocalisation, {"TRI-A", "TRI-C", "TRI-B"}},
        {CStockView::kCmdTriCodeBarre, {"TRI-C", "TRI-B", "TRI-A"}},
        {CStockView::kCmdTriDepot, grouped({"TRI-C", "TRI-B"}, "TRI-A")},
        {CStockView::kCmdTriDesignation, grouped({"TRI-C", "TRI-B"}, "TRI-A")},
        {CStockView::kCmdTriDepot, {"TRI-C", "TRI-A", "TRI-B"}},
    };
    for (const auto& c : cases) {
        LinesMenu(c.command);
        EXPECT_EQ(order(), c.expected) << c.command;
        EXPECT_EQ(Lines().GetRowCount(), 3) << c.command;
    }
}

// The search of the lines menu brings the line found into focus; the criterion and text are
// offered again the next time; a text nothing matches leaves the focus where it was.
TEST_F(StockWindowTest, TheLineSearchFocusesTheFirstLineThatMatches) {
    NewEntryOfThreeItems();
    const struct {
        UINT criterion;
        const char* text;
        const char* found; // null: the focus stays on the first line
    } cases[] = {
        {CDlgSearchArtMvt::kCodeArticle, "TRI-C", "TRI-C"},
        {CDlgSearchArtMvt::kDesignation, "BOUL", "TRI-C"},
        {CDlgSearchArtMvt::kDesignation, "ecr", "TRI-A"},
        {CDlgSearchArtMvt::kFamille, "f2", "TRI-A"},
        {CDlgSearchArtMvt::kLocalisation, "r2", "TRI-C"},
        {CDlgSearchArtMvt::kLocalisation, "r", "TRI-A"},
        {CDlgSearchArtMvt::kLocalisation, "R9", nullptr},
        {CDlgSearchArtMvt::kCodeBarre, "1", "TRI-C"},
        {CDlgSearchArtMvt::kDesignation, "zzz", nullptr},
    };
    UINT offered = CDlgSearchArtMvt::kCodeArticle;
    std::string offeredText;
    for (const auto& c : cases) {
        ASSERT_TRUE(Lines().SetFocusLine(0));
        const std::string first = FocusedItem();
        tx::ui::ModalScript script;
        script.ExpectMenu(CStockView::kCmdRechercher);
        script.ExpectDialog(CDlgSearchArtMvt::kTemplate, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Rechercher");
            EXPECT_NE(dialog.GetDlgItem(int(offered))->SendMessage(BM_GETCHECK), 0) << offered;
            EXPECT_EQ(dialog.GetDlgItemText(CDlgSearchArtMvt::kTexte), offeredText);
            for (UINT id : {CDlgSearchArtMvt::kCodeArticle, CDlgSearchArtMvt::kDesignation,
                            CDlgSearchArtMvt::kFamille, CDlgSearchArtMvt::kLocalisation,
                            CDlgSearchArtMvt::kCodeBarre})
                dialog.GetDlgItem(int(id))->SendMessage(BM_SETCHECK, id == c.criterion);
            dialog.GetDlgItem(CDlgSearchArtMvt::kTexte)->SetWindowText(c.text);
            return IDOK;
        });
        LinesView().SendMessage(WM_RBUTTONDOWN, 0, LPARAM(MAKELONG(5, 5)));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << c.text;
        EXPECT_EQ(FocusedItem(), c.found ? c.found : first) << c.text;
        offered = c.criterion;
        offeredText = c.text;
    }
}

// A complete inventory counted in the stock window: saved without validation it moves no
// stock; its validation is refused while another station validates, and once confirmed brings
// every item to its count (two counts of one item summed, an item not counted to none), the
// movements later in the inventory's month staying on top of it; a validated inventory opens
// for reading only and is never validated again.
TEST_F(StockWindowTest, AValidatedInventoryBringsTheStockToTheCountsOnce) {
    AddItems({"IV1", "IV2", "IV3"});
    const std::string depot(DefaultDepot().c_str());
    const EDate inventory(10, 3, 2025);
    StockDocument(kEntreeStock, EDate(1, 3, 2025), {{"IV1", "7", nullptr}, {"IV3", "6", nullptr}});
    StockDocument(kEntreeStock, EDate(20, 3, 2025), {{"IV1", "2", nullptr}});
    StockDocument(kEntreeStock, EDate(5, 4, 2025), {{"IV1", "4", nullptr}});
    StockDocument(kSortieStock, EDate(25, 3, 2025), {{"IV3", "1", nullptr}});
    ASSERT_DOUBLE_EQ(StockOf("IV1", depot.c_str()), 13);
    ASSERT_DOUBLE_EQ(StockOf("IV3", depot.c_str()), 5);
    CloseWindow();

    const sPieceKey key = OpenPreparedInventory(inventory, "IV1", "IV2", depot.c_str(), false);
    ASSERT_NE(StockDoc(), nullptr);
    ASSERT_TRUE(StockDoc()->IsSaisieOuverte());
    TypeCount("IV1", depot.c_str(), "5");
    AddStockLine("IV2", "3");
    AddStockLine("IV2", "1");
    // Counted, not validated: the counts are stored, the stock stays.
    SaveInventory(false);
    EXPECT_EQ(StoredLines(key), (std::map<std::pair<std::string, std::string>, double>{
                                    {{"IV1", depot}, 5}, {{"IV2", depot}, 4}}));
    EXPECT_FALSE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IV1", depot.c_str()), 13);
    EXPECT_DOUBLE_EQ(StockOf("IV2", depot.c_str()), 0);

    // Another station validating: nothing is saved and the window stays.
    OpenInventory(key);
    ASSERT_TRUE(StockDoc()->IsSaisieOuverte());
    TypeCount("IV1", depot.c_str(), "6");
    {
        std::unique_ptr<MarkerFile> elsewhere =
            m_app->OpenLockFile(0, tx::res::ids::kMarqueValidIn);
        ASSERT_NE(elsewhere, nullptr);
        SaveInventory(true, [](tx::ui::ModalScript& script) {
            script.ExpectMessageBox(IDOK, "validation de l'inventaire est en cours");
        });
    }
    ASSERT_NE(StockDoc(), nullptr);
    EXPECT_FALSE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IV1", depot.c_str()), 13);
    // The dialog cancelled: the counts are only saved.
    SaveInventory(true, [](tx::ui::ModalScript& script) {
        script.ExpectDialog(CDlgValidInventaire::kTemplate, IDCANCEL);
    });
    EXPECT_FALSE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IV1", depot.c_str()), 13);

    OpenInventory(key);
    TypeCount("IV1", depot.c_str(), "5");
    SaveInventory(true, [](tx::ui::ModalScript& script) { ConfirmValidation(script); });
    EXPECT_TRUE(Validated(key));
    EXPECT_TRUE(CDepot::IsInventaireValide(depot.c_str()));
    const struct {
        const char* item;
        double stock;
    } expected[] = {
        {"IV1", 5 + 2 + 4}, // the count, the entry later in March, April's
        {"IV2", 3 + 1},     // two counts summed
        {"IV3", -1},        // not counted: none, less the exit later in March
    };
    for (const auto& e : expected)
        EXPECT_DOUBLE_EQ(StockOf(e.item, depot.c_str()), e.stock) << e.item;
    EXPECT_EQ(StoredLines(key).size(), 2u) << "IV2's counts became one line";

    // Validated: read only, and saving asks and changes nothing.
    OpenInventory(key);
    ASSERT_NE(StockDoc(), nullptr);
    EXPECT_FALSE(StockDoc()->IsSaisieOuverte());
    tx::ui::ModalScript none;
    StockDoc()->OnCmdMsg(kCmdEnregistrer, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(none.Verify(), "");
    EXPECT_DOUBLE_EQ(StockOf("IV1", depot.c_str()), 11);
}

// A rotating inventory says so in its window; its theoretical stock is shown, never typed;
// validated, nothing of it can be typed any more.
TEST_F(StockWindowTest, AnInventorysWindowShowsWhatItIsAndOpensOnlyTheCellsItMayChange) {
    AddItems({"IV7"});
    const std::string depot(DefaultDepot().c_str());
    StockDocument(kEntreeStock, EDate(1, 3, 2025), {{"IV7", "4", nullptr}});
    CloseWindow();
    const sPieceKey key =
        OpenPreparedInventory(EDate(10, 3, 2025), "IV7", "IV7", depot.c_str(), true);
    EXPECT_EQ(LinesView().GetDlgItem(CStockView::kTournant)->SendMessage(BM_GETCHECK), 1);
    const int row = RowOf("IV7", depot.c_str());
    EXPECT_FALSE(OpensEditor(row, StockCol::kColStockTheorique));
    EXPECT_TRUE(OpensEditor(row, StockCol::kColQuantite));
    TypeCount("IV7", depot.c_str(), "3");
    SaveInventory(true, [](tx::ui::ModalScript&) {});
    ASSERT_TRUE(Validated(key));
    OpenInventory(key);
    ASSERT_NE(StockDoc(), nullptr);
    EXPECT_FALSE(OpensEditor(RowOf("IV7", depot.c_str()), StockCol::kColQuantite));
}

// A count typed and not yet written (its line still in edition) is saved by the save command,
// never dropped without a word.
TEST_F(StockWindowTest, ACountStillBeingTypedIsSavedWithTheInventory) {
    AddItems({"IV8"});
    const std::string depot(DefaultDepot().c_str());
    const sPieceKey key =
        OpenPreparedInventory(EDate(10, 3, 2025), "IV8", "IV8", depot.c_str(), false);
    TypeCell(Lines(), RowOf("IV8", depot.c_str()), StockCol::kColQuantite, "46");
    ASSERT_TRUE(Lines().IsLineModified());
    SaveInventory(false);
    EXPECT_EQ(StoredLines(key).at({"IV8", depot}), 46);
}

// An item added to an inventory by hand starts counted at its theoretical stock when the user
// asked the counts to start there (the wizard's "Proposer par défaut la quantité du stock
// actuel"), at nothing otherwise.
TEST_F(StockWindowTest, AnItemAddedToAnInventoryStartsAtTheCountTheUserChose) {
    AddItems({"IW1", "IW2"});
    const std::string depot(DefaultDepot().c_str());
    StockDocument(kEntreeStock, EDate(1, 3, 2025), {{"IW2", "4", nullptr}});
    CloseWindow();
    ERegValue propose(ERegKey(kRegAppUser, "Inventaire"), "Stock R\xE9"
                                                          "el");
    const struct {
        bool propose;
        double quantity, difference;
    } cases[] = {{true, 4, 0}, {false, 0, -4}};
    for (const auto& c : cases) {
        ASSERT_TRUE(propose.Set(c.propose ? 1 : 0));
        OpenPreparedInventory(EDate(10, 3, 2025), "IW1", "IW1", depot.c_str(), true);
        EGrid& grid = Lines();
        TypeCell(grid, grid.GetRowCount(), StockCol::kColArticle, "IW2");
        const tx::rec::Ligne line = StockDoc()->Copie().Lignes()->Rec();
        EXPECT_DOUBLE_EQ(line.StockTheorique(), 4) << c.propose;
        EXPECT_DOUBLE_EQ(line.Quantite(), c.quantity) << c.propose;
        EXPECT_DOUBLE_EQ(line.EcartInventaire(), c.difference) << c.propose;
        grid.OnCancel();
        StockDoc()->SetModifiedFlag(FALSE);
        StockWindow()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    ASSERT_TRUE(propose.Set(1));
}

// A code typed in small letters is the item's: the cell's editor types it in capitals.
TEST_F(StockWindowTest, AnItemCodeIsTypedInCapitals) {
    AddItems({"IW3", "IW4"});
    const std::string depot(DefaultDepot().c_str());
    OpenPreparedInventory(EDate(10, 3, 2025), "IW3", "IW3", depot.c_str(), true);
    EXPECT_EQ(TypeInEditor(Lines(), Lines().GetRowCount(), StockCol::kColArticle, "iw4"), "IW4");
    EXPECT_EQ(StockDoc()->Copie().Lignes()->Rec().CodeArticle(), std::string_view("IW4"));
}

// The month of a validated inventory keeps its sales as they were, before the count and after
// it, and the count comes in at the item's cost: the average cost does not move.
TEST_F(StockWindowTest, AValidatedInventoryKeepsItsMonthsSalesAndValuesTheCountAtItsCost) {
    AddItems({"IV4"});
    {
        CArticle items;
        ASSERT_GE(items.GetEqualCode("IV4"), 0);
        items.Rec().SetPxRevient(2.5);
        items.Rec().SetPxAchat(2.5);
        ASSERT_GE(items.Update(items.GetCurrent()), 0);
    }
    const std::string depot(DefaultDepot().c_str());
    StockDocument(kEntreeStock, EDate(1, 3, 2025), {{"IV4", "10", nullptr}});
    CloseWindow();
    Invoice("IV4", 2, 12, EDate(5, 3, 2025));
    Invoice("IV4", 3, 12, EDate(20, 3, 2025));
    ASSERT_EQ(Sales("IV4", 3), (std::pair<double, double>{5, 60}));

    const sPieceKey key =
        OpenPreparedInventory(EDate(10, 3, 2025), "IV4", "IV4", depot.c_str(), false);
    TypeCount("IV4", depot.c_str(), "6");
    SaveInventory(true, [](tx::ui::ModalScript& script) { ConfirmValidation(script); });
    ASSERT_TRUE(Validated(key));
    EXPECT_EQ(Sales("IV4", 3), (std::pair<double, double>{5, 60}))
        << "March's sales neither doubled nor lost";
    EXPECT_DOUBLE_EQ(StockOf("IV4", depot.c_str()), 6 - 3);
    CLigne counted;
    counted.SetKeyRange(0, &key, int(sizeof key), nullptr, 0);
    ASSERT_GE(counted.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(counted.Rec().PrixRevient(), 2.5) << "the count carries the item's cost";
    CArticle items;
    ASSERT_GE(items.GetEqualCode("IV4"), 0);
    EXPECT_DOUBLE_EQ(items.Rec().PUMP(), 2.5);
}

// Movements dated on the inventory's day go on top of its counts: the user is told so before
// validating, and No saves the counts alone.
TEST_F(StockWindowTest, MovementsOnTheInventoryDayAreToldBeforeTheValidation) {
    AddItems({"IV5", "IV6"});
    const std::string depot(DefaultDepot().c_str());
    const EDate day(12, 3, 2025);
    StockDocument(kEntreeStock, EDate(11, 3, 2025), {{"IV6", "8", nullptr}});
    StockDocument(kEntreeStock, day, {{"IV5", "50", nullptr}});
    CloseWindow();
    const sPieceKey key = OpenPreparedInventory(day, "IV5", "IV6", depot.c_str(), false);
    TypeCount("IV5", depot.c_str(), "45");
    TypeCount("IV6", depot.c_str(), "8");
    SaveInventory(true, [](tx::ui::ModalScript& script) {
        script.ExpectMessageBox(IDNO,
                                "Des mouvements dat\xE9s du 12/03/2025, jour de l'inventaire");
    });
    EXPECT_FALSE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IV5", depot.c_str()), 50);
    EXPECT_EQ(StoredLines(key).at({"IV5", depot}), 45) << "the counts are saved";

    OpenInventory(key);
    TypeCount("IV5", depot.c_str(), "45");
    SaveInventory(true, [](tx::ui::ModalScript& script) {
        script.ExpectMessageBox(IDYES, "jour de l'inventaire");
        ConfirmValidation(script);
    });
    EXPECT_TRUE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IV5", depot.c_str()), 45 + 50);
}

// An inventory of one warehouse among two with the earlier movements deleted: an earlier
// entry loses its line of that warehouse and keeps the other's, an entry only of that
// warehouse goes, a transfer stays; the other warehouse's stock does not move.
TEST_F(StockWindowTest, DeletingEarlierMovementsKeepsOtherWarehousesAndTransfers) {
    AddDepot("D2");
    AddItems({"IW1"});
    const std::string depot(DefaultDepot().c_str());
    const EDate inventory(10, 3, 2025);
    const sPieceKey mixed = StockDocument(kEntreeStock, EDate(1, 2, 2025),
                                          {{"IW1", "7", depot.c_str()}, {"IW1", "3", "D2"}});
    const sPieceKey own =
        StockDocument(kEntreeStock, EDate(2, 2, 2025), {{"IW1", "1", depot.c_str()}});
    const sPieceKey transfer =
        StockDocument(kTransfert, EDate(3, 2, 2025), {{"IW1", "2", depot.c_str()}});
    ASSERT_DOUBLE_EQ(StockOf("IW1", "D2"), 5);
    CloseWindow();

    const sPieceKey key = OpenPreparedInventory(inventory, "IW1", "IW1", depot.c_str(), false);
    TypeCount("IW1", depot.c_str(), "4");
    SaveInventory(true, [](tx::ui::ModalScript& script) { ConfirmValidation(script, true); });
    EXPECT_TRUE(Validated(key));
    EXPECT_DOUBLE_EQ(StockOf("IW1", depot.c_str()), 4);
    EXPECT_DOUBLE_EQ(StockOf("IW1", "D2"), 5);
    EXPECT_EQ(StoredLines(mixed),
              (std::map<std::pair<std::string, std::string>, double>{{{"IW1", "D2"}, 3}}));
    EXPECT_LT(CPiece().GetEqualPiece(own), 0);
    EXPECT_EQ(StoredLines(transfer).size(), 1u);
}

} // namespace tx::test
