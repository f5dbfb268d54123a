// A line short of stock in its warehouse, in a dossier of several warehouses: the stock
// available in each warehouse is shown and the quantity taken from each becomes either lines of
// the document or a transfer document that brings the stock to the line's warehouse, as the
// dossier's option says.
#include "entry/selection/StockDispoParDepotDlg.h"
#include "tests/entry/EntryFixture.h"

#include "documents/CLigne.h"
#include "tables/stats/SArticleStock.h"

#include <QKeyEvent>
#include <QTableWidget>

#include <cmath>
#include <cstring>
#include <tuple>

namespace tx::test {
namespace {

using tx::rec::Ligne;

constexpr unsigned kNouvelleFactureCmd = 6212;
constexpr char kItem[] = "OUTIL009";
constexpr uint8_t kTransfert = 27;

class StockDepotsTest : public EntryFixture {
protected:
    // Warehouses B and C beside the default one (A), with 4 of the item in A and 10 in B.
    void SetUpDepots(bool transfert) {
        for (const char* code : {"B", "C"})
            AddDepot(code);
        m_a = std::string(AppTables::Get().DepotDefaut().c_str());
        ASSERT_FALSE(m_a.empty());
        AddStock(m_a.c_str(), 4);
        AddStock("B", 10);
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(1);
        company.Rec().SetDispoParDepot(transfert ? 1 : 0);
        ASSERT_GE(company.Update(), 0);
    }
    static void AddStock(const char* depot, double quantity) {
        std::vector<unsigned char> buffer(size_t(CLigne().GetSizeBuffer()), 0);
        Ligne line(buffer.data());
        line.SetTypePiece(13);
        line.SetPrefixe("T");
        line.SetNumero(1);
        line.SetTypeLigne(1);
        line.SetCodeArticle(kItem);
        line.SetQuantite(quantity);
        EDate today;
        today.Today();
        line.SetDateLigne(today);
        line.SetCodeDepot(depot);
        tx::stats::SArticleStock stock;
        ASSERT_TRUE(stock.MajStatsLigne(line, true));
    }
    // A new invoice with a line of 10 of the item in warehouse A, not yet written.
    void TypeShortLine() {
        Command(kNouvelleFactureCmd);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
        TypeCell(Grid(), Grid().GetRowCount(), CFactureMsg::kColArticle, kItem);
        TypeCell(Grid(), Grid().GetFocusRow(), CFactureMsg::kColQuantite, "10");
    }
    // The grid of the dialog: its rows as (name, stock) and the quantity typed into a row.
    static CStockDispoParDepotDlg& Dialog(CWnd& wnd) {
        return dynamic_cast<CStockDispoParDepotDlg&>(wnd);
    }
    static std::vector<std::pair<std::string, double>> Rows(CWnd& wnd) {
        std::vector<std::pair<std::string, double>> rows;
        for (const LigneStockDepot& row : Dialog(wnd).GetGrille().Lignes())
            rows.emplace_back(row.code.c_str(), row.stock);
        return rows;
    }
    static void TypeQuantity(CWnd& wnd, const char* depot, const char* text) {
        CStockDispoGrille& grid = Dialog(wnd).GetGrille();
        auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
        ASSERT_NE(table, nullptr);
        for (int row = 0; row < int(grid.Lignes().size()); ++row)
            if (grid.Lignes()[size_t(row)].code == depot) {
                table->item(row, CStockDispoGrille::kColQuantite - 1)
                    ->setText(QString::fromLatin1(text));
                return;
            }
        ADD_FAILURE() << "no row for " << depot;
    }
    static double Quantity(CWnd& wnd, const char* depot) {
        for (const LigneStockDepot& row : Dialog(wnd).GetGrille().Lignes())
            if (row.code == depot)
                return row.quantite;
        return -1;
    }
    // The grid's lines as (warehouse, quantity).
    std::vector<std::pair<std::string, double>> Lines() const {
        std::vector<std::pair<std::string, double>> lines;
        CLigneTemp table;
        for (int row = 0; row < Grid().GetRowCount(); ++row) {
            EXPECT_GE(table.RePos(Grid().GetRowPosition(row)), 0);
            const Ligne line = table.Rec();
            lines.emplace_back(std::string(line.CodeDepot()).c_str(), line.Quantite());
        }
        return lines;
    }
    static int64_t Transfers() {
        CPiece pieces;
        int64_t count = 0;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            count += pieces.Rec().TypePiece() == kTransfert ? 1 : 0;
        return count;
    }

    std::string m_a;
};

TEST_F(StockDepotsTest, WithoutTransfersTheQuantitiesBecomeLinesOfTheDocument) {
    SetUpDepots(false);
    TypeShortLine();
    tx::ui::ModalScript script;
    std::vector<std::pair<std::string, double>> rows;
    script.ExpectDialog(CStockDispoParDepotDlg::kTemplate, [&](CWnd& dialog) {
        rows = Rows(dialog);
        // Refused entries leave the row as it was.
        TypeQuantity(dialog, "C", "-1");
        EXPECT_EQ(Quantity(dialog, "C"), 0);
        TypeQuantity(dialog, "C", "abc");
        EXPECT_EQ(Quantity(dialog, "C"), 0);
        TypeQuantity(dialog, m_a.c_str(), "4");
        TypeQuantity(dialog, "B", "6");
        // Enter moves down the quantities (rather than closing the dialog).
        auto* table = qobject_cast<QTableWidget*>(Dialog(dialog).GetGrille().GetWidget());
        table->setCurrentCell(0, CStockDispoGrille::kColQuantite - 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(table, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(table->currentRow(), 1);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "quantit\xE9 positive");
    EXPECT_FALSE(Grid().SaveCurrent());
    EXPECT_EQ(script.Verify(), "");
    // Every warehouse, the billed one included, with the item's stock there.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, double>>{{m_a, 4}, {"B", 10}, {"C", 0}}));
    // The two lines stand for the one typed, which is not written; the totals follow them.
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, double>>{{m_a, 4}, {"B", 6}}));
    CLigneTemp table;
    ASSERT_GE(table.RePos(Grid().GetRowPosition(1)), 0);
    const double amount = table.Rec().MontantNetHT();
    EXPECT_GT(amount, 0);
    EXPECT_NEAR(Doc()->Copie().Rec().TotalHT(), amount * 10 / 6, 0.011);
    EXPECT_EQ(Transfers(), 0);
}

TEST_F(StockDepotsTest, WithTransfersTheQuantitiesMakeOneTransferDocument) {
    SetUpDepots(true);
    const int32_t counter = Counter(kTransfert);
    TypeShortLine();
    tx::ui::ModalScript script;
    std::vector<std::pair<std::string, double>> rows;
    script.ExpectDialog(CStockDispoParDepotDlg::kTemplate, [&](CWnd& dialog) {
        rows = Rows(dialog);
        // More than B holds is asked about: No keeps the row as it was.
        TypeQuantity(dialog, "B", "12");
        EXPECT_EQ(Quantity(dialog, "B"), 0);
        TypeQuantity(dialog, "B", "6");
        return IDOK;
    });
    script.ExpectMessageBox(IDNO, "sup\xE9rieur \xE0 la quantit\xE9 en stock");
    script.ExpectMessageBox(IDNO, "1 pi\xE8"
                                  "ce(s) g\xE9n\xE9r\xE9"
                                  "e(s)");
    // The stock brought to A covers the line: it is written as typed.
    EXPECT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, double>>{{"B", 10}, {"C", 0}}));
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, double>>{{m_a, 10}}));
    ASSERT_EQ(Transfers(), 1);
    EXPECT_EQ(Counter(kTransfert), counter + 1);
    CPiece pieces;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        if (pieces.Rec().TypePiece() == kTransfert)
            break;
    EXPECT_EQ(std::string(pieces.Rec().CodeDepot()), "B");
    EXPECT_EQ(std::string(pieces.Rec().CodeDepotDestination()).c_str(), m_a);
    EXPECT_EQ(pieces.Rec().Numero(), counter + 1);
    CLigne lines;
    int found = 0;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const Ligne line = lines.Rec();
        if (line.TypePiece() != kTransfert || line.Numero() != pieces.Rec().Numero())
            continue;
        ++found;
        EXPECT_EQ(std::string(line.CodeArticle()), kItem);
        EXPECT_EQ(line.Quantite(), 6);
        EXPECT_EQ(std::string(line.CodeDepot()), "B");
        EXPECT_EQ(std::string(line.CodeDepotDestination()).c_str(), m_a);
    }
    EXPECT_EQ(found, 1);
}

TEST_F(StockDepotsTest, SeveralItemsAreWalkedAndOnlyTheLastMakesTheTransferOfThemAll) {
    SetUpDepots(true);
    const int64_t before = Transfers();
    const std::string a = m_a;
    CStockDispoParDepotDlg dialog({kItem, "QUINC001"}, {a, a}, {10, 5});
    tx::ui::ModalScript script;
    script.ExpectDialog(CStockDispoParDepotDlg::kTemplate, [&](CWnd& wnd) {
        const auto press = [&wnd](UINT id) {
            wnd.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)),
                            LPARAM(wnd.GetDlgItem(int(id))));
            QApplication::processEvents();
        };
        TypeQuantity(wnd, "B", "6");
        press(IDOK); // "Suivant": the next item, nothing written yet
        EXPECT_EQ(Transfers(), before);
        EXPECT_EQ(Quantity(wnd, "B"), 0);
        press(CStockDispoParDepotDlg::kPrecedent);
        EXPECT_EQ(Quantity(wnd, "B"), 6) << "the quantities typed come back";
        press(IDOK);
        TypeQuantity(wnd, "C", "2");
        return IDOK;
    });
    script.ExpectMessageBox(IDYES, "sup\xE9rieur \xE0 la quantit\xE9 en stock");
    script.ExpectMessageBox(IDNO, "1 pi\xE8"
                                  "ce(s)");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(Transfers(), before + 1);
    std::vector<std::tuple<std::string, double, std::string>> moved;
    CLigne lines;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const Ligne line = lines.Rec();
        if (line.TypePiece() == kTransfert)
            moved.emplace_back(std::string(line.CodeArticle()), line.Quantite(),
                               std::string(line.CodeDepot()));
    }
    EXPECT_EQ(moved, (std::vector<std::tuple<std::string, double, std::string>>{
                         {kItem, 6, "B"}, {"QUINC001", 2, "C"}}));
}

} // namespace
} // namespace tx::test
