// Levels of a combinations tree: the order text both ways, moves, the mask's hidden levels and
// the texts built from the shown ranges.
#include "windows/controls/GammeLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

GammeLevels Three() {
    return GammeLevels(3, [](int range) {
        const char* names[] = {"", "Taille", "Couleur", "Bonnet"};
        return Chaine(names[range]);
    });
}

TEST(GammeLevels, OrderTextBothWays) {
    const struct {
        const char* text;
        std::vector<int> order;
    } cases[] = {
        {"", {1, 2, 3}},          {"3;1;2", {3, 1, 2}}, {"2;1;3", {2, 1, 3}},
        {"2", {2, 1, 3}},         // the ranges not listed follow in ascending order
        {"3;1;2;1;5", {3, 1, 2}}, // pieces beyond the ranges are ignored
        {"0;9;2", {2, 1, 3}},     // numbers that are no range are passed over
        {"2;2;1", {2, 1, 3}},     // a range listed twice is placed once
    };
    for (const auto& c : cases) {
        GammeLevels levels = Three();
        levels.SetGammeOrder(c.text);
        EXPECT_EQ(levels.GetGammesInSortOrder(), c.order) << c.text;
    }
    GammeLevels levels = Three();
    ASSERT_TRUE(levels.MoveLevel(1, true));
    EXPECT_EQ(std::string(levels.GetGammeOrder().c_str()), "2;1;3");
    EXPECT_FALSE(levels.MoveLevel(0, true));
    EXPECT_FALSE(levels.MoveLevel(2, false));
    GammeLevels again = Three();
    again.SetGammeOrder(levels.GetGammeOrder());
    EXPECT_EQ(again.GetGammesInSortOrder(), levels.GetGammesInSortOrder());
    EXPECT_EQ(GammeLevels(0).GetGammeOrder().GetLength(), 0);
}

TEST(GammeLevels, MaskHidesWithoutRemoving) {
    GammeLevels levels = Three();
    levels.SetGammeOrder("3;1;2");
    EXPECT_FALSE(levels.IsGammeShown(0));
    levels.SetGammeMask(0xFFFFFFFF & ~(1u << 1));
    EXPECT_FALSE(levels.IsGammeShown(1));
    EXPECT_EQ(levels.GetHideFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(levels.GetGammesBelow(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(levels.GetAddableGammes(1), (std::vector<int>{2}));
    EXPECT_EQ(std::string(levels.GetCombinaisonsTitle("Combinaisons").c_str()),
              "Combinaisons: Bonnet Couleur ");
    EXPECT_EQ(std::string(levels.GetAddText(0).c_str()), "Ajouter Bonnet Couleur ");
    levels.SetGammeMask(0xFFFFFFFF);
    EXPECT_EQ(levels.GetHideFlags(), (std::vector<bool>{false, false, false}));
    levels.SetGammeMask(0);
    EXPECT_EQ(std::string(levels.GetCombinaisonsTitle("Combinaisons").c_str()), "Combinaisons: ");
    EXPECT_TRUE(levels.GetGammesBelow(3).empty());
}

} // namespace
