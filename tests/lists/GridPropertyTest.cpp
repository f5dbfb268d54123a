// The grid's property sheet: its pages by what the grid shows, line styles and highlights saved
// and applied only on OK with changes, columns chosen among the fields of the table and of the
// tables its links lead to; and the columns of a linked table read through the link chain.
#include "lists/grid/GridProperty.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "lists/grid/GridSettings.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/ModalRunner.h"
#include "tests/lists/GridSheetFixture.h"

#include <QApplication>
#include <QTreeWidget>
#include <memory>

using tx::ui::ModalScript;

namespace {

using namespace gridsheet;

// Saved filters of a table, as the filter storage gives them.
class Filters : public IGridFilters {
public:
    // The positions matter to the highlight test, which selects by list index: 0 is Paris (11), 1
    // is Lyon (12), 2 is Nice (13).
    std::vector<Filter> GetFilterNames(const EDataTable&) override {
        return {{11, "Paris"}, {12, "Lyon"}, {13, "Nice"}};
    }
    // Accepts every row; the tests look at which highlights are saved, not at which rows they
    // match.
    Condition LoadCondition(const EDataTable&, int32_t) override {
        return [](const EDataTable&) { return true; };
    }
};

// Joins the shared grid fixture to a settings object and a scripted run of CGridProperty. The
// settings last for the whole test, so consecutive sheets in one test build on each other: a
// cancelled run must leave nothing for the next to find.
class GridPropertyTest : public GridSheetTest {
protected:
    void SetUp() override {
        GridSheetTest::SetUp();
        const Chaine dossier = tx::core::NativeToProgramPath(folder);
        // The folder getter is static and is called after SetUp has returned, so it holds its own
        // copy of the path rather than a reference to the local.
        CHighlightsIni::SetDossierFolder([dossier] { return dossier; });
        // The key path is set before Load so that loading already works under this test's key.
        settings.SetKeyPath("Grilles/Proprietes");
        settings.Load(grid);
    }
    void TearDown() override {
        // Drops the static getter so that the next test does not inherit this test's folder.
        CHighlightsIni::SetDossierFolder(nullptr);
        GridSheetTest::TearDown();
    }
    // Runs the sheet; `act` works it and answers how it ends.
    std::string RunSheet(std::function<int(CGridProperty&)> act,
                         std::function<void(ModalScript&)> nested = nullptr) {
        ModalScript script;
        script.ExpectDialog(UINT(4740),
                            [&](CWnd& wnd) { return act(static_cast<CGridProperty&>(wnd)); });
        // Queued behind the sheet because these dialogs open while act is running. Tests that open
        // none leave it out.
        if (nested)
            nested(script);
        // The true asks for the columns page; PagesFollowWhatTheGridShows builds its sheets
        // directly so that it can vary this.
        CGridProperty sheet(settings, grid, true, host);
        sheet.DoModal();
        return script.Verify();
    }

    CGridSettings settings;
};

TEST_F(GridPropertyTest, AColumnOfATableTwoLinksAwayIsReadThroughTheChain) {
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant));
    // Data chains start at the grid's own table: first the link to the department, then the
    // department's link to the country.
    ASSERT_TRUE(data.AddVariableColumn(kNomPays, {kToDepart, kToPays}, 0, 0));
    ASSERT_TRUE(data.AddVariableColumn(kLibelleDepart, {kToDepart}, 0, 0));
    // The country link belongs to the department table, so a chain cannot start with it. Both
    // refused calls must add nothing, or column 2 below would no longer be the department name.
    EXPECT_FALSE(data.AddVariableColumn(kNomPays, {kToPays}, 0, 0)) << "not a link of the table";
    EXPECT_FALSE(data.AddVariableColumn(kNomPays)) << "a linked table's field needs its chain";
    // One string per row for the given column. The second row's chain breaks at the first link, so
    // both linked columns read as empty instead of failing.
    EXPECT_EQ(Cells(1), (std::vector<std::string>{"FRANCE", ""})) << "R2's department is missing";
    EXPECT_EQ(Cells(2), (std::vector<std::string>{"Paris", ""}));
    const std::string heading = data.GetColName(1).c_str();
    EXPECT_NE(heading.find(" <"), std::string::npos) << heading;
    EXPECT_EQ(heading.back(), '>');
}

TEST_F(GridPropertyTest, PagesFollowWhatTheGridShows) {
    const struct {
        bool columns;
        bool filters;
        std::vector<UINT> pages;
    } cases[] = {
        {true, false, {4264, 4277}},
        {false, false, {4277}},
        {true, true, {4264, 4277, 4783}},
    };
    Filters filters;
    // Loaded filters stay with the data for the rest of the loop, so the case that needs them has
    // to come last; placed earlier, it would give the later cases a highlights page too.
    for (const auto& c : cases) { // the grid gets its filters at the last case
        if (c.filters)
            data.LoadHighlights(&filters);
        CGridProperty sheet(settings, grid, c.columns, host);
        std::vector<UINT> pages;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            pages.push_back(sheet.GetPage(i)->GetTemplateId());
        EXPECT_EQ(pages, c.pages);
    }
}

TEST_F(GridPropertyTest, StylesAreSavedAndAppliedOnlyOnOkWithChanges) {
    const COLORREF back = RGB(10, 20, 30);
    // Shared by the cancelled and the accepted run, so that the two differ only in how the sheet
    // ends.
    const auto chooseBack = [&](CGridProperty& sheet) {
        sheet.SetActivePage(sheet.GetStylesPage());
        CGridPropertyStyles& page = *sheet.GetStylesPage();
        static_cast<CListBox*>(page.GetDlgItem(CGridPropertyStyles::IDC_STYLE_LIST))->SetCurSel(3);
        page.SendMessage(WM_COMMAND,
                         WPARAM((UINT(LBN_SELCHANGE) << 16) | CGridPropertyStyles::IDC_STYLE_LIST));
        // A click has notification code 0, so the bare id is enough. It opens the colour dialog
        // that answerColor has queued.
        page.SendMessage(WM_COMMAND, CGridPropertyStyles::IDC_STYLE_BACK);
    };
    const auto answerColor = [&](ModalScript& script) {
        script.ExpectDialog(CColorDialog::kTemplateId, [&](CWnd& wnd) {
            static_cast<CColorDialog&>(wnd).SetColor(back);
            return IDOK;
        });
    };
    // Cancelled: nothing stored, the grid as it was.
    const COLORREF before = grid.GetStyle(3).backColor;
    EXPECT_EQ(RunSheet(
                  [&](CGridProperty& s) {
                      chooseBack(s);
                      return IDCANCEL;
                  },
                  answerColor),
              "");
    sLineStyle stored;
    // False means no style is stored under this number, so the cancelled colour did not reach the
    // settings.
    EXPECT_FALSE(settings.ReadStyle(3, stored));
    EXPECT_EQ(grid.GetStyle(3).backColor, before);
    // OK without a change stores nothing either.
    EXPECT_EQ(RunSheet([&](CGridProperty& s) {
                  // Only shows the page: visiting it must not count as a change.
                  s.SetActivePage(s.GetStylesPage());
                  return IDOK;
              }),
              "");
    EXPECT_FALSE(settings.ReadStyle(3, stored));
    // OK after a change: every style saved, the changed one applied.
    EXPECT_EQ(RunSheet(
                  [&](CGridProperty& s) {
                      chooseBack(s);
                      return IDOK;
                  },
                  answerColor),
              "");
    ASSERT_TRUE(settings.ReadStyle(3, stored));
    EXPECT_EQ(stored.backColor, back);
    EXPECT_TRUE(settings.ReadStyle(0, stored));
    EXPECT_EQ(grid.GetStyle(3).backColor, back);
}

TEST_F(GridPropertyTest, EnabledHighlightsAreSavedInListOrder) {
    Filters filters;
    data.LoadHighlights(&filters);
    // Selects first, because the check box acts on the selected filter. SetCheck sends no click,
    // so the command is sent by hand for the page to take the new state.
    const auto enable = [](CGridPropertyHighlights& page, int index) {
        page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_LIST);
        static_cast<EListBox*>(page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_LIST))
            ->SetCurSel(index);
        auto* check =
            static_cast<CButton*>(page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_ENABLED));
        check->SetCheck(1);
        page.SendMessage(WM_COMMAND, CGridPropertyHighlights::IDC_HIGHLIGHT_ENABLED);
    };
    EXPECT_EQ(
        RunSheet([&](CGridProperty& s) {
            s.SetActivePage(s.GetHighlightsPage());
            CGridPropertyHighlights& page = *s.GetHighlightsPage();
            // Enabled in the reverse of list order, so a save that followed the order of clicks
            // would differ from one that follows the list.
            enable(page, 2); // Nice
            enable(page, 0); // Paris
            // Nice moved above Paris: the list order is the priority.
            static_cast<EListBox*>(page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_LIST))
                ->SetCurSel(2);
            // Each move takes the selected entry up one place. Paris, Lyon, Nice becomes Paris,
            // Nice, Lyon, and the second move gives Nice, Paris, Lyon. With Lyon left out, the
            // saved ids are 13, then 11.
            static_cast<EListBox*>(page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_LIST))
                ->OnMoveUp();
            static_cast<EListBox*>(page.GetDlgItem(CGridPropertyHighlights::IDC_HIGHLIGHT_LIST))
                ->OnMoveUp();
            QApplication::processEvents();
            return IDOK;
        }),
        "");
    ASSERT_EQ(settings.GetHighlightCount(), 2) << "Lyon left disabled is not saved";
    sHighlightStyle first, second;
    // Highlights are numbered from 0, unlike stored columns, which start at 1.
    ASSERT_TRUE(settings.ReadHighlight(0, first));
    ASSERT_TRUE(settings.ReadHighlight(1, second));
    EXPECT_EQ(first.filterId, 13);
    EXPECT_EQ(second.filterId, 11);
    ASSERT_EQ(grid.GetHighlightStyles().size(), 2u);
    EXPECT_EQ(grid.GetHighlightStyles()[0].filterId, 13);
    // The test picks no colour, so this is the background a highlight has when it is merely
    // enabled.
    EXPECT_EQ(first.style.backColor, RGB(211, 249, 188));
}

TEST_F(GridPropertyTest, ColumnsChosenInTheTreeIncludingALinkedTablesField) {
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant, 90));
    ASSERT_TRUE(data.AddVariableColumn(kCodeDepart, 70));
    // The widths go to the grid before SaveColumns, which takes the columns from the grid. The
    // sheet then opens on stored columns of widths 90 and 70.
    grid.ApplyColumnWidths();
    settings.SaveColumns(grid);
    EXPECT_EQ(RunSheet([&](CGridProperty& s) {
                  CGridPropData& page = *s.GetFieldsPage();
                  s.SetActivePage(&page);
                  // The linked table's fields are offered under the link, never a table
                  // already on the way back to the root.
                  QTreeWidgetItem* country = page.FindField(kNomPays, {kToPays, kToDepart});
                  // An EXPECT, since ASSERT macros return without a value and cannot be used in a
                  // callback that returns int.
                  EXPECT_NE(country, nullptr);
                  EXPECT_EQ(page.FindField(71411, {kToDepart}), nullptr)
                      << "the link's own key is the linking table's value";
                  page.SelectTreeItem(country);
                  page.OnAdd();
                  EXPECT_TRUE(page.IsColumn(country));
                  // The department code column goes.
                  page.SelectTreeItem(page.FindField(kCodeDepart, {}));
                  page.OnRemove();
                  QApplication::processEvents();
                  return IDOK;
              }),
              "");
    // Two columns, less the department code, plus the country name. The kept column stays first
    // and the added one is stored after it.
    ASSERT_EQ(settings.GetColumnCount(), 2);
    CGridSettings::Column column;
    ASSERT_TRUE(settings.ReadColumn(1, column));
    EXPECT_EQ(column.variable, kCodeRepresentant);
    EXPECT_EQ(column.width, 90u) << "a kept column keeps its width";
    ASSERT_TRUE(settings.ReadColumn(2, column));
    EXPECT_EQ(column.variable, kNomPays);
    EXPECT_EQ(column.links, 2u);
    std::vector<uint32_t> links;
    // The links are read by column number, and the column's own record says how many to expect, so
    // ReadColumn has to come first.
    ASSERT_TRUE(settings.ReadLinks(2, links, column.links));
    EXPECT_EQ(links, (std::vector<uint32_t>{kToDepart, kToPays})) << "the grid table's link first";
    ASSERT_EQ(data.GetNumCols(), 2);
    // Column 1 of the live grid is now the country name, read through both links without reloading
    // anything by hand.
    EXPECT_EQ(Cells(1), (std::vector<std::string>{"FRANCE", ""}));

    // Reopened, the page lists the linked column under its chain.
    EXPECT_EQ(RunSheet([&](CGridProperty& s) {
                  CGridPropData& page = *s.GetFieldsPage();
                  s.SetActivePage(&page);
                  const std::vector<CGridPropData::Entry> entries = page.GetEntries();
                  EXPECT_EQ(entries.size(), 2u);
                  // Guards the index below: a failed EXPECT does not stop the callback, and
                  // entries[1] would be out of range on a shorter list.
                  if (entries.size() == 2) {
                      // The same chain that is stored as department then country, turned round
                      // into the page's order, which starts at the field's table.
                      EXPECT_EQ(entries[1].links, (std::vector<uint32_t>{kToPays, kToDepart}));
                  }
                  EXPECT_TRUE(page.IsColumn(page.FindField(kNomPays, {kToPays, kToDepart})));
                  // This run only inspects the page, so it ends without saving.
                  return IDCANCEL;
              }),
              "");
}

} // namespace
