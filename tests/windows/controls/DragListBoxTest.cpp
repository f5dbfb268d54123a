// The drag list box: items reordered by dragging with their data, the drop mark, a release
// outside the list that moves nothing, and the notice the box sends itself on every release.
#include "windows/controls/DragListBox.h"

#include "tests/windows/controls/ControlsFixture.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace {

// Exercises a drag list box by calling MoveItem directly and by sending mouse events to its view.
// Two counters watch it: the host counts LBN_SELCHANGE commands, and a subclass of the list counts
// the release notices the box sends to itself. Both compare the notice code in the high word of
// wParam and the control id in the low word. Items carry their lower-cased text as data, so an
// order string such as "BbCcDdAa" shows whether text and data moved together.
constexpr int kId = 25969;

class DragHost : public CWnd {
public:
    int selectionChanges = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && (wParam >> 16) == LBN_SELCHANGE && (wParam & 0xFFFF) == kId)
            ++selectionChanges;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CountingDragList : public GDragListBox {
public:
    int releases = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && (wParam >> 16) == kNotifyReleased && (wParam & 0xFFFF) == kId)
            ++releases;
        // The message is still passed on after counting, so the box behaves as it would without
        // the counter.
        return GDragListBox::WindowProc(message, wParam, lParam);
    }
};

class DragListBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(
            host.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), main, 1));
        ASSERT_TRUE(
            list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, kId));
        // The control's own widget is not the item view here; the view is looked up among its
        // children and must exist before items can be given data.
        view = list.GetWidget()->findChild<QListWidget*>();
        ASSERT_NE(view, nullptr);
        for (const char* text : {"A", "B", "C", "D"}) {
            const int row = list.AddString(text);
            // Data is set on the row AddString returned, so the pairing does not depend on where
            // the box inserts the text.
            view->item(row)->setData(Qt::UserRole, QString::fromLatin1(text).toLower());
        }
    }
    void TearDown() override {
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    // The texts in list order, each followed by its item data.
    std::string Order() const {
        std::string order;
        for (int i = 0; i < list.GetCount(); ++i)
            order += std::string(list.GetText(i).c_str()) +
                     view->item(i)->data(Qt::UserRole).toString().toStdString();
        return order;
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // Events go to the viewport, whose coordinates are the ones visualItemRect uses for
        // Centre.
        SendLeftMouse(view->viewport(), type, at, held);
    }
    QPoint Centre(int row) const { return view->visualItemRect(view->item(row)).center(); }

    DragHost host;
    CountingDragList list;
    QListWidget* view = nullptr;
};

TEST_F(DragListBoxTest, DropPlacesMoveTextAndData) {
    // The cases run on one list, each from the order left before it. For {3, 1}, "CcBbDdAa" loses
    // A at row 3 and takes it back at row 1, giving "CcAaBbDd".
    const struct {
        int source, target;
        const char* order;
    } cases[] = {
        {0, -1, "BbCcDdAa"}, // below the last item: to the end
        {0, 2, "CcBbDdAa"},  // downwards: just above the target
        {3, 1, "CcAaBbDd"},  // upwards: at the target
        {2, 2, "CcAaBbDd"},  // on itself: nothing moves
    };
    for (const auto& c : cases) {
        const int changes = host.selectionChanges;
        list.MoveItem(c.source, c.target);
        EXPECT_EQ(Order(), c.order) << c.source << " " << c.target;
        // MoveItem announces a selection change even when source and target are the same row.
        EXPECT_EQ(host.selectionChanges, changes + 1);
    }
}

TEST_F(DragListBoxTest, MouseDragMarksMovesAndNotifiesEveryRelease) {
    Send(QEvent::MouseButtonPress, Centre(0), Qt::LeftButton);
    Send(QEvent::MouseMove, Centre(0), Qt::LeftButton);
    EXPECT_TRUE(list.DropMarkRect().isEmpty()) << "the source itself is not marked";
    Send(QEvent::MouseMove, Centre(3), Qt::LeftButton);
    const QRect target = view->visualItemRect(view->item(3));
    EXPECT_EQ(list.DropMarkRect(), QRect(target.left(), target.top() + 1, target.width() - 1, 2));
    // Twenty pixels under the last row is past the items but still inside the list, so it means
    // "to the end" and not a cancelled drag.
    const QPoint below(Centre(3).x(), target.bottom() + 20);
    Send(QEvent::MouseMove, below, Qt::LeftButton);
    const QRect last = view->visualItemRect(view->item(3));
    EXPECT_EQ(list.DropMarkRect(), QRect(last.left(), last.bottom(), last.width() - 1, 2))
        << "under the last item";
    Send(QEvent::MouseButtonRelease, below, Qt::NoButton);
    EXPECT_EQ(Order(), "BbCcDdAa");
    // The selection follows the dragged item from row 0 to row 3.
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_TRUE(list.DropMarkRect().isEmpty()) << "the mark goes with the drop";
    EXPECT_EQ(list.releases, 1);

    // A simple click moves nothing but is notified too.
    const int changes = host.selectionChanges;
    Send(QEvent::MouseButtonPress, Centre(1), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Centre(1), Qt::NoButton);
    EXPECT_EQ(Order(), "BbCcDdAa");
    EXPECT_EQ(list.releases, 2);
    // Nothing was moved, so the host hears nothing although the release itself was counted.
    EXPECT_EQ(host.selectionChanges, changes);
}

TEST_F(DragListBoxTest, ReleaseOutsideLeavesOrder) {
    const QPoint outside(10, view->height() + 50); // below the whole list
    Send(QEvent::MouseButtonPress, Centre(0), Qt::LeftButton);
    // Passing over row 2 first gets a drag under way, so the release has something to cancel.
    Send(QEvent::MouseMove, Centre(2), Qt::LeftButton);
    Send(QEvent::MouseMove, outside, Qt::LeftButton);
    const int changes = host.selectionChanges;
    Send(QEvent::MouseButtonRelease, outside, Qt::NoButton);
    EXPECT_EQ(Order(), "AaBbCcDd");
    EXPECT_EQ(host.selectionChanges, changes);
    EXPECT_TRUE(list.DropMarkRect().isEmpty());
    // A cancelled drop still sends the release notice, so a handler cannot take that notice as
    // proof of a move.
    EXPECT_EQ(list.releases, 1);
}

} // namespace
