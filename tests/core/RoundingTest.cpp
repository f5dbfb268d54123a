/*
 * Checks the rounding of amounts held as doubles, and the formatting and arithmetic built on it.
 * RoundDecimals and FormatDecimal change the variable they are given, and the amount helpers write
 * into a destination, so the tests look at what is left in the variable as well as at any returned
 * value. Comparisons are exact: a rounded amount must equal the double of its decimal literal,
 * with no tolerance. The tests share no state and can run in any order.
 */
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct RoundCase {
    double value;
    int n;
    double expected;
};

// Exact comparisons: the result must be the double nearest to the rounded decimal.
TEST(RoundDecimals, HardCases) {
    // 2.675 is stored as 2.67499999..., which plain binary rounding would bring to 2.67. Taken
    // first to six decimals more than asked, it reads 2.67500000 and goes to 2.68. In the same way
    // 0.4999994 at 0 decimals reads 0.499999 and goes down to 0, while 0.49999999999999994 reads
    // 0.500000 and goes up to 1.
    const RoundCase cases[] = {
        // The binary value lies just below the decimal half: the printed text decides.
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {0.285, 2, 0.29},
        {1.005, 2, 1.01},
        {1.004999, 2, 1.0},
        // Exact binary halves go away from zero.
        {0.125, 2, 0.13},
        {0.375, 2, 0.38},
        {-0.125, 2, -0.13},
        {0.5, 0, 1.0},
        {1.5, 0, 2.0},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {-0.5, 0, -1.0},
        // Within six extra decimals of a half counts as the half.
        {0.49999999999999994, 0, 1.0},
        {0.4999994, 0, 0.0},
        // Carry across every digit.
        {9.995, 2, 10.0},
        {-99.9996, 3, -100.0},
        {99999999999999.5, 0, 100000000000000.0},
        // Large amounts.
        {12345678901.234, 2, 12345678901.23},
        {-98765432109.876, 2, -98765432109.88},
        {123456789012345.0, 2, 123456789012345.0},
        {100000000000000.0, 2, 100000000000000.0},
        {-100000000000000.0, 2, -100000000000000.0},
        // Zero and tiny values.
        {0.0, 2, 0.0},
        {0.004, 2, 0.0},
        {0.005, 2, 0.01},
        {1234.5, 10, 1234.5},
        {1.23456789, 7, 1.2345679},
    };
    for (const RoundCase& c : cases) {
        double v = c.value;
        RoundDecimals(v, c.n);
        EXPECT_EQ(v, c.expected) << c.value << " at " << c.n;
    }
}

TEST(RoundDecimals, MinusZeroBecomesZero) {
    for (double v : {-0.001, -0.0, -0.004}) {
        RoundDecimals(v, 2);
        EXPECT_EQ(v, 0.0);
        // Minus zero compares equal to zero, so only the sign bit shows that the minus is gone;
        // left in place, it would print as -0.00.
        EXPECT_FALSE(std::signbit(v));
    }
}

TEST(RoundDecimals, LeavesValuesOutsideItsDomain) {
    const double untouched[] = {1e14 + 0.5, -1e14 - 0.5, 1e300};
    for (double original : untouched) {
        double v = original;
        RoundDecimals(v, 2);
        EXPECT_EQ(v, original);
    }
    double v = 2.675;
    RoundDecimals(v, -1);
    EXPECT_EQ(v, 2.675);
    v = std::numeric_limits<double>::quiet_NaN();
    RoundDecimals(v, 2);
    // NaN is not equal even to itself, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(v));
}

TEST(FormatDecimal, PlainAndStarFilled) {
    double v = 1234.5;
    EXPECT_STREQ(FormatDecimal(v, 2, false).c_str(), "1234.50");
    // Stars fill the text on the left to 15 characters: 8 stars and the 7 of 1234.50. A minus sign
    // counts as part of the number.
    EXPECT_STREQ(FormatDecimal(v, 2, true).c_str(), "********1234.50");
    v = -3.5;
    EXPECT_STREQ(FormatDecimal(v, 2, true).c_str(), "**********-3.50");
    v = 2.675;
    EXPECT_STREQ(FormatDecimal(v, 2, false).c_str(), "2.68");
    // Formatting also rounds the caller's variable, so the amount kept matches the amount printed.
    // Beyond the range of RoundDecimals the text is empty and the variable stays as it was.
    EXPECT_EQ(v, 2.68);
    v = 2e14 + 0.123;
    EXPECT_TRUE(FormatDecimal(v, 2, false).IsEmpty());
    EXPECT_EQ(v, 2e14 + 0.123);
}

TEST(StarFill, KeepsDigitsAndPunctuationAndStopsAtTheEnd) {
    char text[16] = "  1 2a.-,";
    // The count of 12 is larger than the 9 characters of the text, so filling has to stop at the
    // terminator. The letter is replaced like a blank.
    StarFill(text, 12);
    EXPECT_STREQ(text, "**1*2*.-,");
}

TEST(AmountHelpers, FactorOrDivisorZeroKeepsTheDestination) {
    double out = 12.344;
    // With a factor of zero no product is made: out keeps its own value, but still rounded, from
    // 12.344 to 12.34. A zero divisor is treated the same way below.
    MultiplyRound(3.0, out, 0.0, 2);
    EXPECT_EQ(out, 12.34);
    MultiplyRound(3.0, out, 1.115, 2);
    EXPECT_EQ(out, 3.35);
    out = 7.126;
    DivideRound(3.0, out, 0.0, 2);
    EXPECT_EQ(out, 7.13);
    // 10 / 4 is 2.5, a half, which goes away from zero to 3.
    DivideRound(10.0, out, 4.0, 0);
    EXPECT_EQ(out, 3.0);
}

TEST(AmountHelpers, ComputeAmount) {
    // Rounding operands as they print differs from RoundDecimals, which takes 1.005 to 1.01: here
    // 1.00 + 2.00 gives 3.00, not 3.01. A division by zero and an unknown operation such as 7 both
    // give 0.
    struct {
        double a;
        int op;
        double b;
        int n;
        bool roundOperands;
        double expected;
    } cases[] = {
        {2.0, kAmountAdd, 3.5, 2, false, 5.5},
        {2.0, kAmountSubtract, 3.5, 2, false, -1.5},
        {2.0, kAmountMultiply, 3.5, 2, false, 7.0},
        {7.0, kAmountDivide, 2.0, 2, false, 3.5},
        {7.0, kAmountDivide, 0.0, 2, true, 0.0},
        // Operands are rounded the way they print: 1.005 is 1.00499999... and prints 1.00.
        {1.005, kAmountAdd, 2.005, 2, true, 3.0},
        {10.0, kAmountDivide, 3.0, 2, true, 3.33},
        {2.0, 7, 3.0, 2, false, 0.0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a call that does not write its result is
        // noticed.
        double out = -1;
        EXPECT_EQ(ComputeAmount(c.a, c.op, c.b, &out, c.n, c.roundOperands), c.expected);
        EXPECT_EQ(out, c.expected);
    }
    double v = -0.001;
    ApplyAmount(v, kAmountAdd, 0.0, 2, true);
    EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(std::signbit(v));
}

TEST(AmountHelpers, ToDecimalCommaAndUnitRatio) {
    // Mode -1 drops the zeros at the end of the decimals, and the comma too when none remain:
    // 12.500 gives 12,5 and 12.000 gives 12. Mode 0 keeps them. Without a decimal point nothing is
    // dropped, so 1250 keeps its last zero.
    struct {
        const char* in;
        int mode;
        const char* out;
    } cases[] = {{"12.500", -1, "12,5"},
                 {"12.000", -1, "12"},
                 {"10.00", -1, "10"},
                 {"10.50", 0, "10,50"},
                 {"1250", -1, "1250"}};
    for (const auto& c : cases) {
        char buffer[16];
        // The conversion is done in place and the text is returned as well, so it needs a writable
        // copy of the literal.
        std::strcpy(buffer, c.in);
        EXPECT_STREQ(ToDecimalComma(buffer, c.mode).c_str(), c.out);
        EXPECT_STREQ(buffer, c.out);
    }
    EXPECT_EQ(UnitRatio(1, 0), 1000.0);
    EXPECT_EQ(UnitRatio(3, 2), 1e-9);
    // A code out of range on either side gives 0 instead of a ratio, so a caller must test for 0
    // before dividing by it.
    EXPECT_EQ(UnitRatio(-1, 0), 0.0);
    EXPECT_EQ(UnitRatio(0, 4), 0.0);
}

} // namespace
