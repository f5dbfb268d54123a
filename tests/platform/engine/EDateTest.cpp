// The record date: its four stored bytes, their order, and the calendar calls made under the
// engine's names.
#include "platform/engine/EDate.h"

#include <gtest/gtest.h>

TEST(EDate, LayoutOrderAndCalendar) {
    EDate d(31, 1, 2024);
    unsigned char bytes[4];
    d.ToBytes(bytes);
    EXPECT_EQ(bytes[0], 31);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2] | (bytes[3] << 8), 2024);
    EXPECT_EQ(EDate::FromBytes(bytes), d);
    EXPECT_LT(EDate(31, 12, 2023), EDate(1, 1, 2024));
    EXPECT_LT(EDate(), EDate(1, 1, 1900)) << "no date comes first";
    EXPECT_TRUE(EDate().IsNull());
    EXPECT_FALSE(EDate().IsValid());
    EXPECT_FALSE(EDate(30, 2, 2024).IsValid());
    EXPECT_EQ(d.GetLastDayOfMonth(), 31);
    d.SetNbMonths(1);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(EDate(1, 2, 2024).GetLastDayOfMonth(), 29);
    d.Set(15, 6, 2025);
    d.SetNbMonths(-12);
    EXPECT_EQ(d, EDate(15, 6, 2024));
}
