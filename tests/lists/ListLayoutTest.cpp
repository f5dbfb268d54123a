// Where a list's controls go: the top row by the choices it shows, the grid (in its tabs)
// under it, a dialog's buttons and separator along the bottom, the warning over the grid.
#include "lists/browse/ListLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Left,top-right,bottom: edges, not a width and height.
std::string Text(const CRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// The sort, search and both choice combos get a size whatever the flags say, so a combo missing
// from the result was left out by its flag and not for want of a size.
ListLayoutInput Input(bool dialog, bool filter, bool another, bool tabs = false) {
    ListLayoutInput in;
    in.parent = {400, 300};
    in.dialog = dialog;
    in.filter = filter;
    in.another = another;
    in.tabs = tabs;
    in.searchId = 26085;
    in.tabItemHeight = 20;
    for (const UINT id : {5538u, 26085u, 5539u, 26805u})
        in.sizes[id] = {60, 20};
    in.sizes[27207] = {100, 100};
    return in;
}

// An empty string means the control must be absent from the layout.
struct TopRowCase {
    bool filter;
    bool another;
    const char* sort;
    const char* search;
    const char* filterCombo;
    const char* anotherCombo;
};

TEST(ListLayoutTest, TheTopRowSharesTheWidthByTheChoicesShown) {
    // Controls are 5 apart and the last ends at 395, 5 short of the 400 wide parent. With three
    // shown the row splits into 5-132, 137-259 and 264-395, and whichever extra combo is on takes
    // the third place.
    const TopRowCase cases[] = {
        {false, false, "5,5-200,25", "205,5-395,25", "", ""},
        {true, true, "5,5-100,25", "105,5-195,25", "200,5-295,25", "300,5-395,25"},
        {false, true, "5,5-132,25", "137,5-259,25", "", "264,5-395,25"},
        {true, false, "5,5-132,25", "137,5-259,25", "264,5-395,25", ""},
    };
    for (const TopRowCase& c : cases) {
        const auto out = ComputeListLayout(Input(false, c.filter, c.another));
        EXPECT_EQ(Text(out.at(5538)), c.sort) << c.filter << c.another;
        EXPECT_EQ(Text(out.at(26085)), c.search) << c.filter << c.another;
        // at() throws for an id that was not laid out, hence the count first.
        EXPECT_EQ(out.count(5539) ? Text(out.at(5539)) : "", c.filterCombo);
        EXPECT_EQ(out.count(26805) ? Text(out.at(26805)) : "", c.anotherCombo);
    }
}

struct AreaCase {
    bool dialog;
    bool tabs;
    const char* grid;
    const char* tabControl;
};

TEST(ListLayoutTest, TheGridFillsWhatIsLeftInsideItsTabs) {
    // The grid starts at 30, 5 under the row's bottom of 25. Tabs inset it by 10 at the sides and
    // by 10 plus the 20 high tab at the top: 30 + 10 + 20 = 60. In a dialog the buttons start at
    // 276, the 2 high separator covers 269 to 271, and the grid or its tabs end at 264.
    const AreaCase cases[] = {
        // A view: to the bottom.
        {false, false, "5,30-395,295", ""},
        {false, true, "15,60-385,285", "5,30-395,295"},
        // A dialog: above the separator, which sits above the buttons.
        {true, false, "5,30-395,264", ""},
        {true, true, "15,60-385,259", "5,30-395,264"},
    };
    for (const AreaCase& c : cases) {
        ListLayoutInput in = Input(c.dialog, false, false, c.tabs);
        in.sizes[25368] = {100, 100};
        in.sizes[26860] = {100, 30};
        for (const UINT id : {1u, 2u, 57670u})
            in.sizes[id] = {50, 14};
        in.sizes[26802] = {100, 2};
        const auto out = ComputeListLayout(in);
        EXPECT_EQ(Text(out.at(27207)), c.grid) << c.dialog << c.tabs;
        EXPECT_EQ(out.count(25368) ? Text(out.at(25368)) : "", c.tabControl);
        // The warning takes the grid's place at its top.
        const CRect grid = out.at(27207);
        // Only the warning's height of 30 comes from its size; its width follows the grid.
        EXPECT_EQ(Text(out.at(26860)), Text(CRect{grid.left, grid.top, grid.right, grid.top + 30}));
        if (c.dialog) {
            // Buttons are placed from the right: 395 - 50 = 345, then 5 of gap before the next
            // one.
            EXPECT_EQ(Text(out.at(57670)), "345,276-395,290");
            EXPECT_EQ(Text(out.at(2)), "290,276-340,290");
            EXPECT_EQ(Text(out.at(1)), "235,276-285,290");
            EXPECT_EQ(Text(out.at(26802)), "5,269-395,271");
        } else {
            // Views were given sizes for these controls too, and still must not place them.
            EXPECT_EQ(out.count(1) + out.count(2) + out.count(26802), 0u);
        }
    }
}

TEST(ListLayoutTest, ADialogWithoutHelpNorSeparatorKeepsTheGridAboveItsButtons) {
    ListLayoutInput in = Input(true, false, false);
    in.sizes[1] = {50, 14};
    in.sizes[2] = {50, 14};
    const auto out = ComputeListLayout(in);
    // With no 57670, button 2 takes the rightmost place. With no separator, the grid ends 5 above
    // the buttons: 276 - 5 = 271.
    EXPECT_EQ(Text(out.at(2)), "345,276-395,290");
    EXPECT_EQ(Text(out.at(1)), "290,276-340,290");
    EXPECT_EQ(Text(out.at(27207)), "5,30-395,271");
}

} // namespace
