// The list window off-screen: pages as the grid scrolls, goes to the last record at once, sorts
// by a column heading, narrows to the typed search, is steered from its search box, opens a
// card on double click, deletes the selection after one confirmation (refusals told together)
// and keeps its layout from one opening to the next.
#include "lists/browse/BrowseView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ModalRunner.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

using tx::ui::ModalScript;

namespace {

// A list that refuses to delete the customers whose code is in `refused`.
class ClientList : public CBrowseView {
public:
    std::set<std::string> refused;

protected:
    bool CanDelete(int32_t pos, Chaine& reason) override {
        auto* clients = static_cast<CClient*>(GetTable());
        if (clients->RePos(pos) < 0)
            return false;
        const std::string code(clients->Rec().sCliCode());
        if (refused.count(code) == 0)
            return true;
        reason = ("Client " + code + " en compte").c_str();
        return false;
    }
};

class BrowseViewTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
        AddClients(*table, 120);
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 500}, nullptr, 0));
        top.GetWidget()->show();
        Open();
    }
    void TearDown() override {
        Close();
        top.DestroyWindow();
        QApplication::processEvents();
        table.reset();
        ListsTest::TearDown();
    }
    void Open(CWnd* parent = nullptr) {
        view = new ClientList;
        const auto* rubric = table->GetRubric();
        view->SetList(table.get(), "Listes/Clients",
                      {rubric->FindVariable("sCliCode")->GetAccelerator(),
                       rubric->FindVariable("sCliRaisonSoc")->GetAccelerator()});
        view->SetCardOpener([this](EDataTable&, int32_t pos) { opened.push_back(pos); });
        ASSERT_TRUE(view->Create(parent != nullptr ? parent : &top, nullptr));
        view->GetWidget()->setGeometry(0, 0, 600, 500);
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    void Close() {
        if (view != nullptr)
            view->DestroyWindow();
        view = nullptr;
        QApplication::processEvents();
    }
    CGridData& Data() { return *view->Grid().GetGridData(); }
    std::vector<std::string> Rows() { return Codes(Data(), *table); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view->Grid().GetView(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    std::unique_ptr<CClient> table;
    CWnd top;
    ClientList* view = nullptr;
    std::vector<int32_t> opened;
};

TEST_F(BrowseViewTest, ScrollsPageByPageAndJumpsToTheEnd) {
    EXPECT_EQ(Data().GetRowsLoaded(), 50);
    EXPECT_EQ(view->Grid().GetNumberRows(), 50);
    view->Grid().FetchMore();
    EXPECT_EQ(view->Grid().GetNumberRows(), 100);
    EXPECT_EQ(Rows(), Range(0, 100));

    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Rows().back(), Code(119));
    EXPECT_EQ(Data().GetPosition(view->Grid().GetCurrentRow()), table->GetLast());
    EXPECT_EQ(Rows().front(), "-"); // what lies before is not read

    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Rows().front(), Code(0));
    EXPECT_EQ(view->Grid().GetCurrentRow(), 0);
}

// A list opened without a saved layout shows a company's name whole and keeps a code's column
// narrower: no shipped width says otherwise.
TEST_F(BrowseViewTest, ColumnsWithoutAWidthAreAsWideAsTheirValues) {
    const QFontMetrics metrics(view->Grid().GetView()->font());
    EXPECT_GT(view->Grid().GetColWidth(1),
              metrics.horizontalAdvance("Boulangerie Marchand et Fils"));
    EXPECT_LT(view->Grid().GetColWidth(0), view->Grid().GetColWidth(1));
}

// "Premier" and "Dernier" make the first and the last record's row current, whether its row is
// among the rows read or not.
TEST_F(BrowseViewTest, FirstAndLastRecordCommandsGoToTheirRows) {
    const auto command = [&](UINT id) {
        view->SendMessage(WM_COMMAND, WPARAM(id), 0);
        return Data().GetPosition(view->Grid().GetCurrentRow());
    };
    view->Grid().GotoRow(10);
    EXPECT_EQ(command(ID_RECORD_LAST), table->GetLast()) << "not read yet";
    EXPECT_EQ(command(ID_RECORD_FIRST), table->GetFirst()) << "not read any more";
    view->Grid().GotoRow(10);
    EXPECT_EQ(command(ID_RECORD_FIRST), table->GetFirst()) << "among the rows";
    EXPECT_EQ(view->Grid().GetCurrentRow(), 0);
}

TEST_F(BrowseViewTest, HeadingSortsAndSearchNarrows) {
    // The name heading: the names run against the codes.
    view->Grid().OnTH_DClicked(1);
    EXPECT_EQ(view->Method()->GetSortKey(), 1);
    EXPECT_EQ(Rows().front(), Code(119));
    // The sort column's heading again: the order turns round.
    view->Grid().OnTH_DClicked(1);
    EXPECT_EQ(Rows().front(), Code(0));
    view->Grid().OnTH_DClicked(1);

    // Typing in the grid goes to the search box and narrows the list to the names so begun.
    for (char c : std::string("Nom 9990"))
        view->TypeInSearch(UINT(c));
    QApplication::processEvents();
    EXPECT_EQ(view->SearchBox().GetWindowText(), "Nom 9990");
    std::vector<std::string> expected;
    for (int n = 99; n >= 90; --n)
        expected.push_back(Code(n));
    EXPECT_EQ(Rows(), expected);

    view->SearchBox().SetWindowText("Pas de nom");
    QApplication::processEvents();
    EXPECT_EQ(Data().GetRowsLoaded(), 0);

    view->SearchBox().SetWindowText("");
    QApplication::processEvents();
    EXPECT_EQ(Data().GetRowsLoaded(), 50);
}

// Codes are kept in capitals: a code search finds them whatever the case typed, while a name
// is searched as typed (the name search above).
TEST_F(BrowseViewTest, ACodeSearchFindsTheCodesWhateverTheCaseTyped) {
    ASSERT_EQ(view->Method()->GetSortKey(), 0);
    const struct {
        const char* typed;
        std::vector<std::string> rows;
    } cases[] = {
        {"C0011", Range(110, 120)},
        {"c0011", Range(110, 120)},
        {"c00119", {Code(119)}},
    };
    for (const auto& c : cases) {
        view->SearchBox().SetWindowText(c.typed);
        QApplication::processEvents();
        EXPECT_EQ(Rows(), c.rows) << c.typed;
    }
}

TEST_F(BrowseViewTest, DoubleClickAndEnterOpenTheRowsCard) {
    QTableView* grid = view->Grid().GetView();
    const QRect cell = grid->visualRect(grid->model()->index(3, 0));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Data().GetPosition(3));

    // Only the left button's: a double click of another button opens nothing.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent twice(QEvent::MouseButtonDblClick, cell.center(),
                          grid->viewport()->mapToGlobal(cell.center()), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &twice);
        QApplication::processEvents();
        EXPECT_EQ(opened.size(), 1u) << button;
    }

    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], Data().GetPosition(4));

    Key(Qt::Key_Insert);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], -1);
}

TEST_F(BrowseViewTest, MovingKeysAndEnterInTheSearchBoxWorkTheGrid) {
    view->Grid().GotoRow(0);
    const auto press = [this](UINT key) {
        MSG msg{&view->SearchBox(), WM_KEYDOWN, WPARAM(key), 0};
        EXPECT_TRUE(view->SearchBox().PreTranslateMessage(&msg)) << key;
        QApplication::processEvents();
    };
    const struct {
        UINT key;
        bool down; // the current row moves down (else up)
    } cases[] = {{VK_DOWN, true}, {VK_NEXT, true}, {VK_UP, false}, {VK_PRIOR, false}};
    for (const auto& c : cases) {
        const long before = view->Grid().GetCurrentRow();
        press(c.key);
        EXPECT_EQ(view->Grid().GetCurrentRow() > before, c.down) << c.key;
        EXPECT_NE(view->Grid().GetCurrentRow(), before) << c.key;
    }
    press(VK_DOWN);
    press(VK_RETURN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Data().GetPosition(view->Grid().GetCurrentRow()));
    EXPECT_EQ(Data().GetPosition(view->Grid().GetCurrentRow()), Data().GetPosition(1));
}

// A frame that says whether it was asked to close.
class WatchedFrame : public CFrameWnd {
public:
    explicit WatchedFrame(bool& closed) : m_closed(closed) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSE)
            m_closed = true;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }

private:
    bool& m_closed;
};

TEST_F(BrowseViewTest, EscapeInTheSearchBoxClosesTheListsWindow) {
    Close();
    bool closed = false;
    auto* frame = new WatchedFrame(closed); // deletes itself with its window
    ASSERT_TRUE(frame->LoadFrame(1, 0, nullptr, nullptr));
    Open(frame);
    const struct {
        UINT key;
        bool closes;
    } cases[] = {{'A', false}, {VK_ESCAPE, true}};
    for (const auto& c : cases) {
        MSG msg{&view->SearchBox(), WM_KEYDOWN, WPARAM(c.key), 0};
        view->SearchBox().PreTranslateMessage(&msg);
        QApplication::processEvents();
        EXPECT_EQ(closed, c.closes) << c.key;
    }
    view = nullptr; // gone with its frame
}

TEST_F(BrowseViewTest, PopupMenuCommandsGoToTheList) {
    view->Grid().GotoRow(5);
    ModalScript script;
    script.ExpectMenu(ID_GRID_OPEN).ExpectMenu(0);
    view->Grid().OnRClicked(0, 5, CPoint{10, 10});
    view->Grid().OnRClicked(0, 5, CPoint{10, 10}); // dismissed
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Data().GetPosition(5));
}

TEST_F(BrowseViewTest, DeletesTheSelectionOnceConfirmed) {
    view->refused = {Code(3)};
    view->Grid().GotoRow(2);
    view->Grid().GotoRow(3, false);
    view->Grid().GotoRow(4, false);
    {
        ModalScript script;
        script.ExpectMessageBox(IDNO, "Confirmez-vous la suppression");
        Key(Qt::Key_Delete);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Rows(), Range(0, 50));
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "Confirmez-vous la suppression")
            .ExpectMessageBox(IDOK, "Client C00003 en compte");
        Key(Qt::Key_Delete);
        EXPECT_EQ(script.Verify(), "");
    }
    std::vector<std::string> expected = Range(0, 50);
    expected.erase(expected.begin() + 4);
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(Rows(), expected);
    CClient check;
    EXPECT_LT(check.GetEqual(0, Code(2).c_str(), 6), 0);
    EXPECT_GE(check.GetEqual(0, Code(3).c_str(), 6), 0);
}

TEST_F(BrowseViewTest, LayoutAndSortOrderSurviveARestart) {
    view->Grid().SetColWidth(0, 140);
    view->Grid().MoveColumn(1, 0); // the name first
    view->Grid().OnTH_DClicked(0);
    EXPECT_EQ(view->Method()->GetSortKey(), 0);
    view->SortCombo().SetCurSel(1);
    view->SendMessage(WM_COMMAND, MAKELONG(IDC_LIST_SORT, CBN_SELCHANGE),
                      LPARAM(view->SortCombo().GetWidget()));
    EXPECT_EQ(view->Method()->GetSortKey(), 1);
    Close();

    Open();
    CGridData& data = Data();
    ASSERT_EQ(data.GetNumCols(), 2);
    EXPECT_EQ(std::string(data.GetColumn(0)->GetVariable()->GetName().c_str()), "sCliRaisonSoc");
    EXPECT_EQ(std::string(data.GetColumn(1)->GetVariable()->GetName().c_str()), "sCliCode");
    EXPECT_EQ(view->Grid().GetColWidth(1), 140);
    EXPECT_EQ(view->Method()->GetSortKey(), 1);
    EXPECT_EQ(Rows().front(), Code(119));
}

// A column no key serves: its heading asks for an index (right 192), the list is then walked in
// that order a page at a time, and the order comes back at the next opening.
TEST_F(BrowseViewTest, AColumnWithoutKeySortsThroughANewIndex) {
    const uint32_t city = table->GetRubric()->FindVariable("VilleFact")->GetAccelerator();
    std::vector<std::pair<std::string, std::string>> byCity;
    for (int n = 0; n < 120; ++n) {
        const std::string code = Code(n);
        ASSERT_GE(table->GetEqual(0, code.c_str(), int(code.size())), 0);
        char name[16];
        std::snprintf(name, sizeof name, "V%03d", (n * 37) % 120);
        table->Rec().SetVilleFact(name);
        ASSERT_GE(table->Update(), 0);
        byCity.emplace_back(name, code);
    }
    std::sort(byCity.begin(), byCity.end());
    std::vector<std::string> expected;
    for (size_t i = 0; i < 50; ++i)
        expected.push_back(byCity[i].second);
    const int keys = int(table->GetRubric()->GetKeys().size());
    std::vector<int> asked;

    // Without right 192 nothing is built and the order stays.
    CBrowseGridMethod::SetRightCheck([&](int right, CWnd*) {
        asked.push_back(right);
        return false;
    });
    view->Method()->RefreshGrid(true);
    const int before = view->Method()->GetSortKey();
    EXPECT_FALSE(view->SortByVariable(city));
    EXPECT_EQ(asked, std::vector<int>{192});
    EXPECT_EQ(view->Method()->GetSortKey(), before);
    EXPECT_EQ(table->GetKeyCount(), keys);

    CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });
    EXPECT_TRUE(view->SortByVariable(city));
    EXPECT_GE(view->Method()->GetSortKey(), keys);
    EXPECT_EQ(view->Method()->GetSearchVariable(), city);
    EXPECT_EQ(Rows(), expected) << "one page, in the city order";
    CComboBox& sort = view->SortCombo();
    ASSERT_GE(sort.GetCurSel(), 0);
    EXPECT_EQ(int(sort.GetItemData(sort.GetCurSel())), view->Method()->GetSortKey())
        << "the new order is offered and chosen";
    Close();

    // Another opening finds the index in the file and asks for no right.
    CBrowseGridMethod::SetRightCheck(nullptr);
    Open();
    EXPECT_GE(view->Method()->GetSortKey(), keys);
    EXPECT_EQ(Rows(), expected);
}

} // namespace
