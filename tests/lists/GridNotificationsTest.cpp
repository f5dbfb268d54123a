// What the grid tells the window that holds it: a clicked row (posted to views and dialogs),
// a changed selection (views), the end of painting (every parent); and a row dragged to
// another height giving it to every row.
#include "lists/grid/GridCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/WinApp.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// A view that records the grid's messages.
class RecordingView : public CView {
public:
    std::vector<std::pair<UINT, WPARAM>> seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GRID_ROWCHANGED || message == WM_GRID_PAINTED)
            seen.push_back({message, wParam});
        return CView::WindowProc(message, wParam, lParam);
    }
    size_t Count(UINT message, WPARAM wParam) const {
        size_t n = 0;
        for (const auto& [m, w] : seen)
            n += m == message && w == wParam ? 1 : 0;
        return n;
    }
};

class GridNotificationsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
        AddClients(*table, 5);
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 500, 300}, nullptr, 0));
        top.GetWidget()->show();
        view = new RecordingView; // a view deletes itself when its window goes
        ASSERT_TRUE(view->Create(&top, nullptr));
        view->GetWidget()->setGeometry(0, 0, 500, 300);
        grid.GetGridData()->SetData(table.get());
        grid.GetGridData()->AddVariableColumn(
            table->GetRubric()->FindVariable("sCliCode")->GetAccelerator());
        ASSERT_TRUE(
            grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 400, 250}, view, 2));
        grid.OnSetup();
        grid.GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
        QApplication::processEvents();
    }
    void TearDown() override {
        grid.GetGridData()->SetData(nullptr);
        grid.DestroyWindow();
        view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        table.reset();
        ListsTest::TearDown();
    }
    std::unique_ptr<CClient> table;
    CWnd top;
    RecordingView* view = nullptr;
    CGridCtrl grid;
};

TEST_F(GridNotificationsTest, TheParentLearnsClicksSelectionAndPainting) {
    ASSERT_GT(grid.GetNumberRows(), 2);
    EXPECT_GT(view->Count(WM_GRID_PAINTED, 0), 0u);
    view->seen.clear();
    QTableView* cells = grid.GetView();
    const QRect third = cells->visualRect(cells->model()->index(2, 0));
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QApplication::processEvents();
    EXPECT_EQ(view->Count(WM_GRID_ROWCHANGED, 2), 2u)
        << "sent for the new row, posted for the click";
    EXPECT_GT(view->Count(WM_GRID_ROWCHANGED, 0), 0u) << "the selection changed";
}

// A row dragged to another height gives it to every row, and the layout keeps it.
TEST_F(GridNotificationsTest, ADraggedRowSetsEveryRowsHeight) {
    QHeaderView* rows = grid.GetView()->verticalHeader();
    ASSERT_GT(grid.GetNumberRows(), 2);
    const int before = rows->sectionSize(0);
    rows->resizeSection(1, before + 9);
    EXPECT_EQ(grid.m_nRowHeight, before + 9);
    EXPECT_EQ(grid.GetRowHeight(), before + 9);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rows->sectionSize(row), before + 9) << row;
}

// F1 in a dialog's grid opens the dialog's help topic; a plain view has none to open.
TEST(GridHelpTest, F1OpensTheHelpOfTheDialogHoldingTheGrid) {
    struct HelpApp : CWinApp {
        std::vector<DWORD_PTR> topics;
        void WinHelpInternal(DWORD_PTR data, UINT) override { topics.push_back(data); }
    } app;
    CDialog dialog;
    dialog.m_nIDHelp = 4036;
    ASSERT_TRUE(dialog.CWnd::Create(nullptr, "", 0, CRect{0, 0, 300, 200}, nullptr, 0));
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(nullptr, "", WS_CHILD, CRect{0, 0, 200, 100}, &dialog, 2));
    EXPECT_TRUE(grid.OnKeyDown(VK_F1));
    EXPECT_EQ(app.topics, (std::vector<DWORD_PTR>{0x20000 + 4036}));
    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "", 0, CRect{0, 0, 300, 200}, nullptr, 0));
    CGridCtrl other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD, CRect{0, 0, 200, 100}, &plain, 2));
    EXPECT_FALSE(other.OnKeyDown(VK_F1));
    EXPECT_EQ(app.topics.size(), 1u);
    other.DestroyWindow();
    plain.DestroyWindow();
    grid.DestroyWindow();
    dialog.DestroyWindow();
}

} // namespace
