// The lines grid's columns of codes, worked in the program started on its demonstration
// dossier: the columns named by the line's field numbers, the lists their codes are picked in,
// a master item's ranges entered by value, the reverse-charge VAT column and the Ctrl+Page
// keys.
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Unite.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/MasterItem.h"
#include "tests/support/StoreRecord.h"

#include "entry/FactureTabbedView.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/CArtFourn.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QTabBar>

namespace tx::test {
namespace {

using tx::rec::Ligne;
using Col = CFactureMsg;

// A list's rows are read while it shows.
void WaitForRows(CGridCtrl& grid) {
    for (int wait = 0; wait < 200 && grid.GetNumberRows() == 0; ++wait) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

class LinesColumnsTest : public EntryFixture {
protected:
    void NewInvoice() {
        OpenNewDocument(tx::documents::kFacture, "C0001");
        ASSERT_NE(Doc(), nullptr);
        CFactureTabbedView* tabbed = Tab<CFactureTabbedView>();
        ASSERT_NE(tabbed, nullptr);
        tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
        QApplication::processEvents();
    }
    // The line being edited, as the grid's table holds it.
    Ligne Edited() const { return Doc()->Copie().Lignes()->Rec(); }
    // The columns `columns` added to the lines grid.
    void AddColumns(std::initializer_list<uint32_t> columns) {
        for (uint32_t column : columns)
            ASSERT_TRUE(Grid().HasCol(column) || Grid().AddCol(column)) << column;
    }
    // An item line of `code` typed on a new line, left focused and unwritten.
    void TypeItem(const char* code) {
        TypeCell(Grid(), Grid().GetRowCount(), Col::kColArticle, code);
        ASSERT_EQ(std::string(Edited().CodeArticle()), code);
    }
    // The first record of the list of `column` picked; the code of the record it is in table
    // `table`, of `width` characters at its start.
    std::string PickFirst(uint32_t column, uint32_t table, size_t width, int* rows = nullptr) {
        std::string code;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
            CGridCtrl& grid = static_cast<CBrowseDlg&>(list).Grid();
            WaitForRows(grid);
            if (rows != nullptr)
                *rows = int(grid.GetNumberRows());
            grid.GotoRow(0, true);
            GDataTable records(table);
            if (records.RePos(grid.GetGridData()->GetPosition(0)) >= 0)
                code.assign(reinterpret_cast<const char*>(records.GetBuffer()),
                            strnlen(reinterpret_cast<const char*>(records.GetBuffer()), width));
            return IDOK;
        });
        PressF4(Grid(), Grid().GetFocusRow(), column);
        EXPECT_EQ(script.Verify(), "") << column;
        return code;
    }
};

TEST_F(LinesColumnsTest, TheColumnsOfTheLinesFieldsShowTheLinesValues) {
    AddMasterItem();
    NewInvoice();
    // The quantity's base and its formula are default columns.
    for (uint32_t column : {Col::kColQuantiteBase, Col::kColFormule})
        EXPECT_TRUE(Grid().HasCol(column)) << column;
    AddColumns({Col::kColGamme1, Col::kColGamme2, Col::kColArticleMaster, Col::kColUnite,
                Col::kColRepresentant, Col::kColDEEE, Col::kColEcoMobilier, Col::kColFormuleA});
    TypeItem("TSHIRT-M-R");
    const int row = Grid().GetFocusRow();
    const struct {
        uint32_t column;
        const char* shown;
    } cases[] = {
        {Col::kColGamme1, "M"}, {Col::kColGamme2, "Rouge"}, {Col::kColArticleMaster, kMaster}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(Grid().GetCellText(row, c.column).c_str()), c.shown) << c.column;
}

TEST_F(LinesColumnsTest, ARangeCellChangesTheLineToTheVariantOfItsValues) {
    AddMasterItem();
    NewInvoice();
    AddColumns({Col::kColGamme1, Col::kColGamme2});
    TypeItem("TSHIRT-M-R");
    CFactureMsg& msg = Tab<CFactureView>()->GetMsg();
    // Size has two values; a medium one comes only in red.
    EXPECT_TRUE(msg.IsEditCol(Col::kColGamme1));
    EXPECT_FALSE(msg.IsEditCol(Col::kColGamme2));
    TypeCell(Grid(), Grid().GetFocusRow(), Col::kColGamme1, "S");
    EXPECT_EQ(std::string(Edited().CodeArticle()), "TSHIRT-S-R");
    EXPECT_EQ(std::string(Edited().Designation()), "T-shirt S Rouge");
    // The colours' list of a small one holds both, the first (blue) taken.
    int rows = 0;
    EXPECT_EQ(PickFirst(Col::kColGamme2, 20009, 10, &rows), "Bleu");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(std::string(Edited().CodeArticle()), "TSHIRT-S-B");
    EXPECT_TRUE(Grid().SaveCurrent());
}

TEST_F(LinesColumnsTest, ACodePickedInItsListGoesIntoTheLine) {
    Store<tx::rec::Representant>([](tx::rec::Representant& r) { r.SetCodeRepresentant("REP01"); });
    Store<tx::rec::Unite>([](tx::rec::Unite& u) { u.SetCodeUnite("KG"); });
    NewInvoice();
    AddColumns({Col::kColRepresentant, Col::kColUnite});
    TypeItem("QUINC001");
    const std::string representant = PickFirst(Col::kColRepresentant, 2118, 7);
    EXPECT_FALSE(representant.empty());
    EXPECT_EQ(std::string(Edited().CodeRepresentant()), representant);
    const std::string unite = PickFirst(Col::kColUnite, 2132, 5);
    EXPECT_FALSE(unite.empty());
    EXPECT_EQ(std::string(Edited().ReferenceArticle2()), unite);
    ASSERT_TRUE(Grid().SaveCurrent());
}

TEST_F(LinesColumnsTest, ASalesLineTakesItsItemsOnlySupplierReferenceWhileTheColumnShows) {
    // An item of one supplier.
    std::string item;
    for (const char* code : {"QUINC001", "QUINC002", "QUINC003", "QUINC004", "OUTIL009"}) {
        CArtFourn links;
        links.SetRangeArticle(code);
        if (links.GetFirst() < 0) {
            item = code;
            break;
        }
    }
    ASSERT_FALSE(item.empty());
    Store<tx::rec::ArtFourn>([&](tx::rec::ArtFourn& l) {
        l.SetCodeArticle(item);
        l.SetCodeFournisseur("F0001");
        l.SetRefFournisseur("REF-UNIQUE");
    });
    for (const bool colonne : {false, true}) {
        NewInvoice();
        if (colonne) {
            // The invoices' layout with the column, as the next invoice opens.
            AddColumns({Col::kColRefFournisseur});
            Discard();
            NewInvoice();
        }
        TypeItem(item.c_str());
        EXPECT_EQ(std::string(Edited().ReferenceFournisseur()), colonne ? "REF-UNIQUE" : "")
            << colonne;
        Discard();
    }
}

TEST_F(LinesColumnsTest, AMasterPickedOnItsTabIsEnteredByTheValuesOfItsRanges) {
    AddMasterItem();
    NewInvoice();
    int masters = 0;
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
        auto& shown = static_cast<CBrowseDlg&>(list);
        qobject_cast<QTabBar*>(shown.Tabs().GetWidget())->setCurrentIndex(1);
        QApplication::processEvents();
        QApplication::processEvents();
        CGridCtrl& grid = shown.Grid();
        WaitForRows(grid);
        masters = int(grid.GetNumberRows());
        grid.GotoRow(0, true);
        return IDOK;
    });
    // The sizes (M first), then the colours a medium one comes in: red only.
    std::vector<int> offered;
    for (int range = 0; range < 2; ++range)
        script.ExpectDialog(IDD_BROWSE, [&offered](CWnd& list) {
            CGridCtrl& grid = static_cast<CBrowseDlg&>(list).Grid();
            WaitForRows(grid);
            offered.push_back(int(grid.GetNumberRows()));
            grid.GotoRow(0, true);
            return IDOK;
        });
    PressF4(Grid(), Grid().GetRowCount(), Col::kColArticle);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(offered, (std::vector<int>{2, 1}));
    EXPECT_EQ(std::string(Edited().CodeArticle()), "TSHIRT-M-R");
    EXPECT_TRUE(Grid().SaveCurrent());
}

TEST_F(LinesColumnsTest, TheReverseChargeVatColumnShowsUnderReverseChargeOnly) {
    NewInvoice();
    ChoiceList rates;
    ASSERT_TRUE(Grid().GetDropDownList(Col::kColCodeTVA, rates));
    EXPECT_GT(rates.Items().size(), 1u) << "Exo. and the document's rates";
    for (const bool reverse : {true, false}) {
        Doc()->Copie().Rec().SetTVAAlternative(reverse ? 1 : 0);
        Doc()->UpdateAllViews(nullptr, 0);
        QApplication::processEvents();
        EXPECT_EQ(Grid().HasCol(Col::kColCodeTVAAutoliquidation), reverse);
        TypeItem("QUINC001");
        EXPECT_EQ(Tab<CFactureView>()->GetMsg().IsEditCol(Col::kColCodeTVA), !reverse);
        Grid().OnCancel();
    }
}

TEST_F(LinesColumnsTest, TheLinesTabSetsThePriceBasisCurrencyAndWarehouseAsTheHeaderDoes) {
    for (const char* code : {"B", "C"})
        AddDepot(code);
    // A currency of its own rate beside the dossier's.
    AddCurrency("USD", "Dollar", 1.1);
    NewInvoice();
    CFactureView& lines = *Tab<CFactureView>();
    const auto combo = [](CWnd& tab, UINT id) {
        CWnd* control = tab.GetDlgItem(int(id));
        return control != nullptr ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
    };
    const auto choose = [](QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
        QApplication::processEvents();
    };

    // Prices including tax: the grid takes their columns.
    auto* ttc = qobject_cast<QAbstractButton*>(lines.GetDlgItem(CFactureView::kTTC)->GetWidget());
    ASSERT_NE(ttc, nullptr);
    ttc->click();
    QApplication::processEvents();
    EXPECT_NE(Doc()->Copie().Rec().ModeTTC(), 0);
    EXPECT_TRUE(Grid().HasCol(Col::kColPrixTTC));

    // Another currency: the document's, and the header shows it.
    QComboBox* liste = combo(lines, DevisePiece::kDevise);
    ASSERT_NE(liste, nullptr);
    const int dollar = liste->findText("Dollar");
    ASSERT_GE(dollar, 0);
    choose(liste, dollar);
    EXPECT_EQ(std::string(Doc()->Copie().Rec().CodeDevise()), "USD");
    EXPECT_EQ(combo(*Header(), DevisePiece::kDevise)->currentText(), "Dollar");

    // Several warehouses: the one chosen is the document's.
    QComboBox* depots = combo(lines, CFactureView::kDepot);
    ASSERT_NE(depots, nullptr);
    EXPECT_FALSE(depots->isHidden());
    const int b = depots->findText("Depot B");
    ASSERT_GE(b, 0);
    choose(depots, b);
    EXPECT_EQ(std::string(Doc()->Copie().Rec().CodeDepot()), "B");
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(LinesColumnsTest, ANewDocumentsColumnsShowTheirHeadingsWholeEvenInBold) {
    NewInvoice();
    auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    ASSERT_NE(table, nullptr);
    const QHeaderView* header = table->horizontalHeader();
    // The heading of the current cell's column is drawn in bold, inside the style's margins.
    QFont bold = header->font();
    bold.setBold(true);
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString heading = table->horizontalHeaderItem(c)->text();
        EXPECT_GE(table->columnWidth(c), QFontMetrics(bold).horizontalAdvance(heading) + margins)
            << heading.toStdString();
    }
}

TEST_F(LinesColumnsTest, CtrlPageKeysGoToTheFirstAndLastLinesAndPageKeysChangeTab) {
    NewInvoice();
    for (const char* code : {"QUINC001", "QUINC002", "QUINC003"}) {
        AddLine(code, "1");
    }
    ASSERT_EQ(Grid().GetRowCount(), 3);
    ASSERT_TRUE(Grid().SetFocusLine(1));
    auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    table->setFocus();
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QApplication::processEvents();
    };
    const auto tab = [this] { return Tab<CFactureTabbedView>()->GetTabControl().GetCurSel(); };
    const int lines = tab();
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetFocusRow(), 2);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Grid().GetFocusRow(), 0);
    EXPECT_EQ(tab(), lines);
    press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_NE(tab(), lines);
}

} // namespace
} // namespace tx::test
