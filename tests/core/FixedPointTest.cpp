/*
 * Checks the raw integers behind three fixed-point types: EDecimal32 counts thousandths, ECurrency
 * ten-thousandths and EDecimal64 ten-millionths, so 1.5 is stored as 1500, 15000 and 15000000.
 * Values come in through constructors, Parse, SetDouble and SetInt64, arithmetic works at the
 * scale of the type, and ToText or ToChaine writes the result. A value that does not fit becomes
 * 0. Arithmetic overflow also sets a flag that TakeFixedPointOverflow returns and clears, so tests
 * that read it first call it once to drop anything left from earlier work.
 */
#include "core/Currency.h"
#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Returns the written text as a string, so the local buffer can go out of scope, and passes on the
// count from ToText when the caller gives a place for it.
std::string Text32(const EDecimal32& v, unsigned width, int decimals, int* result = nullptr) {
    char buffer[128];
    const int r = v.ToText(buffer, width, decimals);
    if (result)
        *result = r;
    return buffer;
}

// A constructor has no result to return, so text that cannot be read shows up here only as the
// value 0.
ECurrency Cur(const char* text) {
    return ECurrency(text);
}

TEST(EDecimal32, ParseReadsBlanksSignsAndCutsDecimals) {
    // Raw values are thousandths. Decimals past the third are cut, not rounded: "12,3456" gives
    // 12345. A minus sign after the digits counts as well, so "12-" gives -12000.
    struct {
        const char* text;
        int32_t raw;
    } cases[] = {{" -1.5", -1500}, {"1 234,5", 1234500}, {"12abc", 12000}, {".5", 500},
                 {"12-", -12000},  {"12,3456", 12345},   {"1,5 x", 1500},  {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EDecimal32(c.text).Raw(), c.raw) << c.text;
    const std::string tooLong(51, '1');
    EDecimal32 v;
    EXPECT_FALSE(v.Parse(tooLong.c_str(), 0));
    EXPECT_EQ(v.Raw(), 0);
    // Beyond the stored integer: 0, reported.
    tx::core::TakeFixedPointOverflow();
    // 3000000 would need the raw value 3000000000, above the 32-bit limit of 2147483647.
    EXPECT_FALSE(v.Parse("3000000", 0));
    EXPECT_EQ(v.Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
}

TEST(EDecimal32, SetDoubleRangeAndRounding) {
    EXPECT_EQ(EDecimal32(2000000.0).Raw(), 2000000000);
    EXPECT_EQ(EDecimal32(-2000000.0).Raw(), -2000000000);
    // The starting value 5 makes the 0 below prove that a refused double resets the number.
    EDecimal32 v(5);
    // The range accepted for doubles ends at 2000000, although the raw value 2000000001 would
    // still fit 32 bits.
    EXPECT_FALSE(v.SetDouble(2000000.001));
    EXPECT_EQ(v.Raw(), 0);
    EXPECT_EQ(EDecimal32(2.0 / 3.0).Raw(), 667);
    EXPECT_EQ(EDecimal32(-0.0).Raw(), 0);
}

TEST(EDecimal32, ToTextForms) {
    const EDecimal32 v("1.5");
    // Width 0 sets no limit, a larger width pads on the left, and a smaller one cuts the end:
    // "1,50" in width 3 becomes "1,5". Decimals of -1 write only the digits needed, and 0 cuts the
    // fraction without rounding, so 1.5 gives "1". The result is the number of characters written.
    struct {
        EDecimal32 value;
        unsigned width;
        int decimals;
        const char* text;
        int result;
    } cases[] = {
        {v, 0, 2, "1,50", 4},
        {v, 0, 3, "1,500", 5},
        {v, 0, 4, "1,5000", 6},
        {v, 0, -1, "1,5", 3},
        {v, 0, 0, "1", 1},
        {EDecimal32("-0.25"), 0, 0, "-0", 2},
        {EDecimal32("0.25"), 0, 0, "", 0},
        {EDecimal32(), 0, 2, "0,00", 4},
        {EDecimal32(), 0, 0, "", 0},
        {v, 8, 2, "    1,50", 8},
        {v, 3, 2, "1,5", 3},
        {EDecimal32("-12.05"), 0, -1, "-12,05", 6},
    };
    for (const auto& c : cases) {
        int result = 0;
        EXPECT_EQ(Text32(c.value, c.width, c.decimals, &result), c.text);
        EXPECT_EQ(result, c.result) << c.text;
    }
    EXPECT_STREQ(v.ToChaine(2).c_str(), "1,50");
}

TEST(EDecimal32, ArithmeticAndRounding) {
    // The raw product carries the scale twice and is divided by it once: 1500 x 2250 = 3375000,
    // then 3375.
    EXPECT_EQ((EDecimal32("1.5") * EDecimal32("2.25")).Raw(), 3375);
    EXPECT_EQ((EDecimal32(1) / EDecimal32(3)).Raw(), 333);
    EXPECT_EQ((EDecimal32(2) / EDecimal32(3)).Raw(), 667);
    // Rounding is symmetrical around zero: -666.67 thousandths become -667, just as 666.67 become
    // 667.
    EXPECT_EQ((EDecimal32(-2) / EDecimal32(3)).Raw(), -667);
    // Dividing by zero gives 0 instead of trapping.
    EXPECT_EQ((EDecimal32(7) / EDecimal32()).Raw(), 0);
    // A product's half is decided exactly: 0.005 x 0.1 = 0.0005 goes away from zero.
    EXPECT_EQ((EDecimal32("0.005") * EDecimal32("0.1")).Raw(), 1);
    EXPECT_EQ((EDecimal32("-0.005") * EDecimal32("0.1")).Raw(), -1);
    // Halves go away from zero on both sides. Asking for more decimals than the three stored
    // leaves the value alone.
    struct {
        const char* value;
        int decimals;
        int32_t raw;
    } rounds[] = {{"2.5", 0, 3000},     {"-2.5", 0, -3000}, {"1.235", 2, 1240},
                  {"-1.235", 2, -1240}, {"1.234", 3, 1234}, {"1.234", 5, 1234}};
    for (const auto& r : rounds)
        EXPECT_EQ(EDecimal32(r.value).Round(r.decimals).Raw(), r.raw) << r.value;
    EXPECT_EQ(EDecimal32("-2.75").IntegerPart(), -2);
    // Both parts keep the sign, so -2 and -0.75 add up to the value again.
    EXPECT_DOUBLE_EQ(EDecimal32("-2.75").FractionPart(), -0.75);
}

TEST(EDecimal32, OverflowIsReportedNotWrapped) {
    tx::core::TakeFixedPointOverflow();
    const EDecimal32 big("2000000");
    // The raw sum would be 4000000000, which does not fit 32 bits.
    EXPECT_EQ((big + big).Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
    EXPECT_EQ((big * EDecimal32(2)).Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
    EXPECT_EQ((big - EDecimal32(1)).Raw(), 1999999000);
    // The check before this one cleared the flag, and the subtraction stays in range, so nothing
    // is reported.
    EXPECT_FALSE(tx::core::TakeFixedPointOverflow());
}

TEST(EDecimal64, ConversionsParseAndRound) {
    EXPECT_EQ(EDecimal64(1.23456789).Raw(), 12345679);
    EDecimal64 v(3);
    EXPECT_FALSE(v.SetDouble(2e12));
    EXPECT_EQ(v.Raw(), 0);
    // Fits the accepted range of doubles but not the stored integer.
    EXPECT_FALSE(v.SetDouble(950000000000.0));
    EXPECT_EQ(v.Raw(), 0);
    EXPECT_EQ(EDecimal64(1.2345).Round(2).Raw(), 12300000);
    // The eighth decimal is cut, whereas the double 1.23456789 above is rounded to 12345679.
    EXPECT_EQ(EDecimal64("12,34567891").Raw(), 123456789);
    // Leading zeros do not push digits out.
    EXPECT_EQ(EDecimal64("0000000000001.5").Raw(), 15000000);
    // Thirteen integer digits cannot fit: 0, reported, rather than a value ten times smaller.
    EXPECT_FALSE(v.Parse("1234567890123", 0));
    EXPECT_EQ(v.Raw(), 0);
    EXPECT_EQ(EDecimal64(ECurrency::FromRaw(12345)).Raw(), 12345000);
    // Going to a coarser type cuts: 1.23456 is 1234.56 thousandths and gives 1234, not 1235.
    EXPECT_EQ(EDecimal32(EDecimal64("1.23456")).Raw(), 1234);
    EXPECT_EQ(EDecimal32(ECurrency::FromRaw(12345)).Raw(), 1234);
    char buffer[64];
    EDecimal64("-1.25").ToText(buffer, 0, -1);
    EXPECT_STREQ(buffer, "-1,25");
}

TEST(ECurrency, SetDoubleAndIntegers) {
    EXPECT_EQ(ECurrency(2.71828).Raw(), 27183);
    EXPECT_EQ(ECurrency(-2.71828).Raw(), -27183);
    ECurrency c(5);
    EXPECT_EQ(c.Raw(), 50000);
    // Doubles have a tighter range than the storage: 1e14 is refused although its raw value 1e18
    // would fit.
    EXPECT_FALSE(c.SetDouble(1e14));
    EXPECT_EQ(c.Raw(), 0);
    // This is the last whole amount that fits: times 10000 it is 9223372036854770000, and the next
    // one passes INT64_MAX.
    EXPECT_TRUE(c.SetInt64(922337203685477));
    EXPECT_FALSE(c.SetInt64(922337203685478));
    EXPECT_EQ(c.Raw(), 0);
    EXPECT_EQ(ECurrency::Max().Raw(), INT64_MAX);
    EXPECT_EQ(ECurrency::Min().Raw(), INT64_MIN);
}

TEST(ECurrency, Parse) {
    // The fifth decimal rounds the fourth, unlike the cut in EDecimal32: 1.00005 gives 10001 and
    // 1.00004 gives 10000. Blanks and apostrophes between digits are skipped. Fourteen integer
    // digits are read; fifteen give 0.
    struct {
        const char* text;
        int64_t raw;
    } cases[] = {{" \t -1 234,56789", -12345679},
                 {"12'345.5", 123455000},
                 {"12 abc", 120000},
                 {".5", 0},
                 {"-.5", -5000},
                 {"abc", 0},
                 {"12-3", 1230000},
                 {"12345678901234", 123456789012340000},
                 {"123456789012345", 0},
                 {"1.00005", 10001},
                 {"1.00004", 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(Cur(c.text).Raw(), c.raw) << c.text;
}

TEST(ECurrency, ToText) {
    char buffer[32];
    // Four decimals are written whatever the value. INT64_MIN needs care because its magnitude is
    // one more than INT64_MAX and cannot be had by negating it.
    struct {
        int64_t raw;
        const char* text;
    } cases[] = {{12, "0.0012"},
                 {-12, "-0.0012"},
                 {12345000, "1234.5000"},
                 {0, "0.0000"},
                 {INT64_MIN, "-922337203685477.5808"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ECurrency::FromRaw(c.raw).ToText(buffer, sizeof buffer), std::strlen(c.text));
        EXPECT_STREQ(buffer, c.text);
    }
    // A size of 5 leaves room for four characters and the terminator, and the result counts the
    // characters written.
    EXPECT_EQ(ECurrency::FromRaw(12345000).ToText(buffer, 5), 4u);
    EXPECT_STREQ(buffer, "1234");
    // Without a buffer the result is the full length, so a caller can measure first and allocate
    // length + 1.
    EXPECT_EQ(ECurrency::FromRaw(12345000).ToText(nullptr, 0), 9u);
}

TEST(ECurrency, MultiplyDivideRound) {
    // The product is rounded to the requested decimals with halves away from zero: 3.125 becomes
    // 3.1 with one decimal and 3.13 with two.
    struct {
        const char* a;
        const char* b;
        unsigned decimals;
        int64_t raw;
    } products[] = {{"2.5", "1.25", 1, 31000},   {"2.5", "1.25", 2, 31300},
                    {"-2.5", "1.25", 2, -31300}, {"0", "5", 4, 0},
                    {"1.0001", "0.5", 4, 5001},  {"-1.0001", "-0.5", 4, 5001}};
    for (const auto& p : products) {
        ECurrency c = Cur(p.a);
        EXPECT_TRUE(c.Multiply(Cur(p.b), p.decimals));
        EXPECT_EQ(c.Raw(), p.raw) << p.a << " x " << p.b;
    }
    // Quotients go to the nearest raw value, but these exact halves go toward zero, unlike
    // products: 1 / 2 gives 0 and 3 / 2 gives 1, while 6666.67 gives 6667.
    struct {
        const char* a;
        const char* b;
        int64_t raw;
    } quotients[] = {{"2", "3", 6667},          {"1", "3", 3333},   {"0.0001", "2", 0},
                     {"0.0003", "2", 1},        {"0.0005", "4", 1}, {"-2", "3", -6667},
                     {"5", "0.0001", 500000000}};
    for (const auto& q : quotients) {
        ECurrency c = Cur(q.a);
        EXPECT_TRUE(c.Divide(Cur(q.b)));
        EXPECT_EQ(c.Raw(), q.raw) << q.a << " / " << q.b;
    }
    ECurrency c = Cur("7");
    EXPECT_FALSE(c.Divide(ECurrency()));
    EXPECT_EQ(c.Raw(), 0);

    // A product beyond the stored integer is 0 and reported; a large but fitting one is exact.
    tx::core::TakeFixedPointOverflow();
    c = Cur("90000000000000");
    EXPECT_FALSE(c.Multiply(Cur("1000")));
    EXPECT_EQ(c.Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
    c = Cur("90000000000000");
    // The raw factors 9e17 and 102000 multiply to 9.18e22, far beyond 64 bits, before the scale is
    // divided out; the final 9.18e18 fits. The intermediate therefore needs more than 64 bits.
    EXPECT_TRUE(c.Multiply(Cur("10.2")));
    EXPECT_EQ(c.Raw(), 9180000000000000000);

    struct {
        const char* value;
        int decimals;
        int64_t raw;
    } rounds[] = {{"1.2350", 2, 12400}, {"-1.2350", 2, -12400}, {"1.2349", 2, 12300},
                  {"1.5", 0, 20000},    {"-1.5", 0, -20000},    {"1.2345", 4, 12345}};
    for (const auto& r : rounds) {
        ECurrency v = Cur(r.value);
        v.Round(r.decimals);
        EXPECT_EQ(v.Raw(), r.raw) << r.value;
    }
}

TEST(ECurrency, SumsAndDifferencesAreExactOrReported) {
    // Ten cents added ten times make exactly one unit, where doubles drift.
    ECurrency total;
    for (int i = 0; i < 10; ++i)
        total += Cur("0.1");
    EXPECT_EQ(total, Cur("1"));
    EXPECT_EQ((Cur("1000") - Cur("999.97")).Raw(), 300);
    EXPECT_EQ((-Cur("0.03")).Raw(), -300);

    tx::core::TakeFixedPointOverflow();
    // Max plus 0.0001 is exactly one raw unit too many, the smallest possible overflow.
    EXPECT_EQ((ECurrency::Max() + Cur("0.0001")).Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
    EXPECT_EQ((ECurrency::Min() - Cur("0.0001")).Raw(), 0);
    EXPECT_TRUE(tx::core::TakeFixedPointOverflow());
    // A true zero looks the same as an overflow result; only the flag tells them apart.
    EXPECT_EQ((ECurrency::Max() - ECurrency::Max()).Raw(), 0);
    EXPECT_FALSE(tx::core::TakeFixedPointOverflow());
}

TEST(ECurrency, ByDouble) {
    ECurrency c = Cur("100");
    EXPECT_TRUE(c.MultiplyByDouble(1.196));
    EXPECT_EQ(c.Raw(), 1196000);
    c = Cur("119.6");
    EXPECT_TRUE(c.DivideByDouble(1.196));
    EXPECT_EQ(c.Raw(), 1000000);
    c = Cur("1000");
    EXPECT_TRUE(c.MultiplyByDouble(0.055));
    EXPECT_EQ(c.Raw(), 550000);
    c = Cur("1000");
    EXPECT_TRUE(c.DivideByDouble(-0.5));
    EXPECT_EQ(c.Raw(), -20000000);
    // An amount whose intermediate at the factor's scale would not fit 64 bits.
    c = Cur("50000000000");
    EXPECT_TRUE(c.MultiplyByDouble(2.5));
    EXPECT_EQ(c.Raw(), 1250000000000000);
    c = Cur("5");
    EXPECT_FALSE(c.DivideByDouble(0.0));
    EXPECT_EQ(c.Raw(), 0);
}

TEST(ECurrency, ToChaine) {
    const ECurrency v = Cur("1234.5678");
    // With decimals the value is rounded, and the carry may reach the integer part: 1.9999 becomes
    // "2.000". With 0 decimals the fraction is cut, so 1234.5678 gives "1234". Decimals of -1 drop
    // trailing zeros. Width cuts the finished text: "1234,57" in width 6 loses its last digit.
    struct {
        ECurrency value;
        int decimals;
        int width;
        char separator;
        const char* text;
    } cases[] = {{v, 2, 32, ',', "1234,57"},
                 {v, -1, 32, '.', "1234.5678"},
                 {v, 0, 32, '.', "1234"},
                 {v, 6, 32, '.', "1234.567800"},
                 {v, 2, 6, ',', "1234,5"},
                 {Cur("1234.5"), -1, 32, '.', "1234.5"},
                 {Cur("2"), -1, 32, '.', "2"},
                 {Cur("1.9999"), 3, 32, '.', "2.000"},
                 {Cur("-0.5"), 2, 32, '.', "-0.50"},
                 {ECurrency(), 2, 32, '.', ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.value.ToChaine(c.decimals, c.width, c.separator).c_str(), c.text);
    EXPECT_STREQ(v.ToChaine().c_str(), "1234.5678");
    // An integer part wider than the width goes to the number formatting.
    EXPECT_STREQ(v.ToChaine(2, 3, ',').c_str(), "1E3");
}

TEST(FixedPoint, PowerOfTen) {
    EXPECT_EQ(PowerOfTen(0), 1u);
    EXPECT_EQ(PowerOfTen(4), 10000u);
    EXPECT_EQ(PowerOfTen(6), 1000000u);
    // The ninth power is the largest power of ten that fits 32 bits.
    EXPECT_EQ(PowerOfTen(9), 1000000000u);
}

} // namespace
