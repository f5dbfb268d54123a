// The lines grid of the document window, worked as the user works it in the program started on
// its demonstration dossier: item lines typed cell by cell and priced by the line calculator,
// bad input refused, text and subtotal lines, lines inserted, deleted and moved with the
// document's totals following, kits and stock warnings.
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/StoreRecord.h"

#include "core/Loc.h"
#include "dossier/AppContext.h"
#include "entry/FactureTabbedView.h"
#include "entry/selection/SelectArtLies.h"
#include "entry/tabs/EcheancesTabView.h"
#include "entry/tabs/ReglementsTabView.h"
#include "lists/grid/EGridPropSheet.h"
#include "platform/ui/StatusBar.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace tx::test {
namespace {

using tx::rec::Ligne;

// The columns the tests type into.
constexpr uint32_t kCode = CFactureMsg::kColArticle, kQuantite = CFactureMsg::kColQuantite,
                   kRemise = CFactureMsg::kColRemise, kPrix = CFactureMsg::kColPrixHT,
                   kDesignation = CFactureMsg::kColDesignation;
// Only NewInvoice sends this command. The tests of other document kinds go through OpenNewDocument
// instead, which takes the kind and the party together.
constexpr unsigned kCmdNouvelleFacture = 6212;

// An item line typed and the message that refuses it; empty when it is accepted.
struct LineCase {
    // `message` is tested by its first character (`*c.message`), so it must be a string and not
    // null; `code` and `quantity` are typed into their cells just as they stand.
    const char* code;
    const char* quantity;
    const char* message;
};

// A test here works on two sides of the same lines: what the grid shows (Type, Codes) and what is
// stored (Line, Copie). Most tests end by comparing the running totals, kept up as lines are
// written, with those FromScratch adds up again. The helpers that return nothing use fatal
// assertions, and such an assertion leaves the helper alone, not the test that called it.
class LinesGridTest : public EntryFixture {
protected:
    // A new invoice for customer C0001 with the lines tab in front.
    void NewInvoice() {
        // The command opens the window, so Doc() has to be there before a party can be chosen in
        // it. The party comes before any line is typed.
        Command(kCmdNouvelleFacture);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
    }
    // Dereferenced without a check, so a document window must be open with its lines tab.
    // NewInvoice or OpenNewDocument comes first in every test.
    CFactureView& View() const { return *Tab<CFactureView>(); }
    // The document's working copy: its record holds the header with the running totals, and its
    // Lignes() holds the record of the line being edited.
    CPieceTemp& Copie() const { return Doc()->Copie(); }
    // The record of grid row `row`, read through a table of its own.
    std::vector<unsigned char> Line(int row) const {
        // A table of its own leaves the position and the edited record of the grid's table where
        // they are. The bytes are copied out because the buffer goes away with `lines` on return.
        // Callers keep the returned vector in a named variable for as long as they use the Ligne
        // laid over it, and cast away its const because Ligne takes a pointer to mutable bytes.
        CLigneTemp lines;
        EXPECT_GE(lines.RePos(Grid().GetRowPosition(row)), 0) << "row " << row;
        return std::vector<unsigned char>(lines.GetBuffer(),
                                          lines.GetBuffer() + lines.GetSizeBuffer());
    }
    // The sale price the tests expect, read from the item's record at price index 0, the one the
    // kit and composite tests also set. An item not found gives -1, which no stored price is
    // expected to match, so a mistyped code shows up as a failed comparison.
    static double Price(const char* item) {
        CArticle items;
        // The key is compared over its full width, so it starts filled with zeros and the code is
        // copied over its beginning. Copying at most `sizeof key - 1` characters keeps at least
        // one zero at the end.
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, item, sizeof key - 1);
        return items.GetEqual(0, key, sizeof key) >= 0 ? items.Rec().PxVenteHT(0) : -1;
    }
    // Changes item `code` through `change` and writes it back.
    static void ChangeItem(const char* code, const std::function<void(tx::rec::Article)>& change) {
        // Read, changed in the buffer and written back through one table object: Update relies on
        // the record that GetEqual has just found. The tests change their items before they type
        // them, since a line takes its values from the item when the code is entered.
        CArticle items;
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, code, sizeof key - 1);
        ASSERT_GE(items.GetEqual(0, key, sizeof key), 0) << code;
        change(items.Rec());
        ASSERT_GE(items.Update(), 0);
    }
    double TotalHT() const { return Copie().Rec().TotalHT(); }
    // The document's header with its totals added up again from its lines, as a reopened
    // document has them; the working copy is left as it was.
    std::vector<unsigned char> FromScratch() const {
        // CalcTotaux works in place on the header of the working copy, so the order matters: keep
        // the header, add up, copy the result, put the header back. Only the header's bytes are
        // kept and restored.
        CPieceTemp& copie = Copie();
        const std::vector<unsigned char> header(copie.GetBuffer(),
                                                copie.GetBuffer() + copie.GetSizeBuffer());
        copie.CalcTotaux(false);
        std::vector<unsigned char> computed(copie.GetBuffer(),
                                            copie.GetBuffer() + copie.GetSizeBuffer());
        // Without this the running totals would be overwritten by the recomputed ones, and a
        // comparison of TotalHTFromScratch() with TotalHT() would compare a value with itself. It
        // also lets the two be evaluated in either order within one EXPECT_NEAR.
        std::memcpy(copie.GetBuffer(), header.data(), header.size());
        return computed;
    }
    double TotalHTFromScratch() const {
        // Held in a local because Piece only lays itself over the bytes: they must live until the
        // total has been read out.
        std::vector<unsigned char> header = FromScratch();
        return tx::rec::Piece(header.data()).TotalHT();
    }
    void Type(int row, uint32_t column, const char* text) { TypeCell(Grid(), row, column, text); }
    // Each case typed on a new line and saved: refused with its message, or written.
    void ExpectRefusals(std::initializer_list<LineCase> cases) {
        for (const LineCase& c : cases) {
            // Counted again for each case, because an accepted line stays and moves the empty row
            // down. With the cases of the sales test the count goes 0, 0, 0, 1, 2: two refusals,
            // then two lines written.
            const int rows = Grid().GetRowCount();
            Type(rows, kCode, c.code);
            // The code typed on the empty row starts a line; the quantity goes to the row that now
            // has the focus, which is that line.
            Type(Grid().GetFocusRow(), kQuantite, c.quantity);
            // In place before the save, which is when the message comes up. Typing the code and
            // the quantity happens before it, so an item the document refuses is refused on
            // writing, not on entry.
            tx::ui::ModalScript script;
            if (*c.message != 0)
                script.ExpectMessageBox(IDOK, c.message);
            EXPECT_EQ(Grid().SaveCurrent(), *c.message == 0) << c.code << " " << c.quantity;
            EXPECT_EQ(script.Verify(), "") << c.code;
            // A refused line is still being edited after SaveCurrent returns false. Giving it up
            // frees the empty row for the next case and brings the row count back to what it was.
            if (*c.message != 0)
                Grid().OnCancel();
            EXPECT_EQ(Grid().GetRowCount(), rows + (*c.message == 0 ? 1 : 0)) << c.code;
        }
    }
    // The document window closed, No to saving it when asked.
    void CloseWithoutSaving() {
        // The result of Verify is not looked at, so this serves documents that close without a
        // question as well as those that ask. A test that requires the question has a script of
        // its own. The script must exist before CloseWindow, which shows the question from within
        // the call.
        tx::ui::ModalScript close;
        close.ExpectMessageBox(IDNO, "nregistrer");
        CloseWindow();
        close.Verify();
    }
    // Clicks a button of the lines tab.
    void Click(UINT id) {
        // The message a button sends its parent: the control's id in the low word, the
        // notification in the high word, the control itself in LPARAM. Pending events are then run
        // so that the test sees the grid as the click left it.
        View().SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(BN_CLICKED)),
                           LPARAM(View().GetDlgItem(int(id))));
        QApplication::processEvents();
    }
    // Hands the command straight to the view's handlers without opening the lines menu. What the
    // menu itself offers or greys is therefore not checked by tests that use this, but in
    // TheLinesMenuOffersWhatTheDocumentAllows.
    void Menu(UINT command) {
        View().OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
    }
    // The links of QUINC001: QUINC002 checked by default, 2 per unit of the line; QUINC003
    // free of charge.
    static void LinkItems() {
        // Each link is inserted from a freshly initialised buffer, so nothing of one link carries
        // over into the next. For a line of 3 units the first link gives 2 x 3 = 6 of QUINC002.
        // The insertion order is also the order LinkMarks and the dialog's rows are expected in.
        const struct {
            const char* item;
            float quantity;
            bool perUnit, free, selected;
        } links[] = {{"QUINC002", 2, true, false, true}, {"QUINC003", 1, false, true, false}};
        for (const auto& l : links) {
            CArtLie table;
            table.InitBuffer();
            tx::rec::ArtLie link = table.Rec();
            link.SetCodeArticlePrincipal("QUINC001");
            link.SetCodeArticleLie(l.item);
            link.SetQteLiee(l.quantity);
            link.SetbProportionnel(l.perUnit);
            link.SetbGratuit(l.free);
            link.SetbLienActif(l.selected);
            ASSERT_GE(table.Insert(), 0);
        }
    }
    // The option is written as one byte of the company's record. On, the links checked by default
    // come with the entered item at once; off, the linked items dialog opens first. It is set
    // before the item is typed, since entering the item is what consults it.
    static void SetAutomaticLinks(bool on) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.GetBuffer()[3371] = on ? 1 : 0;
        ASSERT_GE(company.Update(), 0);
    }
    // The default marks of QUINC001's links, in key order.
    static std::vector<int> LinkMarks() {
        // SetRangeArticle confines GetFirst and GetNext to the links of QUINC001, and a negative
        // position ends the loop. After LinkItems the result is {1, 0}; the tests read it again to
        // see that choosing links for one line does not alter the item's defaults.
        CArtLie table;
        std::vector<int> marks;
        table.SetRangeArticle("QUINC001");
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            marks.push_back(table.Rec().bLienActif());
        return marks;
    }
    // The codes as the grid shows them, top to bottom. The empty row under the lines has the index
    // GetRowCount() and is left out.
    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (int row = 0; row < Grid().GetRowCount(); ++row)
            codes.emplace_back(Grid().GetCellText(row, kCode).c_str());
        return codes;
    }
};

// The line is written twice: AddLine stores it at quantity 3, then the discount typed on row 0
// opens it again and SaveCurrent updates it. The total must replace the first amount by the second
// rather than add the two.
TEST_F(LinesGridTest, ATypedItemLineIsPricedAndTotalledByTheLineCalculator) {
    NewInvoice();
    AddLine("QUINC001", "3");
    Type(0, kRemise, "10");
    ASSERT_TRUE(Grid().SaveCurrent());
    const std::vector<unsigned char> record = Line(0);
    // `record` owns the bytes that `line` reads, so it has to stay in scope with it.
    const Ligne line(const_cast<unsigned char*>(record.data()));
    const double price = Price("QUINC001");
    EXPECT_DOUBLE_EQ(line.PrixUnitaireHT(), price);
    // The net unit price is rounded to the cent before it is multiplied by the quantity.
    const double netUnitPrice = std::round(price * 0.9 * 100) / 100;
    // The product is rounded a second time. For a price of 1.23: 1.23 x 0.9 = 1.107, rounded to
    // 1.11, and 3 x 1.11 = 3.33. Rounding only at the end would give 3.321, so 3.32, a cent less.
    EXPECT_NEAR(line.MontantNetHT(), std::round(3 * netUnitPrice * 100) / 100, 1e-9);
    EXPECT_EQ(std::string(line.Designation()), "Quincaillerie Standard");
    // A line added at the end has the next number and the highest sort value. That leaves the
    // lower sort values free for lines inserted before it under the same number, as
    // InsertedAndDeletedLinesKeepTheTotalsAndTheLineOrder expects.
    EXPECT_EQ(line.NumLigne(), 1);
    EXPECT_EQ(line.Ordre(), CLigne::kOrdreMax);
    // The totals shown are the document's own, the same as added up from scratch.
    EXPECT_NEAR(TotalHT(), line.MontantNetHT(), 1e-9);
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
    // The total under the grid shows NetCommercialHT, not TotalHT, and goes through the same
    // formatting as the program's amounts, so the texts can be compared whole.
    EXPECT_EQ(Shown(View(), CFactureView::kTotalHT),
              tx::entry::TexteMontant(Copie().Rec().NetCommercialHT()).c_str());
    EXPECT_TRUE(Doc()->IsModified());
}

// Leaving a typed line for the empty row under the lines, as the Down key does, writes it: the
// totals under the grid count it at once.
TEST_F(LinesGridTest, ALineLeftForTheEmptyRowIsWrittenAndTotalled) {
    NewInvoice();
    auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    ASSERT_NE(table, nullptr);
    double expected = 0;
    for (const char* item : {"QUINC001", "QUINC002"}) {
        // The index of the empty row, taken before typing. Once the line has been started there,
        // the new empty row is at `row + 1`.
        const int row = Grid().GetRowCount();
        Type(row, kCode, item);
        Type(row, kQuantite, "2");
        // Moving the table's current cell is all that writes the line here. There is no
        // SaveCurrent, so the totals below change only if leaving the row commits it.
        table->setCurrentCell(row + 1, 0);
        QApplication::processEvents();
        // Adds up over the rounds: twice the first item's price, then that plus twice the
        // second's.
        expected += 2 * Price(item);
        EXPECT_NEAR(TotalHT(), expected, 1e-9) << item;
        EXPECT_EQ(Shown(View(), CFactureView::kTotalHT), tx::entry::TexteMontant(expected).c_str())
            << item;
    }
}

// Looks each control up by its id and compares its tool tip, the name of the party included.
TEST_F(LinesGridTest, TheSideButtonsAndThePartysNameSayWhatTheyDo) {
    NewInvoice();
    CFactureView& lines = *Tab<CFactureView>();
    // The accents are written as UTF-8 bytes because toStdString() gives UTF-8. A hexadecimal
    // escape takes in every hexadecimal digit that follows it, so a text where a letter from a to
    // f comes right after an accent needs its literal split in two.
    const struct {
        UINT id;
        const char* tip;
    } cases[] = {{CFactureView::kDescendre, "Descendre"},
                 {CFactureView::kMonter, "Monter"},
                 {CFactureView::kSupprimer, "Supprimer"},
                 {CFactureView::kAjouter, "Ajouter"},
                 {CFactureView::kSousTotal, "G\xC3\xA9n\xC3\xA9rer une ligne sous-total..."},
                 {CFactureView::kTexte, "Saisie d'une ligne texte..."},
                 {CFactureView::kFicheArticle, "Consulter la fiche article"},
                 {CFactureView::kDetailCompose, "D\xC3\xA9tail de l'article compos\xC3\xA9"},
                 {CFactureView::kNomTiers, "Consulter la fiche client"}};
    for (const auto& c : cases) {
        CWnd* control = lines.GetDlgItem(int(c.id));
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->GetWidget()->toolTip().toStdString(), c.tip) << c.id;
    }
}

// One line is taken up and down through the quantity breaks, to show that the rate is found again
// from each new quantity and never kept from the last one.
TEST_F(LinesGridTest, TheItemsDiscountCodeAppliesByQuantityBreak) {
    Store<tx::rec::Remise>([](tx::rec::Remise& r) {
        // Thresholds and rates go by pairs: from 10 units 5 %, from 50 units 8 %, below 10
        // nothing. The item is tied to this record by the code PALIER set in its first family text
        // just after.
        r.SetCodeRemise("PALIER");
        r.SetModeVente(1);
        const double thresholds[] = {10, 50}, rates[] = {5, 8};
        for (int b = 0; b < 2; ++b) {
            r.SetSeuilVente(b, thresholds[b]);
            r.SetTauxVente(b, rates[b]);
        }
    });
    ChangeItem("QUINC002", [](tx::rec::Article a) { a.SetTexteFam1("PALIER"); });
    NewInvoice();
    AddLine("QUINC002", "1");
    const struct {
        const char* quantity;
        double rate;
    } cases[] = {{"9", 0}, {"10", 5}, {"49", 5}, {"50", 8}, {"2", 0}};
    // The cases sit on both sides of each break: 9 and 10, 49 and 50. A threshold belongs to its
    // own break, so 10 already has 5 %. The final 2 comes down from 8 % and must lose the discount
    // altogether.
    for (const auto& c : cases) {
        Type(0, kQuantite, c.quantity);
        ASSERT_TRUE(Grid().SaveCurrent()) << c.quantity;
        const std::vector<unsigned char> record = Line(0);
        const Ligne line(const_cast<unsigned char*>(record.data()));
        EXPECT_DOUBLE_EQ(line.TauxRemise(), c.rate) << c.quantity;
        EXPECT_NEAR(TotalHT(), line.MontantNetHT(), 1e-9) << c.quantity;
        EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9) << c.quantity;
    }
}

// Each bad text is typed into the same line, already written, and the cell must show again what it
// showed before. The total taken beforehand is compared after a last save, which proves that no
// bad value reached the record behind the cells.
TEST_F(LinesGridTest, BadInputInACellIsRefusedAndTheLineKeepsItsLastGoodValue) {
    NewInvoice();
    AddLine("QUINC001", "2");
    const double total = TotalHT();
    const struct {
        uint32_t column;
        const char* text;
        const char* message; // part of the message shown
    } cases[] = {
        {kQuantite, "abc", ""},
        {kPrix, "12,3,4", ""},
        {kCode, "NOSUCHITEM", "Code inconnu"},
    };
    for (const auto& c : cases) {
        const Chaine before = Grid().GetCellText(0, c.column);
        // The message appears while the cell's text is being taken, inside Type, so the script is
        // set up first. A script per case keeps one case's message from answering for another's.
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, c.message);
        Type(0, c.column, c.text);
        EXPECT_EQ(script.Verify(), "") << c.text;
        EXPECT_EQ(Grid().GetCellText(0, c.column), before) << c.text;
    }
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_NEAR(TotalHT(), total, 1e-9);
    EXPECT_EQ(Codes(), std::vector<std::string>{"QUINC001"});
}

// A code refused is typed again in its own cell: the key that left it had already moved on to
// the description, where the code typed again would have made a text line.
TEST_F(LinesGridTest, ARefusedCodeKeepsItsCellForTheCodeTypedAgain) {
    NewInvoice();
    auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    ASSERT_NE(table, nullptr);
    // Grid columns are known by identifier, the table's by index. `place` turns one into the other
    // from the order of the columns shown; a column that is not shown would give the index just
    // past the last.
    const std::vector<uint32_t> columns = Grid().GetColumns();
    const auto place = [&columns](uint32_t column) {
        return int(std::find(columns.begin(), columns.end(), column) - columns.begin());
    };
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Code inconnu");
    // Tab has left the code for the description when the code is taken.
    table->setCurrentCell(0, place(kDesignation));
    Type(0, kCode, "NOSUCHITEM");
    // The current cell and the open editor are read only after pending events have run, so that a
    // return to the code cell that was put off until then is counted.
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(table->currentColumn(), place(kCode));
    // Qt puts cell editors under the table's viewport. isVisibleTo(table) asks whether an editor
    // is shown relative to the table, so the check does not depend on the window itself being on
    // screen.
    const QList<QLineEdit*> editors = table->viewport()->findChildren<QLineEdit*>();
    EXPECT_TRUE(std::any_of(editors.begin(), editors.end(), [table](const QLineEdit* editor) {
        return editor->isVisibleTo(table);
    })) << "its editor open for the code again";
    Type(0, kCode, "QUINC001");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(Codes(), std::vector<std::string>{"QUINC001"});
}

// The totals under the lines follow the line being typed, before it is left; a line given up
// gives them back.
TEST_F(LinesGridTest, TheTotalsFollowTheLineBeingTyped) {
    NewInvoice();
    AddLine("QUINC001", "1");
    // Read from the control itself and not from the document, because the two differ while a line
    // is typed: with prices a and b the control shows a + 3b while the document still holds a.
    const auto shown = [this] {
        return std::string(View().GetDlgItemText(CFactureView::kTotalHT).c_str());
    };
    const std::string stored = shown();
    const int row = Grid().GetRowCount();
    Type(row, kCode, "QUINC002");
    Type(row, kQuantite, "3");
    EXPECT_EQ(
        shown(),
        std::string(tx::entry::TexteMontant(Price("QUINC001") + 3 * Price("QUINC002")).c_str()));
    EXPECT_NEAR(TotalHT(), Price("QUINC001"), 1e-9) << "the document's own until written";
    Grid().OnCancel();
    EXPECT_EQ(shown(), stored);
}

// A value refused as Tab leaves its cell asks its question from within the commit of the cell's
// editor. However the question is answered (Return, Escape, a click on OK), the refused cell keeps
// its last good value, the grid moves on to the next cell, and neither the answer nor the key
// released after it reaches that cell's editor.
TEST_F(LinesGridTest, AValueRefusedOnTabIsAnsweredByKeyOrClickAndTheGridMovesOn) {
    NewInvoice();
    AddLine("QUINC001", "2");
    auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    ASSERT_NE(table, nullptr);
    const std::vector<uint32_t> columns = Grid().GetColumns();
    const int quantity =
        int(std::find(columns.begin(), columns.end(), kQuantite) - columns.begin());
    // Tab needs a column after the quantity to move to; were the quantity the last one, the checks
    // on the next editor would mean nothing.
    ASSERT_LT(quantity + 1, int(columns.size()));
    const auto openEditor = [table]() -> QLineEdit* {
        // An editor let go is hidden until it is deleted.
        for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
            if (!edit->isHidden())
                return edit;
        return nullptr;
    };
    // sendEvent returns only once the event has been handled. A key sent this way therefore
    // carries everything it sets off, a modal question included, before the next statement runs.
    const auto key = [](QWidget& target, QEvent::Type type, int code) {
        QKeyEvent event(type, code, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    };
    // Makes the action that answers a question by key. The key goes to the widget that has the
    // focus inside the box, or to the box when none has, as a real key press would. `key` is
    // captured by reference and must outlive the actions kept in `answers`.
    const auto press = [&key](int code) {
        return [&key, code](QWidget& box) {
            QWidget* focus = box.focusWidget() != nullptr ? box.focusWidget() : &box;
            key(*focus, QEvent::KeyPress, code);
            EXPECT_FALSE(box.isVisible()) << "the key answered the question";
        };
    };
    // A push button is clicked on release, so both events are sent. The held buttons differ
    // between them: the left one is down during the press and none is left at the release.
    const auto click = [](QWidget& box) {
        QPushButton* ok = box.findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        const QPointF middle = QRectF(ok->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, middle, ok->mapToGlobal(middle), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(ok, &event);
        }
        EXPECT_FALSE(box.isVisible()) << "the click answered the question";
    };
    // Each answer goes through the same round on the same cell: open the editor, type a bad value,
    // leave with Tab, answer, then look at both cells.
    const struct {
        const char* answer;
        std::function<void(QWidget&)> act;
        int released; // the key let go once the question has closed; 0 for a click
    } answers[] = {{"Return", press(Qt::Key_Return), Qt::Key_Return},
                   {"Escape", press(Qt::Key_Escape), Qt::Key_Escape},
                   {"click", click, 0}};
    for (const auto& a : answers) {
        table->setCurrentCell(0, quantity);
        table->editItem(table->item(0, quantity));
        // The commit may delete the editor while the test still holds it; a QPointer then becomes
        // null instead of dangling.
        QPointer<QLineEdit> edit = openEditor();
        ASSERT_NE(edit, nullptr) << a.answer;
        edit->setText("abc");
        tx::ui::ModalScript script;
        script.ExpectShownMessageBox(IDOK, "Valeur invalide", a.act);
        // The commit of the cell, the question, its answer and the move to the next cell all
        // happen inside this one call, so the script can be verified right after it.
        key(*edit, QEvent::KeyPress, Qt::Key_Tab);
        EXPECT_EQ(script.Verify(), "") << a.answer;
        // The next cell's editor must be open already. Its text is noted before the key is
        // released, to show afterwards that neither the answer nor the release changed it.
        QLineEdit* next = openEditor();
        ASSERT_NE(next, nullptr) << a.answer;
        const QString shown = next->text();
        // On a real keyboard the key goes up after the box has closed, so its release arrives at
        // whatever has the focus by then: the next cell's editor. A release of Return or Escape
        // must not close it.
        if (a.released != 0)
            key(*next, QEvent::KeyRelease, a.released);
        QApplication::processEvents();
        EXPECT_EQ(Grid().GetCellText(0, kQuantite), "2,00") << a.answer;
        EXPECT_EQ(table->currentColumn(), quantity + 1) << a.answer;
        EXPECT_EQ(openEditor(), next) << a.answer << ": the next cell is still being edited";
        EXPECT_EQ(next->text(), shown) << a.answer;
        // Closes the next cell's editor so that the following round finds only the one it opens
        // itself; openEditor returns the first editor not hidden.
        key(*next, QEvent::KeyPress, Qt::Key_Escape);
        QApplication::processEvents();
    }
    // The editor of a text takes no more characters than its field holds.
    table->setCurrentCell(
        0, int(std::find(columns.begin(), columns.end(), kDesignation) - columns.begin()));
    table->editItem(table->currentItem());
    ASSERT_NE(openEditor(), nullptr);
    // One character less than the field's width, which leaves room for the terminating zero.
    EXPECT_EQ(openEditor()->maxLength(), int(Ligne::kDesignationWidth) - 1);
    key(*openEditor(), QEvent::KeyPress, Qt::Key_Escape);
    CloseWithoutSaving();
}

// Lines are placed by their number and, within one number, by their sort value. A line can thus be
// inserted without renumbering the others, and the totals must follow each insertion and deletion.
TEST_F(LinesGridTest, InsertedAndDeletedLinesKeepTheTotalsAndTheLineOrder) {
    NewInvoice();
    AddLine("QUINC001", "1");
    AddLine("QUINC003", "1");
    // Inserted before the second line: same number, half its sort value.
    Grid().SetFocusLine(1);
    Menu(CFactureView::kCmdInserer);
    // The insert command has opened an empty row at index 1 and pushed QUINC003 down to 2, so the
    // new item is typed at row 1 and not under the lines.
    Type(1, kCode, "QUINC002");
    Type(1, kQuantite, "2");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002", "QUINC003"}));
    {
        const std::vector<unsigned char> record = Line(1);
        const Ligne line(const_cast<unsigned char*>(record.data()));
        EXPECT_EQ(line.NumLigne(), 2);
        // QUINC003 was added as number 2 with kOrdreMax. The pair (2, kOrdreMax / 2) comes before
        // (2, kOrdreMax), which puts the new line just ahead of it.
        EXPECT_EQ(line.Ordre(), CLigne::kOrdreMax / 2);
    }
    const double sum = Price("QUINC001") + 2 * Price("QUINC002") + Price("QUINC003");
    EXPECT_NEAR(TotalHT(), sum, 1e-9);
    Grid().SetFocusLine(1);
    // The line with the focus is removed by the button at once. No message is expected, so there
    // is no script.
    Click(CFactureView::kSupprimer);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC003"}));
    EXPECT_NEAR(TotalHT(), Price("QUINC001") + Price("QUINC003"), 1e-9);
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
    // Inserted before the first line: its number, half its sort value.
    Grid().SetFocusLine(0);
    Menu(CFactureView::kCmdInserer);
    Type(0, kCode, "QUINC004");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_EQ(Codes(), (std::vector<std::string>{"QUINC004", "QUINC001", "QUINC003"}));
    const std::vector<unsigned char> record = Line(0);
    const Ligne line(const_cast<unsigned char*>(record.data()));
    EXPECT_EQ(line.NumLigne(), 1);
    EXPECT_EQ(line.Ordre(), CLigne::kOrdreMax / 2);
}

// Lines deleted from a document read back from the files must come off totals that were read with
// it, not added up in this session. The gross and net totals with tax are compared too, since each
// is a figure of its own in the header.
TEST_F(LinesGridTest, AReopenedDocumentTakesOffTheLinesItLoses) {
    NewInvoice();
    AddLine("QUINC001", "10");
    AddLine("QUINC002", "1");
    tx::ui::ModalScript script;
    // The save asks for confirmation and is answered Yes. The window can then be closed without
    // another question, as nothing is left to save.
    script.ExpectMessageBox(IDYES, "nregistrer");
    Command(57603);
    EXPECT_EQ(script.Verify(), "");
    CloseWindow();
    // Opened again from the invoices list as the user would, one line removed.
    Command(6217); // Ventes > Factures
    CMDIChildWnd* list = m_app->GetMainFrame()->MDIGetActive();
    ASSERT_NE(list, nullptr);
    // Sent to the list's own view, this command opens the invoice the list stands on. Doc() is
    // checked after pending events have run, once the window is there.
    list->GetActiveView()->SendMessage(WM_COMMAND, 5581);
    QApplication::processEvents();
    ASSERT_NE(Doc(), nullptr);
    ASSERT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002"}));
    Grid().SetFocusLine(1);
    Click(CFactureView::kSupprimer);
    EXPECT_NEAR(TotalHT(), 10 * Price("QUINC001"), 1e-9);
    // One recomputed header serves both comparisons; FromScratch has already put the running
    // totals back into the working copy, which is the other side of each comparison.
    std::vector<unsigned char> scratch = FromScratch();
    EXPECT_NEAR(Copie().Rec().TotalTTCBrut(), tx::rec::Piece(scratch.data()).TotalTTCBrut(), 1e-9);
    EXPECT_NEAR(Copie().Rec().NetTTC(), tx::rec::Piece(scratch.data()).NetTTC(), 1e-9);
}

// Builds a document of five lines of three kinds and checks after each step that only item lines
// count in the totals. The header's own count of subtotals is followed as well, up on insertion
// and down on deletion.
TEST_F(LinesGridTest, TextAndSubtotalLinesTouchNoTotal) {
    NewInvoice();
    AddLine("QUINC001", "1");
    AddLine("QUINC002", "2");
    const double total = TotalHT();
    // A text line typed at the end.
    Grid().SetFocusLine(1);
    Click(CFactureView::kTexte);
    // kNewRow says that the row being typed is not a stored line yet. Its place among the rows
    // comes from GetFocusRow, which is where the description is typed.
    ASSERT_EQ(Grid().GetFocus(), EGrid::kNewRow);
    Type(Grid().GetFocusRow(), kDesignation, "Livraison en deux fois");
    ASSERT_TRUE(Grid().SaveCurrent());
    EXPECT_NEAR(TotalHT(), total, 1e-9);
    // A subtotal line with quantities after the last line, chosen in the lines' context menu.
    Grid().SetFocusLine(Grid().GetRowCount() - 1);
    AddLine("QUINC003", "1");
    {
        tx::ui::ModalScript script;
        // The script picks this command when the menu opens. The table's signal is emitted by
        // hand, as Qt would on a right click, so the menu is reached by the same route as for the
        // user.
        script.ExpectMenu(CFactureView::kCmdMontantsQuantites);
        auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
        emit table->customContextMenuRequested(QPoint(10, 10));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_EQ(Grid().GetRowCount(), 5);
    // Expected as 1 for an item, 2 for a text and 3 for a subtotal: QUINC001, the text, QUINC002,
    // QUINC003, then the subtotal.
    std::vector<int> kinds;
    for (int row = 0; row < Grid().GetRowCount(); ++row) {
        const std::vector<unsigned char> record = Line(row);
        kinds.push_back(Ligne(const_cast<unsigned char*>(record.data())).TypeLigne());
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 1, 1, 3}))
        << "the text line went before the focused line, the subtotal after every line";
    // Their row headings show a picture, not a number.
    const auto* table = qobject_cast<QTableWidget*>(Grid().GetWidget());
    for (int row : {1, 4}) {
        const QTableWidgetItem* heading = table->verticalHeaderItem(row);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString()) << row;
        EXPECT_FALSE(heading->icon().isNull()) << row;
    }
    const std::vector<unsigned char> record = Line(4);
    const Ligne subtotal(const_cast<unsigned char*>(record.data()));
    // With no earlier subtotal in the document, this one covers every item line: its amount is the
    // document's total and its quantity 1 + 2 + 1 = 4. The text line between them adds nothing.
    EXPECT_NEAR(subtotal.MontantNetHT(), TotalHT(), 1e-9);
    EXPECT_DOUBLE_EQ(subtotal.Quantite(), 4);
    EXPECT_EQ(Copie().Rec().NbSousTotaux(), 1);
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
    // Deleting it changes no total and counts one subtotal less.
    const double before = TotalHT();
    // The subtotal is the last of five lines, at index 4.
    Grid().SetFocusLine(4);
    Click(CFactureView::kSupprimer);
    EXPECT_NEAR(TotalHT(), before, 1e-9);
    EXPECT_EQ(Copie().Rec().NbSousTotaux(), 0);
}

// What is typed first decides the kind of a new line: a description with no item code before it
// makes a text line.
TEST_F(LinesGridTest, AnItemTypedAsTextOnAnEmptyLineMakesItATextLine) {
    NewInvoice();
    Type(0, kDesignation, "Remarque");
    ASSERT_TRUE(Grid().SaveCurrent());
    const std::vector<unsigned char> record = Line(0);
    EXPECT_EQ(Ligne(const_cast<unsigned char*>(record.data())).TypeLigne(), CLigne::kTexte);
    // A text line takes no item, quantity nor price.
    Grid().SetFocusLine(0);
    // SetCellText is called directly, and not through Type, for its result: false says that the
    // cell did not take the value.
    EXPECT_FALSE(Grid().SetCellText(kQuantite, "2"));
    EXPECT_EQ(TotalHT(), 0);
}

// The same three lines are moved up and down with the side buttons. Amounts are equal before and
// after every move, including those that have nowhere to go.
TEST_F(LinesGridTest, MovedLinesChangePlaceButNotTheTotals) {
    NewInvoice();
    for (const char* code : {"QUINC001", "QUINC002", "QUINC003"})
        AddLine(code, "1");
    const double total = TotalHT();
    // The cases follow one another on one document: each starts from the order the previous one
    // left. A case added or taken out in the middle changes what the later ones must expect.
    const struct {
        int row;
        UINT button;
        std::vector<std::string> after;
    } cases[] = {
        {2, CFactureView::kMonter, {"QUINC001", "QUINC003", "QUINC002"}},
        {0, CFactureView::kMonter, {"QUINC001", "QUINC003", "QUINC002"}}, // first: no move
        {0, CFactureView::kDescendre, {"QUINC003", "QUINC001", "QUINC002"}},
        {2, CFactureView::kDescendre, {"QUINC003", "QUINC001", "QUINC002"}}, // last: none
        {1, CFactureView::kDescendre, {"QUINC003", "QUINC002", "QUINC001"}},
    };
    for (const auto& c : cases) {
        Grid().SetFocusLine(c.row);
        Click(c.button);
        EXPECT_EQ(Codes(), c.after) << "row " << c.row << " button " << c.button;
        EXPECT_NEAR(TotalHT(), total, 1e-9);
    }
}

// The components of a kit are kept in a table of their own and not as lines of the document, so
// they are looked up from the kit line after it has been written.
TEST_F(LinesGridTest, AKitLineBringsItsComponents) {
    {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("KIT01");
        items.Rec().SetDesignation("Kit quincaillerie");
        items.Rec().SetTypeArticle(2);
        items.Rec().SetPxVenteHT(0, 20);
        ASSERT_GE(items.Insert(), 0);
    }
    // Quantities are per kit. The line sells 3 kits, so the components stored with it are 2 x 3 =
    // 6 of QUINC003 and 1 x 3 = 3 of QUINC004.
    for (const auto& [code, quantity] : {std::pair{"QUINC003", 2.0}, std::pair{"QUINC004", 1.0}})
        Store<tx::rec::Composant>([&](tx::rec::Composant& c) {
            c.SetCodeArticleCompose("KIT01");
            c.SetCodeArticle(code);
            c.SetQuantite(quantity);
        });
    NewInvoice();
    AddLine("KIT01", "3");
    const std::vector<unsigned char> record = Line(0);
    CLigneCompTemp components;
    std::vector<std::pair<std::string, double>> found;
    // The search starts from the bytes of the kit line's record, and a negative position ends it.
    // The components come back in the order the expected list gives them.
    for (int32_t pos = components.GetFirstForLigne(record.data()); pos >= 0;
         pos = components.GetNext())
        found.emplace_back(components.Rec().CodeArticle(), components.Rec().Quantite());
    EXPECT_EQ(found,
              (std::vector<std::pair<std::string, double>>{{"QUINC003", 6.0}, {"QUINC004", 3.0}}));
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
}

// Status 0 bars an item from sale. Status 2 bars it only for a positive quantity: the cases at -1
// and 0 are written, and they leave their lines in the grid.
TEST_F(LinesGridTest, ItemsTheDocumentMayNotTakeAreRefused) {
    ChangeItem("QUINC005", [](tx::rec::Article a) { a.SetStatut(0); });
    ChangeItem("QUINC006", [](tx::rec::Article a) { a.SetStatut(2); });
    NewInvoice();
    ExpectRefusals({
        {"QUINC005", "1", "non facturable pour la vente"},
        {"QUINC006", "1", "En sommeil"},
        {"QUINC006", "-1", ""}, // a return of an asleep item
        {"QUINC006", "0", ""},
    });
}

// A purchase has its own rules: QUINC005 is refused for its first option being 0, QUINC006 for its
// type. QUINC004, left as the dossier has it, shows that the supplier order does take an ordinary
// item.
TEST_F(LinesGridTest, ItemsAPurchaseMayNotTakeAreRefused) {
    ChangeItem("QUINC005", [](tx::rec::Article a) { a.SetOption(0, 0); });
    ChangeItem("QUINC006", [](tx::rec::Article a) { a.SetTypeArticle(2); });
    OpenNewDocument(tx::documents::kCommandeFournisseur, "F0001");
    ExpectRefusals({
        {"QUINC005", "1", "non facturable pour l'achat"},
        {"QUINC006", "1", "de type 'Forfait'"},
        {"QUINC004", "1", ""},
    });
}

// The stock check is an option of the company, switched on before the invoice is opened. The
// warning is a question: No leaves the line unwritten and still being edited, Yes writes it all
// the same.
TEST_F(LinesGridTest, AQuantityAboveTheStockAvailableWarns) {
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(1);
        ASSERT_GE(company.Update(), 0);
    }
    NewInvoice();
    // No stock at all in the demonstration dossier: any sale is short.
    const struct {
        int answer;
        bool written;
    } cases[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& c : cases) {
        Type(Grid().GetRowCount(), kCode, "OUTIL009");
        Type(Grid().GetFocusRow(), kQuantite, "4");
        tx::ui::ModalScript script;
        script.ExpectMessageBox(c.answer, "en rupture de stock");
        EXPECT_EQ(Grid().SaveCurrent(), c.written);
        EXPECT_EQ(script.Verify(), "");
        if (!c.written)
            Grid().OnCancel();
    }
    // Two attempts, one line: the one answered No was given up and left nothing behind.
    EXPECT_EQ(Codes(), std::vector<std::string>{"OUTIL009"});
}

// Three company options are combined, for an item and for a kit whose component is short. The
// message names the component in the kit's case, since that is where the stock is missing.
TEST_F(LinesGridTest, TheStockOptionsWarnForbidOrTellTheAlertThreshold) {
    ChangeItem("OUTIL009", [](tx::rec::Article a) { a.SetStockMini(5); });
    {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode("KIT02");
        items.Rec().SetTypeArticle(2);
        items.Rec().SetPxVenteHT(0, 20);
        ASSERT_GE(items.Insert(), 0);
    }
    Store<tx::rec::Composant>([](tx::rec::Composant& c) {
        c.SetCodeArticleCompose("KIT02");
        c.SetCodeArticle("OUTIL009");
        c.SetQuantite(2);
    });
    // No stock at all in the demonstration dossier: every sale is short.
    const struct {
        // In these cases `forbid` acts only together with `warn`: alone it lets the line through
        // without a word, and with `alert` only the threshold is told. Where `warn` and `alert`
        // are both on, the shortage is the one message shown. Telling the threshold does not hold
        // the line back.
        bool warn, alert, forbid;
        const char* item;
        int answer;
        const char* message; // empty: no message
        bool written;
    } cases[] = {
        {true, false, true, "OUTIL009", IDOK, "supprimer la ligne", false},
        {true, true, false, "OUTIL009", IDYES, "en rupture de stock", true},
        {false, true, true, "OUTIL009", IDOK, "stock d'alerte", true},
        {true, false, true, "KIT02", IDOK, "OUTIL009 est en rupture", false},
        {false, true, false, "KIT02", IDOK, "OUTIL009 a atteint", true},
        {false, false, true, "OUTIL009", 0, "", true},
    };
    for (const auto& c : cases) {
        // All three options are written again in every round, so none is left over from the case
        // before. They are saved before the new invoice is opened.
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(c.warn);
        company.GetBuffer()[3907] = c.alert;
        company.GetBuffer()[3551] = c.forbid;
        ASSERT_GE(company.Update(), 0);
        NewInvoice();
        Type(Grid().GetRowCount(), kCode, c.item);
        Type(Grid().GetFocusRow(), kQuantite, "1");
        tx::ui::ModalScript script;
        if (*c.message != 0)
            script.ExpectMessageBox(c.answer, c.message);
        EXPECT_EQ(Grid().SaveCurrent(), c.written) << c.item << " " << c.message;
        EXPECT_EQ(script.Verify(), "") << c.item << " " << c.message;
        // Gives up the refused lines; it is called after written ones as well, so that no line is
        // left in editing when the window closes.
        Grid().OnCancel();
        CloseWithoutSaving();
    }
}

// The offer depends on the quantity sold against the stock of the substitute, 10 units here: 4 are
// covered and the substitute is offered, 12 are not and the ordinary shortage question comes
// instead.
TEST_F(LinesGridTest, AnItemShortOfStockOffersItsSubstituteWhenTheSubstituteHasTheStock) {
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetControleRuptureStock(1);
        ASSERT_GE(company.Update(), 0);
    }
    ChangeItem("OUTIL009", [](tx::rec::Article a) { a.SetCodeArtRemplacement("QUINC002"); });
    ChangeItem("QUINC002", [](tx::rec::Article a) { a.SetQteEntrees(10); });
    // The prices have to differ, or the check below that the line keeps the price of OUTIL009
    // would hold whichever item's price it took.
    ASSERT_NE(Price("OUTIL009"), Price("QUINC002"));
    // The answer to the substitute (0: not offered) and the line written.
    const struct {
        const char* quantity;
        int substitute;
        const char* code;
    } cases[] = {
        {"4", IDNO, "OUTIL009"},
        {"4", IDYES, "QUINC002"},
        // Ten in stock do not cover twelve: the shortage is told as for any item.
        {"12", 0, "OUTIL009"},
    };
    for (const auto& c : cases) {
        NewInvoice();
        Type(0, kCode, "OUTIL009");
        Type(0, kQuantite, c.quantity);
        tx::ui::ModalScript script;
        // A single message is expected in either case. Refusing the substitute writes the line
        // with the item first typed, with no second question about its shortage.
        if (c.substitute != 0)
            script.ExpectMessageBox(c.substitute, "le remplacer par l'article QUINC002");
        else
            script.ExpectMessageBox(IDYES, "OUTIL009 est en rupture");
        ASSERT_TRUE(Grid().SaveCurrent()) << c.code;
        EXPECT_EQ(script.Verify(), "") << c.code;
        const std::vector<unsigned char> record = Line(0);
        const Ligne line(const_cast<unsigned char*>(record.data()));
        EXPECT_EQ(std::string(line.CodeArticle()), c.code);
        EXPECT_DOUBLE_EQ(line.Quantite(), std::atof(c.quantity)) << c.code;
        // The substitute takes the line at the price it was entered with.
        EXPECT_DOUBLE_EQ(line.PrixUnitaireHT(), Price("OUTIL009")) << c.code;
        EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9) << c.code;
        CloseWithoutSaving();
    }
}

// The option is switched on for the company, then the same composite is sold at two prices. The
// limit is the sum of its components' prices, here twice that of QUINC003, and a price equal to it
// still passes.
TEST_F(LinesGridTest, ACompositeSoldAboveItsComponentsIsRefused) {
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetbVentilationComposes(1);
        ASSERT_GE(company.Update(), 0);
    }
    const double components = 2 * Price("QUINC003");
    const struct {
        double price;
        bool written;
    } cases[] = {{components + 1, false}, {components, true}};
    for (const auto& c : cases) {
        CArticle items;
        // The first round creates the composite and its one component. The second finds the item
        // already there and changes only its price, through the record GetEqualCode has just read,
        // so the component is not stored twice.
        if (items.GetEqualCode("COMPO1") < 0) {
            items.InitBuffer();
            items.Rec().SetCode("COMPO1");
            items.Rec().SetTypeArticle(1);
            items.Rec().SetPxVenteHT(0, c.price);
            ASSERT_GE(items.Insert(), 0);
            Store<tx::rec::Composant>([](tx::rec::Composant& comp) {
                comp.SetCodeArticleCompose("COMPO1");
                comp.SetCodeArticle("QUINC003");
                comp.SetQuantite(2);
            });
        } else {
            items.Rec().SetPxVenteHT(0, c.price);
            ASSERT_GE(items.Update(), 0);
        }
        NewInvoice();
        Type(Grid().GetRowCount(), kCode, "COMPO1");
        Type(Grid().GetFocusRow(), kQuantite, "1");
        tx::ui::ModalScript script;
        if (!c.written)
            script.ExpectMessageBox(IDOK, "composition des tarifs");
        EXPECT_EQ(Grid().SaveCurrent(), c.written) << c.price;
        EXPECT_EQ(script.Verify(), "") << c.price;
        Grid().OnCancel();
        CloseWithoutSaving();
    }
}

// The limit is the item's cost price: a sale at exactly that price raises no question, one cent
// under does. With the option off even that sale is written in silence.
TEST_F(LinesGridTest, ASaleBelowCostIsConfirmedWhenTheCompanyAsks) {
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC003"), 0);
    const double cost = items.Rec().PxRevient();
    // Keeps the price of one cent under cost above zero, so that the test is about a loss and not
    // about a zero or negative price.
    ASSERT_GT(cost, 0.02);
    const struct {
        bool option;
        double price;
        int answer; // 0: no question
        bool written;
    } cases[] = {
        {false, cost - 0.01, 0, true},
        {true, cost, 0, true},
        {true, cost - 0.01, IDYES, true},
        {true, cost - 0.01, IDNO, false},
    };
    for (const auto& c : cases) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.GetBuffer()[tx::rec::Societe::kAlerteVentePerteOffset] = c.option ? 1 : 0;
        ASSERT_GE(company.Update(), 0);
        NewInvoice();
        Type(Grid().GetRowCount(), kCode, "QUINC003");
        Type(Grid().GetFocusRow(), kQuantite, "1");
        // Typed as the user would write it, with the decimal separator of the locale; a text with
        // the wrong one could be refused as a number. The code is typed first because it brings
        // the item's own price, which this replaces.
        Type(Grid().GetFocusRow(), kPrix, ELoc::Instance().FormatNumber(c.price, 2, false).c_str());
        tx::ui::ModalScript script;
        // The byte \xE0 is the accented a of the single-byte Western character set, not UTF-8 as
        // in the tool tips, because the script compares the program's own message text.
        if (c.answer != 0)
            script.ExpectMessageBox(c.answer, "vente \xE0 perte de l'article QUINC003");
        EXPECT_EQ(Grid().SaveCurrent(), c.written) << c.price << ' ' << c.answer;
        EXPECT_EQ(script.Verify(), "") << c.price;
        Grid().OnCancel();
        CloseWithoutSaving();
    }
}

// A promotion is checked twice: when the item is entered, which puts its code on the line, and
// again when the line is written. The list of items is changed between the two to tell them apart.
TEST_F(LinesGridTest, ASalesLineTakesItsItemsPromotionWhichMustStillApplyWhenWritten) {
    const auto listItem = [](const char* item) {
        CPromItem items;
        items.InitBuffer();
        items.Rec().SetCodePromo("P1");
        items.Rec().SetCodeCible(item);
        ASSERT_GE(items.Insert(), 0);
    };
    CPromo promos;
    promos.InitBuffer();
    promos.Rec().SetCodePromo("P1");
    ASSERT_GE(promos.Insert(), 0);
    listItem("QUINC003");
    NewInvoice();
    Type(Grid().GetRowCount(), kCode, "QUINC003");
    Type(Grid().GetFocusRow(), kQuantite, "1");
    EXPECT_EQ(std::string(Doc()->Copie().Lignes()->Rec().CodePromo()), "P1");
    // The promotion changed while the line was typed: it no longer lists the item.
    CPromItem items;
    // The range takes in the items listed under P1 and DeleteLoop removes them. The promotion
    // itself stays, and is then given OUTIL009, so its list is not empty: it simply no longer
    // names QUINC003.
    items.SetKeyRangeArticles("P1");
    ASSERT_TRUE(items.DeleteLoop());
    listItem("OUTIL009");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK,
                            "La code promo : P1 n'est pas applicable \xE0 l'article QUINC003");
    // The line is not written with the promotion dropped: it is refused and stays in editing,
    // hence the cancel before closing.
    EXPECT_FALSE(Grid().SaveCurrent());
    EXPECT_EQ(script.Verify(), "");
    Grid().OnCancel();
    CloseWithoutSaving();
}

// Both ways of bringing the links must give the same lines. With the automatic option off the
// dialog lists the two links, and OK without touching anything takes the one checked by default;
// with it on, the same one comes without a dialog.
TEST_F(LinesGridTest, AnEnteredItemBringsItsLinkedItems) {
    LinkItems();
    const struct {
        bool automatic;
        bool dialog;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SetAutomaticLinks(c.automatic);
        NewInvoice();
        tx::ui::ModalScript script;
        // Stays at -1 unless the dialog really opens, which separates a dialog that never came
        // from one with no rows.
        int shown = -1;
        if (c.dialog)
            script.ExpectDialog(CSelectArtLies::kTemplate, [&](CWnd& dialog) {
                shown = static_cast<CSelectArtLies&>(dialog).GetGrille().GetRowCount();
                return IDOK;
            });
        // The dialog runs inside this call, and so does the action given to the script; the locals
        // it captures by reference are still alive.
        AddLine("QUINC001", "3");
        EXPECT_EQ(script.Verify(), "") << c.automatic;
        EXPECT_EQ(shown, c.dialog ? 2 : -1);
        // The entered line, then the link checked by default: 2 per unit of 3.
        ASSERT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002"})) << c.automatic;
        const std::vector<unsigned char> record = Line(1);
        EXPECT_DOUBLE_EQ(Ligne(const_cast<unsigned char*>(record.data())).Quantite(), 6);
        EXPECT_NEAR(TotalHT(), 3 * Price("QUINC001") + 6 * Price("QUINC002"), 1e-9);
        EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
        EXPECT_EQ(LinkMarks(), (std::vector<int>{1, 0}));
        // Unlike in CloseWithoutSaving, the question is required here: each round must have left a
        // document with something to save.
        tx::ui::ModalScript close;
        close.ExpectMessageBox(IDNO, "nregistrer");
        CloseWindow();
        EXPECT_EQ(close.Verify(), "");
    }
}

// The automatic option brings QUINC002 with the entered line first, so that the command can be
// seen to add its own lines right after QUINC001 and ahead of the one already there.
TEST_F(LinesGridTest, TheLinkedItemsCommandInsertsTheCheckedOnesAfterTheLine) {
    LinkItems();
    SetAutomaticLinks(true);
    NewInvoice();
    AddLine("QUINC001", "3");
    ASSERT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002"}));
    Grid().SetFocusLine(0);
    tx::ui::ModalScript script;
    std::vector<Chaine> checked;
    script.ExpectDialog(CSelectArtLies::kTemplate, [&](CWnd& wnd) {
        EGrid& links = static_cast<CSelectArtLies&>(wnd).GetGrille();
        // Nothing is checked when the dialog opens.
        for (int row = 0; row < links.GetRowCount(); ++row)
            checked.push_back(links.GetCellText(row, CSelectArtLies::kColSelection));
        // The select-all button is pressed by message from within the dialog, after the initial
        // state of the rows has been noted.
        wnd.SendMessage(WM_COMMAND,
                        MAKELONG(WORD(CSelectArtLies::kToutSelectionner), WORD(BN_CLICKED)),
                        LPARAM(wnd.GetDlgItem(CSelectArtLies::kToutSelectionner)));
        return IDOK;
    });
    Menu(CFactureView::kCmdArticlesLies);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(checked.size(), 2U);
    // QUINC002 is checked by default and QUINC003 is not. Two equal cells therefore show that the
    // command starts from no selection and not from the links' default marks, as the entry of an
    // item does.
    EXPECT_EQ(checked[0], checked[1]);
    // Both links after the line, which stays; the free one at a full discount.
    ASSERT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002", "QUINC003", "QUINC002"}));
    // Row 2 is QUINC003, the link given free of charge: the line is kept with its price and a
    // discount of 100 %.
    const std::vector<unsigned char> record = Line(2);
    EXPECT_DOUBLE_EQ(Ligne(const_cast<unsigned char*>(record.data())).TauxRemise(), 100);
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
    // The links' default marks are as they were.
    EXPECT_EQ(LinkMarks(), (std::vector<int>{1, 0}));
    // An item without links says so and inserts nothing.
    Grid().SetFocusLine(2);
    // The line now focused is QUINC003, which has no links of its own. The message takes the place
    // of the dialog, and the count stays at four lines.
    tx::ui::ModalScript none;
    none.ExpectMessageBox(IDOK, "Aucun article li\xE9");
    Menu(CFactureView::kCmdArticlesLies);
    EXPECT_EQ(none.Verify(), "");
    EXPECT_EQ(Grid().GetRowCount(), 4);
}

// The dialog is opened twice. The first time one column is removed in its display properties, the
// second time the grid must come up without it, although the first dialog was left with Cancel.
TEST_F(LinesGridTest, TheLinkedItemsDialogKeepsTheColumnsChosenInItsDisplayProperties) {
    LinkItems();
    SetAutomaticLinks(true);
    NewInvoice();
    AddLine("QUINC001", "3");
    Grid().SetFocusLine(0);
    // Opens the linked items; `act` works the dialog's grid, which is then left with Cancel.
    const auto linkedItems = [this](const std::function<void(CSelectArtLies&)>& act) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CSelectArtLies::kTemplate, [&](CWnd& wnd) {
            act(static_cast<CSelectArtLies&>(wnd));
            return IDCANCEL;
        });
        Menu(CFactureView::kCmdArticlesLies);
        EXPECT_EQ(script.Verify(), "");
    };
    linkedItems([](CSelectArtLies& dialog) {
        ASSERT_TRUE(dialog.GetGrille().HasCol(CSelectArtLies::kColGratuit));
        // A second script inside the first one's action: the properties open over the linked items
        // dialog, which is still waiting for its answer.
        tx::ui::ModalScript properties;
        properties.ExpectDialog(4740, [](CWnd& wnd) {
            CGridPropData* page = static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
            EXPECT_NE(page, nullptr);
            // A plain return in place of a fatal assertion: those need a function returning
            // nothing, while this action must return the button that closes the dialog.
            if (page == nullptr)
                return IDCANCEL;
            // The field has to be selected in the tree first, since OnRemove acts on the
            // selection.
            page->SelectTreeItem(page->FindField(CSelectArtLies::kColGratuit, {}));
            page->OnRemove();
            return IDOK;
        });
        dialog.OnCmdMsg(CSelectArtLies::kCmdProprietes, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(properties.Verify(), "");
        EXPECT_FALSE(dialog.GetGrille().HasCol(CSelectArtLies::kColGratuit));
    });
    // The quantity column is checked as well, to show that the one column was taken out and the
    // rest of the layout kept.
    linkedItems([](CSelectArtLies& dialog) {
        EXPECT_FALSE(dialog.GetGrille().HasCol(CSelectArtLies::kColGratuit));
        EXPECT_TRUE(dialog.GetGrille().HasCol(CSelectArtLies::kColQuantite));
    });
}

// The document starts with a typed line, so that the picked ones must be added after it. The codes
// picked come from the list itself, and the expected lines and prices are worked out from them.
TEST_F(LinesGridTest, ItemsPickedInTheItemsListArePricedAsTypedLines) {
    // One item picked is typed into the line's code; several become lines of their own.
    for (const int count : {1, 3}) {
        NewInvoice();
        AddLine("QUINC004", "1");
        std::vector<std::string> picked;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
            // Filled while the list is open, inside PressF4 below, and read only after it has
            // returned.
            picked = PickItems(list, count);
            return IDOK;
        });
        // F4 on the empty row under the lines.
        PressF4(Grid(), Grid().GetRowCount(), kCode);
        EXPECT_EQ(script.Verify(), "") << count;
        ASSERT_TRUE(Grid().SaveCurrent()) << count;
        ASSERT_EQ(picked.size(), size_t(count));
        std::vector<std::string> expected{"QUINC004"};
        expected.insert(expected.end(), picked.begin(), picked.end());
        EXPECT_EQ(Codes(), expected);
        // Row 0 is the typed QUINC004, so the picked items start at row 1 and row r holds item r -
        // 1 of `picked`. No discount is involved: the amount is the quantity times the price,
        // rounded once.
        for (int row = 1; row <= count; ++row) {
            const std::vector<unsigned char> record = Line(row);
            const Ligne line(const_cast<unsigned char*>(record.data()));
            const double price = Price(picked[size_t(row - 1)].c_str());
            EXPECT_DOUBLE_EQ(line.PrixUnitaireHT(), price);
            EXPECT_NE(std::string(line.Designation()), "") << row;
            EXPECT_NEAR(line.MontantNetHT(), std::round(line.Quantite() * price * 100) / 100, 1e-9)
                << row;
        }
        EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9) << count;
        CloseWithoutSaving();
    }
}

// Each case opens a document, asks the menu for one command and looks at whether it could be
// chosen. A locked document must lose the commands that change lines and keep those that only show
// something.
TEST_F(LinesGridTest, TheLinesMenuOffersWhatTheDocumentAllows) {
    // The command chosen in the lines menu, and whether the menu lets it be chosen.
    const struct {
        const char* what;
        bool invoice;
        bool locked;
        UINT command;
        bool offered;
    } cases[] = {
        {"an invoice shows its due dates", true, false, 20017, true},
        {"an invoice shows its payments", true, false, 20027, true},
        {"a quote has no due dates there", false, false, 20017, false},
        {"a locked invoice inserts no line", true, true, CFactureView::kCmdInserer, false},
        {"a locked invoice adds no subtotal", true, true, CFactureView::kCmdMontants, false},
        {"a locked invoice deletes no line", true, true, CFactureView::kCmdSupprimer, false},
        {"a locked invoice still shows its display properties", true, true,
         CFactureView::kCmdProprietes, true},
    };
    for (const auto& c : cases) {
        if (c.invoice)
            NewInvoice();
        else
            OpenNewDocument(tx::documents::kDevis, "C0001");
        AddLine("QUINC001", "1");
        // Locked only after its line has been added, since a locked document takes none.
        Doc()->SetModifiable(!c.locked, 0);
        tx::ui::ModalScript script;
        script.ExpectMenu(c.command);
        // What an offered command opens is left at once.
        if (c.offered && c.command == CFactureView::kCmdProprietes)
            script.ExpectDialog(4740, IDCANCEL);
        View().ShowMenuLignes(2, CPoint(4, 4));
        QApplication::processEvents();
        // The script reports a command it could not choose with the words "cannot answer", so
        // their absence is what tells that the command was offered. The whole report is kept for
        // the failure message.
        const std::string problems = script.Verify();
        EXPECT_EQ(problems.find("cannot answer") == std::string::npos, c.offered)
            << c.what << ": " << problems;
        if (c.offered && (c.command == 20017 || c.command == 20027)) {
            // Choosing due dates or payments brings the matching tab to the front, so the window's
            // active view must be that tab.
            CView* shown = Window()->GetActiveView();
            EXPECT_EQ(shown, c.command == 20017 ? static_cast<CView*>(Tab<CEcheancesTabView>())
                                                : Tab<CReglementsTabView>())
                << c.what;
        }
        // Unlocked again before closing, so that the window closes as for any other document.
        Doc()->SetModifiable(true, 0);
        CloseWithoutSaving();
    }
}

// The save succeeds in both cases. A code the dossier knows is kept and one it does not know is
// emptied, without a message.
TEST_F(LinesGridTest, ALineKeepsOnlyARepresentantTheDossierHas) {
    const std::string known = "REP01";
    Store<tx::rec::Representant>([&](tx::rec::Representant& r) { r.SetCodeRepresentant(known); });
    NewInvoice();
    for (const std::string& code : {known, std::string("ZZZZZ")}) {
        const int row = Grid().GetRowCount();
        Type(row, kCode, "QUINC001");
        // Written straight into the record of the line being edited, past any check made on a
        // cell. It comes after the item code, which starts the line, and before the save, which is
        // the step under test.
        Copie().Lignes()->Rec().SetCodeRepresentant(code);
        ASSERT_TRUE(Grid().SaveCurrent()) << code;
        const std::vector<unsigned char> record = Line(row);
        EXPECT_EQ(std::string(Ligne(const_cast<unsigned char*>(record.data())).CodeRepresentant()),
                  code == known ? known : "")
            << code;
    }
}

// The pane exists only while the lines tab is in front, and its text follows the focused line.
// Selecting tabs, moving the focus, deleting lines and closing the window are gone through in
// turn.
TEST_F(LinesGridTest, TheStatusBarShowsTheStockOfTheFocusedLinesItemWhileTheLinesAreShown) {
    // The stock of an item follows its counted quantities.
    ChangeItem("QUINC001", [](tx::rec::Article item) { item.SetQteInventaire(12.5); });
    ChangeItem("QUINC002", [](tx::rec::Article item) { item.SetQteInventaire(3); });
    NewInvoice();
    CFactureTabbedView* tabbed = Tab<CFactureTabbedView>();
    ASSERT_NE(tabbed, nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
    CStatusBar& bar = *m_app->GetMainFrame()->GetMessageBar();
    // Two states are kept apart: "(none)" when the bar has no such pane, and an empty text when
    // the pane is there but no line is current.
    const auto shown = [&bar]() {
        const int pane = bar.CommandToIndex(CFactureView::kPaneStock);
        return pane < 0 ? std::string("(none)") : bar.GetPaneText(pane);
    };
    // The quantity is written as the user reads numbers, with the decimal comma.
    const auto stock = [](const char* quantity) {
        return std::string("Stock Actuel : ") + quantity;
    };
    // The expected texts have two decimals, which holds only with this precision for quantities.
    ASSERT_EQ(AppContext::Get().precisions.quantite, 2);
    AddLine("QUINC001", "1");
    AddLine("QUINC002", "1");
    Grid().SetFocusLine(0);
    EXPECT_EQ(shown(), stock("12,50"));
    Grid().SetFocusLine(1);
    EXPECT_EQ(shown(), stock("3,00"));
    // Only while the lines are shown.
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabPied));
    EXPECT_EQ(shown(), "(none)");
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
    EXPECT_EQ(shown(), stock("3,00"));
    // A deleted line's stock goes with it: the pane follows the line now current, and is empty
    // on the row after the last line.
    Grid().SetFocusLine(0);
    ASSERT_EQ(shown(), stock("12,50"));
    // Deleting the first line makes QUINC002 current, so its 3,00 is shown. The second deletion
    // leaves no line, and the pane remains with no text.
    Click(CFactureView::kSupprimer);
    EXPECT_EQ(shown(), stock("3,00"));
    Click(CFactureView::kSupprimer);
    EXPECT_EQ(shown(), "");
    CloseWithoutSaving();
    // The bar belongs to the main frame and outlives the document window, so it can still be asked
    // after the close.
    EXPECT_EQ(shown(), "(none)");
}

// Changing the basis in the header swaps the price column of a grid that already has a line, and a
// price then typed must land in the field of that basis.
TEST_F(LinesGridTest, TheLinesTakeTheColumnsOfThePriceBasisChosenInTheHeader) {
    NewInvoice();
    AddLine("QUINC001", "2");
    auto* prixTTC = qobject_cast<QCheckBox*>(
        Tab<CEnteteTabView>()->GetDlgItem(EntetePieceView::kModeTTC)->GetWidget());
    ASSERT_NE(prixTTC, nullptr);
    // Each basis shows its own prices, the ones its lines are typed in.
    const struct {
        int ttc;
        uint32_t shown, hidden;
    } cases[] = {{1, CFactureMsg::kColPrixTTC, kPrix}, {0, kPrix, CFactureMsg::kColPrixTTC}};
    // A click toggles the box, so the order of the cases counts: a new invoice starts without tax,
    // the first click gives 1 and the second goes back to 0.
    for (const auto& c : cases) {
        prixTTC->click();
        QApplication::processEvents();
        ASSERT_EQ(Copie().Rec().ModeTTC(), c.ttc);
        EXPECT_TRUE(Grid().HasCol(c.shown)) << c.ttc;
        EXPECT_FALSE(Grid().HasCol(c.hidden)) << c.ttc;
        Grid().SetFocusLine(0);
        Type(0, c.shown, "20");
        ASSERT_TRUE(Grid().SaveCurrent()) << c.ttc;
        const std::vector<unsigned char> record = Line(0);
        const Ligne line(const_cast<unsigned char*>(record.data()));
        // The 20 typed must be stored as it is in the unit price of the basis in force, not as a
        // figure converted from the other one.
        EXPECT_DOUBLE_EQ(c.ttc ? line.PrixUnitaireTTC() : line.PrixUnitaireHT(), 20) << c.ttc;
        EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9) << c.ttc;
    }
}

// The sign is dropped on entry and the quantity is still counted per unit of the line: -4 is taken
// as 4, and 4 x 3 units gives 12.
TEST_F(LinesGridTest, ANegativeQuantityTypedForALinkedItemIsTakenPositive) {
    LinkItems();
    SetAutomaticLinks(true);
    NewInvoice();
    AddLine("QUINC001", "3");
    Grid().SetFocusLine(0);
    tx::ui::ModalScript script;
    script.ExpectDialog(CSelectArtLies::kTemplate, [&](CWnd& wnd) {
        EGrid& links = static_cast<CSelectArtLies&>(wnd).GetGrille();
        wnd.SendMessage(WM_COMMAND,
                        MAKELONG(WORD(CSelectArtLies::kToutSelectionner), WORD(BN_CLICKED)),
                        LPARAM(wnd.GetDlgItem(CSelectArtLies::kToutSelectionner)));
        // QUINC002's link: 2 per unit of the line, typed as -4.
        TypeCell(links, 0, CSelectArtLies::kColQuantite, "-4");
        // The dialog's grid writes its edited row like the lines grid does; saving it before OK
        // makes sure the quantity typed is the one used.
        EXPECT_TRUE(links.SaveCurrent());
        return IDOK;
    });
    Menu(CFactureView::kCmdArticlesLies);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(Codes(), (std::vector<std::string>{"QUINC001", "QUINC002", "QUINC003", "QUINC002"}));
    // Row 1 is the QUINC002 line just inserted. The other one, at row 3, came automatically with
    // the entered item.
    const std::vector<unsigned char> record = Line(1);
    EXPECT_DOUBLE_EQ(Ligne(const_cast<unsigned char*>(record.data())).Quantite(), 12);
}

} // namespace
} // namespace tx::test
