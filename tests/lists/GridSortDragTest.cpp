// What the user does to the grid itself: the heading row and the row selectors dragged to a
// size, the rows sorted in memory by a column, and the selected rows dragged out as text.
#include "lists/grid/GridCtrl.h"
#include "platform/ui/Text.h"
#include "platform/ui/grid/UGCell.h"
#include "platform/ui/grid/UGDataSource.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives a real grid with mouse events and reads back the sizes, row order and dragged text it
// produces. A source in memory feeds a grid subclass that records clicks and drag texts, so
// results can be compared without a system drag. Shown and Click address rows by their place on
// screen, while the recorded clicks hold the source's row numbers. The comparison test needs no
// window and calls OnSortEvaluate directly.
struct Row {
    const char* text;
    double number;
};

// Two columns held in memory: a text and a number.
class MemorySource : public CUGDataSource {
public:
    explicit MemorySource(std::vector<Row> rows) : m_rows(std::move(rows)) {}
    int GetNumCols() const override { return 2; }
    Chaine GetColName(int col) const override { return col == 0 ? "Code" : "Qty"; }
    void GetCell(int col, long row, CUGCell& cell) override {
        // Negative indices leave the cell as it came; cast to size_t, a row of -1 would read far
        // outside the vector.
        if (row < 0 || col < 0)
            return;
        const Row& r = m_rows[size_t(row)];
        if (col == 0) {
            cell.text = r.text;
            return;
        }
        // Type and number go with the text because sorting needs them: as text, 10 would come
        // before 2.
        cell.dataType = CUGCell::kNumber;
        cell.number = r.number;
        cell.text = std::to_string(int(r.number)).c_str();
    }
    long OnHitBottom() override { return 0; }
    bool CanHitBottom() const override { return false; }
    long GetRowsLoaded() const override { return long(m_rows.size()); }

private:
    std::vector<Row> m_rows;
};

// A grid that keeps the text it would drag rather than starting a real drag.
class DraggingGrid : public CGridCtrl {
public:
    std::vector<std::string> dragged;
    std::vector<long> clicked;
    void OnLClicked(int col, long row) override {
        // Noted, then passed on so that the grid's own handling of the click still runs.
        clicked.push_back(row);
        CGridCtrl::OnLClicked(col, row);
    }

protected:
    void StartDrag(QMimeData* data) override {
        dragged.push_back(data->text().toStdString());
        // No drag takes the data over here, so the override frees it once the text is copied.
        delete data;
    }
};

class GridUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 500, 300}, nullptr, 0));
        top.GetWidget()->show();
        grid.SetDataSource(&source);
        ASSERT_TRUE(
            grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 400, 250}, &top, 2));
        grid.SetNumberRows(source.GetRowsLoaded());
        grid.SetTopHeadingHeight(30);
        grid.SetSideHeadingWidth(20);
        QApplication::processEvents();
    }
    void TearDown() override {
        grid.DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
    }
    std::string Shown(int place, int col) const {
        QAbstractItemModel* model = grid.GetView()->model();
        return model->data(model->index(place, col)).toString().toStdString();
    }
    void Click(int place) {
        QTableView* cells = grid.GetView();
        const QRect at = cells->visualRect(cells->model()->index(place, 0));
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        QApplication::processEvents();
    }
    static void Send(QWidget* to, QEvent::Type type, QPoint at) {
        // A release reports no button held any more; press and move report the left one, as a drag
        // under way does.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }

    // The rows tell the orders apart: an empty text, b in both cases, and 10, which comes after 3
    // by number but before 2 as text.
    MemorySource source{{{"b", 3}, {"", 1}, {"B", 2}, {"a", 10}}};
    CWnd top;
    DraggingGrid grid;
};

// The limits of the two heading sizes, with a client of 400 x 250 pixels.
TEST_F(GridUserTest, HeadingSizesStayWithinTheClient) {
    struct Case {
        bool top;
        int asked;
        int kept;
        bool accepted;
    };
    // The most a heading may take is the client less 20 pixels, 250 - 20 = 230 high and 400 - 20 =
    // 380 wide, and the least is 1. A size outside is cut to the limit and refused; the limit
    // itself is accepted.
    const Case cases[] = {
        {true, 40, 40, true},     {true, 230, 230, true}, {true, 231, 230, false},
        {true, 0, 1, false},      {true, -7, 1, false},   {false, 380, 380, true},
        {false, 381, 380, false}, {false, 0, 1, false},   {false, 55, 55, true},
    };
    for (const Case& c : cases) {
        int size = c.asked;
        const bool accepted = c.top ? grid.OnTopHdgSizing(size) : grid.OnSideHdgSizing(size);
        EXPECT_EQ(size, c.kept) << c.top << " " << c.asked;
        EXPECT_EQ(accepted, c.accepted) << c.top << " " << c.asked;
    }
}

// Dragging the bottom edge of the heading row sizes it; a size past the limit is cut to it and
// ends the drag, so moving back does not size it again.
TEST_F(GridUserTest, DraggingTheHeadingEdgesSizesThem) {
    struct Case {
        bool top;
        std::vector<int> moves;
        int shown;
    };
    const Case cases[] = {
        {true, {45, 60}, 60}, {true, {400, 60}, 230},  {true, {-5, 60}, 1},
        {false, {50}, 50},    {false, {600, 40}, 380},
    };
    for (const Case& c : cases) {
        // Put back for each case so that the grips below fall on the edge: pixel 29 is the last of
        // 30, pixel 19 the last of 20.
        grid.SetTopHeadingHeight(30);
        grid.SetSideHeadingWidth(20);
        QHeaderView* header =
            c.top ? grid.GetView()->horizontalHeader() : grid.GetView()->verticalHeader();
        QWidget* edge = header->viewport();
        const QPoint grip = c.top ? QPoint(10, 29) : QPoint(19, 10);
        Send(edge, QEvent::MouseButtonPress, grip);
        for (const int to : c.moves)
            Send(edge, QEvent::MouseMove, c.top ? QPoint(10, to) : QPoint(to, 10));
        // A release at 0 must not size the heading, or it would not keep the size of the last
        // move.
        Send(edge, QEvent::MouseButtonRelease, c.top ? QPoint(10, 0) : QPoint(0, 10));
        EXPECT_EQ(c.top ? grid.GetTopHeadingHeight() : grid.GetSideHeadingWidth(), c.shown)
            << c.top << " " << c.moves.front();
    }
}

// Comparing two cells: by number for number, boolean and currency cells, else byte-wise text
// with empty text last; descending exchanges the cells.
TEST(GridSortEvaluateTest, ComparesByTheFirstCellsType) {
    struct Case {
        int type;
        const char* first;
        double n1;
        const char* second;
        double n2;
        int flags;
        int expected;
    };
    // The byte 0xE9 comes after z (0x7A) because bytes are compared unsigned; as signed characters
    // it would come first.
    const Case cases[] = {
        {CUGCell::kNumber, "", 2, "", 10, 0, -1},
        {CUGCell::kCurrency, "9", 10, "10", 2, 0, 1},
        {CUGCell::kBoolean, "", 1, "", 1, 0, 0},
        {CUGCell::kNumber, "", 2, "", 10, CUGCtrl::kSortDescending, 1},
        {CUGCell::kText, "B", 0, "a", 0, 0, -1},
        {CUGCell::kText, "a", 0, "a", 0, 0, 0},
        {CUGCell::kText, "\xE9", 0, "z", 0, 0, 1},
        {CUGCell::kText, "", 0, "a", 0, 0, 1},
        {CUGCell::kText, "a", 0, "", 0, 0, -1},
        {CUGCell::kText, "", 0, "", 0, 0, 0},
        {CUGCell::kText, "", 0, "a", 0, CUGCtrl::kSortDescending, -1},
        {CUGCell::kDateTime, "2026-01-02", 0, "2025-12-31", 0, 0, 1},
        {CUGCell::kDateTime, "", 0, "", 0, 0, 1},
        {CUGCell::kText, "a", 0, "b", 0, CUGCtrl::kSortDescending, 1},
    };
    CGridCtrl grid;
    for (const Case& c : cases) {
        CUGCell one;
        one.dataType = c.type;
        one.text = c.first;
        one.number = c.n1;
        CUGCell two;
        // The second cell gets another type, which must not change how the two are compared.
        two.dataType = c.type == CUGCell::kText ? CUGCell::kNumber : CUGCell::kText;
        two.text = c.second;
        two.number = c.n2;
        // In descending order the cells are exchanged before the type is looked at, so the type
        // has to sit on the second one. Number 2 against 10 is then compared as 10 against 2 and
        // gives 1.
        if (c.flags & CUGCtrl::kSortDescending)
            std::swap(one.dataType, two.dataType);
        EXPECT_EQ(grid.OnSortEvaluate(&one, &two, c.flags), c.expected)
            << c.type << " '" << c.first << "' '" << c.second << "' " << c.flags;
    }
}

// The kit orders the rows it shows by a column; a click still names the source's row.
TEST_F(GridUserTest, SortingShowsTheRowsInOrderAndKeepsTheirNumbers) {
    struct Case {
        int col;
        int flags;
        std::vector<std::string> shown;
        long sourceOfFirst;
    };
    // By text the capital comes first (B, a, b) and the empty row last; by number the rows run 1,
    // 2, 3, 10. Descending turns the whole list round, the empty text included. The last value is
    // the source row now on top: B is row 2.
    const Case cases[] = {
        {0, 0, {"B", "a", "b", ""}, 2},
        {0, CUGCtrl::kSortDescending, {"", "b", "a", "B"}, 1},
        {1, 0, {"", "B", "b", "a"}, 1},
        {1, CUGCtrl::kSortDescending, {"a", "b", "B", ""}, 3},
    };
    for (const Case& c : cases) {
        grid.SortBy(c.col, c.flags);
        std::vector<std::string> shown;
        for (int place = 0; place < 4; ++place)
            shown.push_back(Shown(place, 0));
        EXPECT_EQ(shown, c.shown) << c.col << " " << c.flags;
        grid.clicked.clear();
        Click(0);
        EXPECT_EQ(grid.clicked, std::vector<long>{c.sourceOfFirst}) << c.col << " " << c.flags;
        EXPECT_EQ(grid.GetCurrentRow(), c.sourceOfFirst);
    }
    grid.SetNumberRows(source.GetRowsLoaded());
    EXPECT_EQ(Shown(0, 0), "b") << "new rows drop the order";
}

// A click offers the selected rows' text to a drag only when the grid is a drag source.
TEST_F(GridUserTest, AClickDragsTheSelectedTextOnlyFromADragSource) {
    Click(2);
    EXPECT_TRUE(grid.dragged.empty());
    grid.m_bDragSource = true;
    Click(3);
    ASSERT_EQ(grid.dragged.size(), 1u);
    EXPECT_EQ(grid.dragged[0], "a\t10\r\n");
    // Shift extends the selection from row 3 up to row 0, but the text still runs from the top row
    // down. Cells are parted by tabs and rows end with CRLF, so the empty code leaves a line that
    // starts with a tab.
    QTest::mouseClick(grid.GetView()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      grid.GetView()->visualRect(grid.GetView()->model()->index(0, 0)).center());
    QApplication::processEvents();
    ASSERT_EQ(grid.dragged.size(), 2u);
    EXPECT_EQ(grid.dragged[1], "b\t3\r\n\t1\r\nB\t2\r\na\t10\r\n");
}

} // namespace
