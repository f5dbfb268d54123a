// The lines' own fields in the lines grid of the program started on its demonstration dossier:
// the height each line is shown with, the duration of an item billed by the hour, the line's
// comment and its description.
#include "tests/entry/EntryFixture.h"

#include "dictionary/rec/Ligne.h"
#include "documents/CLigne.h"
#include "tables/items/CDescArt.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cstring>
#include <functional>
#include <string>

namespace tx::test {
namespace {

using tx::rec::Ligne;

class LinesFieldsTest : public EntryFixture {
protected:
    void NewInvoice() {
        OpenNewDocument(tx::documents::kFacture, "C0001");
        ASSERT_NE(Doc(), nullptr);
    }
    CFactureMsg& Msg() const { return Tab<CFactureView>()->GetMsg(); }
    Ligne Edited() const { return Doc()->Copie().Lignes()->Rec(); }
    // The field `get` of the line of grid row `row`, read through a table of its own.
    template <class Get> auto Stored(int row, Get get) const {
        CLigneTemp lines;
        EXPECT_GE(lines.RePos(Grid().GetRowPosition(row)), 0) << "row " << row;
        return get(lines.Rec());
    }
    QHeaderView* Selectors() const {
        return qobject_cast<QTableWidget*>(Grid().GetWidget())->verticalHeader();
    }
    static void ChangeItem(const char* code, const std::function<void(tx::rec::Article)>& change) {
        CArticle items;
        ASSERT_GE(items.GetEqualCode(code), 0) << code;
        change(items.Rec());
        ASSERT_GE(items.Update(), 0);
    }
    void SaveAndReopen() {
        Save();
        CloseWindow();
        Command(6217); // Ventes > Factures
        CMDIChildWnd* list = m_app->GetMainFrame()->MDIGetActive();
        ASSERT_NE(list, nullptr);
        list->GetActiveView()->SendMessage(WM_COMMAND, 5581);
        QApplication::processEvents();
        ASSERT_NE(Doc(), nullptr);
    }
};

// A line resized keeps its height: another line at once, the line being edited when written;
// the empty row resized gives its height to the new lines. The document keeps them.
TEST_F(LinesFieldsTest, LinesKeepTheHeightsTheUserGivesThem) {
    NewInvoice();
    AddLine("QUINC001", "1");
    AddLine("QUINC002", "1");
    const auto height = [this](int row) {
        return Stored(row, [](const Ligne& l) { return l.HauteurLigne(); });
    };
    EXPECT_EQ(height(0), CFactureMsg::kHauteurDefaut);
    EXPECT_EQ(Grid().GetRowHeight(0), CFactureMsg::kHauteurDefaut);
    EXPECT_EQ(Grid().GetRowHeight(Grid().GetRowCount()), CFactureMsg::kHauteurDefaut);

    ASSERT_TRUE(Grid().SetFocusLine(1));
    Selectors()->resizeSection(0, 45);
    EXPECT_EQ(height(0), 45) << "another line is written at once";
    EXPECT_EQ(height(1), CFactureMsg::kHauteurDefaut);
    Selectors()->resizeSection(1, 60);
    EXPECT_TRUE(Grid().IsLineModified()) << "the line being edited is written with its height";
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(height(1), 60);

    Selectors()->resizeSection(Grid().GetRowCount(), 30);
    AddLine("QUINC003", "1");
    EXPECT_EQ(height(2), 30) << "a new line takes the empty row's height";

    SaveAndReopen();
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetRowHeight(0), 45);
    EXPECT_EQ(Grid().GetRowHeight(1), 60);
    EXPECT_EQ(Grid().GetRowHeight(2), 30);
}

// The duration cell of an item billed by the hour is its quantity in hours and minutes.
TEST_F(LinesFieldsTest, TheDurationOfAnItemBilledByTheHourIsItsQuantity) {
    ChangeItem("QUINC002", [](tx::rec::Article a) {
        a.SetbNonStocke(1);
        a.SetOption4(1);
    });
    NewInvoice();
    ASSERT_TRUE(Grid().AddCol(CFactureMsg::kColDuree));
    AddLine("QUINC001", "1");
    EXPECT_FALSE(Msg().IsEditCol(CFactureMsg::kColDuree)) << "an item sold by the unit";

    AddLine("QUINC002", "1");
    const int row = Grid().GetFocusRow();
    ASSERT_TRUE(Msg().IsEditCol(CFactureMsg::kColDuree));
    const double price = Edited().PrixNetHT();
    const struct {
        const char* typed;
        double hours;
        const char* shown;
    } cases[] = {{"2h30", 2.5, "2h30"}, {"2:75", 3.25, "3h15"}, {"4", 4, "4h00"}};
    for (const auto& c : cases) {
        TypeCell(Grid(), row, CFactureMsg::kColDuree, c.typed);
        EXPECT_DOUBLE_EQ(Edited().Quantite(), c.hours) << c.typed;
        EXPECT_NEAR(Edited().MontantNetHT(), c.hours * price, 0.005) << c.typed;
        const std::string shown(Grid().GetCellText(row, CFactureMsg::kColDuree).c_str());
        EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), c.shown);
    }
    // Another text is refused with the program's message; the line keeps its hours.
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK);
    TypeCell(Grid(), row, CFactureMsg::kColDuree, "deux");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_DOUBLE_EQ(Edited().Quantite(), 4);
    ASSERT_TRUE(Grid().SaveCurrent());
    const auto amount = [](const Ligne& l) { return l.MontantNetHT(); };
    EXPECT_NEAR(Stored(1, amount), 4 * price, 0.005);
    EXPECT_NEAR(Doc()->Copie().Rec().TotalHT(), Stored(0, amount) + Stored(1, amount), 1e-9);
}

// The comment is typed on an item line and kept with it; a text line has none.
TEST_F(LinesFieldsTest, AnItemLineKeepsItsComment) {
    NewInvoice();
    ASSERT_TRUE(Grid().AddCol(CFactureMsg::kColCommentaire));
    AddLine("QUINC001", "1");
    TypeCell(Grid(), 0, CFactureMsg::kColCommentaire, "Livrer avant midi");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(Stored(0, [](const Ligne& l) { return std::string(l.Commentaire()); }),
              "Livrer avant midi");
    TypeCell(Grid(), Grid().GetRowCount(), CFactureMsg::kColDesignation, "Un texte");
    EXPECT_EQ(Edited().TypeLigne(), CLigne::kTexte);
    EXPECT_FALSE(Msg().IsEditCol(CFactureMsg::kColCommentaire));
}

// The description column shows each line's own long text as plain text: the item's, kept with
// its formatting while the line is otherwise changed; one typed, which the lines the grid reads
// meanwhile do not replace; a text line's; none once given up. The document keeps them.
TEST_F(LinesFieldsTest, TheDescriptionColumnShowsAndKeepsEachLinesOwnText) {
    const std::string rtf = "{\\rtf1\\ansi Acier {\\b inox}}";
    {
        CDescArt descriptions;
        descriptions.InitBuffer();
        descriptions.Rec().SetTypeDesc(0);
        descriptions.Rec().SetCodeDesc("QUINC001");
        ASSERT_TRUE(descriptions.SetBlob(0, rtf));
        ASSERT_GE(descriptions.Insert(), 0);
    }
    NewInvoice();
    ASSERT_TRUE(Grid().HasCol(CFactureMsg::kColTexte2)) << "a default column";
    const auto shown = [this](int row) {
        return std::string(Grid().GetCellText(row, CFactureMsg::kColTexte2).c_str());
    };
    const auto stored = [this](int row) {
        CLigneTemp lines;
        EXPECT_GE(lines.RePos(Grid().GetRowPosition(row)), 0) << "row " << row;
        return lines.Description();
    };
    AddLine("QUINC001", "1");
    AddLine("QUINC002", "1");
    EXPECT_EQ(shown(0), "Acier inox");
    EXPECT_EQ(shown(1), "");
    TypeCell(Grid(), 0, CFactureMsg::kColQuantite, "2");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(stored(0), rtf) << "untouched, with its formatting";

    TypeCell(Grid(), 0, CFactureMsg::kColTexte2, "Acier brosse");
    Grid().Reset();
    EXPECT_EQ(shown(0), "Acier brosse") << "the text typed, not the last line read";
    ASSERT_TRUE(Grid().SaveCurrent());
    Chaine plain(stored(0).c_str());
    EXPECT_EQ(std::string(plain.RtfToText().TrimRight(Chaine("\r\n")).c_str()), "Acier brosse");
    EXPECT_EQ(stored(1), "");

    TypeCell(Grid(), 1, CFactureMsg::kColTexte2, "Oublie");
    Grid().OnCancel();
    EXPECT_EQ(shown(1), "");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(stored(1), "");

    TypeCell(Grid(), Grid().GetRowCount(), CFactureMsg::kColTexte2, "Note libre");
    EXPECT_EQ(Edited().TypeLigne(), CLigne::kTexte);
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(shown(2), "Note libre");

    SaveAndReopen();
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(shown(0), "Acier brosse");
    EXPECT_EQ(shown(1), "");
    EXPECT_EQ(shown(2), "Note libre");
}

} // namespace
} // namespace tx::test
