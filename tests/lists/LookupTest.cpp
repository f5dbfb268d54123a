// The lookup dialog, scripted: a customer found by code and by name, nothing picked on Cancel
// or when the search leaves no row, a code field that takes the picked customer's code, and the
// dialog the program opens for a lookup edit, steered from its search box.
#include "dictionary/rec/ArbreRepartition.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/lookup/BrowseDlg.h"
#include "lists/program/ListSeams.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CModeRegl.h"
#include "tests/lists/ListsFixture.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/controls/LookupDialog.h"
#include "windows/frames/CardPlacement.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

using tx::ui::ModalScript;

namespace {

// Customers C00000 to C00059 have names running from "Nom 99999" down to "Nom 99940", so code and
// name searches lead to different rows. Tests go through Run when one answer ends the dialog, and
// write their own script when they need more steps or another way to open it.
class LookupTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        CClient clients;
        AddClients(clients, 60);
    }
    // Runs the dialog with `act` working it, answering `answer`.
    int Run(CBrowseDlg& dlg, std::function<void(CBrowseDlg&)> act, int answer) {
        // Handing back DoModal's result lets a test compare it with the answer given. The dialog
        // object belongs to the caller and outlives the call, so its pick can still be read
        // afterwards.
        ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& wnd) {
            auto& shown = dynamic_cast<CBrowseDlg&>(wnd);
            act(shown);
            QApplication::processEvents();
            return answer;
        });
        const int result = int(dlg.DoModal());
        EXPECT_EQ(script.Verify(), "");
        return result;
    }
    static void Search(CBrowseDlg& dlg, const char* text) {
        // Sent one character at a time, as typing would. The cast to unsigned char keeps a
        // character above 127 from turning negative and then into a huge UINT. An empty text types
        // nothing.
        for (const char* c = text; *c != 0; ++c)
            dlg.TypeInSearch(UINT(static_cast<unsigned char>(*c)));
        QApplication::processEvents();
    }
    // For dialogs on the customers' table only, as the cast is unchecked. It gives "-" both when
    // nothing was picked (a negative position) and when the record can't be reached, and it moves
    // the table's current record to the picked one.
    static std::string PickedCode(CBrowseDlg& dlg) {
        auto* clients = static_cast<CClient*>(dlg.GetTable());
        return dlg.GetPicked() >= 0 && clients->RePos(dlg.GetPicked()) >= 0
                   ? std::string(clients->Rec().sCliCode())
                   : "-";
    }
};

TEST_F(LookupTest, FindsByCodeAndByName) {
    const struct {
        int key;
        const char* typed;
        long row;
        int answer;
        const char* picked;
    } cases[] = {
        {0, "C0001", 2, IDOK, "C00012"},     // code prefix, third row
        {1, "Nom 99950", 0, IDOK, "C00049"}, // the name
        {0, "C0002", 0, IDCANCEL, "-"},      // cancelled
        {0, "X", 0, IDCANCEL, "-"},          // no row: OK would pick nothing
    };
    for (const auto& c : cases) {
        CBrowseDlg dlg(1190, nullptr);
        const int result = Run(
            dlg,
            [&](CBrowseDlg& shown) {
                // The key comes before the text because it decides which field the text is matched
                // with. With key 0, "C0001" leaves C00010 onwards, so row 2 is C00012; with key 1,
                // "Nom 99950" is 99999 - 49, so C00049.
                shown.Method()->SetSortKey(c.key);
                Search(shown, c.typed);
                // For "X" the list has no row, so this asks for a row that does not exist; the
                // expected outcome is still no pick.
                shown.Grid().GotoRow(c.row);
            },
            c.answer);
        EXPECT_EQ(result, c.answer) << c.typed;
        EXPECT_EQ(PickedCode(dlg), c.picked) << c.typed;
    }
}

TEST_F(LookupTest, OkWithoutARowKeepsTheDialogOpen) {
    CBrowseDlg dlg(1190, nullptr);
    ModalScript script;
    script.ExpectDialog(IDD_BROWSE, [](CWnd& wnd) {
        auto& shown = dynamic_cast<CBrowseDlg&>(wnd);
        Search(shown, "X");
        // Called directly, as the OK button would. The handler then answers Cancel, so the
        // IDCANCEL result checked below also shows that this call did not end the dialog with
        // IDOK.
        shown.OnOK(); // nothing to pick: stays
        EXPECT_EQ(shown.GetPicked(), -1);
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(LookupTest, CodeFieldTakesThePickedCodeAndGetsItsFocusBack) {
    CClient clients;
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
    CodeField code;
    code.Create(host, clients);
    GEditCombo& edit = code.edit;
    edit.SetWindowText("C0003");
    {
        // The dialog is built from the field, which gives it the table, the text to start from and
        // the place for the picked code.
        CBrowseDlg dlg(&edit, &host);
        const int result = Run(
            dlg,
            [](CBrowseDlg& shown) {
                // The search starts from the field's text.
                EXPECT_EQ(shown.Grid().GetGridData()->GetRowsLoaded(), 10);
                // "C0003" matches C00030 to C00039, ten rows, so row 4 is C00034.
                shown.Grid().GotoRow(4);
            },
            IDOK);
        EXPECT_EQ(result, IDOK);
    }
    // The pick arrives in the variable bound to the field, not only in the text on display.
    EXPECT_STREQ(code.value, "C00034");
    edit.DestroyWindow();
    host.DestroyWindow();
    QApplication::processEvents();
}

TEST_F(LookupTest, AFieldsLookupOfATableWithoutAListShowsTheCodeAndLabel) {
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
    // Two tables for which the dialog has no list of its own, so the columns come from the table
    // and start with its code and label.
    CModeRegl methods;
    CRepresentant representatives;
    const struct {
        EDataTable* table;
        std::vector<std::string> first;
    } cases[] = {{&methods, {"CodeModeRegl", "Libelle"}},
                 {&representatives, {"CodeRepresentant", "Nom"}}};
    for (const auto& c : cases) {
        // A new field for each table, destroyed at the end of the round, so that nothing from the
        // previous table is carried over.
        GEditCombo edit;
        char value[11] = "";
        ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 80, 20), &host, 90));
        ASSERT_TRUE(edit.Bind(kTypeZString, value, sizeof value));
        edit.AttachTable(c.table, 0, 1);
        CBrowseDlg dlg(&edit, &host);
        Run(
            dlg,
            [&](CBrowseDlg& shown) {
                const CGridData& data = *shown.Grid().GetGridData();
                std::vector<std::string> names;
                // Stops after two names or when the columns run out; with too few columns the
                // comparison fails instead of reading past the end.
                for (int column = 0; column < data.GetNumCols() && names.size() < 2; ++column)
                    names.emplace_back(data.GetColumn(column)->GetVariable()->GetName().c_str());
                EXPECT_EQ(names, c.first);
            },
            IDCANCEL);
        edit.DestroyWindow();
    }
    host.DestroyWindow();
    QApplication::processEvents();
}

TEST_F(LookupTest, TheInstalledOpenerRunsTheDialogSteeredFromItsSearchBox) {
    CClient clients;
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
    CodeField code;
    code.Create(host, clients);
    code.edit.SetWindowText("C0003");
    // Installs the opener that OpenLookupDialog calls, so this has to come first.
    tx::lists::InstallListSeams();
    ModalScript script;
    script.ExpectDialog(IDD_BROWSE, [](CWnd& wnd) {
        auto& shown = dynamic_cast<CBrowseDlg&>(wnd);
        // The keys go to the search box, and PreTranslateMessage must report them as handled: the
        // box passes them on to the list. From the first match, C00030, two steps down lead to
        // C00032.
        for (UINT key : {VK_DOWN, VK_DOWN}) {
            MSG msg{&shown.SearchBox(), WM_KEYDOWN, WPARAM(key), 0};
            EXPECT_TRUE(shown.SearchBox().PreTranslateMessage(&msg));
        }
        QApplication::processEvents();
        return IDOK;
    });
    // True means that a customer was picked and the field filled.
    EXPECT_TRUE(tx::windows::OpenLookupDialog(code.edit, &host));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_STREQ(code.value, "C00032");
    // The opener and the placement store are shared by the whole process, so they are taken out
    // again for the tests that follow.
    tx::windows::SetLookupDialogOpener(nullptr);
    tx::windows::SetCardPlacementStore(nullptr);
    code.edit.DestroyWindow();
    host.DestroyWindow();
    QApplication::processEvents();
}

TEST_F(LookupTest, ComesBackWhereItWasLeftTitledWithItsTable) {
    const QRect moved(30, 40, 520, 330);
    {
        // The dialog is moved, then cancelled and destroyed. A second object has to find the
        // placement in the settings, which also shows that Cancel keeps it.
        CBrowseDlg dlg(1190, nullptr);
        Run(
            dlg, [&](CBrowseDlg& shown) { shown.GetWidget()->setGeometry(moved); }, IDCANCEL);
    }
    CBrowseDlg dlg(1190, nullptr);
    Run(
        dlg,
        [&](CBrowseDlg& shown) {
            EXPECT_EQ(shown.GetWidget()->geometry(), moved);
            EXPECT_EQ(shown.GetWindowText(), "Clients");
        },
        IDCANCEL);
}

// Opened for the first time, the lookup widens to show its columns whole (the customers' names
// are wider than its layout): no column is left to a scroll.
TEST_F(LookupTest, AtItsFirstOpeningItShowsAllItsColumns) {
    CBrowseDlg dlg(1190, nullptr);
    Run(
        dlg,
        [&](CBrowseDlg& shown) {
            // At least as wide, not equal: the dialog may have more room than its columns need.
            EXPECT_GE(shown.Grid().GetWidget()->width(), shown.Grid().WidthForAllColumns());
        },
        IDCANCEL);
}

TEST_F(LookupTest, EmptySearchSettingShowsTheWholeListOnTheFieldsRecord) {
    const struct {
        bool emptySearch;
        const char* text;
        const char* search;
        const char* current;
        bool whole;
    } cases[] = {
        {false, "C0003", "C0003", "C00030", false}, // searched
        {true, "C0003", "", "C00030", true},        // whole list, on the first match
        {true, "C0004", "", "C00040", true},
    };
    CClient clients;
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", 0, CRect(0, 0, 200, 40), nullptr, 1));
    CodeField code;
    code.Create(host, clients);
    GEditCombo& edit = code.edit;
    for (const auto& c : cases) {
        // Written before the dialog is created, and again in each round, because the previous
        // round's value stays in the settings.
        ERegValue(ERegKey(kRegAppUser, "Settings"), "Supprimer coontenu zone recherche")
            .Set(int32_t(c.emptySearch ? 1 : 0));
        edit.SetWindowText(c.text);
        CBrowseDlg dlg(&edit, &host);
        Run(
            dlg,
            [&](CBrowseDlg& shown) {
                CGridData& data = *shown.Grid().GetGridData();
                EXPECT_EQ(std::string(shown.Method()->GetSearchText().c_str()), c.search) << c.text;
                // The grid's current row indexes the codes of the loaded rows, so this must be
                // read before the previous page is loaded below, which may put rows in front.
                EXPECT_EQ(Codes(data, clients)[size_t(shown.Grid().GetCurrentRow())], c.current)
                    << c.text;
                // The whole list reaches the records before the field's text.
                const bool before = data.GetRowsLoaded() > 10 || data.LoadPreviousPage();
                // A searched list has exactly ten rows and no page before them, so the result is
                // false. The whole list either has more than ten rows loaded or can still load the
                // page before C00030.
                EXPECT_EQ(before, c.whole) << c.text;
            },
            IDCANCEL);
    }
    edit.DestroyWindow();
    host.DestroyWindow();
    QApplication::processEvents();
}

// A column without key in the dialog: the index is asked for at once, and the list takes it at
// a tick of timer 1998, not before.
TEST_F(LookupTest, AColumnWithoutKeyIsSortedAtTheIndexTimersTick) {
    // Only right 192 is granted, the one asked for when an index has to be built. The check is
    // static, hence the reset to null after the dialog.
    CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });
    CBrowseDlg dlg(1190, nullptr);
    // The table's own keys are numbered from 0, so a sort key at or above this count stands for an
    // index built on demand.
    const int keys = int(dlg.GetTable()->GetRubric()->GetKeys().size());
    // Starting at -1 makes the test fail if the handler never runs: after would stay below the
    // number of keys.
    int before = -1, asked = -1, after = -1;
    std::string first;
    Run(
        dlg,
        [&](CBrowseDlg& shown) {
            const uint32_t city =
                shown.GetTable()->GetRubric()->FindVariable("VilleFact")->GetAccelerator();
            before = shown.Method()->GetSortKey();
            EXPECT_TRUE(shown.SortByVariable(city));
            asked = shown.Method()->GetSortKey();
            // qWait runs the event loop, without which the timer could not fire. The loop ends as
            // soon as the key changes and gives up after 50 waits of 20 ms, about a second.
            for (int wait = 0; wait < 50 && shown.Method()->GetSortKey() == asked; ++wait)
                QTest::qWait(20);
            after = shown.Method()->GetSortKey();
            first = Codes(*shown.Grid().GetGridData(), *static_cast<CClient*>(shown.GetTable()))
                        .front();
        },
        IDCANCEL);
    CBrowseGridMethod::SetRightCheck(nullptr);
    // Asking for the sort must leave the current key alone; only the timer's tick changes it.
    EXPECT_EQ(asked, before);
    EXPECT_GE(after, keys);
    EXPECT_EQ(first, Code(0)) << "the same city everywhere: insertion order";
}

TEST_F(LookupTest, TheInstalledTreePickerGivesThePickedDistributionTree) {
    EDataTable trees{int(tx::rec::ArbreRepartition::kTable)};
    std::vector<int32_t> positions;
    for (const char* code : {"T1", "T2", "T3"}) {
        trees.InitBuffer();
        trees.Fields().Field("CodeArbre").SetValue(code);
        // The positions are kept in insertion order, so positions[1] is T2, the record that the
        // picker has to return.
        positions.push_back(trees.Insert());
        ASSERT_GE(positions.back(), 0);
    }
    tx::lists::InstallListSeams();
    // The setter returns the picker it replaces, so this line both fetches the installed one and
    // uninstalls it.
    const GGammeDataTreeCtrl::TreePicker picker = GGammeDataTreeCtrl::SetTreePicker(nullptr);
    ASSERT_TRUE(picker);
    ModalScript script;
    script.ExpectDialog(IDD_BROWSE, [](CWnd& wnd) {
        auto& shown = dynamic_cast<CBrowseDlg&>(wnd);
        // One step down from the first tree, T1, selects T2.
        MSG msg{&shown.SearchBox(), WM_KEYDOWN, WPARAM(VK_DOWN), 0};
        EXPECT_TRUE(shown.SearchBox().PreTranslateMessage(&msg));
        QApplication::processEvents();
        return IDOK;
    });
    // Expectations are met in order: this one serves the second call of the picker, which is
    // cancelled and must return false.
    script.ExpectDialog(IDD_BROWSE, IDCANCEL);
    int32_t position = -1;
    EXPECT_TRUE(picker(position));
    EXPECT_EQ(position, positions[1]);
    EXPECT_FALSE(picker(position));
    EXPECT_EQ(script.Verify(), "");
    tx::windows::SetLookupDialogOpener(nullptr);
    tx::windows::SetCardPlacementStore(nullptr);
    tx::windows::SetGridLayoutStore(nullptr);
}

} // namespace

namespace {

TEST_F(LookupTest, TheGridsMenuOpensItsPropertySheet) {
    CBrowseDlg dlg(1190, nullptr);
    ModalScript script;
    script.ExpectDialog(IDD_BROWSE, [&](CWnd& wnd) {
        auto& shown = dynamic_cast<CBrowseDlg&>(wnd);
        shown.Grid().OnRClicked(0, 0, CPoint{5, 5});
        QApplication::processEvents();
        return IDCANCEL;
    });
    // Registered before DoModal although both happen within the first dialog: the right click
    // opens the menu, the script chooses 5584, and that opens dialog 4740, which is cancelled.
    script.ExpectMenu(5584).ExpectDialog(UINT(4740), IDCANCEL);
    dlg.DoModal();
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
