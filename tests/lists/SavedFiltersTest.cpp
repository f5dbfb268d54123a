// Saved filters in a list window, off-screen: the filter choice narrows the list to a filter's
// records, the grid highlights the rows that meet a saved condition, and the filter list (6200)
// makes, renames, duplicates and deletes filters, refusing to edit one whose variables the table
// lost.
#include "lists/browse/BrowseFilters.h"
#include "lists/browse/BrowseView.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/GridPropertyHighlights.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/ModalRunner.h"
#include "tables/base/EFilters.h"
#include "tests/lists/ListsFixture.h"
#include "windows/filters/ConditionDlg.h"
#include "windows/filters/FilterListDlg.h"
#include "windows/filters/FilterNameDlg.h"

#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using tx::ui::ModalScript;

namespace {

// Drives a browse view over 120 client records with the messages a user's clicks would produce,
// then checks which rows its grid loaded. The fixture saves two filters through its own storage
// object, and the view finds them there, so a test can compare the combo with the storage. Dialogs
// are modal, so a test first queues the answers in a ModalScript and then sends the command, which
// returns once the dialogs have closed. Verify then gives an empty string if the script went as
// planned.
constexpr uint32_t kCode = 1196;

// A main window whose rights check refuses the filter command.
class RefusingMain : public CWnd {
public:
    // Answers the enable query for this one command and returns TRUE, so routing stops here with
    // the item disabled. The state travels in pExtra, hence the null test before the cast. Other
    // messages take the normal route through CWnd.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override {
        if (nID == ID_LIST_NEW_FILTER && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            return TRUE;
        }
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};
constexpr uint32_t kMarked = 31034;

class SavedFiltersTest : public ListsTest {
protected:
    // Both filters are saved before the view exists, so its combo already holds them when a test
    // starts. SetList comes before Create and OnInitialUpdate so that the view has its table when
    // it fills the grid.
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
        AddClients(*table, 120);
        filters = std::make_unique<EFilters>();
        storage = std::make_unique<CFilterTableStorage>(filters.get());
        tableName = CFilterTableStorage::TableName(*table->GetRubric()).c_str();
        marked = Save("Marques", {Clause(kMarked, EConditionOp::Equal, "1")});
        tens = Save("Dizaine 1", {Clause(kCode, EConditionOp::StartsWith, "c0001")});
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 500}, nullptr, 0));
        view = new CBrowseView;
        view->SetList(table.get(), "Listes/Clients", {kCode});
        ASSERT_TRUE(view->Create(&top, nullptr));
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    // The view's window goes before its parent's, and pending Qt events run while the table they
    // may read is still alive. The storage is released before the EFilters object it was built on.
    void TearDown() override {
        view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        table.reset();
        storage.reset();
        filters.reset();
        ListsTest::TearDown();
    }

    static SConditionClause Clause(uint32_t variable, EConditionOp op, const char* value) {
        SConditionClause clause;
        clause.variable = variable;
        clause.op = op;
        clause.value = value;
        return clause;
    }
    // Returns the id of the new filter, which is what a highlight style takes as its filterId. The
    // clauses are added as given, which lets a test save one over a variable the table does not
    // have.
    int32_t Save(const char* name, const std::vector<SConditionClause>& clauses) {
        CCondition condition(table->GetRubric());
        for (const auto& clause : clauses)
            condition.Add(clause);
        return storage->SaveFilter(tableName.c_str(), 0, name, condition);
    }
    std::vector<std::string> Choices() {
        std::vector<std::string> names;
        for (int i = 0; i < view->FilterCombo().GetCount(); ++i)
            names.push_back(view->FilterCombo().GetLBText(i));
        return names;
    }
    // SetCurSel changes the selection without notifying anyone, so the CBN_SELCHANGE a real click
    // would cause is sent by hand, with the notification code in the high word and the control id
    // in the low word. Item 0 is "Aucun", so the saved filters start at 1.
    void Choose(int item) {
        view->FilterCombo().SetCurSel(item);
        view->SendMessage(WM_COMMAND, WPARAM((UINT(CBN_SELCHANGE) << 16) | IDC_LIST_FILTER),
                          LPARAM(&view->FilterCombo()));
    }
    // Reads the names back from the storage, not from the combo, so it shows what was really
    // saved.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& filter : storage->ListFilters(tableName.c_str()))
            names.emplace_back(filter.name.c_str());
        return names;
    }
    // With only the id in WPARAM the high word is 0, which is BN_CLICKED.
    static void Click(CWnd& dialog, UINT id) { dialog.SendMessage(WM_COMMAND, WPARAM(id)); }
    // Entries count from 0 with no "Aucun" in front, so a filter's index here is one less than its
    // index in the view's combo.
    static void Select(CWnd& dialog, int item) {
        static_cast<CListBox*>(dialog.GetDlgItem(CFilterListDlgBase::IDC_FILTER_LIST))
            ->SetCurSel(item);
    }
    CGridData& Data() { return *view->Grid().GetGridData(); }

    std::unique_ptr<CClient> table;
    std::unique_ptr<EFilters> filters;
    std::unique_ptr<CFilterTableStorage> storage;
    std::string tableName;
    int32_t marked = 0;
    int32_t tens = 0;
    CWnd top;
    CBrowseView* view = nullptr;
};

} // namespace

TEST_F(SavedFiltersTest, AChosenFilterShowsOnlyItsRecords) {
    EXPECT_EQ(Choices(), (std::vector<std::string>{"Aucun", "Marques", "Dizaine 1"}));
    EXPECT_EQ(view->FilterCombo().GetCurSel(), 0);
    EXPECT_EQ(Data().GetRowsLoaded(), 50);

    // Item 2 is "Dizaine 1". Its prefix leaves one digit free, so it matches the ten records 10 to
    // 19.
    Choose(2);
    EXPECT_EQ(Codes(Data(), *table), Range(10, 20)) << "codes beginning C0001, case ignored";
    EXPECT_TRUE(table->IsFilter());
    // Goes straight from one filter to the other to show that the new one replaces the old. If
    // they were combined, only records 12, 15 and 18 would remain.
    Choose(1);
    std::vector<std::string> everyThird;
    // Gives 0, 3, up to 117, which is 40 codes. That is fewer than the 50 rows loaded at opening,
    // so the whole result can be compared.
    for (int n = 0; n < 120; n += 3)
        everyThird.push_back(Code(n));
    EXPECT_EQ(Codes(Data(), *table), everyThird);
    Choose(0);
    EXPECT_FALSE(table->IsFilter());
    EXPECT_EQ(Codes(Data(), *table), Range(0, 50));
}

// The style colours rows without filtering them: the list still starts at record 0, so row numbers
// equal record numbers. Of the four rows read, 0 and 3 meet the "Marques" condition and must have
// the colour, while 1 and 2 must not.
TEST_F(SavedFiltersTest, RowsMeetingASavedConditionAreHighlighted) {
    sHighlightStyle style;
    style.filterId = marked;
    style.order = 0;
    style.enabled = 1;
    style.style.backColor = RGB(211, 249, 188);
    view->Grid().SetHighlightStyle(style);
    for (long row : {0L, 1L, 2L, 3L}) {
        CUGCell cell;
        Data().GetCell(0, row, cell);
        EXPECT_EQ(cell.backColor == RGB(211, 249, 188), row % 3 == 0) << row;
    }
}

TEST_F(SavedFiltersTest, TheFilterListRenamesDuplicatesAndDeletes) {
    sHighlightStyle style;
    // The highlight is tied to the filter that will be deleted, so that its removal can be checked
    // at the end.
    style.filterId = tens;
    style.enabled = 1;
    view->Grid().SetHighlightStyle(style);
    ModalScript script;
    script.ExpectDialog(CFilterListDlgBase::kTemplate, [&](CWnd& dlg) {
        EXPECT_EQ(dlg.GetWindowText().rfind("Filtre(s) sur le fichier : ", 0), 0u);
        Select(dlg, 0);
        Click(dlg, CFilterListDlgBase::IDC_FILTER_RENAME);
        // Two clicks on rename use up three name dialogs. The first click gets the taken name, the
        // refusal and a cancelled retry; the second gets the name that is kept.
        Click(dlg, CFilterListDlgBase::IDC_FILTER_RENAME);
        Click(dlg, CFilterListDlgBase::IDC_FILTER_DUPLICATE);
        Select(dlg, 1); // "Dizaine 1"
        // The first delete is answered No and must leave the filter in place, so that the second,
        // answered Yes, still has it to delete.
        Click(dlg, CFilterListDlgBase::IDC_FILTER_DELETE);
        Click(dlg, CFilterListDlgBase::IDC_FILTER_DELETE);
        return IDOK;
    });
    // The first name is taken (case ignored) and refused; the second is kept.
    script.ExpectDialog(CFilterNameDlg::kTemplate, [](CWnd& dlg) {
        dlg.SetDlgItemText(CFilterNameDlg::IDC_FILTER_NAME, "dizaine 1");
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "existe");
    script.ExpectDialog(CFilterNameDlg::kTemplate, IDCANCEL);
    script.ExpectDialog(CFilterNameDlg::kTemplate, [](CWnd& dlg) {
        dlg.SetDlgItemText(CFilterNameDlg::IDC_FILTER_NAME, "Fideles");
        return IDOK;
    });
    script.ExpectMessageBox(IDNO, "Dizaine 1");
    script.ExpectMessageBox(IDYES, "Dizaine 1");
    view->SendMessage(WM_COMMAND, ID_LIST_NEW_FILTER);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fideles", "Fideles (copie)"}));
    EXPECT_EQ(Choices(), (std::vector<std::string>{"Aucun", "Fideles", "Fideles (copie)"}));
    EXPECT_EQ(view->Grid().FindHighlightStyle(tens), nullptr)
        << "the deleted filter's highlight goes";
    // Item 2 is now the copy. The original condition held for every third of the 120 records,
    // hence 40 rows.
    Choose(2);
    EXPECT_EQ(Codes(Data(), *table).size(), 40u) << "the copy keeps the condition";
}

// The editor opens from inside the list dialog's callback, so two modal levels are active at once.
// The message box for the bad value comes while the editor's own callback is still running, which
// is why it is queued after the editor.
TEST_F(SavedFiltersTest, ANewFilterIsMadeInTheEditor) {
    ModalScript script;
    script.ExpectDialog(CFilterListDlgBase::kTemplate, [&](CWnd& dlg) {
        Click(dlg, CFilterListDlgBase::IDC_FILTER_NEW);
        return IDOK;
    });
    script.ExpectDialog(CConditionDlg::kTemplate, [](CWnd& wnd) {
        auto& dlg = static_cast<CConditionDlg&>(wnd);
        dlg.SetDlgItemText(CConditionDlg::IDC_CONDITION_NAME, "Vingtaine");
        EXPECT_TRUE(dlg.SelectVariable(kMarked));
        EXPECT_FALSE(dlg.SelectOperator(EConditionOp::Contains)) << "not for a flag";
        EXPECT_TRUE(dlg.SelectOperator(EConditionOp::Equal));
        dlg.SetDlgItemText(CConditionDlg::IDC_CONDITION_VALUE, "oui");
        Click(dlg, CConditionDlg::IDC_CONDITION_ADD); // refused: not a number
        EXPECT_TRUE(dlg.SelectVariable(kCode));
        EXPECT_TRUE(dlg.SelectOperator(EConditionOp::StartsWith));
        dlg.SetDlgItemText(CConditionDlg::IDC_CONDITION_VALUE, "C0002");
        Click(dlg, CConditionDlg::IDC_CONDITION_ADD);
        // The refused clause must leave nothing behind, so only the one on the code counts.
        EXPECT_EQ(dlg.GetCondition().GetClauses().size(), 1u);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "Valeur incorrecte");
    view->SendMessage(WM_COMMAND, ID_LIST_NEW_FILTER);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Choices(), (std::vector<std::string>{"Aucun", "Marques", "Dizaine 1", "Vingtaine"}));
    Choose(3);
    EXPECT_EQ(Codes(Data(), *table), Range(20, 30));
}

TEST_F(SavedFiltersTest, AFilterOverLostVariablesIsNotEdited) {
    // Saved once the view is already open; the list dialog must still show it, as its third entry.
    Save("Ancien", {Clause(999999, EConditionOp::Empty, "")});
    ModalScript script;
    script.ExpectDialog(CFilterListDlgBase::kTemplate, [&](CWnd& dlg) {
        Select(dlg, 2); // "Ancien", after the two filters of the fixture
        Click(dlg, CFilterListDlgBase::IDC_FILTER_EDIT);
        return IDOK;
    });
    // No CConditionDlg is queued, because the message has to appear instead of the editor.
    script.ExpectMessageBox(IDOK, "variables n'existant plus");
    view->SendMessage(WM_COMMAND, ID_LIST_NEW_FILTER);
    EXPECT_EQ(script.Verify(), "");
}

// Runs the same clicks twice. With no main window nobody refuses the command and the filter list
// opens; with RefusingMain the button must open nothing. The page itself is present both times.
TEST_F(SavedFiltersTest, TheHighlightsPageEditsTheFiltersWhenTheUserMay) {
    CWinApp app;
    RefusingMain refusing;
    for (bool allowed : {true, false}) {
        app.m_pMainWnd = allowed ? nullptr : &refusing;
        ModalScript script;
        script.ExpectDialog(UINT(tx::res::ids::kGridProperties), [](CWnd& wnd) {
            auto& sheet = static_cast<CGridProperty&>(wnd);
            EXPECT_NE(sheet.GetHighlightsPage(), nullptr) << "the grid has saved filters";
            sheet.SetActivePage(sheet.GetHighlightsPage());
            sheet.GetHighlightsPage()->SendMessage(
                WM_COMMAND, CGridPropertyHighlights::IDC_HIGHLIGHT_EDIT_FILTERS);
            return IDCANCEL;
        });
        if (allowed)
            script.ExpectDialog(CFilterListDlgBase::kTemplate, IDOK);
        view->SendMessage(WM_COMMAND, ID_GRID_PROPERTIES);
        EXPECT_EQ(script.Verify(), "") << allowed;
    }
    // The refusing window is destroyed before app, being declared after it, so the pointer is
    // cleared first.
    app.m_pMainWnd = nullptr;
}

namespace {
// A list whose controller keeps the user's saved filters out.
class UnfilteredView : public CBrowseView {
protected:
    // Switches the filters off on the controller the base class makes, before the view receives
    // it.
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override {
        auto method = CBrowseView::CreateMethod();
        method->ShowFiltres(false);
        return method;
    }
};

// Sends the query a menu sends before it is drawn, with a probe that records what Enable is told.
// The probe starts at FALSE, so a command that nobody handles counts as disabled.
bool NewFilterEnabled(CBrowseView& list) {
    struct Probe : CCmdUI {
        void Enable(BOOL on) override { enabled = on; }
        BOOL enabled = FALSE;
    } probe;
    probe.m_nID = ID_LIST_NEW_FILTER;
    list.OnCmdMsg(ID_LIST_NEW_FILTER, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.enabled;
}

// Shown once its window is (the test's windows stay off screen).
bool Shown(CWnd& control) {
    // isVisible would be false for any child of a window not yet shown. isHidden tells whether the
    // control itself was hidden.
    return !control.GetWidget()->isHidden();
}
} // namespace

TEST_F(SavedFiltersTest, AControllerWithoutFiltersHidesTheChoice) {
    EXPECT_TRUE(Shown(view->FilterCombo()));
    EXPECT_TRUE(NewFilterEnabled(*view));

    CWnd other;
    ASSERT_TRUE(other.Create(nullptr, "", 0, CRect{0, 0, 600, 500}, nullptr, 0));
    auto* plain = new UnfilteredView;
    plain->SetList(table.get(), "Listes/Clients", {kCode});
    ASSERT_TRUE(plain->Create(&other, nullptr));
    plain->OnInitialUpdate();
    QApplication::processEvents();
    EXPECT_FALSE(Shown(plain->FilterCombo()));
    // Not even "Aucun" is filled in.
    EXPECT_EQ(plain->FilterCombo().GetCount(), 0);
    EXPECT_FALSE(NewFilterEnabled(*plain));
    // A direct call bypasses the greyed command, so the handler has to check for itself. No script
    // is queued to answer a dialog.
    plain->OnNewFilter(); // greyed: no list dialog opens
    EXPECT_EQ(plain->Grid().GetGridData()->GetFilters(), nullptr)
        << "no highlights drawn from saved filters";
    plain->DestroyWindow();
    other.DestroyWindow();
    QApplication::processEvents();
}
