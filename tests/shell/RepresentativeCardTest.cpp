// The representative card of the program started on the demonstration dossier, opened from the
// representatives' list: commission formulas made, modified and deleted through the wizard,
// the departments of its region checked and stored,
// stored with the representative; what the wizard refuses; another representative's formulas
// copied, added or replacing, from the card or onto the representatives selected in the list; a
// code already taken never touches the other's formulas.
#include "cards/parties/RecopieFormuleDlg.h"
#include "cards/parties/RegionPropagationDlg.h"
#include "cards/parties/RepresFormuleWizard.h"
#include "cards/parties/RepresentantView.h"
#include "cards/parties/RepresentativeRegion.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "resources/StringIds.h"
#include "tables/parties/CFormule.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CMemos.h"
#include "tests/shell/LinkOpener.h"
#include "tests/support/Countries.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/MapRequest.h"
#include "windows/controls/AddressBookButton.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/controls/GEditCombo.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using tx::parties::CRepresBaseCalcul;
using tx::parties::CWizRepresResultat;
using tx::parties::CWizRepresSelectArticles;
using tx::rec::Formule;
using tx::ui::ModalScript;

// The fixture's helpers pass this number to open the representatives' list, directly or to reach a
// card from it.
constexpr unsigned kRepresentativesList = 5597;
// Control numbers of the wizard's pages and of the card's code field. They are unsigned like the
// template numbers, so the helpers cast them to int for GetDlgItem.
enum : UINT {
    kReprGlobal = 25821,
    kReprItemEdit = 27109,
    kReprFamilyEdit = 27110,
    kReprFrom = 27124,
    kReprTo = 27126,
    kReprAmount = 27120,
    kReprRate = 27125,
    kReprCodeEdit = 25120,
};

// A stored formula, as the tests compare them.
struct StoredFormula {
    // The representative's code is left out on purpose: two representatives' formulas can then be
    // compared as whole vectors, which is how the copy tests show that the target got what the
    // source has.
    int scope, base, result;
    std::string item, family;
    double from, to, value;
    // Compares member by member, doubles included, without tolerance. That holds here because the
    // tests use small whole numbers, which a double represents exactly.
    bool operator==(const StoredFormula&) const = default;
};

// GoogleTest finds this operator next to the type and uses it to print both sides of a failed
// comparison; without it the failure would show raw bytes.
std::ostream& operator<<(std::ostream& out, const StoredFormula& f) {
    return out << "{scope " << f.scope << " base " << f.base << " result " << f.result << " '"
               << f.item << "' '" << f.family << "' " << f.from << ".." << f.to << " = " << f.value
               << "}";
}

// Base of the tests below: it stores the records they start from and gives them two views of the
// formulas. Stored() reads the table, while the card's FormulasPage() shows the working formulas,
// which reach the table when the card is saved. A test therefore checks the page before Save() and
// the table after it.
class RepresentativeCardTest : public tx::test::ProgramListsTest {
protected:
    // Runs before every test, so each starts with RC1, RC2 and RC3 without formulas, the family
    // FCOM and the item ACOM. A failed ASSERT here is fatal to the set-up, and GoogleTest then
    // skips the test's body.
    void SetUp() override {
        ProgramListsTest::SetUp();
        for (const char* code : {"RC1", "RC2", "RC3"}) {
            GDataTable representatives{int(tx::rec::Representant::kTable)};
            // InitBuffer comes before the record wrapper is filled: the wrapper writes straight
            // into the table's buffer, and Insert stores what that buffer holds.
            representatives.InitBuffer();
            tx::rec::Representant r(representatives.GetBuffer());
            r.SetCodeRepresentant(code);
            r.SetNom(std::string("Commercial ") + code);
            ASSERT_GE(representatives.Insert(), 0);
        }
        GDataTable families{int(tx::rec::Famille::kTable)};
        families.InitBuffer();
        // The wrapper is a temporary, yet the code it sets remains, since it was written into the
        // table's buffer.
        tx::rec::Famille(families.GetBuffer()).SetCodeFam("FCOM");
        ASSERT_GE(families.Insert(), 0);
        GDataTable items{int(tx::rec::Article::kTable)};
        items.InitBuffer();
        tx::rec::Article(items.GetBuffer()).SetCode("ACOM");
        ASSERT_GE(items.Insert(), 0);
    }

    // Stores a formula directly, bypassing the card. Scope, base and result are not set and keep
    // what InitBuffer gives them, read back as 1, 1, 1 with empty item and family: Store("RC2", 5,
    // 50, 3) yields {1, 1, 1, "", "", 5, 50, 3}. Being a void function, its ASSERT leaves the
    // helper but not the test that called it.
    static void Store(const char* code, double from, double to, double value) {
        CFormule formulas;
        formulas.InitBuffer();
        Formule f(formulas.GetBuffer());
        f.SetCodeRepresentant(code);
        f.SetBorneDe(from);
        f.SetBorneA(to);
        f.SetValeurCommission(value);
        ASSERT_GE(formulas.Insert(), 0);
    }
    // Reads the formulas through a table object of its own, so what a card holds unsaved does not
    // appear. The vector follows the order in which the table returns them, and that order counts
    // when two vectors are compared.
    static std::vector<StoredFormula> Stored(const char* code) {
        std::vector<StoredFormula> all;
        CFormule formulas;
        formulas.SetRangeCode(code);
        // A negative position ends the walk, so a code without formulas gives an empty vector.
        for (int32_t pos = formulas.GetFirst(); pos >= 0; pos = formulas.GetNext()) {
            const Formule f = formulas.Rec();
            // The values are given by position and must stay in the order of StoredFormula's
            // members.
            all.push_back({f.TypePortee(), f.TypeBase(), f.TypeCommission(),
                           std::string(f.CodeArticle()), std::string(f.CodeFamille()), f.BorneDe(),
                           f.BorneA(), f.ValeurCommission()});
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_TRUE(f.CodeMaster().empty());
        }
        return all;
    }
    // The 7 is the width of the representative's code key, the same as the buffer made by KeyOf.
    CRepresentantView* Card(const char* code) {
        return StoredCard<CRepresentantView>(kRepresentativesList, tx::rec::Representant::kTable,
                                             code, 7);
    }
    // Runs the card's command `command` with the wizard worked by `act`.
    static std::string Wizard(CRepresentantView& card, UINT command,
                              std::function<int(CWizRepresFormuleSheet&)> act) {
        // The dialog is announced before the command is sent, because the wizard runs inside that
        // SendMessage. Verify() returns an empty text when everything went as announced, so
        // callers compare the result with "".
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kFormulesCommissions, [&](CWnd& sheet) {
            // A cast to a reference throws if the dialog opened is not the formula wizard, instead
            // of handing `act` a null sheet.
            return act(dynamic_cast<CWizRepresFormuleSheet&>(sheet));
        });
        card.SendMessage(WM_COMMAND, command);
        return script.Verify();
    }
    // Selects a record in a combo by its position in the table rather than by typing its code.
    // `width` is the key width of the table looked up: 17 for items, 9 for item families, 7 for
    // representatives and customer families.
    static void Choose(CWnd& page, UINT editId, uint32_t table, const char* code, int width) {
        auto* edit = dynamic_cast<GEditCombo*>(page.GetDlgItem(int(editId)));
        ASSERT_NE(edit, nullptr);
        edit->SetData(PositionOf(table, code, width));
    }
    // Types a value and then runs the field's validation by hand, as leaving the field would;
    // Type() alone is used where that step is not wanted.
    void Enter(CWnd& page, UINT id, const char* text) {
        auto* edit = dynamic_cast<EEdit*>(page.GetDlgItem(int(id)));
        Type(edit, text);
        if (edit)
            edit->ValidateOnLeave(nullptr);
    }
    // Whether control `id` of `page` is hidden (the page itself may not be shown).
    static bool Hidden(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        // isHidden() tells whether the control itself was hidden, while isVisible() would also be
        // false for a shown control on a page not displayed. A control that does not exist counts
        // as hidden.
        return !control || control->GetWidget()->isHidden();
    }
    // Builds the zero-filled key that GetEqual compares over its full width: "RC1" becomes its
    // three letters followed by four zero bytes. At most six characters are copied, so the last
    // byte stays zero.
    static std::vector<char> KeyOf(const char* code) {
        std::vector<char> key(7, 0);
        std::strncpy(key.data(), code, key.size() - 1);
        return key;
    }
    // Two departments for the region tests. The customers' test builds its postcodes on the same
    // two characters, such as 9Y001 and 9Z100.
    static void AddTestDepartments() {
        CDepart departments;
        for (auto [code, label] : {std::pair{"9Y", "Essai Y"}, std::pair{"9Z", "Essai Z"}}) {
            departments.InitBuffer();
            tx::rec::Depart d(departments.GetBuffer());
            d.SetCodeDepart(code);
            d.SetLibelleDepart(label);
            ASSERT_GE(departments.Insert(), 0);
        }
    }
    // The grid of the card's region page, shown.
    static EGrid& RegionGrid(CRepresentantView& card) {
        // The page is shown and the pending events handled before its grid is taken, so the tests
        // work on a page in the state a user would find it.
        card.ShowPage(CRepresentantView::kRegion);
        QApplication::processEvents();
        auto* region =
            dynamic_cast<tx::parties::CRepDepart*>(card.GetPage(CRepresentantView::kRegion));
        EXPECT_NE(region, nullptr);
        return region->Grid();
    }
    // A line of department `code` typed and written; `box` is the refusal expected, if any.
    static bool AddDepartment(EGrid& grid, const char* code, const char* box) {
        ModalScript script;
        if (box)
            script.ExpectMessageBox(IDOK, box);
        // Follows the order a user would: open a new line, type the code in its first column, then
        // write it. The return value tells whether the line was accepted.
        EXPECT_TRUE(grid.OnInsert(-1));
        EXPECT_TRUE(grid.SetCellText(grid.GetColumns().at(0), code));
        const bool written = grid.SaveCurrent();
        // A refused line is still being edited; cancelling it lets the next call start a new one.
        if (!written)
            grid.OnCancel();
        // The check works both ways: a refusal announced but not shown fails, and so does the
        // caller's expectation when the line is refused without one announced.
        EXPECT_EQ(script.Verify(), "") << code;
        return written;
    }
    // False when the page refuses to be left, which is how the tests see a refusal.
    static bool Next(CPropertySheet& sheet) { return sheet.PressButton(PSBTN_NEXT); }
    // Identifies the active page by its dialog template number.
    static UINT Shown(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // The list's selection is made of item positions, not row numbers, hence the conversion. The
    // modify and delete commands act on the row selected this way.
    static void SelectRow(CRepresentantView& card, int row) {
        EDataListCtrl* list = card.FormulasPage().List();
        PUniqueT<int> selected;
        selected.Add(list->GetItemPosition(row));
        list->SetSelected(selected);
    }
};

// Made on the item radio first, then on a family: the family alone stays; modified into an
// amount; deleted. Each state is stored with the representative when the card is saved.
TEST_F(RepresentativeCardTest, AFormulaIsMadeModifiedAndDeletedThroughTheWizard) {
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Wizard(*card, CRepresentantView::kNewFormula,
                     [&](CWizRepresFormuleSheet& sheet) {
                         CWizRepresSelectArticles& items = sheet.Items();
                         Click(items.GetDlgItem(tx::parties::kScopeItem));
                         // An item is really chosen before the scope moves to the family, so that
                         // the empty item code expected after the save proves it was dropped.
                         Choose(items, kReprItemEdit, tx::rec::Article::kTable, "ACOM", 17);
                         Click(items.GetDlgItem(tx::parties::kScopeFamily));
                         Choose(items, kReprFamilyEdit, tx::rec::Famille::kTable, "FCOM", 9);
                         EXPECT_TRUE(Next(sheet));
                         CRepresBaseCalcul& basis = sheet.Basis();
                         Click(basis.GetDlgItem(tx::parties::kBaseMargin));
                         Enter(basis, kReprFrom, "10");
                         Enter(basis, kReprTo, "500");
                         EXPECT_TRUE(Next(sheet));
                         CWizRepresResultat& result = sheet.Result();
                         Click(result.GetDlgItem(tx::parties::kResultTurnoverRate));
                         // The result chosen decides which of the two value fields is shown: the
                         // rate here, the amount when the formula is modified below.
                         EXPECT_FALSE(Hidden(result, kReprRate));
                         EXPECT_TRUE(Hidden(result, kReprAmount));
                         Enter(result, kReprRate, "5");
                         EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                         return int(ID_WIZFINISH);
                     }),
              "");
    EXPECT_TRUE(card->IsModified());
    ASSERT_EQ(card->FormulasPage().RowCount(), 1);
    // The row's first column must name the family chosen.
    EXPECT_NE(std::string(card->FormulasPage().List()->GetItemText(0, 0).c_str()).find("FCOM"),
              std::string::npos);
    EXPECT_TRUE(Stored("RC1").empty()) << "nothing stored before the save";
    EXPECT_EQ(Save(*card), "");
    // Family scope is stored as 3, the margin as base 2 and the turnover rate as result 2; then no
    // item, the family FCOM, the bounds 10 to 500 and the rate 5.
    EXPECT_EQ(Stored("RC1"), (std::vector<StoredFormula>{{3, 2, 2, "", "FCOM", 10, 500, 5}}));

    // The modify command needs a selected row, so the row is selected again after the save, and
    // once more before the deletion.
    SelectRow(*card, 0);
    EXPECT_EQ(Wizard(*card, CRepresentantView::kModifyFormula,
                     [&](CWizRepresFormuleSheet& sheet) {
                         // The first page is left untouched: the wizard opened on an existing
                         // formula must already hold its scope and family for Next to succeed.
                         EXPECT_TRUE(Next(sheet));
                         Enter(sheet.Basis(), kReprTo, "1000");
                         EXPECT_TRUE(Next(sheet));
                         Click(sheet.Result().GetDlgItem(tx::parties::kResultAmount));
                         Enter(sheet.Result(), kReprAmount, "25");
                         EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                         return int(ID_WIZFINISH);
                     }),
              "");
    EXPECT_EQ(card->FormulasPage().RowCount(), 1);
    EXPECT_EQ(Save(*card), "");
    // Three values differ from the first save: the upper bound goes from 500 to 1000, the result
    // from 2 (rate) to 1 (amount), and the value from 5 to 25. Scope, base, family and lower bound
    // are carried over.
    EXPECT_EQ(Stored("RC1"), (std::vector<StoredFormula>{{3, 2, 1, "", "FCOM", 10, 1000, 25}}));

    SelectRow(*card, 0);
    card->SendMessage(WM_COMMAND, CRepresentantView::kDeleteFormula);
    EXPECT_EQ(card->FormulasPage().RowCount(), 0);
    // The row is gone from the page at once; the table is checked after this save, which carries
    // the deletion to it.
    EXPECT_EQ(Save(*card), "");
    EXPECT_TRUE(Stored("RC1").empty());
}

// Each page keeps the user on it with its message until what it holds can make a formula.
TEST_F(RepresentativeCardTest, TheWizardRefusesAFormulaItCannotMake) {
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Wizard(*card, CRepresentantView::kNewFormula,
                     [&](CWizRepresFormuleSheet& sheet) {
                         CWizRepresSelectArticles& items = sheet.Items();
                         Click(items.GetDlgItem(tx::parties::kScopeItem));
                         {
                             // A second script nested in the one running the wizard: it answers
                             // the message box raised while the sheet is still open. Its block
                             // ends it before the next steps.
                             ModalScript refused;
                             refused.ExpectMessageBox(IDOK, "Vous devez saisir un code");
                             EXPECT_FALSE(Next(sheet));
                             EXPECT_EQ(refused.Verify(), "");
                         }
                         // The wizard is still on its first page, 4124.
                         EXPECT_EQ(Shown(sheet), 4124u);
                         // A global commission needs no code, and is never on the quantity.
                         Click(items.GetDlgItem(kReprGlobal));
                         // A global commission covers everything, so choosing it disables the
                         // scope radio.
                         EXPECT_FALSE(items.GetDlgItem(tx::parties::kScopeItem)->IsWindowEnabled());
                         EXPECT_TRUE(Next(sheet));
                         CRepresBaseCalcul& basis = sheet.Basis();
                         EXPECT_TRUE(Hidden(basis, tx::parties::kBaseQuantity));
                         EXPECT_TRUE(
                             basis.GetDlgItem(tx::parties::kBaseCashedWithTax)->IsWindowEnabled());
                         // This base is chosen so that leaving the global commission later has
                         // something to undo.
                         Click(basis.GetDlgItem(tx::parties::kBaseCashedWithTax));
                         const struct {
                             const char *from, *to, *message;
                         } bounds[] = {{"0", "0", "ciser les bornes"},
                                       {"10", "5", "La borne sup"},
                                       {"5", "5", nullptr}};
                         for (const auto& b : bounds) {
                             SCOPED_TRACE(b.to);
                             Enter(basis, kReprFrom, b.from);
                             Enter(basis, kReprTo, b.to);
                             ModalScript refused;
                             // Without a message no box is announced, and Verify() must still
                             // return an empty text.
                             if (b.message)
                                 refused.ExpectMessageBox(IDOK, b.message);
                             EXPECT_EQ(Next(sheet), b.message == nullptr);
                             EXPECT_EQ(refused.Verify(), "");
                         }
                         // The accepted bounds led on to the third page, the result, which is
                         // 4125.
                         EXPECT_EQ(Shown(sheet), 4125u);
                         // Back on the first page, no longer global: the base moves off the
                         // cashed turnover including tax.
                         EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                         EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                         // A second click unticks the global commission, which gives the scope
                         // radios back.
                         Click(items.GetDlgItem(kReprGlobal));
                         Click(items.GetDlgItem(tx::parties::kScopeAllItems));
                         EXPECT_TRUE(Next(sheet));
                         // Read on the basis page after Next, which is when the new scope has been
                         // applied to it.
                         EXPECT_EQ(basis.Base(), UINT(tx::parties::kBaseTurnover));
                         // The sheet is cancelled although its pages now hold acceptable values,
                         // so an unchanged card proves that cancelling discards them.
                         return IDCANCEL;
                     }),
              "");
    EXPECT_EQ(card->FormulasPage().RowCount(), 0);
    EXPECT_FALSE(card->IsModified()) << "a cancelled wizard changes nothing";
}

// The copy is offered for another representative with formulas only; without overwriting they
// are added to the card's, with it they replace them; the source keeps its own.
TEST_F(RepresentativeCardTest, AnotherRepresentativesFormulasAreAddedOrReplaceTheCardsOwn) {
    // Three distinct cases for the copy: RC1 has one formula of its own, RC2 has two, and RC3 has
    // none.
    Store("RC1", 1, 10, 2);
    Store("RC2", 5, 50, 3);
    Store("RC2", 50, 500, 4);
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->FormulasPage().RowCount(), 1);
    const auto copy = [&](bool overwrite) {
        ModalScript script;
        script.ExpectDialog(CRecopieFormuleDlg::IDD, [&](CWnd& dialog) {
            CWnd* ok = dialog.GetDlgItem(IDOK);
            // Before a source is chosen there is nothing to accept.
            EXPECT_FALSE(ok->IsWindowEnabled());
            const struct {
                const char* code;
                bool offered;
            } sources[] = {{"RC1", false}, {"RC3", false}, {"RC2", true}};
            for (const auto& s : sources) {
                Choose(dialog, CRecopieFormuleDlg::kSourceId, tx::rec::Representant::kTable, s.code,
                       7);
                EXPECT_EQ(bool(ok->IsWindowEnabled()), s.offered) << s.code;
            }
            if (overwrite)
                Click(dialog.GetDlgItem(CRecopieFormuleDlg::kOverwriteId));
            return IDOK;
        });
        card->SendMessage(WM_COMMAND, CRepresentantView::kCopyFormulas);
        EXPECT_EQ(script.Verify(), "");
    };
    // Added to the card's own: 1 + 2 gives the 3 rows expected, on the page first and in the table
    // after the save.
    copy(false);
    EXPECT_EQ(card->FormulasPage().RowCount(), 3);
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Stored("RC1").size(), 3u);
    // Starts from the 3 formulas just saved, among them copies of RC2's. Replacing must leave 2,
    // not add 2 more to reach 5.
    copy(true);
    EXPECT_EQ(card->FormulasPage().RowCount(), 2);
    EXPECT_EQ(Save(*card), "");
    // Equal in content and order; the vectors do not hold the representative's code, which of
    // course differs.
    EXPECT_EQ(Stored("RC1"), Stored("RC2"));
    EXPECT_EQ(Stored("RC2").size(), 2u);
}

// "Recopier les formules..." of the list: for one representative selected, his own code is no
// source; for several, the formulas taken replace those of each one selected, the source keeping
// its own as they are.
TEST_F(RepresentativeCardTest, TheListCopiesFormulasOntoTheSelectedRepresentatives) {
    // The list's own copy command, a different number from the card's kCopyFormulas.
    constexpr UINT kCopyFromList = 20765;
    Store("RC1", 1, 10, 2);
    Store("RC2", 5, 50, 3);
    Store("RC2", 50, 500, 4);
    m_list = OpenList(kRepresentativesList);
    ASSERT_NE(m_list, nullptr);
    // The grid is driven by row, so the code is first turned into a record position and then into
    // the row that shows it.
    const auto row = [&](const char* code) {
        return RowOf(*m_list, PositionOf(tx::rec::Representant::kTable, code, 7));
    };
    // Without an offer the dialog is cancelled, since OK cannot be used; otherwise the overwrite
    // box is ticked before accepting.
    const auto copy = [&](const char* source, bool offered) {
        ModalScript script;
        script.ExpectDialog(CRecopieFormuleDlg::IDD, [&](CWnd& dialog) {
            Choose(dialog, CRecopieFormuleDlg::kSourceId, tx::rec::Representant::kTable, source, 7);
            EXPECT_EQ(bool(dialog.GetDlgItem(IDOK)->IsWindowEnabled()), offered) << source;
            if (!offered)
                return IDCANCEL;
            Click(dialog.GetDlgItem(CRecopieFormuleDlg::kOverwriteId));
            return IDOK;
        });
        m_list->SendMessage(WM_COMMAND, kCopyFromList);
        EXPECT_EQ(script.Verify(), "");
    };
    // One row selected: the command must be enabled, and RC1 cannot then be its own source.
    m_list->Grid().GotoRow(row("RC1"));
    ASSERT_TRUE(Enabled(*m_list, kCopyFromList));
    copy("RC1", false);
    // The cancelled dialog left RC1's formula in place.
    EXPECT_EQ(Stored("RC1").size(), 1u);
    // The false argument keeps the rows already selected, so RC1, RC2 and RC3 are now selected
    // together.
    m_list->Grid().GotoRow(row("RC2"), false);
    m_list->Grid().GotoRow(row("RC3"), false);
    // RC2 is both the source and one of the targets. With several representatives selected its
    // code is offered, and its two formulas must be neither erased by the replacement nor doubled.
    copy("RC2", true);
    EXPECT_EQ(Stored("RC2").size(), 2u);
    EXPECT_EQ(Stored("RC1"), Stored("RC2"));
    // RC3 had no formulas, so replacing must also work on an empty target.
    EXPECT_EQ(Stored("RC3"), Stored("RC2"));
}

// A new representative's code is required; a code already taken is refused by the save and the
// representative who has it keeps his formulas. The global formula stored gives the commission
// counted by hand on a document: 5 % of its 1,000.00 net.
TEST_F(RepresentativeCardTest, ANewRepresentativesFormulasAreStoredUnderItsOwnCodeOnly) {
    Store("RC2", 5, 50, 3);
    auto* card = NewCard<CRepresentantView>(kRepresentativesList, tx::rec::Representant::kTable);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->CanAddFormula()) << "no formula before a code";
    // A code already taken still opens the formulas: whether it is free is checked by the save,
    // not while typing.
    Type(card->GetDlgItem(int(kReprCodeEdit)), "RC2");
    EXPECT_TRUE(card->CanAddFormula());
    EXPECT_EQ(Wizard(*card, CRepresentantView::kNewFormula,
                     [&](CWizRepresFormuleSheet& sheet) {
                         Click(sheet.Items().GetDlgItem(kReprGlobal));
                         EXPECT_TRUE(Next(sheet));
                         // The base is not clicked, so a global commission must start on the
                         // turnover.
                         EXPECT_EQ(sheet.Basis().Base(), UINT(tx::parties::kBaseTurnover));
                         Enter(sheet.Basis(), kReprTo, "100000");
                         EXPECT_TRUE(Next(sheet));
                         Click(sheet.Result().GetDlgItem(tx::parties::kResultTurnoverRate));
                         Enter(sheet.Result(), kReprRate, "5");
                         EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                         return int(ID_WIZFINISH);
                     }),
              "");
    // The save is refused with its message, and an empty return means that the announced box did
    // appear.
    EXPECT_EQ(Save(*card, {{IDOK, "existe d"}}), "");
    // RC2 still has the formula put there by Store(), and the card's working formula was not added
    // under his code.
    EXPECT_EQ(Stored("RC2"), (std::vector<StoredFormula>{{1, 1, 1, "", "", 5, 50, 3}}));
    // The same card goes on after the refusal: a free code is enough, and the formula made earlier
    // is kept and stored under it.
    Type(card->GetDlgItem(int(kReprCodeEdit)), "RC9");
    EXPECT_EQ(Save(*card), "");
    // Scope 1, the turnover as base 3, a rate as result 2, and no item or family. The lower bound
    // is 0 because it was never typed; the upper bound is 100000 and the rate 5.
    ASSERT_EQ(Stored("RC9"), (std::vector<StoredFormula>{{1, 3, 2, "", "", 0, 100000, 5}}));

    CFormule formulas;
    formulas.SetRangeCode("RC9");
    ASSERT_GE(formulas.GetFirst(), 0);
    // Checked apart, because StoredFormula has no member for it and scope 1 is also what a formula
    // made by Store() shows.
    EXPECT_EQ(formulas.Rec().bCommissionGlobale(), 1);
    // A zeroed buffer stands for the document, with just its net amount set, so no other amount
    // can contribute to the commission.
    std::vector<unsigned char> document(tx::rec::Piece::kBufferLength, 0);
    tx::rec::Piece(document.data()).SetNetFinancierHT(1000);
    CRepresentant representative;
    representative.InitBuffer();
    ResultatCommission result;
    // The net of 1000 lies within 0 to 100000, so the commission is 1000 x 5 / 100 = 50. It is
    // read from the representative's own record, which InitBuffer prepared, and not from `result`.
    representative.CalcCommissionPiece(formulas.Rec(), document.data(), true, {}, result);
    EXPECT_DOUBLE_EQ(representative.Rec().Commission(), 50);
}

// The state chosen and the notes typed are kept with the representative; emptied notes are no
// longer kept.
TEST_F(RepresentativeCardTest, TheStateAndTheNotesAreKeptWithTheRepresentative) {
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CRepresentantView::kInfos);
    CPropertyPage* infos = card->GetPage(CRepresentantView::kInfos);
    auto* states = qobject_cast<QComboBox*>(infos->GetDlgItem(26236)->GetWidget());
    ASSERT_NE(states, nullptr);
    // The state is found by the value attached to the entry, not by its label or rank; the same
    // value 1 is expected in the record.
    states->setCurrentIndex(states->findData(1));
    // Qt emits activated() when a user makes the choice, not for setCurrentIndex(), so the signal
    // is sent by hand for the card to notice the change.
    emit states->activated(states->currentIndex());
    auto* notes = qobject_cast<QTextEdit*>(infos->GetDlgItem(26980)->GetWidget());
    ASSERT_NE(notes, nullptr);
    notes->setPlainText("Secteur nord");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    CRepresentant representatives;
    // Read through a new table object, so the value comes from the table and not from the open
    // card.
    ASSERT_GE(representatives.GetEqual(0, KeyOf("RC1").data(), 7), 0);
    EXPECT_EQ(representatives.Rec().Statut(), 1);
    CMemos memos;
    // The notes are kept in the memo table and not in the representative's record: they are found
    // under type 2 and the representative's code.
    EXPECT_GE(memos.GetEqualMemo(2, "RC1"), 0);
    notes->clear();
    EXPECT_EQ(Save(*card), "");
    // A negative position means that no memo is found: emptying the notes removes the entry
    // instead of leaving an empty one.
    EXPECT_LT(CMemos().GetEqualMemo(2, "RC1"), 0);
}

// The departments of the region: one not in the departments table, or one the representative
// has already (also after its line was deleted), is refused with its message; the others are
// stored with the representative, in the dossier's country. A card whose region page was never
// shown leaves the stored departments as they are.
TEST_F(RepresentativeCardTest, TheRegionsDepartmentsAreCheckedAndStored) {
    AddTestDepartments();
    // Lists the departments stored for a representative and checks the country of each on the way,
    // which the grid test itself never types.
    auto stored = [](const char* code) {
        CDeptCom lines;
        lines.SetRangeRepresentant(code);
        std::vector<std::string> found;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            EXPECT_EQ(lines.Rec().CodePays(), tx::parties::CompanyCountry());
            found.emplace_back(lines.Rec().CodeDepart());
        }
        return found;
    };
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EGrid& grid = RegionGrid(*card);
    auto add = [&](const char* code, const char* box) { return AddDepartment(grid, code, box); };
    // ZZ was not added to the departments, so the line is refused and cancelled; the two later
    // additions show that the grid remains usable.
    EXPECT_FALSE(add("ZZ", "partement incorrect"));
    EXPECT_TRUE(add("9Y", nullptr));
    EXPECT_TRUE(card->IsModified());
    // Saving a changed region asks whether the customer cards should follow. No declines that part
    // alone, and the department is stored all the same.
    EXPECT_EQ(Save(*card, {{IDNO, "appliquer les modifications aux fiches clients"}}), "");
    EXPECT_EQ(stored("RC1"), (std::vector<std::string>{"9Y"}));

    ASSERT_TRUE(grid.SetFocusLine(0));
    ASSERT_TRUE(grid.OnDelete());
    auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->headerData(0, Qt::Vertical).toString(), "1")
        << "the row where a new line is typed shows its number, not the deleted line's heading";
    // The duplicate check counts lines still stored, and the deletion is just pending in the card
    // at this point. The message names the department with its label.
    EXPECT_FALSE(add("9Y", "'9Y Essai Y' existe d")) << "stored still, until the card is saved";
    EXPECT_TRUE(add("9Z", nullptr));
    EXPECT_EQ(Save(*card, {{IDNO, "fiches clients"}}), "") << "answered No, the region is stored";
    // The single save carried both changes: 9Y removed and 9Z added.
    EXPECT_EQ(stored("RC1"), (std::vector<std::string>{"9Z"}));

    // The region page of this second card is never opened; a save that wrote back an unloaded grid
    // would empty the region.
    CRepresentantView* other = Card("RC1");
    ASSERT_NE(other, nullptr);
    Type(other->GetDlgItem(25121), "Commercial renomme");
    // No box is announced, so the question about the customer cards must not be asked when the
    // region did not change.
    EXPECT_EQ(Save(*other), "");
    EXPECT_EQ(stored("RC1"), (std::vector<std::string>{"9Z"}));
}

// The department column is looked up in the departments list: the department picked there
// goes into the line typed, with its country.
TEST_F(RepresentativeCardTest, TheRegionsDepartmentIsPickedInTheDepartmentsList) {
    AddTestDepartments();
    // Both start at -1, so a department that is not found stops the test before a position is
    // used.
    int32_t picked = -1;
    int16_t country = -1;
    CDepart departments;
    for (int32_t pos = departments.GetFirst(); pos >= 0; pos = departments.GetNext())
        if (departments.Rec().CodeDepart() == "9Z") {
            picked = pos;
            country = departments.Rec().CodePays();
        }
    ASSERT_GE(picked, 0);
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EGrid& grid = RegionGrid(*card);
    const uint32_t column = grid.GetColumns().at(0);
    ASSERT_TRUE(grid.OnInsert(-1));
    // Opens the departments list from the cell, with "9" as the text typed so far.
    ASSERT_TRUE(grid.OpenList(column, "9"));
    QApplication::processEvents();
    // The list opens as a child window of the main frame rather than as a modal dialog, so it is
    // reached as the active child once the events are handled.
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(RowOf(*list, picked));
    // In a list opened for picking, the open command hands the selected record back to the line
    // that asked for it.
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    EXPECT_STREQ(grid.GetCellText(0, column).c_str(), "9Z");
    // The picked code is just in the cell so far; the line must still be written, and then the
    // card saved, to reach the table.
    EXPECT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(Save(*card, {{IDNO, "fiches clients"}}), "");
    CDeptCom lines;
    lines.SetRangeRepresentant("RC1");
    ASSERT_GE(lines.GetFirst(), 0);
    EXPECT_EQ(std::string(lines.Rec().CodeDepart()), "9Z");
    // Compared with the country of the department record itself, which was never typed in the
    // grid.
    EXPECT_EQ(lines.Rec().CodePays(), country);
}

// A region changed from 9Z to 9Y, applied to the customer cards of the families up to FB: the
// customers of 9Y in the range get the representative, those of 9Z in the range that had him
// lose him; a customer of another family, of another representative or of another department
// keeps his.
TEST_F(RepresentativeCardTest, TheCustomersOfAChangedRegionFollowTheirRepresentative) {
    AddTestDepartments();
    GDataTable families{int(tx::rec::FamCli::kTable)};
    for (const char* code : {"FA", "FB", "FC"}) {
        families.InitBuffer();
        // Two temporary wrappers over the same buffer: the second adds the label to the record the
        // first gave its code.
        tx::rec::FamCli(families.GetBuffer()).SetCodeFam(code);
        tx::rec::FamCli(families.GetBuffer()).SetLibFam(std::string("Famille ") + code);
        ASSERT_GE(families.Insert(), 0);
    }
    struct Customer {
        // The last member is the representative expected once the region has been applied.
        const char *code, *postcode, *family, *representative, *expected;
    };
    // RG1 and RG3 are in 9Y and within the families, so they get RC1, even though RG3 had RC2. RG4
    // is in 9Z and loses RC1. RG2 and RG6 are of family FC, beyond FB; RG5 belongs to RC2; RG7 is
    // in neither department. Three cards change in all.
    const Customer customers[] = {
        {"RG1", "9Y001", "FA", "", "RC1"},    {"RG2", "9Y002", "FC", "", ""},
        {"RG3", "9Y003", "FB", "RC2", "RC1"}, {"RG4", "9Z100", "FB", "RC1", ""},
        {"RG5", "9Z200", "FA", "RC2", "RC2"}, {"RG6", "9Z300", "FC", "RC1", "RC1"},
        {"RG7", "80000", "FA", "", ""},
    };
    GDataTable stored{int(tx::rec::Client::kTable)};
    for (const Customer& c : customers) {
        stored.InitBuffer();
        tx::rec::Client r(stored.GetBuffer());
        r.SetsCliCode(c.code);
        r.SetsCliRaisonSoc(std::string("Client ") + c.code);
        r.SetCodePostalFact(c.postcode);
        r.SetCodeFamille(c.family);
        r.SetCodeRepresentant(c.representative);
        ASSERT_GE(stored.Insert(), 0);
    }
    // The starting region is written straight to the table, before the card is opened, so that 9Z
    // is already a stored line when the card loads it.
    CDeptCom lines;
    lines.InitBuffer();
    tx::rec::DeptCom line(lines.GetBuffer());
    line.SetCodeRepresentant("RC1");
    line.SetCodeDepart("9Z");
    line.SetCodePays(tx::parties::CompanyCountry());
    ASSERT_GE(lines.Insert(), 0);

    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EGrid& grid = RegionGrid(*card);
    ASSERT_TRUE(grid.SetFocusLine(0));
    ASSERT_TRUE(grid.OnDelete());
    ASSERT_TRUE(AddDepartment(grid, "9Y", nullptr));
    // The boxes and the dialog are announced in the order the save shows them: the question, the
    // choice of families, then the count of cards changed.
    ModalScript script;
    script.ExpectMessageBox(IDYES, "appliquer les modifications aux fiches clients");
    script.ExpectDialog(tx::parties::CModifFicheClient::IDD, [&](CWnd& dialog) {
        using tx::parties::CModifFicheClient;
        // The first family is left empty, which leaves the range open at its start: everything up
        // to FB is included.
        EXPECT_EQ(Text(dialog.GetDlgItem(CModifFicheClient::kFirstLabel)), "");
        Choose(dialog, CModifFicheClient::kLastFamily, tx::rec::FamCli::kTable, "FB", 7);
        EXPECT_EQ(Text(dialog.GetDlgItem(CModifFicheClient::kLastLabel)), "Famille FB");
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "3 Fiche(s) Client modifi");
    // Sent directly instead of through Save(), because a dialog has to be worked between the two
    // message boxes.
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    for (const Customer& c : customers) {
        // A customer's key is 11 bytes wide, zero-filled like the representative's 7.
        std::vector<char> key(11, 0);
        std::strncpy(key.data(), c.code, key.size() - 1);
        // GetEqual refills the table's buffer, which the next line reads; without it the buffer
        // would still hold an earlier record.
        ASSERT_GE(stored.GetEqual(0, key.data(), int(key.size())), 0) << c.code;
        EXPECT_EQ(std::string(tx::rec::Client(stored.GetBuffer()).CodeRepresentant()), c.expected)
            << c.code;
    }
    lines.SetRangeRepresentant("RC1");
    ASSERT_GE(lines.GetFirst(), 0);
    EXPECT_EQ(std::string(lines.Rec().CodeDepart()), "9Y");
    // No second line: 9Y replaced 9Z in the stored region instead of joining it.
    EXPECT_LT(lines.GetNext(), 0);
}

// The address page keeps the representative's address, telephones and web password; a web
// password under four characters, or availability on the handheld devices without their
// password, refuses the save with its message and shows the address page.
TEST_F(RepresentativeCardTest, TheAddressPageKeepsTheContactAndChecksThePasswords) {
    {
        // RC3 is made available on the handheld devices directly in the table, which puts him in
        // the state that the card's save must refuse.
        CRepresentant representatives;
        ASSERT_GE(representatives.GetEqual(0, KeyOf("RC3").data(), 7), 0);
        representatives.Rec().SetDisponiblePDA(1);
        // Names the base class's Update explicitly, so that the plain table update is used
        // whatever CRepresentant declares under that name.
        ASSERT_GE(representatives.GDataTable::Update(), 0);
    }
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CRepresentantView::kAddress);
    QApplication::processEvents();
    CPropertyPage* address = card->GetPage(CRepresentantView::kAddress);
    Type(address->GetDlgItem(25126), "59000");
    Type(address->GetDlgItem(26872), "LILLE");
    Type(address->GetDlgItem(25134), "0320000000");
    Type(address->GetDlgItem(4604), "rc1@exemple.fr");
    // Three characters, one under the minimum; "abcd" below is exactly at the limit and is
    // accepted.
    Type(address->GetDlgItem(26372), "abc");
    // Another page is shown before saving, so that finding the address page afterwards proves the
    // refusal brought it back.
    card->ShowPage(CRepresentantView::kFormulas);
    EXPECT_EQ(Save(*card, {{IDOK, "4 caract"}}), "");
    EXPECT_TRUE(card->IsPageShown(CRepresentantView::kAddress));
    Type(address->GetDlgItem(26372), "abcd");
    // The other fields were typed before the refusal and not again, so this save also shows that a
    // refused save keeps what was typed.
    EXPECT_EQ(Save(*card), "");
    CRepresentant representatives;
    ASSERT_GE(representatives.GetEqual(0, KeyOf("RC1").data(), 7), 0);
    EXPECT_EQ(std::string(representatives.Rec().CodePostal()), "59000");
    EXPECT_EQ(std::string(representatives.Rec().Ville()), "LILLE");
    EXPECT_EQ(std::string(representatives.Rec().Telephone()), "0320000000");
    EXPECT_EQ(std::string(representatives.Rec().Email()), "rc1@exemple.fr");
    EXPECT_EQ(std::string(representatives.Rec().MotDePasseWeb()), "abcd");

    CRepresentantView* handheld = Card("RC3");
    ASSERT_NE(handheld, nullptr);
    // Changing the name gives the card something to save; the missing handheld password is then
    // what stops it.
    Type(handheld->GetDlgItem(25121), "Commercial mobile");
    EXPECT_EQ(Save(*handheld, {{IDOK, "mot de passe 'PDA'"}}), "");
    // The change is still pending after the refusal, so it is not lost.
    EXPECT_TRUE(handheld->IsModified());
}

// The address page's buttons open the e-mail and the web site typed; the country chosen is kept
// with the representative, and a postcode is then sought among that country's towns: typed and
// left, it brings its town.
TEST_F(RepresentativeCardTest, TheAddressPagesButtonsOpenItsAddressesAndItsCountryIsKept) {
    // The new country's number is needed three times: for its town, for the choice in the combo,
    // and for the check of the stored record.
    const int16_t belgium = tx::test::AddCountry("BELGIQUE", "BE");
    ASSERT_GE(belgium, 0);
    ASSERT_TRUE(tx::test::AddTown(belgium, "1000", "Bruxelles"));
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CRepresentantView::kAddress);
    QApplication::processEvents();
    CPropertyPage* address = card->GetPage(CRepresentantView::kAddress);
    Type(address->GetDlgItem(4604), "rc1@exemple.fr");
    Type(address->GetDlgItem(25218), "www.exemple.fr");
    // Captures the address that the buttons would open, so that no mail program or browser is
    // started.
    tx::test::LinkOpener opener;
    EXPECT_EQ(opener.Opened([&] { Click(address->GetDlgItem(26303)); }), "mailto:rc1@exemple.fr");
    EXPECT_EQ(opener.Opened([&] { Click(address->GetDlgItem(26304)); }), "http://www.exemple.fr");

    auto* countries = qobject_cast<QComboBox*>(address->GetDlgItem(26864)->GetWidget());
    ASSERT_NE(countries, nullptr);
    const int belgian = countries->findData(belgium);
    ASSERT_GE(belgian, 0);
    // The country is chosen before the postcode is typed, since the town is sought in the country
    // current at that moment. The signal activated() is again sent by hand, as setCurrentIndex()
    // does not emit it.
    countries->setCurrentIndex(belgian);
    emit countries->activated(belgian);
    QApplication::processEvents();
    EXPECT_TRUE(card->IsModified());
    Type(address->GetDlgItem(25126), "1000");
    // Moving the focus to the town field makes the postcode field lose it, and leaving that field
    // is what starts the search.
    address->GetDlgItem(26872)->GetWidget()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(address->GetDlgItem(26872)), "Bruxelles");
    EXPECT_EQ(Save(*card), "");
    CRepresentant representatives;
    ASSERT_GE(representatives.GetEqual(0, KeyOf("RC1").data(), 7), 0);
    EXPECT_EQ(representatives.Rec().Pays(), belgium);
    EXPECT_EQ(std::string(representatives.Rec().CodePostal()), "1000");
    EXPECT_EQ(std::string(representatives.Rec().Ville()), "Bruxelles");
    // A card opened afresh must show the stored country in its combo, and not just have it in the
    // record.
    CRepresentantView* again = Card("RC1");
    ASSERT_NE(again, nullptr);
    again->ShowPage(CRepresentantView::kAddress);
    QApplication::processEvents();
    auto* shown = qobject_cast<QComboBox*>(
        again->GetPage(CRepresentantView::kAddress)->GetDlgItem(26864)->GetWidget());
    EXPECT_EQ(shown->currentData().toInt(), belgium);
}

// The address book opens on the representative and the e-mail address typed; the address chosen
// there becomes the representative's e-mail. The postcode is a plain label until the cartography
// program is installed; then its button shows the address typed on the map.
TEST_F(RepresentativeCardTest, TheAddressBookGivesTheEmailAndTheMapShowsTheAddress) {
    // Stands in for the address book: it keeps the recipients it is opened with for checking, then
    // answers with a single fixed one.
    struct Book : IAddressBook {
        std::vector<MailRecipient> preset;
        bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd*) override {
            preset = recipients;
            recipients = {MailRecipient{"Agence Nord", "nord@exemple.fr"}};
            return true;
        }
        // Required by the interface; it returns the name as it came, with an empty address.
        MailRecipient FindRecipient(const Chaine& name) override { return {name, Chaine(), false}; }
    } book;
    // The book is a local object, so the address book in place before is kept here and put back
    // once the button has been clicked.
    IAddressBook* previous = CButtonAdrBook::SetAddressBook(&book);
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CRepresentantView::kAddress);
    QApplication::processEvents();
    CPropertyPage* address = card->GetPage(CRepresentantView::kAddress);
    // The button and the plain label for the postcode take each other's place: one is hidden
    // whenever the other is shown.
    EXPECT_TRUE(Hidden(*address, 26305)) << "no cartography program";
    EXPECT_FALSE(Hidden(*address, 25277));
    Type(address->GetDlgItem(4604), "rc1@exemple.fr");
    Click(address->GetDlgItem(25926));
    CButtonAdrBook::SetAddressBook(previous);
    ASSERT_EQ(book.preset.size(), 1u);
    EXPECT_STREQ(book.preset[0].address.c_str(), "rc1@exemple.fr");
    // The name is only required not to be empty: the card supplies it, while the address must be
    // the one just typed.
    EXPECT_NE(std::string(book.preset[0].name.c_str()), "");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    CRepresentant representatives;
    ASSERT_GE(representatives.GetEqual(0, KeyOf("RC1").data(), 7), 0);
    EXPECT_EQ(std::string(representatives.Rec().Email()), "nord@exemple.fr");

    std::vector<tx::windows::MapRequest> located;
    // The first function answers whether the map program is installed, and the second receives the
    // requests. It is set before the next card is opened, so that card's page is built with the
    // program present.
    tx::windows::SetMapService({[] { return true; },
                                [&located](CWnd*, const tx::windows::MapRequest& request) {
                                    located.push_back(request);
                                }});
    CRepresentantView* mapped = Card("RC2");
    ASSERT_NE(mapped, nullptr);
    mapped->ShowPage(CRepresentantView::kAddress);
    QApplication::processEvents();
    CPropertyPage* place = mapped->GetPage(CRepresentantView::kAddress);
    EXPECT_FALSE(Hidden(*place, 26305));
    EXPECT_TRUE(Hidden(*place, 25277));
    Type(place->GetDlgItem(25125), "1 rue Nationale");
    // The postcode is entered and left before the town is typed, because leaving it can bring a
    // town of its own into that field.
    Enter(*place, 25126, "59000");
    Type(place->GetDlgItem(26872), "LILLE");
    Click(place->GetDlgItem(26305));
    // The service refers to the local vector `located`, so it is withdrawn as soon as the click
    // has been served.
    tx::windows::SetMapService({});
    ASSERT_EQ(located.size(), 1u);
    EXPECT_STREQ(located[0].address.c_str(), "1 rue Nationale");
    EXPECT_STREQ(located[0].postalCode.c_str(), "59000");
    EXPECT_STREQ(located[0].city.c_str(), "LILLE");
    // The country is not typed by the test: the request must carry the one in the card's record.
    EXPECT_EQ(located[0].country, tx::rec::Representant(mapped->GetRecordBuffer()).Pays());
}

// The region grid's menu inserts and deletes on the line selected (not without one) and opens
// the grid's display properties; the grid's column widths are kept for the next card.
TEST_F(RepresentativeCardTest, TheRegionGridsMenuWorksOnItsLinesAndItsLayoutIsKept) {
    AddTestDepartments();
    CRepresentantView* card = Card("RC1");
    ASSERT_NE(card, nullptr);
    EGrid& grid = RegionGrid(*card);
    auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
    ASSERT_NE(table, nullptr);
    // Opens the grid's context menu as a right click would and picks `command` in it. A `dialog`
    // of 0 means that none is expected; otherwise it is closed with Cancel.
    auto menu = [&](UINT command, UINT dialog) {
        ModalScript script;
        script.ExpectMenu(command);
        if (dialog != 0)
            script.ExpectDialog(dialog, IDCANCEL);
        emit table->customContextMenuRequested(QPoint(5, 5));
        QApplication::processEvents();
        return script.Verify();
    };
    // A failure is expected here: the script cannot pick a greyed command, so Verify() returns a
    // text.
    EXPECT_NE(menu(CRepresentantView::kDeleteDepartment, 0), "") << "greyed without a line";
    ASSERT_TRUE(AddDepartment(grid, "9Y", nullptr));
    ASSERT_TRUE(AddDepartment(grid, "9Z", nullptr));
    ASSERT_TRUE(grid.SetFocusLine(0));
    EXPECT_EQ(menu(CRepresentantView::kInsertDepartment, 0), "");
    // Inserting moves the focus to the row for new lines, away from the line that was selected.
    EXPECT_EQ(grid.GetFocus(), EGrid::kNewRow);
    // The line opened by the menu is dropped, so that the count after the deletion is 2 - 1 = 1.
    grid.OnCancel();
    ASSERT_TRUE(grid.SetFocusLine(0));
    EXPECT_EQ(menu(CRepresentantView::kDeleteDepartment, 0), "");
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(menu(CRepresentantView::kGridProperties, UINT(tx::res::ids::kGridProperties)), "");

    const uint32_t column = grid.GetColumns().at(0);
    // An odd width, unlikely to be met by chance, so finding it in the next card shows that it was
    // kept.
    grid.SetColWidth(column, 137);
    EXPECT_EQ(Save(*card, {{IDNO, "fiches clients"}}), "");
    // The first card is closed before the next one opens, so the width must come from the layout
    // kept and not from a grid still open.
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    CRepresentantView* again = Card("RC1");
    ASSERT_NE(again, nullptr);
    EGrid& shown = RegionGrid(*again);
    EXPECT_EQ(shown.GetColumns(), std::vector<uint32_t>{column});
    EXPECT_EQ(shown.GetColWidth(column), 137);
    EXPECT_EQ(shown.GetRowCount(), 1);
}

// Two cards open at once keep their working formulas apart: showing another representative in
// a second card does not empty the first card's formulas, which it saves as they are.
TEST_F(RepresentativeCardTest, TwoOpenCardsKeepTheirWorkingFormulasApart) {
    // RC1 has a formula and RC2 has none: loading the second card therefore leaves an empty set,
    // which would show in the first if the two shared their working formulas.
    Store("RC1", 0, 10, 2);
    auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(
        OpenList(kRepresentativesList)->GetDocument()->GetDocTemplate());
    ASSERT_NE(masterFiles, nullptr);
    // Opens each card straight from the list's document template, so that the first one stays open
    // while the second is loaded.
    auto open = [&](const char* code) {
        return dynamic_cast<CRepresentantView*>(tx::cards::OpenViewFromList(
            *masterFiles, tx::rec::Representant::kTable,
            PositionOf(tx::rec::Representant::kTable, code, 7), RUNTIME_CLASS(CRepresentantView)));
    };
    CRepresentantView* first = open("RC1");
    CRepresentantView* second = open("RC2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two different views are required: the same card shown twice would make the checks below
    // meaningless.
    ASSERT_NE(first, second);
    // The first card is examined after the second was opened, since it is that opening which could
    // disturb it.
    EXPECT_GE(first->Formulas().GetFirst(), 0) << "the second card emptied the first's formulas";
    EXPECT_LT(second->Formulas().GetFirst(), 0);
}

} // namespace
