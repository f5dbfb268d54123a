// The variants of a master item entered in one pass on a purchase document: the master's code
// typed on a line opens the choice of its variants, a cross table of two ranges (a cell without
// variant greyed) or one row per variant under a node, one tab per warehouse; OK puts a line per
// variant and warehouse with a quantity into the document. The lines prepared for counts and
// stock documents, and the naming of the grid's values.
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"
#include "tests/entry/EntryFixture.h"
#include "tests/entry/MasterItem.h"

#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "entry/tabs/EnteteTabView.h"
#include "tables/items/CArticle.h"

#include <cstring>

namespace tx::test {
namespace {

using tx::rec::Ligne;
using Curseur = EDataTreeCursorLigne;

constexpr unsigned kCmdNouvelleCommandeFournisseur = 6238;

class VariantSelectionTest : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        AddMasterItem();
    }
    void NewSupplierOrder() {
        Command(kCmdNouvelleCommandeFournisseur);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty<CEnteteFrnTabView>("F0001");
    }
    static CSelectionAchatPieceGeneriqueDlg& Dialog(CWnd& wnd) {
        return dynamic_cast<CSelectionAchatPieceGeneriqueDlg&>(wnd);
    }
    // The grid's rows: title, then each cell's text ("#" for a greyed cell).
    static std::vector<std::string> Rows(CSelectionAchatPieceGeneriqueDlg& dialog) {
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
    // Types the master's code on a new line.
    void TypeMaster() {
        TypeCell(Grid(), Grid().GetRowCount(), CFactureMsg::kColArticle, kMaster);
        QApplication::processEvents();
    }
    // The document's written lines: item, warehouse, quantity.
    std::vector<std::tuple<std::string, std::string, double>> DocumentLines() const {
        std::vector<std::tuple<std::string, std::string, double>> lines;
        for (int row = 0; row < Grid().GetRowCount(); ++row) {
            if (Grid().GetRowPosition(row) < 0)
                continue;
            CLigneTemp table;
            EXPECT_GE(table.RePos(Grid().GetRowPosition(row)), 0);
            const Ligne line = table.Rec();
            lines.emplace_back(line.CodeArticle(), line.CodeDepot(), line.Quantite());
        }
        return lines;
    }
};

TEST_F(VariantSelectionTest, AMasterCodeOnAPurchaseLineGivesALinePerVariantWithAQuantity) {
    NewSupplierOrder();
    const std::string depot = AppTables::Get().DepotDefaut().c_str();
    tx::ui::ModalScript script;
    std::vector<std::string> cross, sizeS;
    bool greyedEditable = true;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        CSelectionAchatPieceGeneriqueDlg& dialog = Dialog(wnd);
        QApplication::processEvents();
        // At the root of two ranges: sizes down, colours across, the quantity in the cells.
        cross = Rows(dialog);
        greyedEditable = dialog.GetGrilleVariantes().IsEditCell(0, 0);
        EXPECT_TRUE(dialog.GetGrille().TypeCell(1, 1, "3"));
        // Under size S: one row per variant, its quantity, price, discount...
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"S"}));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetGrilleVariantes().ModeLignes());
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
    EXPECT_EQ(sizeS[0].substr(0, 12), "Bleu|2,00|4,");
    EXPECT_EQ(sizeS[1].substr(0, 13), "Rouge|3,00|5,");
    // The zero-quantity variant gives no line; the others come in variant order.
    const auto lines = DocumentLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(std::string("TSHIRT-S-B"), depot, 2.0));
    EXPECT_EQ(lines[1], std::make_tuple(std::string("TSHIRT-S-R"), depot, 3.0));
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
        EXPECT_EQ(dialog.GetDepotCount(), 3u);
        EXPECT_TRUE(dialog.GetArbre().SelectPath({"M"}));
        QApplication::processEvents();
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "1"));
        dialog.ChoisitDepot(2);
        EXPECT_EQ(dialog.GetGrille().GetDisplayedText(0, 0), "0,00");
        EXPECT_TRUE(dialog.GetGrille().TypeCell(0, 0, "4"));
        dialog.ChoisitDepot(0);
        EXPECT_EQ(dialog.GetGrille().GetDisplayedText(0, 0), "1,00");
        return IDOK;
    });
    TypeMaster();
    EXPECT_EQ(script.Verify(), "");
    const std::string first = AppTables::Get().ListeDepots[1].code.c_str();
    const std::string third = AppTables::Get().ListeDepots[3].code.c_str();
    const auto lines = DocumentLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_tuple(std::string("TSHIRT-M-R"), first, 1.0));
    EXPECT_EQ(lines[1], std::make_tuple(std::string("TSHIRT-M-R"), third, 4.0));
}

TEST_F(VariantSelectionTest, CancelInsertsNothing) {
    NewSupplierOrder();
    tx::ui::ModalScript script;
    script.ExpectDialog(CSelectionAchatPieceGeneriqueDlg::kTemplate, [&](CWnd& wnd) {
        QApplication::processEvents();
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
        ASSERT_GE(items.GetEqualCode("TSHIRT-M-R"), 0);
        items.Rec().SetStatut(2); // dormant
        ASSERT_GE(items.Update(), 0);
    }
    const std::string depot = AppTables::Get().DepotDefaut().c_str();
    std::vector<unsigned char> piece(size_t(CPiece().GetSizeBuffer()), 0);
    tx::rec::Piece header(piece.data());
    header.SetTauxDevise(1);
    const struct {
        int kind;
        size_t admitted;
        size_t lines; // with a quantity typed on the first variant only
    } cases[] = {{9, 2, 2}, {13, 2, 1}, {23, 2, 1}, {10, 3, 1}};
    for (const auto& c : cases) {
        header.SetTypePiece(int8_t(c.kind));
        Curseur curseur(piece.data(), {depot});
        EXPECT_EQ(curseur.Charge(kMaster), c.admitted) << c.kind;
        curseur.SetValeur(0, 0, Curseur::kQuantite, 5);
        curseur.RecalcLigne(0, 0, Curseur::kQuantite);
        if (c.kind == 13)
            curseur.SetValeur(0, 0, Curseur::kPrixRevient, 7.5);
        const auto lines = curseur.Resultat(0);
        ASSERT_EQ(lines.size(), c.lines) << c.kind;
        const Ligne line(const_cast<unsigned char*>(lines[0].data()));
        EXPECT_EQ(std::string(line.CodeArticle()), "TSHIRT-S-B") << c.kind;
        EXPECT_EQ(std::string(line.CodeArtMaster()), kMaster);
        EXPECT_EQ(std::string(line.Gamme2()), "Bleu");
        EXPECT_EQ(line.TypePiece(), c.kind);
        EXPECT_DOUBLE_EQ(line.Quantite(), 5) << c.kind;
        if (c.kind == 9) {
            EXPECT_DOUBLE_EQ(line.EcartInventaire(), 5 - line.StockTheorique());
        } else if (c.kind == 13) {
            EXPECT_DOUBLE_EQ(line.PrixRevient(), 7.5);
        } else if (c.kind == 10) {
            EXPECT_DOUBLE_EQ(line.PrixUnitaireHT(), 4.0);
        }
    }
}

TEST_F(VariantSelectionTest, TheGridsValuesAreNamedByFieldAndWarehouse) {
    const Chaine name = Curseur::GetFieldName(Curseur::kQuantite, 2);
    EXPECT_EQ(std::string(name.c_str()), "Quantite###2");
    EXPECT_EQ(Curseur::FindVariable(name.c_str()), Curseur::kQuantite);
    EXPECT_EQ(Curseur::GetDepotIndex(name.c_str()), 2);
    EXPECT_EQ(Curseur::GetDepotIndex("Quantite### 12"), 12);
    EXPECT_EQ(Curseur::GetDepotIndex("Quantite"), -1);
    EXPECT_EQ(Curseur::FindVariable("Inconnu###0"), 0u);
}

} // namespace
} // namespace tx::test
