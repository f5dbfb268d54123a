// The program started on its demonstration dossier with the document windows installed, and a
// user's hands on them: the new-document commands, the header's code field, the lines tab's
// item entry, the save command and the close box, each through the window as the user works it.
#pragma once

#include "documents/CPiece.h"
#include "entry/FactureDoc.h"
#include "entry/FactureMDIChildWnd.h"
#include "entry/lines/FactureView.h"
#include "entry/tabs/EnteteTabView.h"
#include "entry/tabs/PiedTabView.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/InstallPrints.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CPays.h"
#include "tests/support/DemoAppTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QThread>

#include <algorithm>

#include <string>

namespace tx::test {

class EntryFixture : public DemoAppTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
        tx::shell::InstallPrints(*m_app);
    }
    void TearDown() override {
        DemoAppTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }

    // The document window in front, or null.
    CFactureMDIChildWnd* Window() const {
        return dynamic_cast<CFactureMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive());
    }
    CFactureDoc* Doc() const {
        CFactureMDIChildWnd* window = Window();
        return window ? dynamic_cast<CFactureDoc*>(window->GetActiveDocument()) : nullptr;
    }
    template <class View> View* Tab() const {
        CFactureDoc* doc = Doc();
        return doc ? dynamic_cast<View*>(doc->FindView(RUNTIME_CLASS(View))) : nullptr;
    }
    // The header tab of the document in front, sales or purchase.
    EntetePieceView* Header() const {
        CFactureDoc* doc = Doc();
        return doc ? dynamic_cast<EntetePieceView*>(doc->FindTab(tx::entry::kTabEntete)) : nullptr;
    }
    int WindowCount() const {
        return int(m_app->GetMainFrame()->GetMdiArea()->subWindowList().size());
    }
    // A menu command, then what it posted.
    void Command(unsigned id) {
        Run(id);
        QApplication::processEvents();
    }
    // Types `code` into the header's code field and leaves it.
    template <class Header = CEnteteTabView> void ChooseParty(const char* code) {
        Header* header = Tab<Header>();
        ASSERT_NE(header, nullptr);
        header->SetDlgItemText(EntetePieceView::kCodeTiers, code);
        header->SendMessage(WM_COMMAND,
                            MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                            LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
        QApplication::processEvents();
    }
    // A new document of `kind` opened as the menu opens it, waiting for its party.
    void OpenNewWaitingDocument(int kind) {
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        if (tx::documents::IsCoteFournisseur(kind))
            m_app->SetCurrentPurchasePieceKind(uint8_t(kind));
        else
            m_app->SetCurrentPieceKind(uint8_t(kind));
        ASSERT_TRUE(m_app->OpenSalesPiece(nullptr));
        QApplication::processEvents();
    }
    // A new document of `kind` for `party`, opened as the menu opens it, without lines.
    void OpenNewDocument(int kind, const char* party) {
        OpenNewWaitingDocument(kind);
        if (Doc() == nullptr)
            return;
        if (tx::documents::IsCoteFournisseur(kind))
            ChooseParty<CEnteteFrnTabView>(party);
        else
            ChooseParty(party);
    }
    // The lines grid of the document in front.
    EGrid& Grid() const {
        CFactureView* lines = Tab<CFactureView>();
        EXPECT_NE(lines, nullptr);
        return lines->GetGrille();
    }
    // Types `text` into the cell of `column` on grid row `row` (the row after the last one
    // starts a new line), as the user edits the grid's cell.
    static void TypeCell(EGrid& grid, int row, uint32_t column, const char* text) {
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        ASSERT_NE(table, nullptr);
        const std::vector<uint32_t> columns = grid.GetColumns();
        const auto found = std::find(columns.begin(), columns.end(), column);
        ASSERT_NE(found, columns.end()) << "column " << column;
        table->item(row, int(found - columns.begin()))->setText(QString::fromUtf8(text));
        QApplication::processEvents();
    }
    // Types `text` into the editor of a cell as keys would, and ends the cell's edit with
    // Enter; the text the editor showed.
    static QString TypeInEditor(EGrid& grid, int row, uint32_t column, const char* text) {
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        const std::vector<uint32_t> columns = grid.GetColumns();
        const auto found = std::find(columns.begin(), columns.end(), column);
        if (table == nullptr || found == columns.end())
            return QString();
        QTableWidgetItem* cell = table->item(row, int(found - columns.begin()));
        table->setCurrentItem(cell);
        table->editItem(cell);
        QApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit == nullptr)
            return QString();
        edit->insert(QString::fromUtf8(text));
        const QString shown = edit->text();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QApplication::processEvents();
        return shown;
    }
    // Types an item code and a quantity on a new line at the end of the lines and leaves it.
    void AddLine(const char* item, const char* quantity) {
        EGrid& grid = Grid();
        TypeCell(grid, grid.GetRowCount(), CFactureMsg::kColArticle, item);
        // A document the user may not change starts no line.
        if (grid.GetFocusRow() < 0)
            return;
        TypeCell(grid, grid.GetFocusRow(), CFactureMsg::kColQuantite, quantity);
        grid.SaveCurrent();
        QApplication::processEvents();
    }
    // The first `count` rows of the items list `list` picked, once the list has them; their
    // item codes.
    static std::vector<std::string> PickItems(CWnd& list, int count) {
        CGridCtrl& rows = static_cast<CBrowseDlg&>(list).Grid();
        for (int wait = 0; wait < 200 && rows.GetNumberRows() < count; ++wait) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        for (int row = 0; row < count; ++row)
            rows.GotoRow(row, row == 0);
        std::vector<std::string> codes;
        CArticle items;
        for (long row : rows.GetSelectedRows()) {
            EXPECT_GE(items.RePos(rows.GetGridData()->GetPosition(row)), 0);
            codes.emplace_back(items.Rec().Code());
        }
        return codes;
    }
    // F4 pressed in the cell of `column` on row `row` of `grid` (its row count: the empty row
    // under the lines).
    static void PressF4(EGrid& grid, int row, uint32_t column) {
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        ASSERT_NE(table, nullptr);
        const std::vector<uint32_t> columns = grid.GetColumns();
        const auto found = std::find(columns.begin(), columns.end(), column);
        ASSERT_NE(found, columns.end()) << "column " << column;
        table->setCurrentCell(row, int(found - columns.begin()));
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(table, &f4);
        QApplication::processEvents();
    }
    std::string Shown(CWnd& view, UINT id) const { return view.GetDlgItemText(int(id)); }
    // A net as the footers show it: the amount, then the symbol of the document's currency, or
    // its code when it has none.
    std::string NetShown(double amount) const {
        const std::string code(Doc()->Copie().Rec().CodeDevise());
        const std::string symbol = CDevises::Symbole(code);
        return std::string(tx::entry::TexteMontant(amount).c_str()) + " " +
               (symbol.empty() ? code : symbol);
    }
    // The close box of the document window in front.
    void CloseWindow() {
        if (CFactureMDIChildWnd* window = Window())
            window->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    // The save command, its question answered Yes.
    void Save() {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        EXPECT_EQ(script.Verify(), "");
    }
    // The document window closed without its changes, the line being typed dropped first.
    void Discard() {
        if (CFactureView* lines = Tab<CFactureView>())
            lines->GetGrille().OnCancel();
        Doc()->SetModifiedFlag(FALSE);
        CloseWindow();
    }
    // The last number given to a kind's documents.
    static int32_t Counter(int kind) {
        CSociete company;
        company.ReadSociete();
        sNumeroPiece counter;
        company.GetCompteur(kind, counter);
        return counter.numero;
    }
    static int64_t Documents() { return CPiece().GetNbDatas(true); }
    // The country `number` named `name`, added to the dossier unless it has it.
    static void AddCountry(int16_t number, const char* name) {
        CPays countries;
        if (countries.GetEqual(0, &number, sizeof number) >= 0)
            return;
        countries.InitBuffer();
        countries.Rec().SetNumPays(number);
        countries.Rec().SetNomPays(name);
        ASSERT_GE(countries.Insert(), 0);
    }
    // The dossier's own country.
    static int16_t DossierCountry() {
        CSociete company;
        company.ReadSociete();
        return company.Rec().PaysDefaut();
    }
    // A warehouse of that code, named "Depot <code>".
    static void AddDepot(const char* code) {
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        depots.Rec().SetLibelle(std::string("Depot ") + code);
        ASSERT_GE(depots.Insert(), 0);
    }
    // A currency of that code and label beside the dossier's, at `rate` from today.
    static void AddCurrency(const char* code, const char* label, double rate) {
        CDevises devises;
        devises.InitBuffer();
        devises.Rec().SetCode(code);
        devises.Rec().SetLibelle(label);
        ASSERT_GE(devises.Insert(), 0);
        EDate today;
        today.Today();
        ASSERT_GE(devises.Historique().SetTaux(Chaine(code), today, rate), 0);
        devises.LoadListeDevises();
    }
};

} // namespace tx::test
