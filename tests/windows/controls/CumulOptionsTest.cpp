// Cumulative options: headers from the dictionary, ticked dimensions read back in list order,
// moves by dragging (drop places, scrolling speed, a drop outside) and the printed texts.
#include "windows/controls/CumulOptionsList.h"

#include "platform/dictionary/DDico.h"
#include "tables/parties/CClient.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace {

// Drives a COptionsCumulListBox by direct calls and by synthetic mouse events, then checks its
// order, ticks, drop mark and value texts. The fixture puts the list, with id 20, in a host window
// that counts the LBN_SELCHANGE commands it receives, so a test can tell whether a move was
// announced. Order is read back by matching row texts with dictionary headers. The cases of the
// drop table share one list, so their sequence matters.
class CumulHost : public CWnd {
public:
    int selectionChanges = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && (wParam >> 16) == LBN_SELCHANGE && (wParam & 0xFFFF) == 20)
            ++selectionChanges;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CumulOptionsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The host comes first because the list is created as its child; the notices reach the
        // counter through that parent.
        ASSERT_TRUE(
            host.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), main, 1));
        ASSERT_TRUE(
            list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 20));
        // The variable is derived from the table, so a test can check that both travel together:
        // 19744 gives 197440.
        for (uint32_t table : kTables)
            list.AddOption({table * 10, table});
    }
    void TearDown() override {
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    // A row whose text matches no header adds nothing, so a wrong text shows up as a shorter
    // vector. The headers must differ from one another, or a row would be listed twice.
    std::vector<uint32_t> Order() {
        std::vector<uint32_t> tables;
        for (int i = 0; i < list.GetCount(); ++i)
            for (uint32_t t : kTables)
                if (list.GetText(i) == Header(t))
                    tables.push_back(t);
        return tables;
    }
    Chaine Header(uint32_t table) { return dico->GetItem(table)->GetHeader(); }

    static constexpr uint32_t kTables[] = {1190, 1427, 19744, 20002};
    CumulHost host;
    COptionsCumulListBox list;
};

TEST_F(CumulOptionsTest, TickedDimensionsInListOrder) {
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1190, 1427, 19744, 20002}));
    COptionsCumulListBox::Selection none = list.GetOptions();
    EXPECT_EQ(none.any, 0);
    EXPECT_TRUE(none.options.empty());

    list.SetCheck(0, true);
    list.SetCheck(2, true);
    // Moving row 2 up gives 1190, 19744, 1427, 20002; the tick has to go with the item for 19744
    // to be reported.
    list.SetCurSel(2);
    list.MoveSelection(true);
    list.SetCurSel(0);
    list.MoveSelection(true); // the first item stays
    const COptionsCumulListBox::Selection chosen = list.GetOptions();
    EXPECT_EQ(chosen.any, 1);
    ASSERT_EQ(chosen.options.size(), 2u);
    EXPECT_EQ(chosen.options[0].table, 1190u);
    EXPECT_EQ(chosen.options[1].table, 19744u);
    EXPECT_EQ(chosen.options[1].variable, 197440u);
    EXPECT_EQ(chosen.options[1].ticked, 1);
}

TEST_F(CumulOptionsTest, DropPlaces) {
    // Each order is the starting point of the next case. For {0, 2}, 1427 leaves row 0 and lands
    // just before 20002, which gives 19744, 1427, 20002, 1190.
    const struct {
        int source, target;
        std::vector<uint32_t> order;
    } cases[] = {
        {0, -1, {1427, 19744, 20002, 1190}}, // below the last item: to the end
        {0, 2, {19744, 1427, 20002, 1190}},  // downwards: just above the target
        {3, 1, {19744, 1190, 1427, 20002}},  // upwards: at the target
        {2, 2, {19744, 1190, 1427, 20002}},  // on itself: nothing moves
    };
    for (const auto& c : cases) {
        list.SetCurSel(c.source);
        list.SetCheck(c.source, true);
        const int changes = host.selectionChanges;
        list.MoveItem(c.source, c.target);
        EXPECT_EQ(Order(), c.order) << c.source << " " << c.target;
        // One notice is expected per call, even for {2, 2}, where the order does not change.
        EXPECT_EQ(host.selectionChanges, changes + 1);
        // The selection follows the moved item, and so must its tick. It is cleared afterwards so
        // that a leftover tick cannot satisfy a later case.
        const int at = list.GetCurSel();
        EXPECT_TRUE(list.GetCheck(at));
        list.SetCheck(at, false);
    }
}

TEST(CumulScroll, FasterFurtherAway) {
    // The periods fit 250 / (1 + distance / 16) in whole numbers: 15 still gives 250, 40 gives 250
    // / 3 = 83 and 160 gives 250 / 11 = 22.
    const struct {
        int distance, period;
    } cases[] = {{0, 250}, {15, 250}, {16, 125}, {40, 83}, {160, 22}};
    for (const auto& c : cases)
        EXPECT_EQ(COptionsCumulListBox::ScrollPeriod(c.distance, 16), c.period) << c.distance;
}

TEST_F(CumulOptionsTest, MouseDragMovesAndDropOutsideCancels) {
    auto* view = static_cast<QListWidget*>(list.GetWidget());
    QWidget* port = view->viewport();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        SendLeftMouse(port, type, at, held);
    };
    const QPoint first = view->visualItemRect(view->item(0)).center();
    const QPoint third = view->visualItemRect(view->item(2)).center();
    send(QEvent::MouseButtonPress, first, Qt::LeftButton);
    EXPECT_TRUE(list.DropMarkRect().isEmpty()) << "no mark before the drag";
    send(QEvent::MouseMove, first, Qt::LeftButton);
    EXPECT_TRUE(list.DropMarkRect().isEmpty()) << "the source itself is not marked";
    send(QEvent::MouseMove, third, Qt::LeftButton);
    const QRect target = view->visualItemRect(view->item(2));
    // The mark is two pixels high, starts one pixel below the target's top edge and is one pixel
    // narrower than the row.
    EXPECT_EQ(list.DropMarkRect(), QRect(target.left(), target.top() + 1, target.width() - 1, 2));
    int changes = host.selectionChanges;
    send(QEvent::MouseButtonRelease, third, Qt::NoButton);
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1427, 1190, 19744, 20002}));
    EXPECT_EQ(host.selectionChanges, changes + 1);
    EXPECT_TRUE(list.DropMarkRect().isEmpty()) << "the mark goes with the drop";

    // This point lies below the viewport itself, unlike a drop under the last item but inside the
    // list, which moves the item to the end.
    const QPoint outside(10, port->height() + 50);
    send(QEvent::MouseButtonPress, first, Qt::LeftButton);
    send(QEvent::MouseMove, outside, Qt::LeftButton);
    // Counted just before the release, so the comparison covers the drop alone.
    changes = host.selectionChanges;
    send(QEvent::MouseButtonRelease, outside, Qt::NoButton);
    EXPECT_EQ(Order(), (std::vector<uint32_t>{1427, 1190, 19744, 20002}));
    EXPECT_EQ(host.selectionChanges, changes);
}

TEST_F(CumulOptionsTest, PrintedTexts) {
    CClient clients;
    clients.InitBuffer();
    clients.Rec().SetsCliCode("C1");
    clients.Rec().SetsCliRaisonSoc("Boulangerie");
    ASSERT_GE(clients.Insert(), 0);
    // A known customer code prints the name, an unknown one prints itself and an empty one prints
    // "Aucun". Table 2738 prints "C1" unchanged although that customer exists.
    const struct {
        uint32_t table;
        const char* code;
        const char* text;
    } cases[] = {
        {1190, "C1", "Boulangerie"}, {1190, "C2", "C2"}, {1190, "", "Aucun"},
        {20002, "XL", "XL"},         {2738, "C1", "C1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(COptionsCumulListBox::GetValueText(c.table, c.code).c_str()), c.text)
            << c.table << " " << c.code;
}

} // namespace
