// Number text: rounding halves away from zero on the exact decimal value, formatting in a
// width, reading numbers, fractions and Roman numerals.
#include "core/NumberText.h"
#include "core/Chaine.h"
#include "core/Roman.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Fixes the comma as decimal separator. The default width of 32 is wide enough that only the rows
// giving a smaller width test the cutting.
std::string Fmt(double v, int decimals, int width = 32, bool blank = false) {
    return FormatNumber(v, decimals, width, ",", blank).c_str();
}

TEST(NumberTextTest, RoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.675, 2, 2.68},     {-2.675, 2, -2.68},
        {0.125, 2, 0.13},     {-0.125, 2, -0.13},
        {2.5, 0, 3},          {-2.5, 0, -3},
        {1.005, 2, 1.01},     {-1.005, 2, -1.01},
        {0.5, 0, 1},          {1.4999, 0, 1},
        {123.455, 2, 123.46}, {1e300, 2, 1e300}, // step finer than the value's precision: unchanged
    };
    // Doubles near 2.675 or 1.005 lie just below the written decimal, so rounding their stored
    // bits would give 2.67 and 1.00. The comparison allows a few units in the last place, as the
    // results have no exact binary form either.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.expected)
            << c.value << " at " << c.decimals;
    EXPECT_EQ(RoundToInteger(2.5), 3);
    EXPECT_EQ(RoundToInteger(-2.5), -3);
    // A result too large for 32 bits stops at the largest integer instead of wrapping.
    EXPECT_EQ(RoundToInteger(1e12), INT32_MAX);
    EXPECT_DOUBLE_EQ(TruncateToDecimals(2.999, 2), 2.99);
    // Truncation goes towards zero; rounding down would give -3 here.
    EXPECT_DOUBLE_EQ(TruncateToDecimals(-2.999, 2), -2.99);
    // 7.3 / 0.5 is 14.6, which rounds to 15 steps of 0.5, that is 7.5.
    EXPECT_DOUBLE_EQ(RoundToMultiple(7.3, 0.5), 7.5);
    // A negative count of decimals gives step 0, which the rounding below takes as "do not round".
    EXPECT_EQ(DecimalStep(-1), 0);
    EXPECT_DOUBLE_EQ(DecimalStep(9), 1e-9);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.23456, -1), 1.23456); // step 0 leaves the value
}

TEST(NumberTextTest, FormatsDigitsExactly) {
    struct Case {
        double value;
        // -1 asks for as many decimals as the value needs: 0.5 gives "0,5" and 0 gives "0". The
        // rows show at most six decimals, and a very small value goes to the exponent form.
        int decimals;
        // With 1234.5, a width of 4 loses the decimals and their separator together, 3 leaves only
        // the exponent form "1E3", and 2 cannot hold even that, so plus signs replace the number.
        int width;
        const char* expected;
    } cases[] = {
        {1234.5, 2, 32, "1234,50"},
        {0.5, -1, 32, "0,5"},
        {1234.56, 2, 6, "1234,5"}, // cut, not rounded
        {1234.5, 2, 4, "1234"},
        {1234.5, 2, 3, "1E3"},
        {1234.5, 2, 2, "+++"},
        {0.125, 2, 32, "0,13"},
        {-0.125, 2, 32, "-0,13"},
        {2.5, 0, 32, "3"},
        {-2.5, 0, 32, "-3"},
        {2.675, 2, 32, "2,68"},
        {1.005, 2, 32, "1,01"},
        {-1.005, 2, 32, "-1,01"},
        {0.0078125, -1, 32, "0,007813"}, // exact binary half at the 7th decimal
        {-0.0078125, -1, 32, "-0,007813"},
        {1.23456e-7, -1, 32, "1,234560E-7"},
        {0, 2, 32, "0,00"},
        {0, -1, 32, "0"},
        {-0.001, 2, 32, "0,00"},
        {0.05, 2, 32, "0,05"},
        {1e20, 2, 32, "100000000000000000000,00"},
        {9.9999999, 2, 32, "10,00"},
        {12.3, 0, 32, "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fmt(c.value, c.decimals, c.width), c.expected) << c.value;
    // The blank flag tests the rounded value: 0.004 becomes 0.00 and gives an empty text, while
    // 0.006 becomes 0.01 and is shown.
    EXPECT_EQ(Fmt(0.004, 2, 32, true), "");
    EXPECT_EQ(Fmt(0.006, 2, 32, true), "0,01");
    EXPECT_EQ(Fmt(INFINITY, 2), "inf");

    char buf[8];
    // The full text needs nine characters and the buffer holds eight, so all eight are digits or
    // point. The string is built from the returned count and does not rely on a terminator.
    size_t n = FormatNumberTo(buf, sizeof buf, 123456.75, 2, 32, ".", false);
    EXPECT_EQ(std::string(buf, n), "123456.7"); // a short buffer keeps the front
}

// Once rounded to its step a value lies far from any half, where the C library's correctly
// rounded digits must agree with ours, whatever the magnitude.
TEST(NumberTextTest, DigitsAgreeWithTheCLibraryAwayFromHalves) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        // Dropping 11 bits leaves 53, which a double holds exactly; the exponent from -120 to 19
        // then spreads the values from tiny ones up to 2^72.
        double v =
            std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 140) - 120);
        if (rng() & 1)
            v = -v;
        int decimals = static_cast<int>(rng() % 12);
        double rounded = RoundToDecimals(v, decimals);
        char expected[512];
        // Prints 60 digits more than asked, to see what follows the last decimal that will be
        // kept.
        std::snprintf(expected, sizeof expected, "%.*f", decimals + 60, rounded);
        std::string tail = std::strchr(expected, '.') + 1 + decimals;
        // The tail is a half when it is a 5 followed only by zeros. There the C library may round
        // to the even digit while this code rounds away from zero, so the two could rightly
        // differ.
        if (tail.find_first_not_of('0', 1) == std::string::npos && tail[0] == '5')
            continue; // an exact binary half: the table above covers those
        std::snprintf(expected, sizeof expected, "%.*f", decimals, rounded);
        std::string e = expected;
        // The C library writes "-0.00" for a small negative value. The sign is removed only if no
        // digit is non-zero, so "-0.05" keeps it.
        if (e.rfind("-0", 0) == 0 && e.find_first_of("123456789") == std::string::npos)
            e.erase(0, 1); // a value rounded to zero has no sign
        char out[512];
        // Takes the unrounded value, so the formatter's own rounding is compared with
        // RoundToDecimals. The width of 400 is never reached.
        size_t n = FormatNumberTo(out, sizeof out, v, decimals, 400, ".", false);
        ASSERT_EQ(std::string(out, n), e) << v << " at " << decimals;
    }
}

TEST(NumberTextTest, ParsesNumbers) {
    struct Case {
        const char* text;
        double expected;
        // Counted in characters from the start, with 0 when nothing was read. In "1 x" it is 1,
        // because a blank is taken only when a digit follows; in "2,5 6" it is 3, because blanks
        // are not accepted after the decimal separator.
        int stop; // where reading stopped
    } cases[] = {
        {"1 234,5", 1234.5, 7},
        {"1,234.5", 1.234, 5},
        {"12.5e-2", 0.125, 7},
        {"  -3", -3, 4},
        {"abc", 0, 0},
        {"1E+5", 1, 2},
        {"7.", 7, 2},
        {"", 0, 0},
        {"0.1", 0.1, 3},
        {"1 x", 1, 1},
        {"2,5 6", 2.5, 3},
        {"1e3", 1000, 3},
        {"123456789012345678901234567890", 1.2345678901234568e29, 30},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        // Either a point or a comma may be the decimal separator, but only once: "1,234.5" stops
        // at the point and gives 1.234. The 0 means that no grouping character is given.
        double v = ParseNumberWith(c.text, ".,", 0, &end);
        EXPECT_EQ(v, c.expected) << c.text;
        EXPECT_EQ(end - c.text, c.stop) << c.text;
    }
    // -0 compares equal to 0, so the sign has to be tested by itself.
    EXPECT_TRUE(std::signbit(ParseNumberWith("-0", ".", 0, nullptr)));
    EXPECT_EQ(ParseNumberWith("1\xA0"
                              "234,5",
                              ",", '\xA0', nullptr),
              1234.5);
    EXPECT_EQ(ParseNumberWith("1'234.5", ".", '\'', nullptr), 1234.5);
    // A number too large gives the C library's overflow value, and one too small gives 0.
    EXPECT_EQ(ParseNumberWith("1e99999", ".", 0, nullptr), HUGE_VAL);
    EXPECT_EQ(ParseNumberWith("1e-99999", ".", 0, nullptr), 0);
    // Round trip of formatted amounts.
    for (double v : {0.1, 2.675, 1234.56, -98765.4321})
        EXPECT_EQ(ParseNumberWith(FormatNumber(v, -1, 32, ".", false).c_str(), ".", 0, nullptr), v);
}

TEST(NumberTextTest, Fractions) {
    struct Case {
        double value;
        // The largest accepted error: 0.3333 differs from 1/3 by about 0.00003, so 1/3 is close
        // enough for 0.001. With 0 the result is still the simple 1/10.
        double tolerance;
        const char* expected;
    } cases[] = {{0.5, 0.001, "1/2"},   {0.3333, 0.001, "1/3"}, {3, 0.001, "3"},
                 {-3.5, 0.001, "-7/2"}, {0.75, 0.001, "3/4"},   {0.1, 0, "1/10"}};
    for (const Case& c : cases) {
        // The earlier content proves that SetFraction replaces the text and does not add to it.
        Chaine text("x");
        EXPECT_STREQ(SetFraction(text, c.value, c.tolerance).c_str(), c.expected) << c.value;
    }
}

TEST(NumberTextTest, RomanNumerals) {
    struct Case {
        int n;
        // The numeral is put in front of this text, so 4 turns "x" into "IVx". A number beyond
        // 3999 empties the text instead, as the 4000 row shows.
        const char* before;
        const char* expected;
    } cases[] = {{1994, "", "MCMXCIV"}, {3999, "", "MMMCMXCIX"}, {0, "", ""},
                 {4000, "X", ""},       {4, "x", "IVx"},         {48, "", "XLVIII"}};
    for (const Case& c : cases) {
        Chaine text(c.before);
        EXPECT_STREQ(SetRoman(text, c.n).c_str(), c.expected) << c.n;
    }
}

} // namespace
