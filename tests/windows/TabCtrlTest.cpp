// The tab strips: only a change the user makes is announced; a list window's strip posts 2125
// to its parent instead of notifying it, and the parent may keep the old tab of a plain strip.
#include "platform/ui/Controls.h"
#include "platform/ui/TabNotify.h"
#include "windows/frames/ETabCtrl.h"

#include <QApplication>
#include <QTabBar>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

enum : UINT { kTabs = 4100 };

// A parent that records what its tab strip tells it and may refuse a change.
class TabParent : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> posted;
    std::vector<UINT> notices;
    int selectionWhileChanging = -2;
    bool refuse = false;

protected:
    LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam) {
        posted.emplace_back(wParam, lParam);
        return 0;
    }
    void OnChanging(NMHDR* header, LRESULT* result) {
        notices.push_back(TCN_SELCHANGING);
        selectionWhileChanging = static_cast<CTabCtrl*>(header->hwndFrom)->GetCurSel();
        *result = refuse ? 1 : 0;
    }
    void OnChange(NMHDR*, LRESULT*) { notices.push_back(TCN_SELCHANGE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabParent, CWnd)
ON_MESSAGE(WM_TAB_SELECTION_CHANGED, OnTabChanged)
ON_NOTIFY(TCN_SELCHANGING, kTabs, OnChanging)
ON_NOTIFY(TCN_SELCHANGE, kTabs, OnChange)
END_MESSAGE_MAP()

template <class Tabs> struct Strip {
    TabParent parent;
    Tabs tabs;
    Strip() {
        parent.Create(nullptr, "", 0, CRect{0, 0, 300, 100}, nullptr, 0);
        tabs.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 300, 24}, &parent, kTabs);
        for (const char* text : {"Clients", "Fournisseurs", "Articles"})
            tabs.InsertItem(tabs.GetItemCount(), text);
    }
    // What a click on tab `index` does.
    void Click(int index) {
        qobject_cast<QTabBar*>(tabs.GetWidget())->setCurrentIndex(index);
        QApplication::processEvents();
    }
    ~Strip() { parent.DestroyWindow(); }
};

TEST(TabCtrlTest, TheUsersChangeIsPostedAsTheListNoticeAndTheProgramsIsNot) {
    Strip<ETabCtrl> strip;
    strip.tabs.SetCurSel(1);
    QApplication::processEvents();
    EXPECT_TRUE(strip.parent.posted.empty());
    EXPECT_EQ(strip.tabs.GetPreviousSelection(), -1);

    strip.Click(2);
    ASSERT_EQ(strip.parent.posted.size(), 1u);
    EXPECT_EQ(strip.parent.posted[0], (std::pair<WPARAM, LPARAM>{kTabs, 2}));
    EXPECT_EQ(strip.tabs.GetPreviousSelection(), 1);
    // Reflected to the strip: the parent's own notification handlers never ran.
    EXPECT_TRUE(strip.parent.notices.empty());

    strip.Click(0);
    ASSERT_EQ(strip.parent.posted.size(), 2u);
    EXPECT_EQ(strip.parent.posted[1].second, 0);
    EXPECT_EQ(strip.tabs.GetPreviousSelection(), 2);
}

TEST(TabCtrlTest, APlainStripNotifiesItsParentWhichMayKeepTheOldTab) {
    struct Case {
        bool refuse;
        int selected;
        std::vector<UINT> notices;
    };
    const Case cases[] = {
        {false, 2, {TCN_SELCHANGING, TCN_SELCHANGE}},
        {true, 0, {TCN_SELCHANGING}},
    };
    for (const Case& c : cases) {
        Strip<CTabCtrl> strip;
        strip.parent.refuse = c.refuse;
        strip.Click(2);
        EXPECT_EQ(strip.parent.notices, c.notices) << c.refuse;
        EXPECT_EQ(strip.parent.selectionWhileChanging, 0) << c.refuse;
        EXPECT_EQ(strip.tabs.GetCurSel(), c.selected) << c.refuse;
        EXPECT_TRUE(strip.parent.posted.empty());
    }
}

} // namespace
