// The list's context menu: menu 4498 trimmed to what the list offers, the record commands
// greyed as the rows allow, the list's extra menu merged before the last four items (the
// customers' classification becoming the dossier's statuses), and the grid's own menu.
#include "lists/browse/BrowseView.h"
#include "lists/browse/ListPopupTracking.h"
#include "lists/program/ListExtraMenus.h"
#include "platform/ui/Menu.h"
#include "tables/company/CSociete.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>

namespace {

// A customers list whose controller has the flags and extra menu of the case.
class FlaggedList : public CBrowseView {
public:
    bool filters = true;
    UINT extraMenu = 0;

protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override {
        auto method = CBrowseView::CreateMethod();
        method->ShowFiltres(filters);
        method->SetExtraMenu(extraMenu);
        return method;
    }
};

// The items of a popup: command ids, "-" for separators, "[a b]" for a sub-menu, "~" after a
// disabled command and "*" after a checked one.
std::string Describe(CMenu& popup) {
    std::string out;
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        if (!out.empty())
            out += ' ';
        if (CMenu* sub = popup.GetSubMenu(i)) {
            out += "[" + Describe(*sub) + "]";
            continue;
        }
        const int id = popup.GetMenuItemID(i);
        if (id == 0) {
            out += '-';
            continue;
        }
        out += std::to_string(id);
        const UINT state = popup.GetMenuState(UINT(i), MF_BYPOSITION);
        if (state & MF_GRAYED)
            out += '~';
        if (state & MF_CHECKED)
            out += '*';
    }
    return out;
}

std::string Without(const std::string& text, const char* marks) {
    std::string out;
    for (char c : text)
        if (std::string(marks).find(c) == std::string::npos)
            out += c;
    return out;
}

// Only the command ids and separators, the states left out.
std::string Layout(CMenu& popup) {
    return Without(Describe(popup), "~*");
}

class ListContextMenuTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<CClient>();
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
    }
    void TearDown() override {
        if (view != nullptr)
            view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        table.reset();
        ListsTest::TearDown();
    }
    void Open(bool card, bool filters, UINT extra) {
        view = new FlaggedList;
        view->filters = filters;
        view->extraMenu = extra;
        view->SetList(table.get(), "Listes/Clients",
                      {table->GetRubric()->FindVariable("sCliCode")->GetAccelerator()});
        if (card)
            view->SetCardOpener([](EDataTable&, int32_t) {});
        ASSERT_TRUE(view->Create(&top, nullptr));
        view->GetWidget()->setGeometry(0, 0, 600, 400);
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    CMenu* Prepare() { return view->Method()->PrepareContextMenu(menu, view); }

    std::unique_ptr<CClient> table;
    CWnd top;
    FlaggedList* view = nullptr;
    CMenu menu;
};

struct TrimCase {
    bool card;
    bool filters;
    UINT extra;
    const char* items;
};

TEST_F(ListContextMenuTest, TheMenuKeepsWhatTheListOffers) {
    const TrimCase cases[] = {
        {true, true, 0, "5581 5582 6171 5580 - 57607 - 6200 2761 5584"},
        // Without a card the record commands go, and the separators they led with them.
        {false, true, 0, "6200 2761 5584"},
        {false, false, 0, "2761 5584"},
        // With an extra menu one leading separator goes; the extra items come before the
        // last four.
        {false, true, 4863, "5580 - 6200 2761 5584"},
        // The transfer history keeps its deletion.
        {false, false, 28193, "5580 20828 20824 20825 - - 2761 5584"},
        {true, true, 4640, "5581 5582 6171 5580 - 57607 6274 20151 6246 - 6200 2761 5584"},
    };
    AddClients(*table, 3);
    for (const TrimCase& c : cases) {
        Open(c.card, c.filters, c.extra);
        CMenu* popup = Prepare();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Layout(*popup), c.items) << c.card << c.filters << " extra " << c.extra;
        view->DestroyWindow();
        view = nullptr;
        QApplication::processEvents();
    }
}

TEST_F(ListContextMenuTest, RecordCommandsFollowTheRows) {
    Open(true, false, 0);
    // An empty list: nothing to open, copy or delete.
    EXPECT_EQ(Describe(*Prepare()).substr(0, 25), "5581~ 5582 6171~ 5580~ - ");
    view->DestroyWindow();
    view = nullptr;

    AddClients(*table, 4);
    Open(true, false, 0);
    view->Grid().GotoRow(1);
    EXPECT_EQ(Describe(*Prepare()).substr(0, 22), "5581 5582 6171 5580 - ");
    // Two rows: deleting both is offered, opening one is not.
    view->Grid().GotoRow(2, false);
    EXPECT_EQ(Describe(*Prepare()).substr(0, 22), "5581~ 5582 6171 5580 -");
}

TEST_F(ListContextMenuTest, CustomersClassificationIsTheDossiersStatuses) {
    AddClients(*table, 2);
    Open(true, false, ListExtraMenu(1190));
    // Without statuses the classification popup is left out, and nothing lands out of place.
    std::string items = Layout(*Prepare());
    EXPECT_NE(items.find("5416 20488 [20259 20600] 6246"), std::string::npos) << items;
    EXPECT_EQ(items.substr(items.size() - 22), "6275 57607 - 2761 5584") << items;

    {
        CSociete societe;
        societe.InitBuffer();
        societe.Rec().SetModeStatutsClient(1);
        ASSERT_GE(societe.Insert(), 0);
    }
    view->Grid().GotoRow(1);
    // (this list has no handler for the statuses: they show disabled, which is not the point)
    items = Without(Describe(*Prepare()), "~");
    // A new customer is a prospect (51): command 1024 + 51 checked.
    EXPECT_NE(items.find("5416 [1076 1075* 1077] 20488 [20259 20600]"), std::string::npos) << items;
    view->Grid().GotoRow(0, false);
    items = Without(Describe(*Prepare()), "~");
    EXPECT_NE(items.find("5416 [1076 1075 1077] 20488"), std::string::npos) << items;
}

TEST_F(ListContextMenuTest, TheGridsOwnMenuTakesTheMergedItemsOnce) {
    AddClients(*table, 2);
    Open(true, false, 4640);
    const std::string before = Layout(*view->Grid().GetPopupMenu());
    EXPECT_EQ(before, "5581 5582 6171 5580 - 57607 - 6200 2761 5584");
    Prepare();
    Prepare();
    EXPECT_EQ(Layout(*view->Grid().GetPopupMenu()), before + " 6274 20151 6246");

    view->Grid().LoadPopupMenu(4466);
    EXPECT_EQ(Layout(*view->Grid().GetPopupMenu()), "5584");
    view->Grid().LoadPopupMenu(0);
    EXPECT_EQ(view->Grid().GetPopupMenu()->GetMenuItemCount(), 0);
}

// The registered tracker shows the list's menu, at the click, for the list's window.
TEST_F(ListContextMenuTest, TheRegisteredTrackerShowsTheMenu) {
    AddClients(*table, 2);
    Open(true, false, 0);
    struct Shown {
        std::string items;
        CWnd* owner;
    };
    std::vector<Shown> shown;
    RegisterListPopupTracker([&](CMenu* popup, UINT, int, int, CWnd* owner) {
        shown.push_back({Layout(*popup), owner});
        return 0;
    });
    CPoint click{5, 5};
    view->Method()->ShowContextMenu(&click);
    RegisterListPopupTracker(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].items, "5581 5582 6171 5580 - 57607 - 2761 5584");
    EXPECT_EQ(shown[0].owner, view);
}

} // namespace
