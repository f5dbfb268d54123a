// The variants of a master item entered in one pass on a purchase document: the master's code
// typed on a line opens the choice of its variants, a cross table of two ranges (a cell without
// variant greyed) or one row per variant under a node, one tab per warehouse; OK puts a line per
// variant and warehouse with a quantity into the document. The lines prepared for counts and
// stock documents, and the naming of the grid's values.
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/MasterItem.h"

#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "entry/tabs/EnteteTabView.h"
#include "platform/ui/Text.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <cstring>

namespace tx::test {
namespace {

using tx::rec::Ligne;
using Curseur = EDataTreeCursorLigne;

constexpr unsigned kCmdNouvelleCommandeFournisseur = 6238, kCmdFactureVariantes = 6212;

// The tests rely on a master with three variants: S in Bleu and Rouge, M in Rouge only. M in Bleu
// does not exist, which gives the cross table its greyed cell; adding a variant to the shared data
// would shift the expected cells and counts below.
class VariantSelectionTest : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        AddMasterItem();
    }
    // The helper returns void because ASSERT_NE needs it. On a null document the assertion leaves
    // this helper before a party is chosen.
    void NewSupplierOrder() {
        Command(kCmdNouvelleCommandeFournisseur);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty<CEnteteFrnTabView>("F0001");
    }
    // The cast is to a reference, so a window of another class throws std::bad_cast instead of
    // giving a null pointer.
    static CSelectionAchatPieceGeneriqueDlg& Dialog(CWnd& wnd) {
        return dynamic_cast<CSelectionAchatPieceGeneriqueDlg&>(wnd);
    }
    // The grid's rows: title, then each cell's text ("#" for a greyed cell).
    static std::vector<std::string> Rows(CSelectionAchatPieceGeneriqueDlg& dialog) {
        // The same walk serves both display modes. In the cross table a row reads like "M|#|0,00":
        // title M, no variant in the first column, quantity zero in the second. In row mode the
        // cells after the title are the variant's quantity, price and so on.
        GrilleVariantes& grid = dialog.GetGrilleVariantes();
        std::vector<std::string> rows;
        for (int row = 0; row < grid.RowCount(); ++row) {
            std::string text = grid.TitreLigne(row).c_str();
            for (int column = 0; column < grid.ColumnCount(); ++column)
                text +=
                    std::string("|") +
                    (grid.IsCellEmpty(row, column) ? "#" : grid.GetCellText(row, column).c_str());
            rows.push_back(text);
        }
        return rows;
    }
    // Types the master's code (or `code`) on a new line.
    void TypeMaster(const char* code = kMaster) {
        // The row count used as a row index points one past the last row, which is where a new
        // line is typed. The dialogs run during this call, so a test must register its ModalScript
        // expectations before it and can verify them right after.
        TypeCell(Grid(), Grid().GetRowCount(), CFactureMsg::kColArticle, code);
        QApplication::processEvents();
    }
    // The document's written lines: item, warehouse, quantity.
    std::vector<std::tuple<std::string, std::string, double>> DocumentLines() const {
        std::vector<std::tuple<std::string, std::string, double>> lines;
        for (int row = 0; row < Grid().GetRowCount(); ++row) {
            // A negative position means the row has no stored record to read, so it is not counted
            // as a line.
            if (Grid().GetRowPosition(row) < 0)
                continue;
            CLigneTemp table;
            // The values come from the record behind the row, not from the text the grid shows.
            // EXPECT is used because ASSERT cannot stand in a function that returns a value.
            EXPECT_GE(table.RePos(Grid().GetRowPosition(row)), 0);
            const Ligne line = table.Rec();
            // The fields are copied into strings and a double here, while the table that holds the
            // record is still alive.
            lines.emplace_back(line.CodeArticle(), line.CodeDepot(), line.Quantite());
        }
        return lines;
    }
};

TEST_F(VariantSelectionTest, AMasterCodeOnAPurchaseLineGivesALinePerVariantWithAQuantity) {
    NewSupplierOrder();
    const std::string depot = AppTables::Get().DepotDefaut().c_str();
    tx::ui::ModalScript script;
    // The callback fills these while the dialog is open and the checks read them after it has
    // closed. They must be declared before the script's lambda, which captures them by reference.
    std::vector<std::string> cross, sizeS;
    bool greyedEditable = true;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        // Pending events are run first so that the tree and the grid have settled before they are
        // read.
        QApplication::processEvents();
        // At the root of two ranges: sizes down, colours across, the quantity in the cells.
        cross = Rows(dialog);
        // Cell (0, 0) is M in Bleu, the combination without a variant, so it must refuse editing.
        greyedEditable = dialog.GetGrilleVariantes().IsEditCell(0, 0);
        // Cell (1, 1) is S in Rouge. The 3 typed here must come back in the row view below, which
        // shows that both views work on the same quantities.
        EXPECT_TRUE(dialog.GetGrille().TypeCell(1, 1, "3"));
        // Under size S: one row per variant, its quantity, price, discount...
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"S"}));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetGrilleVariantes().ModeLignes());
        // Under S the rows are Bleu then Rouge and column 0 is the quantity, so this gives 2 to
        // TSHIRT-S-B.
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "2"));
        EXPECT_FALSE(dialog.GetGrille().TypeCell(0, 0, "deux")); // refused, 2 stays
        sizeS = Rows(dialog);
        return IDOK;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_EQ(cross[0], "M|#|0,00");
    EXPECT_EQ(cross[1], "S|0,00|0,00");
    EXPECT_FALSE(greyedEditable);
    ASSERT_EQ(sizeS.size(), 2u);
    // The prefix stops after the price's decimal comma: title, quantity 2,00 and a price starting
    // with 4. The number of decimals and the later columns are left free.
    EXPECT_EQ(sizeS[0].substr(0, 12), "Bleu|2,00|4,");
    EXPECT_EQ(sizeS[1].substr(0, 13), "Rouge|3,00|5,");
    // The zero-quantity variant gives no line; the others come in variant order.
    const auto lines = DocumentLines();
    // Three variants exist, but M in Rouge stayed at zero, so two lines remain.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(std::string("TSHIRT-S-B"), depot, 2.0));
    EXPECT_EQ(lines[1], std::make_tuple(std::string("TSHIRT-S-R"), depot, 3.0));
    // The total also proves that each line took its own variant's price: 2 x 4 + 3 x 5 = 23.
    EXPECT_NEAR(Doc()->Copie().Rec().TotalHT(), 2 * 4.0 + 3 * 5.0, 1e-9);
}

TEST_F(VariantSelectionTest, EachWarehouseTabKeepsItsQuantities) {
    AddDepot("B");
    AddDepot("C");
    NewSupplierOrder();
    tx::ui::ModalScript script;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        QApplication::processEvents();
        // The default warehouse and the two added above give three tabs.
        EXPECT_EQ(dialog.GetDepotCount(), 3u);
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"M"}));
        QApplication::processEvents();
        // M exists in one colour only, so row 0 is TSHIRT-M-R on whichever tab is shown.
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "1"));
        // Tabs count from 0, so this is the third one. The second tab is left without a quantity
        // on purpose of the line count checked below.
        dialog.ChoisitDepot(2);
        // The 1 typed on the first tab must not show here. Going back to tab 0 further down then
        // checks that the 4 has not replaced it.
        EXPECT_EQ(dialog.GetGrille().GetDisplayedText(0, 0), "0,00");
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "4"));
        dialog.ChoisitDepot(0);
        EXPECT_EQ(dialog.GetGrille().GetDisplayedText(0, 0), "1,00");
        return IDOK;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    // The warehouse list runs one ahead of the tabs: tab 0 is entry 1 and tab 2 is entry 3.
    const std::string first = AppTables::Get().ListeDepots[1].code.c_str();
    const std::string third = AppTables::Get().ListeDepots[3].code.c_str();
    const auto lines = DocumentLines();
    // One variant gives two lines, one per warehouse with a quantity, in tab order. The middle
    // warehouse gives none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(std::string("TSHIRT-M-R"), first, 1.0));
    EXPECT_EQ(lines[1], std::make_tuple(std::string("TSHIRT-M-R"), third, 4.0));
}

TEST_F(VariantSelectionTest, CancelInsertsNothing) {
    NewSupplierOrder();
    tx::ui::ModalScript script;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        QApplication::processEvents();
        // A quantity is typed before cancelling. Without it the document would stay empty even
        // after OK, and the test would prove nothing.
        EXPECT_TRUE(Dialog(wnd).GetGrille().TypeCell(1, 1, "3"));
        return IDCANCEL;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(DocumentLines().empty());
}

// The lines a count, an entry and a sale prepare, straight from the variants.
TEST_F(VariantSelectionTest, StockDocumentsAndSalesAdmitAndPrepareTheirOwnLines) {
    {
        CArticle items;
        // The change is stored before any cursor loads the variants, since the counts expected
        // below depend on this item being dormant.
        ASSERT_GE(items.GetEqualCode("TSHIRT-M-R"), 0);
        items.Rec().SetStatut(2); // dormant
        ASSERT_GE(items.Update(), 0);
    }
    const std::string depot = AppTables::Get().DepotDefaut().c_str();
    // The record object below is a view on this buffer: its setters write into the bytes that the
    // cursor is given. The vector must outlive both and must not be resized.
    std::vector<unsigned char> piece(size_t(CPiece().GetSizeBuffer()), 0);
    tx::rec::Piece header(piece.data());
    // The zeroed buffer would leave a currency rate of 0. With 1, the price of 4.0 checked at the
    // end needs no conversion.
    header.SetTauxDevise(1);
    // One of the three variants is dormant. Kinds 9, 13 and 23 leave it out and admit 2, while
    // kind 10 admits all 3. Kind 9 also returns a line for the variant without a quantity, hence 2
    // lines where the others give 1.
    const struct {
        int kind;
        size_t admitted;
        size_t lines; // with a quantity typed on the first variant only
    } cases[] = {{9, 2, 2}, {13, 2, 1}, {23, 2, 1}, {10, 3, 1}};
    for (const auto& c : cases) {
        // The kind is written before the cursor is built on the header, and each case gets a new
        // cursor so that no quantity carries over.
        header.SetTypePiece(int8_t(c.kind));
        Curseur curseur(piece.data(), {depot});
        EXPECT_EQ(curseur.Charge(kMaster), c.admitted) << c.kind;
        curseur.SetValeur(0, 0, Curseur::kQuantite, 5);
        // Storing a value and recomputing the row are two steps; the recalculation is told which
        // variable changed. The cost price for kind 13 is set after it, and the typed 7.5 is
        // expected unchanged in the line.
        curseur.RecalcLigne(0, 0, Curseur::kQuantite);
        if (c.kind == 13)
            curseur.SetValeur(0, 0, Curseur::kPrixRevient, 7.5);
        const auto lines = curseur.Resultat(0);
        // This must stay an ASSERT, because the first line is read next and an empty result would
        // put that read out of bounds.
        ASSERT_EQ(lines.size(), c.lines) << c.kind;
        // Each result is a raw record. The record type wants a writable pointer, so the const is
        // cast away, but the code below only reads.
        const Ligne line(const_cast<unsigned char*>(lines[0].data()));
        EXPECT_EQ(std::string(line.CodeArticle()), "TSHIRT-S-B") << c.kind;
        EXPECT_EQ(std::string(line.CodeArtMaster()), kMaster);
        EXPECT_EQ(std::string(line.Gamme2()), "Bleu");
        EXPECT_EQ(line.TypePiece(), c.kind);
        EXPECT_DOUBLE_EQ(line.Quantite(), 5) << c.kind;
        if (c.kind == 9) {
            // The difference is the counted quantity minus the theoretical stock: a count of 5
            // against a stock of 2 would give 3. The stock is read from the line, so the check
            // does not depend on the test data.
            EXPECT_DOUBLE_EQ(line.EcartInventaire(), 5 - line.StockTheorique());
        } else if (c.kind == 13) {
            EXPECT_DOUBLE_EQ(line.PrixRevient(), 7.5);
        } else if (c.kind == 10) {
            EXPECT_DOUBLE_EQ(line.PrixUnitaireHT(), 4.0);
        }
    }
}

TEST_F(VariantSelectionTest,
       TheTreeFollowsTheMastersLevelsAndRowsAreTitledByWhatTheNodeLeavesOpen) {
    {
        // The master's card keeps its colours above its sizes.
        CArtMaster masters;
        ASSERT_GE(masters.GetEqual(0, KeyText(kMaster, 8).data(), 8), 0);
        // Range 2 is the colour and range 1 the size, so this order puts colours at the top of the
        // tree and turns the cross table round.
        masters.Rec().SetListeNumerosMaster("2;1");
        // The same mask is passed to GetTitreCombiGammes for the expected caption; change both
        // together.
        masters.Rec().SetParametreArbreMaster(0x6);
        ASSERT_GE(masters.Update(), 0);
    }
    NewSupplierOrder();
    tx::ui::ModalScript script;
    std::vector<std::string> top, cross, underBlue, leafCodes, leafLabels;
    std::string caption;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        QApplication::processEvents();
        // Nested nodes are indented in the outline, so a line that does not start with a space is
        // a top-level node.
        for (const std::string& line : dialog.GetArbre().Outline())
            if (line[0] != ' ')
                top.push_back(line);
        caption = dialog.GetDlgItemText(CSelectionAchatPieceGeneriqueDlg::kGroupe);
        cross = Rows(dialog);
        // Selects a node, lets the grid follow, and returns the rows it then shows. The path must
        // follow the tree's own order, here colour before size.
        const auto select = [&](const GammeCombinations::Codes& path) {
            EXPECT_TRUE(dialog.GetArbre().SelectPath(path));
            QApplication::processEvents();
            return Rows(dialog);
        };
        // Only size S exists in Bleu, so a single row is expected, titled by the size that the
        // node leaves open.
        underBlue = select({"Bleu"});
        leafCodes = select({"Rouge", "M"});
        // The display switch changes the titles but not the addressing: the next path still uses
        // codes. The node is selected again so that its rows are read with labels, "Valeur Rouge"
        // instead of "Rouge".
        dialog.GetArbre().SetDisplay(GGammeDataTreeCtrl::kShowLabel, true);
        leafLabels = select({"Rouge", "M"});
        return IDCANCEL;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(top, (std::vector<std::string>{"Bleu", "Rouge"}));
    EXPECT_EQ(caption, GetTitreCombiGammes(0x6).c_str());
    // Colours down, sizes across.
    EXPECT_EQ(cross, (std::vector<std::string>{"Bleu|#|0,00", "Rouge|0,00|0,00"}));
    ASSERT_EQ(underBlue.size(), 1u);
    EXPECT_EQ(underBlue[0].substr(0, 7), "S|0,00|");
    // A leaf names both values: its rows are titled by the other one.
    ASSERT_EQ(leafCodes.size(), 1u);
    EXPECT_EQ(leafCodes[0].substr(0, 11), "Rouge|0,00|");
    ASSERT_EQ(leafLabels.size(), 1u);
    EXPECT_EQ(leafLabels[0].substr(0, 18), "Valeur Rouge|0,00|");
}

TEST_F(VariantSelectionTest, AVariantLineTakesTheVatCodeChosenInTheListAndItsItemsDescription) {
    {
        CDescArt descriptions;
        descriptions.InitBuffer();
        descriptions.Rec().SetTypeDesc(0);
        // The description is stored under the variant's own code, not the master's. That is the
        // link through which the document line is expected to find it.
        descriptions.Rec().SetCodeDesc("TSHIRT-S-B");
        ASSERT_TRUE(descriptions.SetBlob(0, "Coton bio"));
        ASSERT_GE(descriptions.Insert(), 0);
    }
    NewSupplierOrder();
    ChoiceList rates;
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.FillComboTVA(rates);
    }
    // With at least two rates, the last one is a different entry from the first.
    ASSERT_GE(rates.Items().size(), 2u);
    // The item's data is the VAT code that the line must store; its text is only what the
    // drop-down shows.
    const int32_t chosen = rates.Items().back().data;
    tx::ui::ModalScript script;
    std::vector<std::string> offered;
    bool quantityOffersAList = true;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"S"}));
        QApplication::processEvents();
        CGrilleVariantesWnd& grid = dialog.GetGrille();
        GrilleVariantes& values = dialog.GetGrilleVariantes();
        // The column is looked up by its variable instead of a fixed position, so the test holds
        // if columns are added or moved.
        int vat = -1;
        for (int column = 0; column < values.ColumnCount(); ++column)
            if (values.VariableColonne(column) == Curseur::kCodeTVA)
                vat = column;
        EXPECT_GE(vat, 0);
        ChoiceList none;
        quantityOffersAList = grid.GetChoixCellule(0, 0, none);
        // The variant needs a quantity, otherwise OK would give no line to carry the VAT code.
        EXPECT_TRUE(grid.TypeCell(0, 0, "2"));
        // The user picks the last rate in the cell's drop-down.
        QTableWidget* table = grid.Table();
        const QModelIndex index = table->model()->index(0, vat);
        QAbstractItemDelegate* delegate = table->itemDelegate();
        // The delegate is driven by hand in the order Qt's views use: create the editor, load it
        // from the model, change it, write it back. This covers the real drop-down without
        // simulating mouse or keyboard.
        QWidget* editor = delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index);
        auto* combo = qobject_cast<QComboBox*>(editor);
        EXPECT_NE(combo, nullptr);
        // The EXPECT above does not stop the callback, so a missing combo box has to be skipped
        // here.
        if (combo != nullptr) {
            delegate->setEditorData(combo, index);
            // The texts are brought to code page 1252 so that they can be compared with those of
            // the company's rate list.
            for (int i = 0; i < combo->count(); ++i)
                offered.push_back(tx::ui::ToCp1252(combo->itemText(i)));
            combo->setCurrentIndex(combo->count() - 1);
            delegate->setModelData(combo, table->model(), index);
        }
        // No view opened this editor, so the test owns it and deletes it.
        delete editor;
        // The cell shows the code itself, while the list offered the rates' texts.
        EXPECT_EQ(std::string(grid.GetDisplayedText(0, vat).c_str()), std::to_string(chosen));
        return IDOK;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(quantityOffersAList);
    std::vector<std::string> expected;
    for (const ChoiceList::Item& item : rates.Items())
        expected.push_back(item.text.c_str());
    EXPECT_EQ(offered, expected);
    ASSERT_EQ(DocumentLines().size(), 1u);
    CLigneTemp table;
    ASSERT_GE(table.RePos(Grid().GetRowPosition(0)), 0);
    EXPECT_EQ(int(table.Rec().CodeTVA()), chosen);
    EXPECT_EQ(table.Description(), "Coton bio");
}

TEST_F(VariantSelectionTest, TheGridHasTheFocusAndKeepsItsColumnWidthsForTheNextOpening) {
    NewSupplierOrder();
    tx::ui::ModalScript script;
    int reopened = 0;
    bool gridFocused = false;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        QApplication::processEvents();
        // The grid has the focus: the user types quantities first.
        QTableWidget* table = Dialog(wnd).GetGrille().Table();
        // The window's own focus widget is asked, not the application's. It is known even when the
        // window is not the active one, as can happen in an automated run.
        gridFocused = table->window()->focusWidget() == table;
        // The dialog is cancelled after this, so the width has to be kept without OK.
        Dialog(wnd).GetGrille().Table()->setColumnWidth(0, 123);
        return IDCANCEL;
    });
    // A second expectation for a second opening: this callback sees a new run of the dialog and
    // can only find the width if it was kept in between.
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        QApplication::processEvents();
        reopened = Dialog(wnd).GetGrille().Table()->columnWidth(0);
        return IDCANCEL;
    });
    // The two calls match the two expectations in order. The first opening is cancelled, so the
    // second call types the code afresh.
    TypeMaster();
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(gridFocused);
    EXPECT_EQ(reopened, 123);
}

TEST_F(VariantSelectionTest, AMasterOfThreeRangesOpensUnderItsFirstValue) {
    {
        // The sleeves as a third range of the t-shirts: short (C) and long (L).
        CSociete company;
        // The company record is read first so that the update changes only the number of ranges
        // and their lengths.
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNbNiveauxGammes(3);
        for (int level = 0; level < 3; ++level)
            company.Rec().SetLongueurGamme(level, 3);
        ASSERT_GE(company.Update(), 0);
        for (const char* code : {"C", "L"}) {
            GDataTable values(20016);
            values.InitBuffer();
            // The record object is laid over the table's buffer, so setting the code and label
            // fills the row that Insert writes.
            tx::rec::Gamme1 value(values.GetBuffer());
            value.SetCode(code);
            value.SetLibelle(std::string("Manches ") + code);
            ASSERT_GE(values.Insert(), 0);
        }
        CArticle items;
        // The existing variants all become short-sleeved, so that each one has a value in the new
        // third range.
        for (const char* code : {"TSHIRT-S-B", "TSHIRT-S-R", "TSHIRT-M-R"}) {
            ASSERT_GE(items.GetEqualCode(code), 0);
            items.Rec().SetGamme3("C");
            ASSERT_GE(items.Update(), 0);
        }
        AddVariant("TSHIRT-S-B-L", "S", "Bleu", 4.5);
        // The new variant is created with a size and a colour only, so it is read back to receive
        // its sleeve. It is the only long-sleeved one, and it is of size S.
        ASSERT_GE(items.GetEqualCode("TSHIRT-S-B-L"), 0);
        items.Rec().SetGamme3("L");
        ASSERT_GE(items.Update(), 0);
    }
    NewSupplierOrder();
    tx::ui::ModalScript script;
    std::vector<int> ranges;
    GammeCombinations::Codes opened;
    std::vector<std::string> cross, rows;
    bool crossMode = false;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        QApplication::processEvents();
        // The path is read before the test selects anything, so it shows the node that the dialog
        // opened on by itself.
        dialog.GetArbre().SelectedPath(ranges, opened);
        crossMode = !dialog.GetGrilleVariantes().ModeLignes();
        cross = Rows(dialog);
        // With size and colour both fixed, the sleeve is the only range left open, so the row is
        // titled C. The cross table under M likewise has one row and one column, as the long
        // sleeve exists only in S.
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"M", "Rouge"}));
        QApplication::processEvents();
        rows = Rows(dialog);
        return IDCANCEL;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    // The first size is selected: colours down, sleeves across.
    EXPECT_EQ(opened, (GammeCombinations::Codes{"M"}));
    EXPECT_TRUE(crossMode);
    EXPECT_EQ(cross, (std::vector<std::string>{"Rouge|0,00"}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, 7), "C|0,00|");
}

// Stock documents leave dormant and non-billable items out unless the company's options take
// them in.
TEST_F(VariantSelectionTest, StockDocumentsAdmitDormantOrNonBillableItemsByTheCompanysOptions) {
    std::vector<unsigned char> piece(size_t(CPiece().GetSizeBuffer()), 0);
    // The record object is temporary, but the kind it sets stays in the buffer.
    tx::rec::Piece(piece.data()).SetTypePiece(13);
    // Only one of the three variants changes state, so 2 means it was left out and 3 that it was
    // taken in. State 2 is admitted by the dormant option alone and state 0 by the non-billable
    // option alone; the crossed cases check that neither option opens the door to the other state.
    const struct {
        int state;
        bool withDormant, withNonBillable;
        size_t admitted;
    } cases[] = {{2, false, false, 2}, {2, true, false, 3}, {2, false, true, 2},
                 {0, false, false, 2}, {0, false, true, 3}, {0, true, false, 2}};
    for (const auto& c : cases) {
        CArticle items;
        ASSERT_GE(items.GetEqualCode("TSHIRT-M-R"), 0);
        items.Rec().SetStatut(int16_t(c.state));
        ASSERT_GE(items.Update(), 0);
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        // Both options are written in each case, so nothing is left over from the case before.
        company.Rec().SetStockAvecSommeil(c.withDormant);
        company.Rec().SetStockAvecNonFacturables(c.withNonBillable);
        ASSERT_GE(company.Update(), 0);
        // The cursor comes after both updates, so that it loads the variants under the state and
        // options of this case.
        Curseur curseur(piece.data(), {AppTables::Get().DepotDefaut().c_str()});
        EXPECT_EQ(curseur.Charge(kMaster), c.admitted)
            << c.state << c.withDormant << c.withNonBillable;
    }
}

TEST_F(VariantSelectionTest, TheGridsValuesAreNamedByFieldAndWarehouse) {
    const Chaine name = Curseur::GetFieldName(Curseur::kQuantite, 2);
    // A name is the field, then "###", then the warehouse index. The two calls after this take it
    // apart again and must give back the variable and the index 2.
    EXPECT_EQ(std::string(name.c_str()), "Quantite###2");
    EXPECT_EQ(Curseur::FindVariable(name.c_str()), Curseur::kQuantite);
    EXPECT_EQ(Curseur::GetDepotIndex(name.c_str()), 2);
    // A space before the number is accepted. A name without the separator gives -1, so it cannot
    // be mistaken for warehouse 0.
    EXPECT_EQ(Curseur::GetDepotIndex("Quantite### 12"), 12);
    EXPECT_EQ(Curseur::GetDepotIndex("Quantite"), -1);
    // Zero stands for an unknown field, even when the name has a valid warehouse part.
    EXPECT_EQ(Curseur::FindVariable("Inconnu###0"), 0u);
}

// On a sales line a master's code, typed in small letters, opens its variants: by quantity in
// wholesale mode, else by the values of its ranges (sizes S and M, then the colours M has).
TEST_F(VariantSelectionTest, AMasterCodeOnASalesLineOffersItsVariants) {
    // The mode is its check box's on the lines of sales documents, kept for the next ones.
    bool previous = false;
    // The order of the passes matters. The first finds the box unchecked and turns it on; the
    // second must find it still checked on a new document, and turns it off.
    for (const bool wholesale : {true, false}) {
        Command(kCmdFactureVariantes);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
        CWnd* check = Tab<CFactureView>()->GetDlgItem(CFactureView::kModeGrossiste);
        ASSERT_NE(check, nullptr);
        EXPECT_FALSE(check->GetWidget()->isHidden()) << wholesale;
        EXPECT_EQ(check->SendMessage(BM_GETCHECK) != 0, previous) << wholesale;
        // A click toggles the box, so it is sent only when the wanted mode differs from the
        // current one.
        if (previous != wholesale)
            qobject_cast<QAbstractButton*>(check->GetWidget())->click();
        EXPECT_EQ(Tab<CFactureView>()->IsModeGrossiste(), wholesale);
        previous = wholesale;
        tx::ui::ModalScript script;
        if (wholesale) {
            script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [](CWnd& wnd) {
                QApplication::processEvents();
                // Cell (1, 1) is S in Rouge, which is why this mode is expected to give
                // TSHIRT-S-R.
                EXPECT_TRUE(Dialog(wnd).GetGrille().TypeCell(1, 1, "3"));
                return IDOK;
            });
        } else {
            // One list for the size and one for the colour, both confirmed as they open. The first
            // size is M, and M has only Rouge, which leads to TSHIRT-M-R.
            script.ExpectDialog(IDD_BROWSE, IDOK);
            script.ExpectDialog(IDD_BROWSE, IDOK);
        }
        TypeMaster("tshirts");
        EXPECT_EQ(script.Verify(), "") << wholesale;
        // The current row is saved first, because DocumentLines reads stored records and skips a
        // row that has none.
        Grid().SaveCurrent();
        QApplication::processEvents();
        const auto lines = DocumentLines();
        ASSERT_EQ(lines.size(), 1u) << wholesale;
        EXPECT_EQ(std::get<0>(lines[0]), wholesale ? "TSHIRT-S-R" : "TSHIRT-M-R");
    }
    // A purchase document has no wholesale mode: its master codes always open the variants.
    NewSupplierOrder();
    EXPECT_TRUE(
        Tab<CFactureView>()->GetDlgItem(CFactureView::kModeGrossiste)->GetWidget()->isHidden());
}

} // namespace
} // namespace tx::test
