// The controls beside a list's sort choice, off-screen: the saved-filter choice of the lookup
// dialog (hidden for the tables the user does not filter), the another combo and the tips of
// the controls, and the tabs that switch a list between the items and the master items.
#include "lists/browse/BrowseView.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/EDataTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "tables/base/AppTables.h"
#include "tables/base/EFilters.h"
#include "tables/company/CSociete.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <memory>

using tx::ui::ModalScript;

namespace {

// The variable that the saved-filter test puts in its condition. With the value "c0001" it keeps
// customers C00010 to C00019, so it has to designate the customer code.
constexpr uint32_t kCodeVariable = 1196;

// Tests IsWindow first because a control that was never created has no widget to ask. isHidden()
// reads the control's own hidden state, so a control left showing in a dialog that is itself not
// on screen still counts as shown; isVisible() would fail there.
bool ShownWindow(CWnd& control) {
    return control.IsWindow() && !control.GetWidget()->isHidden();
}

// The widget pointer is used unchecked, so call this only while the window that owns the control
// is alive.
std::string Tip(CWnd& control) {
    return control.GetWidget()->toolTip().toStdString();
}

// Each test builds its dialog or view over the same 60 customers and works it through Run and
// Choose. The company record is optional: tests that need the tabs call UseRanges before they
// create the list, the others run with none in AppTables.
class LookupCombosTest : public ListsTest {
protected:
    // The base goes first, since it prepares the folder in which the tables and settings live. The
    // customers are C00000 to C00059; the local table object only writes them, and a test that
    // reads them back opens its own.
    void SetUp() override {
        ListsTest::SetUp();
        CClient clients;
        AddClients(clients, 60);
    }
    void TearDown() override {
        // AppTables holds a plain pointer to the object that societe owns, so it is cleared before
        // the object goes, and both before the base takes the dossier down. Without a UseRanges
        // call both are null already and nothing happens.
        AppTables::Get().societe = nullptr;
        societe.reset();
        ListsTest::TearDown();
    }
    // Runs `dlg` with `act` working it, then cancels.
    static void Run(CBrowseDlg& dlg, const std::function<void(CBrowseDlg&)>& act) {
        // The expectation must be registered before DoModal, because the handler runs inside that
        // call. This is also why act can be captured by reference: DoModal returns before Run
        // does.
        ModalScript script;
        script.ExpectDialog(IDD_BROWSE, [&](CWnd& wnd) {
            // Casting to a reference throws when the window is of another class, so a wrong dialog
            // cannot pass unnoticed.
            act(dynamic_cast<CBrowseDlg&>(wnd));
            // Queued work that act caused is handled while the dialog still exists.
            QApplication::processEvents();
            return IDCANCEL;
        });
        dlg.DoModal();
        EXPECT_EQ(script.Verify(), "");
    }
    // As in Win32, SetCurSel alone notifies nobody, so the owner is sent the command that a user's
    // choice would cause: the notification in the high word, the control id in the low word. The
    // item is a zero-based index, so in the filter choice 0 is "Aucun" and 1 the first saved
    // filter.
    static void Choose(CWnd& owner, CComboBox& combo, UINT id, int item) {
        combo.SetCurSel(item);
        owner.SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | id), LPARAM(&combo));
        QApplication::processEvents();
    }
    // The dossier uses ranges (`levels` of them).
    void UseRanges(int levels) {
        // Call it before creating the dialog or view that should have tabs. The number of levels
        // is set only in the record in memory. A failed ASSERT leaves this helper but not the
        // test, and AppTables then keeps its null pointer.
        societe = std::make_unique<CSociete>();
        ASSERT_GE(societe->ReadSociete(), 0);
        societe->Rec().SetNbNiveauxGammes(int16_t(levels));
        AppTables::Get().societe = societe.get();
    }

    // Owns the company record that AppTables points to, so it has to outlive any list opened after
    // UseRanges.
    std::unique_ptr<CSociete> societe;
};

TEST_F(LookupCombosTest, TheFilterChoiceIsHiddenForTablesTheUserDoesNotFilter) {
    const struct {
        uint32_t table;
        bool offered;
    } cases[] = {{1190, true}, {10013, false}, {10033, false}, {13184, false}};
    for (const auto& c : cases) {
        CBrowseDlgTarlen dlg(c.table, nullptr);
        Run(dlg, [&](CBrowseDlg& shown) {
            // A failure here leaves only the lambda: Run still answers Cancel, the dialog closes
            // and the next table is tried.
            ASSERT_NE(shown.Method(), nullptr) << c.table;
            EXPECT_EQ(shown.Method()->IsFiltres(), c.offered) << c.table;
            EXPECT_EQ(ShownWindow(shown.FilterCombo()), c.offered) << c.table;
            // "Aucun" at least when offered; nothing otherwise.
            EXPECT_EQ(shown.FilterCombo().GetCount() > 0, c.offered) << c.table;
        });
    }
}

TEST_F(LookupCombosTest, ASavedFilterNarrowsTheLookupAndAucunWidensItAgain) {
    CClient clients;
    EFilters filters;
    CFilterTableStorage storage(&filters);
    CCondition condition(clients.GetRubric());
    SConditionClause clause;
    clause.variable = kCodeVariable;
    clause.op = EConditionOp::StartsWith;
    // Lower case on purpose of the check: the stored codes begin with a capital C, so the expected
    // rows also show that the comparison ignores case.
    clause.value = "c0001";
    condition.Add(clause);
    // The filter is saved under the name of the customers' table and before the dialog is created,
    // so that the dialog finds it when it fills its choice.
    const int32_t id = storage.SaveFilter(
        CFilterTableStorage::TableName(*clients.GetRubric()).c_str(), 0, "Dizaine 1", condition);
    ASSERT_GT(id, 0);
    CBrowseDlgTarlen dlg(1190, nullptr);
    Run(dlg, [&](CBrowseDlg& shown) {
        // Key 0 is the code order. Range lists ascending codes, and by name the same customers
        // would come out reversed.
        shown.Method()->SetSortKey(0);
        CComboBox& choice = shown.FilterCombo();
        // "Aucun" and the one saved filter.
        ASSERT_EQ(choice.GetCount(), 2);
        Choose(shown, choice, IDC_LIST_FILTER, 1);
        // The prefix C0001 leaves C00010 to C00019, and the upper bound of Range is excluded,
        // hence 10 and 20.
        EXPECT_EQ(Codes(*shown.Grid().GetGridData(), clients), Range(10, 20));
        Choose(shown, choice, IDC_LIST_FILTER, 0);
        // Codes reads only the rows loaded so far, so the first one is compared rather than all
        // 60. It was C00010 under the filter, so C00000 shows that the list is wide again.
        EXPECT_EQ(Codes(*shown.Grid().GetGridData(), clients).front(), Code(0));
    });
}

TEST_F(LookupCombosTest, TheControlsTellWhatTheyAreFor) {
    CBrowseDlgTarlen dlg(2145, nullptr);
    Run(dlg, [&](CBrowseDlg& shown) {
        EXPECT_NE(Tip(shown.SearchBox()).find("Zone de recherche"), std::string::npos);
        EXPECT_NE(Tip(shown.SortCombo()).find("Tris"), std::string::npos);
        EXPECT_NE(Tip(shown.FilterCombo()).find("Filtres"), std::string::npos);
        // The towns' another combo lists the countries.
        EXPECT_TRUE(ShownWindow(shown.AnotherCombo()));
        EXPECT_NE(Tip(shown.AnotherCombo()).find("Pays"), std::string::npos);
    });
    CBrowseDlgTarlen families(1379, nullptr);
    Run(families, [&](CBrowseDlg& shown) {
        EXPECT_FALSE(ShownWindow(shown.AnotherCombo())) << "the families have no second criterion";
    });
}

TEST_F(LookupCombosTest, AnItemsLookupSwitchesToTheMasterItemsByItsTab) {
    // This half must come before UseRanges, which changes AppTables for the rest of the test.
    CBrowseDlgTarlen plain(1116, nullptr);
    plain.SetShowTabs(true);
    Run(plain, [](CBrowseDlg& shown) {
        EXPECT_FALSE(shown.Tabs().IsWindow()) << "no ranges, no master items";
    });
    UseRanges(2);
    CBrowseDlgTarlen dlg(1116, nullptr);
    dlg.SetShowTabs(true);
    Run(dlg, [](CBrowseDlg& shown) {
        ASSERT_TRUE(shown.Tabs().IsWindow());
        EXPECT_EQ(shown.Tabs().GetItemCount(), 2);
        EXPECT_EQ(shown.Tabs().GetCurSel(), 0);
        // Copied before the switch, to be compared with the title that follows the change of
        // table.
        const std::string itemsTitle = shown.GetWindowText();
        // The user's click.
        qobject_cast<QTabBar*>(shown.Tabs().GetWidget())->setCurrentIndex(1);
        // Two rounds of events, so that work queued by the first is handled too before the checks.
        QApplication::processEvents();
        QApplication::processEvents();
        // The id and the table object are checked separately, here and below: a switch must change
        // both, or the dialog would announce one table and read another.
        EXPECT_EQ(shown.GetTableId(), 19744u);
        EXPECT_EQ(shown.GetCurrentTab(), 1);
        EXPECT_NE(shown.GetWindowText(), itemsTitle);
        EXPECT_EQ(shown.GetTable()->GetTableNumber(), 19744u);
    });
}

TEST_F(LookupCombosTest, AListWindowOfItemsSwitchesByItsTabsAndTownsHaveTheirCountry) {
    UseRanges(2);
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
    auto* items = new CBrowseViewTarlen(1116);
    ASSERT_TRUE(items->Create(&top, nullptr));
    // No frame drives the view here, so the test makes the first update itself, once the window
    // exists.
    items->OnInitialUpdate();
    QApplication::processEvents();
    ASSERT_TRUE(ShownWindow(items->Tabs()));
    EXPECT_EQ(items->Tabs().GetItemCount(), 2);
    qobject_cast<QTabBar*>(items->Tabs().GetWidget())->setCurrentIndex(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(items->GetTable()->GetTableNumber(), 19744u);
    // The method must follow the view to its new table; left on the old one, it would feed the
    // grid from the items.
    EXPECT_EQ(items->Method()->GetTable(), items->GetTable());
    items->DestroyWindow();

    auto* towns = new CBrowseViewTarlen(2145);
    ASSERT_TRUE(towns->Create(&top, nullptr));
    towns->OnInitialUpdate();
    QApplication::processEvents();
    // The ranges are still in use at this point, so it is the table that decides whether there are
    // tabs.
    EXPECT_FALSE(ShownWindow(towns->Tabs()));
    EXPECT_TRUE(ShownWindow(towns->AnotherCombo()));
    EXPECT_NE(Tip(towns->AnotherCombo()).find("Pays"), std::string::npos);
    EXPECT_NE(Tip(towns->SearchBox()).find("Zone de recherche"), std::string::npos);
    towns->DestroyWindow();
    top.DestroyWindow();
    QApplication::processEvents();
}

} // namespace

TEST_F(LookupCombosTest, TheLookupKeepsItsControlsInPlaceAndShowsItsMenuFromTheGrid) {
    CBrowseDlgTarlen dlg(1190, nullptr);
    Run(dlg, [](CBrowseDlg& shown) {
        // A scripted dialog is not shown by itself; the user's dialog is.
        shown.GetWidget()->show();
        QApplication::processEvents();
        QWidget* grid = shown.Grid().GetWidget();
        QWidget* ok = shown.GetDlgItem(IDOK)->GetWidget();
        // Taken after the dialog is shown and its events handled, so that the first layout is not
        // mistaken for growth.
        const QSize before = grid->size();
        shown.GetWidget()->resize(shown.GetWidget()->size() + QSize(120, 90));
        QApplication::processEvents();
        // The exact sum matters: if another control took part of the 120 or the 90 pixels, the
        // grid would gain less.
        EXPECT_EQ(grid->size(), before + QSize(120, 90)) << "the grid takes what the dialog gains";
        EXPECT_LT(grid->geometry().bottom(), ok->geometry().top());
        EXPECT_LT(shown.SearchBox().GetWidget()->geometry().bottom(), grid->geometry().top());
        CMenu lookup;
        ASSERT_TRUE(lookup.LoadMenu(IDR_LOOKUP_POPUP));
        ASSERT_NE(shown.Grid().GetPopupMenu(), nullptr);
        // Only the number of entries is compared, against the first submenu of the resource, which
        // is the popup itself.
        EXPECT_EQ(shown.Grid().GetPopupMenu()->GetMenuItemCount(),
                  lookup.GetSubMenu(0)->GetMenuItemCount());
    });
}
