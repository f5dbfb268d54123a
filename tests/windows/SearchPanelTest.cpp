// The multi-criteria search pane: one open group at a time and the remembered group, the keys
// and notices it passes to the searched view, chosen values cut to 38 characters, the saved
// filters of the listed table, the date group, and the pane closed staying closed.
#include "windows/frames/SearchPanel.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/os/RegKey.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/base/EFilters.h"
#include "tests/support/TablesFixture.h"
#include "windows/CardView.h"
#include "windows/controls/EditVariable.h"
#include "windows/controls/SortKey.h"
#include "windows/frames/SearchDateDlg.h"
#include "windows/frames/SearchMDIChildWnd.h"

#include <QApplication>
#include <QDockWidget>
#include <QToolButton>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs a small search panel inside a real MDI child window and checks what it does to its groups,
// to the searched view and to a table's filter. Open() lets the document template build document,
// frame and view, names the document and creates the groups; the tests then call the panel or send
// it messages, and DemoView records what reaches it. The windows are new for each test, but the
// expanded group and the pane's open state outlive a window, so a test that relies on them first
// brings them to a known state.
enum : UINT { kDates = 1, kCustomer = 2, kStates = 3, kTemplate = 30510 };

class DemoPanel : public CSearchPanel {
public:
    // Makes ExpandMainGroup() succeed; while it is false, restoring falls through to
    // ExpandDefaultGroup().
    bool hasMainGroup = false;
    void CreateSearchGroups() override {
        AddGroup(kDates, "Dates");
        AddGroup(kCustomer, "Client");
        AddGroup(kStates, "Etats");
    }
    const SortKey* BuildSearchIndex() override { return GetSearchIndex(); }
    bool ExpandDefaultGroup() override { return ExpandGroup(kDates); }
    // The flag is tested first, so a refusal leaves the groups as they are.
    bool ExpandMainGroup() override { return hasMainGroup && ExpandGroup(kCustomer); }
    bool ExpandGroupForField(uint32_t) override { return false; }
};

class DemoFrame : public CSearchMDIChildWnd {
    // The template creates document, frame and view from their runtime classes, so all three need
    // this macro and a default constructor.
    DECLARE_DYNCREATE(DemoFrame)
public:
    CSearchPanel* GetSearchPanel() override { return &panel; }
    // Held by value: a reference to the panel is valid only as long as its frame.
    DemoPanel panel;
};
IMPLEMENT_DYNCREATE(DemoFrame, CSearchMDIChildWnd)

class DemoDoc : public CDocument {
    DECLARE_DYNCREATE(DemoDoc)
};
IMPLEMENT_DYNCREATE(DemoDoc, CDocument)

// The searched list: the messages the pane sends it.
class DemoView : public CView {
    DECLARE_DYNCREATE(DemoView)
public:
    std::vector<UINT> messages;
    std::vector<UINT> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A menu or accelerator command has a zero lParam, while a control's notice carries its
        // window there. Such a notice is recorded in neither list, because WM_COMMAND also lies
        // below WM_USER.
        if (message == WM_COMMAND && lParam == 0)
            commands.push_back(UINT(LOWORD(wParam)));
        else if (message >= WM_USER)
            messages.push_back(message);
        // Recording takes nothing away from the view: the base class still handles the message.
        return CView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(DemoView, CView)

class SearchPanelTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
        tmpl = new CMultiDocTemplate(kTemplate, RUNTIME_CLASS(DemoDoc), RUNTIME_CLASS(DemoFrame),
                                     RUNTIME_CLASS(DemoView));
        app.AddDocTemplate(tmpl);
    }
    void TearDown() override {
        // A failed LoadFrame() ends SetUp() before the main window is set, yet TearDown() still
        // runs, hence the test.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        // Runs what the destruction left in the queue before the base fixture is torn down.
        QApplication::processEvents();
        TablesFixture::TearDown();
    }
    // Gives null when the document cannot be opened or the active child is not a DemoFrame, so
    // callers assert the result before using it.
    DemoFrame* Open() {
        CDocument* doc = tmpl->OpenDocumentFile(nullptr);
        if (!doc)
            return nullptr;
        // The same name as the registry key cleared by the first test. Every window opened here
        // shares it, which is how a later one finds what an earlier one remembered.
        doc->SetPathName("Listes\\Demo");
        auto* frame = dynamic_cast<DemoFrame*>(main->MDIGetActive());
        if (frame)
            frame->CreateSearchGroups();
        return frame;
    }
    // The cast is not tested: the frame must have a DemoView as its active view, as those from
    // Open() do.
    static DemoView& ViewOf(DemoFrame& frame) {
        return *dynamic_cast<DemoView*>(frame.GetActiveView());
    }
    CWinApp app;
    CMDIFrameWnd* main = nullptr;
    CMultiDocTemplate* tmpl = nullptr;
};

TEST_F(SearchPanelTest, OneGroupOpenAtATimeAndTheRememberedOneComesBack) {
    // A group remembered from before would be restored instead of the default one, and the first
    // expectation below would fail.
    ERegValue(ERegKey(kRegAppUser, "Listes\\Demo"), "Panneau de recherche").Delete();
    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    DemoPanel& panel = frame->panel;
    ASSERT_EQ(panel.GetGroupCount(), 3);
    // Each group shows its caption as a tool button, so three groups give three buttons.
    const QList<QToolButton*> captions = panel.GetWidget()->findChildren<QToolButton*>();
    ASSERT_EQ(captions.size(), 3);
    for (const QToolButton* caption : captions) {
        EXPECT_TRUE(caption->font().bold()) << caption->text().toStdString();
        EXPECT_EQ(caption->font().pixelSize(), 13) << caption->text().toStdString();
    }

    panel.RestoreExpandedGroup(); // nothing remembered, no main group: the first one
    EXPECT_TRUE(panel.IsGroupExpanded(kDates));
    panel.ToggleGroup(kCustomer);
    EXPECT_TRUE(panel.IsGroupExpanded(kCustomer));
    EXPECT_FALSE(panel.IsGroupExpanded(kDates)) << "opening a group folds the open one";
    EXPECT_FALSE(panel.ExpandGroup(kCustomer)) << "already open";
    EXPECT_TRUE(panel.ExpandGroup(kStates));
    panel.SaveExpandedGroup();

    // Folding does not touch what was saved, so kStates comes back although no group is open at
    // this point.
    panel.CollapseAllGroups();
    panel.RestoreExpandedGroup();
    EXPECT_TRUE(panel.IsGroupExpanded(kStates));
    EXPECT_FALSE(panel.IsGroupExpanded(kDates));

    panel.CollapseAllGroups();
    panel.SaveExpandedGroup(); // none open: forgotten
    // Restoring tries the remembered group, then the main one, then the default one. With nothing
    // remembered and the flag set, kCustomer is opened rather than kDates.
    panel.hasMainGroup = true;
    panel.RestoreExpandedGroup();
    EXPECT_TRUE(panel.IsGroupExpanded(kCustomer)) << "the main group without a remembered one";
}

TEST_F(SearchPanelTest, KeysAndNoticesReachTheSearchedView) {
    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    DemoPanel& panel = frame->panel;
    DemoView& view = ViewOf(*frame);

    MSG tab{&panel, WM_KEYDOWN, VK_TAB, 0};
    // True means that the panel used the key up, so it is not dispatched any further.
    EXPECT_TRUE(panel.PreTranslateMessage(&tab));
    panel.SendMessage(tx::windows::kMsgFieldModified, 25379, 0);
    // The whole list is compared, so order counts and an additional message would fail too: Tab
    // arrives as a request to take the focus back, the field notice under its own number.
    EXPECT_EQ(view.messages,
              (std::vector<UINT>{tx::windows::kMsgTakeFocusBack, tx::windows::kMsgFieldModified}));

    // Enter in the panel's value editor opens the selected record of the view.
    EEditVariable editor;
    ASSERT_TRUE(editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 20), &panel, 7));
    const auto* code = dynamic_cast<const DVariable*>(dico->GetDico().GetItem(71401));
    ASSERT_NE(code, nullptr);
    // The editor takes the variable it edits from an entry of a sort index, so an index with one
    // segment is enough here and entry 0 is the one chosen.
    SortKey index;
    index.Add(SortSegment::Of(*code, 0, 40));
    ASSERT_TRUE(editor.SetVariable(index, 0, dico->GetDico()));
    // The key is addressed to the text field inside the editor, where the focus would be while
    // typing.
    MSG enter{&editor.TextEdit(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(editor.TextEdit().PreTranslateMessage(&enter));
    QApplication::processEvents();
    EXPECT_EQ(view.commands, (std::vector<UINT>{tx::windows::kCmdOpenRecord}));

    // Escape closes the document window.
    MSG escape{&panel, WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(panel.PreTranslateMessage(&escape));
    // The window is gone only once the queued events have run; after that the frame, panel and
    // view references may not be used.
    QApplication::processEvents();
    EXPECT_EQ(main->MDIGetActive(), nullptr);
}

TEST_F(SearchPanelTest, ChosenValuesAreCutTo38Characters) {
    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CEdit edit;
    ASSERT_TRUE(
        edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 20), &frame->panel, 8));
    // On the limit, one over it, and empty: 37 b's and "cd" make 39 characters, so only the d is
    // lost.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {std::string(38, 'a'), std::string(38, 'a')},
        {std::string(37, 'b') + "cd", std::string(37, 'b') + "c"},
        {"", ""},
    };
    for (const auto& c : cases) {
        edit.SetWindowText(c.text);
        // The notice carries the control's id, 8 as given to Create(), and the edit itself, whose
        // text the panel shortens in place.
        frame->panel.SendMessage(tx::windows::kMsgLookupValueSet, 8, LPARAM(&edit));
        EXPECT_EQ(edit.GetWindowText(), c.shown) << c.text;
    }
}

TEST_F(SearchPanelTest, FilterComboOffersTheTablesSavedFilters) {
    EFilters filters;
    const auto* customers = dynamic_cast<const DRubricTable*>(dico->GetDico().GetItem(1190));
    ASSERT_NE(customers, nullptr);
    const std::string table = customers->GetFileName().c_str();
    // Only filters with a first key of 0 and the table's own file name belong in the list, so the
    // first and the last qualify. The other two each miss one of the conditions.
    const struct {
        int32_t cle1;
        std::string text;
        const char* name;
    } saved[] = {{0, table, "Paris"},
                 {0, "Autre.dat", "Ailleurs"},
                 {3, table, "Autre usage"},
                 {0, table, "Lyon"}};
    std::vector<int32_t> ids;
    for (const auto& s : saved) {
        // One object writes all four records, so its buffer is started afresh for each.
        filters.InitBuffer();
        filters.SetCle1(s.cle1);
        filters.SetChaineCle(s.text.c_str());
        filters.SetChaine1(s.name);
        ASSERT_TRUE(filters.Enregistre());
        // Read straight after saving, while the buffer still holds this record; the combo is
        // expected to carry the same number.
        ids.push_back(filters.GetIdFiltre());
    }

    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CComboBox combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), &frame->panel, 9));
    frame->panel.FillFilterCombo(combo, false);
    EXPECT_EQ(combo.GetCount(), 0) << "no filtered table, no filter list";

    frame->panel.SetFilteredTable(customers, std::make_unique<CFilterTableStorage>(&filters));
    frame->panel.FillFilterCombo(combo, false);
    ASSERT_EQ(combo.GetCount(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < combo.GetCount(); ++i) {
        names.push_back(combo.GetLBText(i));
    }
    // "Aucun" comes first, then the matching filters in the order they were saved, not by
    // alphabet.
    EXPECT_EQ(names, (std::vector<std::string>{"Aucun", "Paris", "Lyon"}));
    EXPECT_EQ(combo.GetItemData(0), 0u);
    // Entries carry the filter's id, not its position: the second match is ids[3], as the two
    // records between were left out.
    EXPECT_EQ(combo.GetItemData(1), DWORD_PTR(ids[0]));
    EXPECT_EQ(combo.GetItemData(2), DWORD_PTR(ids[3]));
    EXPECT_EQ(combo.GetCurSel(), 0);

    // Going from three entries to one also shows that filling replaces the old entries instead of
    // adding to them.
    frame->panel.SetFilteredTable(customers, std::make_unique<CFilterTableStorage>(nullptr));
    frame->panel.FillFilterCombo(combo, false);
    EXPECT_EQ(combo.GetCount(), 1) << "an empty storage offers \"Aucun\" alone";
}

TEST_F(SearchPanelTest, AChosenFilterBecomesTheTablesCondition) {
    EFilters filters;
    const auto* customers = dynamic_cast<const DRubricTable*>(dico->GetDico().GetItem(1190));
    ASSERT_NE(customers, nullptr);
    auto storage = std::make_unique<CFilterTableStorage>(&filters);
    CCondition paris(customers);
    SConditionClause clause;
    clause.variable = 31001; // the postcode
    clause.op = EConditionOp::StartsWith;
    clause.value = "75";
    paris.Add(clause);
    const int32_t id = storage->SaveFilter(customers->GetFileName().c_str(), 0, "Paris", paris);
    // Ids must be above 0, because an entry's 0 means no condition and -1 means nothing to do.
    ASSERT_GT(id, 0);

    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CComboBox combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), &frame->panel, 9));
    // The storage belongs to the panel from here on and the local pointer is empty, so saving had
    // to come before.
    frame->panel.SetFilteredTable(customers, std::move(storage));
    frame->panel.FillFilterCombo(combo, false);
    // The same table as the condition was built for, so the clause's variable is found in its
    // records.
    EDataTable table(1190);
    ASSERT_TRUE(table.IsOpen());

    // Entry 0 is "Aucun", which makes 1 the saved "Paris".
    combo.SetCurSel(1);
    ASSERT_TRUE(frame->panel.ApplyFilterChoice(combo, table));
    ASSERT_NE(table.GetCondition(), nullptr);
    table.InitBuffer();
    // Puts the five characters straight into the record at the field's offset. "75011" starts with
    // "75" and meets the condition, "69001" further down does not.
    std::memcpy(table.GetBuffer() + customers->FindVariable("CodePostalFact")->GetOffset(), "75011",
                5);
    EXPECT_TRUE(table.IsInCondition());
    std::memcpy(table.GetBuffer() + customers->FindVariable("CodePostalFact")->GetOffset(), "69001",
                5);
    EXPECT_FALSE(table.IsInCondition());

    // The entry's data decides, not its position: the same entry 0 is ignored with -1 and lifts
    // the condition with 0.
    combo.SetItemData(0, DWORD_PTR(-1));
    combo.SetCurSel(0);
    EXPECT_FALSE(frame->panel.ApplyFilterChoice(combo, table)) << "-1: nothing to do";
    // The ignored choice left the earlier condition in place.
    EXPECT_NE(table.GetCondition(), nullptr);
    combo.SetItemData(0, 0);
    EXPECT_TRUE(frame->panel.ApplyFilterChoice(combo, table));
    EXPECT_FALSE(table.IsFilter());
}

TEST_F(SearchPanelTest, DateGroupStretchesAndPassesPeriodChangesOn) {
    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    main->GetWidget()->show(); // the group is laid out inside the shown panel
    CSearchDateDlg dates;
    // Set before Create(); the period notice sent at the end travels through this host to the
    // searched view.
    dates.SetHostPanel(&frame->panel);
    SearchPeriodSetup setup;
    setup.subKey = "Tests\\SearchDates";
    ASSERT_TRUE(dates.Create(&frame->panel, setup));
    ASSERT_GT(dates.PeriodCombo().GetCount(), 0);
    dates.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dates.GetWidget()->isWindow()) << "the group shows inside the panel";
    // A new size makes the group lay out its controls again; each must start at the indent and
    // reach the right edge, so its width is the client width less kIndent.
    dates.MoveWindow(0, 0, 240, 90);
    CRect client;
    dates.GetClientRect(&client);
    for (CWnd* control :
         {static_cast<CWnd*>(&dates.PeriodCombo()), static_cast<CWnd*>(&dates.StartEdit()),
          static_cast<CWnd*>(&dates.EndEdit())}) {
        const QRect placed = control->GetWidget()->geometry(); // in the dialog's client area
        EXPECT_EQ(placed.left(), CSearchDateDlg::kIndent);
        EXPECT_EQ(placed.left() + placed.width(), client.Width());
    }

    MSG enter{&dates, WM_KEYDOWN, VK_RETURN, 0};
    // The result does not matter here, only that the window outlives the key and both dialog
    // handlers.
    dates.PreTranslateMessage(&enter);
    dates.OnOK();
    dates.OnCancel();
    EXPECT_TRUE(dates.IsWindow()) << "Enter and Escape do not close the group";

    // Drops whatever arrived during creation and layout, so the list below holds this one notice
    // alone.
    ViewOf(*frame).messages.clear();
    dates.SendMessage(tx::windows::kMsgFieldModified, CSearchDateDlg::kPeriodId, 0);
    EXPECT_EQ(ViewOf(*frame).messages, (std::vector<UINT>{tx::windows::kMsgFieldModified}));
}

TEST_F(SearchPanelTest, AClosedPaneStaysClosedInTheNextWindow) {
    DemoFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->FindSearchPane(), nullptr);
    // Opens the pane whatever state was remembered, so that the toggle after it is sure to close
    // it.
    frame->SendMessage(WM_COMMAND, CSearchMDIChildWnd::ID_SEARCH_PANE_SHOW);
    EXPECT_TRUE(frame->IsSearchPaneOpen());
    frame->SendMessage(WM_COMMAND, CSearchMDIChildWnd::ID_SEARCH_PANE_TOGGLE);
    EXPECT_FALSE(frame->IsSearchPaneOpen());
    // The first window goes before the second is opened, so the second can only know the closed
    // state from what was kept.
    frame->DestroyWindow();
    QApplication::processEvents();

    DemoFrame* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsSearchPaneOpen());
    again->SendMessage(WM_COMMAND, CSearchMDIChildWnd::ID_SEARCH_PANE_TOGGLE);
    EXPECT_TRUE(again->IsSearchPaneOpen());
    again->DestroyWindow();
    QApplication::processEvents();
    // A third window shows that opening is remembered as well and replaces the earlier closing.
    EXPECT_TRUE(Open()->IsSearchPaneOpen());
}

} // namespace
