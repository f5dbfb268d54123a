// Colour filters: what each does to a colour, and the palette given back whole once removed.
#include "shell/frame/ColorFilters.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* name;
    ColorFilter filter;
    QColor in;
    QColor out;
};

TEST(ColorFilters, EachFilterOnAColour) {
    const FilterCase cases[] = {
        {"shift within range", ColorFilter::MakeShiftRGB(10, -20, 0), QColor(100, 100, 100),
         QColor(110, 80, 100)},
        {"shift clamped", ColorFilter::MakeShiftRGB(100, -100, 255), QColor(200, 50, 1),
         QColor(255, 0, 255)},
        {"colorize no blend keeps", ColorFilter::MakeColorize(0, 255, 0.0f), QColor(10, 20, 30),
         QColor(10, 20, 30)},
        {"colorize red keeps lightness", ColorFilter::MakeColorize(0, 255, 1.0f),
         QColor(128, 128, 128), QColor::fromHsl(0, 255, QColor(128, 128, 128).lightness())},
        {"colorize hue cut to its low byte", ColorFilter::MakeColorize(256 + 170, 255, 1.0f),
         QColor(128, 128, 128), QColor::fromHsl(170 * 359 / 255, 255, 128)},
    };
    // Compared through rgba() because some expected colours are built with QColor::fromHsl, and
    // QColor's == also tells an HSL colour from an RGB one. In the last row the hue 426 keeps its
    // low byte, 426 - 256 = 170, which becomes 170 * 359 / 255 = 239.
    for (const FilterCase& c : cases)
        EXPECT_EQ(c.filter.Apply(c.in).rgba(), c.out.rgba()) << c.name;
}

TEST(ColorFilters, AppliedInOrderToThePaletteAndRemovedWhole) {
    ESkinColorFilters& filters = ESkinColorFilters::Instance();
    const QPalette base = QApplication::palette();
    // The filters belong to a shared instance, so they are cleared first in case an earlier user
    // left some in it.
    filters.RemoveColorFilters();
    EXPECT_FALSE(filters.IsColorFilterExists());
    // A shift of 300 takes any channel to 255, so the result does not depend on the starting
    // palette. Red then loses 55 and gives 200; applied in the opposite order it would end at 255.
    filters.AddColorFilter(ColorFilter::MakeShiftRGB(300, 300, 300));
    filters.AddColorFilter(ColorFilter::MakeShiftRGB(-55, 0, 0));
    EXPECT_TRUE(filters.IsColorFilterExists());
    filters.RedrawAllControls();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(200, 255, 255));
    filters.RemoveColorFilters();
    filters.RedrawAllControls();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), base.color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), base.color(QPalette::Text));
}

} // namespace
