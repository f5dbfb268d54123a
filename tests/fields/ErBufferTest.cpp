// Typed value buffers: the factory, conversions by type code, comparisons, display rules and
// computations, with the defined outcome of zero divisors, overflow and unknown type codes.
#include "core/Currency.h"
#include "core/Decimal.h"
#include "core/Guid.h"
#include "core/Loc.h"
#include "env/Date.h"
#include "env/Time.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"
#include "fields/DicoBounds.h"
#include "fields/ErBufferBlob.h"
#include "fields/ErBufferText.h"
#include "platform/engine/BlobValue.h"
#include "tests/support/ChaineText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using tx::test::Str;

namespace {

// The caller gets a buffer with storage of its own, since a new one from the factory has none
// until Allocate or SetData. The code must be one the factory knows, because the result is used
// without a null check. A size of -1 asks for the default size of the type.
ErBufferResult Make(int16_t type, int size = -1, bool upper = false) {
    ErBufferResult b(CreateErBuffer(type, size, upper).release());
    b->Allocate();
    return b;
}

ErBufferResult MakeInt(int16_t type, int64_t value) {
    ErBufferResult b = Make(type);
    b->SetInt64(value);
    return b;
}

// Allocation comes before the text is set, so size and upper-case flag are already fixed when the
// text is cut and converted.
ErBufferResult MakeText(int16_t type, const char* text, int size = -1, bool upper = false) {
    ErBufferResult b = Make(type, size, upper);
    b->SetChaine(Chaine(text));
    return b;
}

ErBufferResult MakeDate(int d, int m, int y) {
    ErBufferResult b = Make(4);
    b->SetDate(sDate(d, m, y));
    return b;
}

// Expected texts are built from the separator of the current language, so the tests do not depend
// on one locale.
std::string Sep() {
    return Str(ELoc::Instance().Language().NumberTexts().m_monDecimal);
}

// Samples contain one separator character, with a point standing in when the language defines
// none.
char SepChar() {
    const std::string s = Sep();
    return s.empty() ? '.' : s[0];
}

TEST(ErBufferFactory, BuildsTheClassAndDefaultSizeOfEachCode) {
    // A requested size of -1 takes the default. Codes 3, 24 and 31 come back as raw bytes, type
    // -1, with code 3 keeping a default of 8 bytes instead of 256. Code 25 turns a requested 0
    // into its 4-byte slot, and code 30 reports size 0 although it holds a value once allocated.
    struct Case {
        int16_t type;
        int size;
        int16_t expectType;
        int expectSize;
        int16_t category;
        int16_t arithmetic;
    } cases[] = {
        {7, -1, 7, 256, 25, 2},   {3, -1, -1, 8, -1, 1},    {-1, -1, -1, 256, -1, 1},
        {26, -1, 26, 8, 2, 26},   {27, -1, 27, 8, 2, 27},   {25, 0, 25, 4, 25, 2},
        {0, -1, 0, 256, 25, 2},   {1, -1, 1, 4, 2, 1},      {2, -1, 2, 8, 2, 2},
        {4, -1, 4, 4, 26, 1},     {5, -1, 5, 4, 26, 1},     {6, -1, 6, 4, 2, 1},
        {12, -1, 12, 4, 2, 20},   {19, -1, 19, 1, 2, 1},    {20, -1, 20, 8, 2, 20},
        {21, -1, 21, 1, 25, 1},   {23, -1, 23, 4, 2, 2},    {28, -1, 28, 8, 26, 1},
        {29, -1, 29, 8, 2, 20},   {30, -1, 30, 0, -1, 1},   {31, -1, -1, 256, -1, 1},
        {32, -1, 32, 256, -1, 1}, {33, -1, 33, 256, 25, 2}, {34, -1, 34, 256, 25, 2},
        {35, -1, 35, 256, 32, 1}, {37, -1, 37, 256, 32, 1}, {24, -1, -1, 256, -1, 1},
    };
    for (const Case& c : cases) {
        auto b = CreateErBuffer(c.type, c.size, false);
        ASSERT_NE(b, nullptr) << c.type;
        EXPECT_EQ(b->Type(), c.expectType) << c.type;
        EXPECT_EQ(b->GetSize(), c.expectSize) << c.type;
        EXPECT_EQ(b->Categorie(), c.category) << c.type;
        EXPECT_EQ(b->ArithmeticType(), c.arithmetic) << c.type;
        // Creation attaches no memory, which lets a caller point the buffer into a record with
        // SetData instead.
        EXPECT_EQ(b->GetData(), nullptr) << c.type;
    }
}

TEST(ErBufferFactory, CodesOutsideTheTableGiveNoBuffer) {
    // -2 and 38 lie just outside the range of codes, and -32768 is the lowest value the parameter
    // can hold.
    for (int16_t type : {-2, 38, 1000, -32768})
        EXPECT_EQ(CreateErBuffer(type, -1, false), nullptr) << type;
}

TEST(ErBufferFactory, SizeZeroHasNoStorageAndExportsNothing) {
    ErBufferResult b = Make(-1, 0);
    EXPECT_EQ(b->GetData(), nullptr);
    // The destination starts with known bytes so that a single written byte, even a terminator,
    // would show.
    char out[4] = {'k', 'e', 'e', 'p'};
    b->Export(out);
    EXPECT_EQ(std::string(out, 4), "keep");
}

TEST(ErBufferCompute, ResultTypesAndValues) {
    auto a = MakeInt(1, 7), b = MakeInt(1, 2);
    auto sum = a->Compute('+', *b);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->Type(), 1);
    EXPECT_EQ(sum->AsInt64(), 9);
    // Dividing two integers gives type 2, so 7 / 2 is 3.5 and not 3. An operator without a meaning
    // here, such as '%', gives null.
    auto quotient = a->Compute('/', *b);
    ASSERT_TRUE(quotient);
    EXPECT_EQ(quotient->Type(), 2);
    EXPECT_DOUBLE_EQ(quotient->AsDouble(), 3.5);
    EXPECT_EQ(a->Compute('%', *b), nullptr);

    // An integer combined with the 4-byte decimal gives the 8-byte decimal type 20, which leaves
    // more room for the product: 3 * 1.5 = 4.5.
    auto i16 = MakeInt(15, 3), dec = Make(12);
    dec->SetDouble(1.5);
    auto product = i16->Compute('*', *dec);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->Type(), 20);
    EXPECT_DOUBLE_EQ(product->AsDouble(), 4.5);

    // The wider operand decides the result type even when it stands on the right. Kept in type 1,
    // the sum 5000000001 would not fit.
    auto wide = MakeInt(1, 1), big = MakeInt(26, 5000000000LL);
    auto widened = wide->Compute('+', *big);
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->Type(), 26);
    EXPECT_EQ(widened->AsInt64(), 5000000001LL);
}

TEST(ErBufferCompute, DatesAndTexts) {
    auto d1 = MakeDate(15, 3, 2024), d2 = MakeDate(1, 3, 2024);
    // The difference of two dates is a count of days in type 1, while their sum has no meaning and
    // gives null.
    auto days = d1->Compute('-', *d2);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->Type(), 1);
    EXPECT_EQ(days->AsInt64(), 14);
    EXPECT_EQ(d1->Compute('+', *d2), nullptr);
    // 20 days after 15 March is day 35 of a 31-day month, hence 4 April.
    auto later = d1->Compute('+', *MakeInt(1, 20));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Type(), 4);
    EXPECT_TRUE(later->AsDate() == sDate(4, 4, 2024));

    // The joined size is 4 characters plus the NUL, and the upper-case flag comes from the left
    // operand. The number is turned into text before it is appended.
    auto text = MakeText(0, "AB", -1, true);
    auto joined = text->Compute('+', *MakeInt(1, 12));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->Type(), 0);
    EXPECT_EQ(joined->GetSize(), 5);
    EXPECT_EQ(Str(joined->AsChaine()), "AB12");
    EXPECT_TRUE(joined->IsUpperCase());

    auto ts = Make(28);
    EXPECT_EQ(ts->Compute('+', *MakeInt(1, 1)), nullptr);
    // Raw bytes have no terminator, so the joined size is exactly 2 + 3.
    auto raw = MakeText(-1, "ab", 2);
    auto rawJoined = raw->Compute('+', *MakeText(-1, "cde", 3));
    ASSERT_TRUE(rawJoined);
    EXPECT_EQ(rawJoined->GetSize(), 5);
    EXPECT_EQ(Str(rawJoined->AsChaine()), "abcde");
}

TEST(ErBufferCompute, ZeroDivisorsAndOverflowAreRefused) {
    auto zero = MakeInt(1, 0);
    // Each numeric type must refuse the division before touching its value: Divide returns false
    // and the 6 stays, while Compute reports the same refusal as null.
    for (int16_t type : {1, 13, 14, 15, 16, 18, 22, 26, 27, 2, 23, 12, 20, 29}) {
        auto b = Make(type);
        b->SetInt64(6);
        EXPECT_FALSE(b->Divide(*zero)) << type;
        EXPECT_EQ(b->AsInt64(), 6) << type;
        EXPECT_EQ(b->Compute('/', *zero), nullptr) << type;
    }
    // The true quotient, 2147483648, is one above INT32_MAX, and a plain C++ int division would be
    // undefined here. The buffer wraps to INT32_MIN and reports success.
    auto smallest = MakeInt(1, INT32_MIN), minusOne = MakeInt(1, -1);
    EXPECT_TRUE(smallest->Divide(*minusOne));
    EXPECT_EQ(smallest->AsInt64(), INT32_MIN);
    // Integer addition wraps and still returns true, unlike the currency and decimal types below,
    // which return false and keep their old value on overflow.
    auto wraps = MakeInt(1, INT32_MAX);
    EXPECT_TRUE(wraps->Add(*MakeInt(1, 1)));
    EXPECT_EQ(wraps->AsInt64(), INT32_MIN);

    auto money = Make(29);
    money->SetMax();
    auto cent = Make(29);
    cent->SetDouble(0.01);
    EXPECT_FALSE(money->Add(*cent));
    EXPECT_EQ(money->AsCurrency().Raw(), INT64_MAX);
    auto dec = Make(12);
    dec->SetMax();
    EXPECT_FALSE(dec->Multiply(*MakeInt(1, 1000)));
    EXPECT_EQ(dec->AsDecimal32().Raw(), tx::fields::kMaxDecimal32Raw);
}

TEST(ErBufferInteger, TextIsReadAndCutToTheWidth) {
    // Blanks are skipped even between digits, and reading stops at the first other character, so
    // "12abc" is 12 and "abc" is 0. One-byte types keep the low byte: 300 - 256 = 44, and -1
    // becomes 255 in the unsigned type 14. Text too large for type 1 stops at INT32_MAX instead of
    // wrapping.
    struct Case {
        int16_t type;
        const char* text;
        int64_t expect;
    } cases[] = {
        {1, " 1 2 34 ", 1234},
        {1, "12abc", 12},
        {1, "abc", 0},
        {1, "-42", -42},
        {13, "300", 44},
        {14, "-1", 255},
        {1, "99999999999", INT32_MAX},
        {26, "9000000000", 9000000000LL},
        {18, "4294967295", 4294967295LL},
        {22, "+17", 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeText(c.type, c.text)->AsInt64(), c.expect) << c.type << " " << c.text;
    EXPECT_EQ(Str(MakeText(26, "9000000000")->AsChaine()), "9000000000");
    // With the top bit set, a signed reading would give -1; both the text and the double must show
    // the unsigned value.
    auto u32 = MakeText(18, "4294967295");
    EXPECT_EQ(Str(u32->AsChaine()), "4294967295");
    EXPECT_DOUBLE_EQ(u32->AsDouble(), 4294967295.0);
    auto u64 = Make(27);
    u64->SetMax();
    EXPECT_EQ(Str(u64->AsChaine()), "18446744073709551615");
}

TEST(ErBufferInteger, ComparisonsReadTheOtherInTheOwnWidth) {
    // The right operand is converted to the type of the left before comparing. In type 14, -1
    // reads as 255, so 200 is not greater.
    EXPECT_FALSE(MakeInt(14, 200)->IsGreater(*MakeInt(13, -1)));
    // 65541 is 65536 + 5, and its low 16 bits are 5. Such comparisons are therefore not symmetric:
    // swapping the operands compares in the wider type.
    EXPECT_TRUE(MakeInt(15, 5)->IsEqual(*MakeInt(1, 65541)));
    EXPECT_FALSE(MakeInt(19, 1)->IsLessOrEqual(*MakeInt(19, 0)));
    EXPECT_TRUE(MakeInt(19, 1)->IsGreaterOrEqual(*MakeInt(19, 0)));
    // The low 32 bits of 4294967296 are all zero, so a test for emptiness on half the value would
    // wrongly say yes.
    EXPECT_FALSE(MakeInt(26, 4294967296LL)->IsEmpty());
    // The same bits order differently by type: -1 is the largest value in the unsigned type 27 but
    // lies below 1 in the signed type 26.
    EXPECT_TRUE(MakeInt(27, -1)->IsGreater(*MakeInt(27, 1)));
    EXPECT_TRUE(MakeInt(26, -1)->IsLess(*MakeInt(26, 1)));
}

TEST(ErBufferInteger, SamplesAndFormats) {
    // A width of 0 gives the type's full sample. A smaller positive width cuts it, a larger one
    // such as 40 does not extend it, and for integers a negative width also gives the full sample.
    EXPECT_EQ(Str(Make(15)->Sample(0, 0, 0)), "99999");
    EXPECT_EQ(Str(Make(15)->Sample(2, 0, 0)), "99");
    EXPECT_EQ(Str(Make(1)->Sample(-3, 0, 0)), "999999999");
    EXPECT_EQ(Str(Make(13)->Sample(40, 0, 0)), "999");
    // The sign counts towards the width, so three characters leave room for two digits. Unlike
    // Sample, Format gives an empty text for a negative width.
    EXPECT_EQ(Str(MakeInt(1, -12345)->Format(3, 0, 0)), "-12");
    EXPECT_EQ(Str(MakeInt(1, -12345)->Format(-1, 0, 0)), "");
    EXPECT_EQ(Str(Make(19)->Sample(0, 0, 0)), "ABC");
    EXPECT_EQ(Str(Make(19)->Sample(2, 0, 0)), "AB");
    EXPECT_EQ(Str(Make(6)->Sample(-1, 0, 0)), "");
}

TEST(ErBufferInteger, BooleansReadTheYesAndNoWords) {
    // The word comes from the current language, so the test does not fix its spelling.
    const Chaine yes = ELoc::Instance().YesNoWord(true);
    for (int16_t type : {6, 19}) {
        auto b = Make(type);
        b->SetChaine(yes);
        EXPECT_TRUE(b->AsBool()) << type;
        EXPECT_EQ(Str(b->AsChaine()), Str(yes));
        b->SetChaine(Chaine("no such word"));
        EXPECT_TRUE(b->AsBool()) << "an unknown word keeps the value";
        // Any non-zero number is stored as 1, which is why the addition below gives 1 + 2 = 3 and
        // not -5.
        b->SetInt64(-7);
        EXPECT_EQ(b->AsInt64(), 1);
        auto sum = b->Compute('+', *MakeInt(1, 2));
        ASSERT_TRUE(sum);
        EXPECT_EQ(sum->Type(), 1);
        EXPECT_EQ(sum->AsInt64(), 3);
    }
}

TEST(ErBufferNumber, FormatGroupsDigitsWithTheMonetarySeparator) {
    auto d = Make(2);
    d->SetDouble(1234567.891);
    // The third argument switches the grouping: 0 puts blanks between thousands, 1 leaves them
    // out. Two decimals turn .891 into 89.
    EXPECT_EQ(Str(d->Format(0, 2, 0)), "1 234 567" + Sep() + "89");
    EXPECT_EQ(Str(d->Format(0, 2, 1)), "1234567" + Sep() + "89");
    d->SetDouble(-123456);
    EXPECT_EQ(Str(d->Format(0, 0, 0)), "-123 456");
    // Values beyond the displayable range come out as zero, not as a cut or exponent form, so a
    // formatted text cannot be used to read the value back.
    d->SetDouble(2e11);
    EXPECT_EQ(Str(d->Format(0, 2, 0)), "0" + Sep() + "00");
    d->SetDouble(12.5);
    // The width cuts the finished text: 12.50 limited to three characters ends right after the
    // separator.
    EXPECT_EQ(Str(d->Format(3, 2, 0)), "12" + Sep().substr(0, 1));
    // The single-precision type shows values up to 1e8 in full, within 12 characters.
    auto f = Make(23);
    f->SetDouble(2e8);
    EXPECT_EQ(Str(f->Format(0, 2, 0)), "0" + Sep() + "00");
    f->SetDouble(-123456);
    EXPECT_EQ(Str(f->Format(0, 0, 0)), "-123 456");
    f->SetDouble(1e8);
    EXPECT_EQ(Str(f->Format(0, 0, 0)), "100 000 000");
    // The grouped digits already take 11 characters, so the limit of 12 leaves room for the
    // separator and neither decimal.
    EXPECT_EQ(Str(f->Format(0, 2, 0)), "100 000 000" + Sep().substr(0, 1));
}

TEST(ErBufferNumber, Samples) {
    // The width covers the separator and the decimals: 8 - 1 - 2 leaves five nines in front.
    EXPECT_EQ(Str(Make(2)->Sample(8, 2, 0)), std::string("99999") + SepChar() + "99");
    EXPECT_EQ(Make(2)->Sample(0, 2, 0).GetLength(), 15);
    // The requested 20 is capped at the type's own 9 characters.
    EXPECT_EQ(Make(23)->Sample(20, 2, 0).GetLength(), 9);
    // When the width is smaller than the decimals need, the sample is cut from the right and ends
    // on the separator.
    EXPECT_EQ(Str(Make(12)->Sample(2, 2, 0)), std::string("9") + SepChar());
    EXPECT_EQ(Str(Make(29)->Sample(6, 2, 0)), std::string("999") + SepChar() + "99");
}

TEST(ErBufferNumber, DecimalsAndCurrencyConversions) {
    auto d32 = Make(12);
    d32->SetDouble(1.5);
    // Type 12 keeps thousandths in its raw integer, so 1.5 is 1500.
    EXPECT_EQ(d32->AsDecimal32().Raw(), 1500);
    EXPECT_EQ(Str(d32->AsChaine()), "1" + Sep() + "50");
    EDecimal64 v;
    // Type 20 keeps seven decimals, so this is -1.23456. Going down to three decimals drops digits
    // towards zero, giving -1234; rounding would give -1235.
    v.SetRaw(-12345600);
    d32->SetDecimal64(v);
    EXPECT_EQ(d32->AsDecimal32().Raw(), -1234);
    d32->SetInt64(7);
    EXPECT_EQ(d32->AsDecimal32().Raw(), 7000);
    // 7 scaled by ten million.
    EXPECT_EQ(d32->AsDecimal64().Raw(), 70000000);

    auto d64 = Make(20);
    d64->SetMin();
    int64_t raw = 0;
    // Copying the 8 bytes out checks the stored form itself and avoids reading the storage through
    // a pointer of another type.
    std::memcpy(&raw, d64->GetData(), 8);
    EXPECT_EQ(raw, tx::fields::kMinDecimal64Raw);
    d64->SetChaine(Chaine("2.5"));
    EXPECT_EQ(d64->AsInt64(), 2);
    EXPECT_EQ(d64->AsDecimal32().Raw(), 2500);

    auto money = Make(29);
    // Currency keeps four decimals. Narrowing to thousandths drops the last digit, 123456 to
    // 12345, and widening to seven decimals multiplies by 1000.
    money->SetChaine(Chaine("12.3456"));
    EXPECT_EQ(money->AsCurrency().Raw(), 123456);
    EXPECT_EQ(money->AsInt64(), 12);
    EXPECT_EQ(money->AsDecimal32().Raw(), 12345);
    EXPECT_EQ(money->AsDecimal64().Raw(), 123456000);
    auto other = Make(29);
    other->SetDouble(2);
    EXPECT_TRUE(money->Multiply(*other));
    // The product is scaled back after multiplying: 12.3456 * 2 = 24.6912, raw 246912.
    EXPECT_EQ(money->AsCurrency().Raw(), 246912);

    auto dbl = Make(2);
    dbl->SetMin();
    // The minimum of type 2 does not lie below zero, so it cannot serve as a lower bound for
    // negative numbers.
    EXPECT_FALSE(dbl->IsLess(*MakeInt(1, 0)));
    // Blanks between digits are skipped and the comma is taken as the decimal mark.
    dbl->SetChaine(Chaine(" 1 234,5"));
    EXPECT_DOUBLE_EQ(dbl->AsDouble(), 1234.5);
}

TEST(ErBufferDate, ArithmeticAndEmptyValues) {
    auto d = MakeDate(31, 1, 2024);
    // 2024 is a leap year: 29 days lead to 29 February and the thirtieth to 1 March.
    EXPECT_TRUE(d->Add(*MakeInt(1, 30)));
    EXPECT_TRUE(d->AsDate() == sDate(1, 3, 2024));
    auto empty = Make(4);
    EXPECT_EQ(empty->AsInt64(), 0);
    EXPECT_TRUE(empty->IsEmpty());
    // Zero and the empty date stand for each other in both directions, so storing 0 clears the
    // date.
    d->SetInt64(0);
    EXPECT_TRUE(d->AsDate().IsEmpty());
    EXPECT_EQ(Str(Make(4)->Sample(5, 0, 0)), "99/99");
    EXPECT_EQ(Str(Make(4)->Sample(0, 0, 0)), "99/99/9999");
    // The pairs are chosen so that month and year disagree: February 2024 comes before January
    // 2025, and January 2024 after December 2023. Comparing months first would fail both.
    EXPECT_TRUE(MakeDate(1, 2, 2024)->IsLess(*MakeDate(1, 1, 2025)));
    EXPECT_TRUE(MakeDate(2, 1, 2024)->IsGreater(*MakeDate(1, 12, 2023)));
}

TEST(ErBufferDate, TimesWrapAndIgnoreHundredthsInEquality) {
    auto t = Make(5);
    sTime value;
    value.Set(23, 59, 30, 0);
    t->SetTime(value);
    // Times are added in seconds and wrap at midnight: 23:59:30 plus 45 seconds is 00:00:15.
    // Taking 30 off again gives -15, which becomes 86400 - 15 = 86385.
    EXPECT_TRUE(t->Add(*MakeInt(1, 45)));
    EXPECT_EQ(t->AsInt64(), 15);
    EXPECT_TRUE(t->Subtract(*MakeInt(1, 30)));
    EXPECT_EQ(t->AsInt64(), 86385);

    auto a = Make(5), b = Make(5);
    value.Set(10, 0, 0, 50);
    a->SetTime(value);
    value.Set(10, 0, 0, 0);
    b->SetTime(value);
    // Equality ignores hundredths but the ordering does not, so IsEqual may be true while
    // IsLessOrEqual is false. Neither can be derived from the other.
    EXPECT_TRUE(a->IsEqual(*b));
    EXPECT_FALSE(a->IsLessOrEqual(*b));

    // 90061 is one day of 86400 seconds plus 3661, so the whole day is dropped and 01:01:01
    // remains.
    t->SetInt64(90061);
    const sTime read = t->AsTime();
    EXPECT_EQ(read.hours, 1);
    EXPECT_EQ(read.minutes, 1);
    EXPECT_EQ(read.seconds, 1);
    EXPECT_EQ(read.hundredths, 0);
}

TEST(ErBufferDate, TimeStampFromADateIsLocalMidnight) {
    auto ts = Make(28);
    ts->Assign(*MakeDate(14, 7, 2024));
    ETimeStamp expect;
    // The expected instant is built with the local time zone, so the test holds wherever it runs.
    // Reading the date back must use the same zone, or the day could shift.
    expect.Set(sDate(14, 7, 2024), sTime(), ETimeZone::Local());
    EXPECT_EQ(ts->AsTimeStamp().Value(), expect.Value());
    EXPECT_TRUE(ts->AsDate() == sDate(14, 7, 2024));
    EXPECT_TRUE(ts->IsEqual(*MakeDate(14, 7, 2024)));
    EXPECT_FALSE(ts->IsEmpty());
    ts->Clear();
    EXPECT_TRUE(ts->IsEmpty());
}

TEST(ErBufferText, AreasAreFilledAndCut) {
    // Type 0 gives its last byte to the NUL, so 5 bytes hold 4 characters. Type 7 uses all 5 and
    // has no terminator when full; its bytes must be read with an explicit length.
    auto z = MakeText(0, "ABCDEFG", 5);
    EXPECT_EQ(std::string(static_cast<const char*>(z->GetData()), 5), std::string("ABCD\0", 5));
    EXPECT_EQ(Str(z->AsChaine()), "ABCD");
    auto s = MakeText(7, "ABCDEFG", 5);
    EXPECT_EQ(std::string(static_cast<const char*>(s->GetData()), 5), "ABCDE");
    EXPECT_EQ(Str(s->AsChaine()), "ABCDE");
    // A shorter text must clear the rest of the area, or the old "CDE" would reappear.
    s->SetChaine(Chaine("AB"));
    EXPECT_EQ(std::string(static_cast<const char*>(s->GetData()), 5), std::string("AB\0\0\0", 5));
    // The literal is split because 'c' is a hex digit and would otherwise be read as part of the
    // escape. The accented letter must be raised as well: E9 becomes C9.
    auto upper = MakeText(0,
                          "\xE9"
                          "cole",
                          10, true);
    EXPECT_EQ(Str(upper->AsChaine()), "\xC9"
                                      "COLE");
    // Each tenth position, counted from the first, holds a blank, so the width of a sample can be
    // read off by eye.
    EXPECT_EQ(Str(Make(0, 30)->Sample(23, 0, 0)), " ABCDEFGHI JKLMNOPQR ST");
    EXPECT_EQ(Str(MakeText(0, "abcdef", 10)->Format(3, 0, 0)), "abc");
}

TEST(ErBufferText, ConversionsThroughText) {
    auto z = Make(0, 20);
    // The two text types convert a double differently: type 0 writes two decimals, type 7 the
    // whole part, so 3.9 becomes "3" and is not rounded up.
    z->SetDouble(3.14159);
    EXPECT_EQ(Str(z->AsChaine()), "3.14");
    auto s = Make(7, 20);
    s->SetDouble(3.9);
    EXPECT_EQ(Str(s->AsChaine()), "3");
    z->SetChaine(Chaine(" 1 2"));
    EXPECT_EQ(z->AsInt64(), 12);
    EXPECT_TRUE(MakeText(0, "abc")->IsLess(*MakeText(0, "abd")));
    EXPECT_TRUE(MakeText(0, "ab")->IsLess(*MakeText(0, "abc")));
    // The byte E9 ranks above 'z', 7A. Compared as signed characters it would be negative and come
    // first.
    EXPECT_TRUE(MakeText(0, "\xE9")->IsGreater(*MakeText(0, "z")));
    auto c = Make(0, 20);
    static_cast<ErBufferTextual&>(*c).SetTwoDigitNumber(7);
    EXPECT_EQ(Str(c->AsChaine()), "07");
}

TEST(ErBufferText, Characters) {
    auto c = Make(21);
    // Assigning from a text reads a 0x form as a character code, 0x41 being 'A'; otherwise the
    // first character is taken.
    c->Assign(*MakeText(0, "0x41"));
    EXPECT_EQ(Str(c->AsChaine()), "A");
    c->Assign(*MakeText(0, "abc"));
    EXPECT_EQ(Str(c->AsChaine()), "a");
    auto upper = Make(21, -1, true);
    upper->Assign(*MakeText(0, "abc"));
    EXPECT_EQ(Str(upper->AsChaine()), "A");
    c->SetChaine(Chaine("\t"));
    // A control character is shown by its code, so it stays visible in a text.
    EXPECT_EQ(Str(c->AsChaine()), "0x00000009");
    c->SetChaine(Chaine("7"));
    // As a number, a digit character gives its value, 7, not its character code, 55.
    EXPECT_EQ(c->AsInt64(), 7);
    auto joined = c->Compute('+', *MakeText(0, "xy"));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->GetSize(), 4);
    EXPECT_EQ(Str(joined->AsChaine()), "7xy");
}

TEST(ErBufferText, RawBytes) {
    auto r = Make(-1, 2);
    // 258 is 0x0102, stored low byte first and cut to the 2 bytes available.
    r->SetInt64(258);
    const auto* bytes = static_cast<const unsigned char*>(r->GetData());
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(r->AsInt64(), 0) << "fewer than 4 bytes read as 0";
    EXPECT_EQ(r->AsInt16(), 258);
    // Different lengths make raw values unequal even when the extra byte is zero.
    EXPECT_FALSE(r->IsEqual(*MakeText(-1, "\x02\x01\x00", 3)));
    EXPECT_TRUE(r->IsLessOrEqual(*MakeText(-1, "\x02\x01\x05", 3)));
    EXPECT_EQ(Str(r->Sample(0, 0, 0)), "ZZ");
}

TEST(ErBufferText, ChaineValuesKeepAFourByteSlot) {
    auto b = Make(25);
    EXPECT_EQ(b->GetSize(), 4);
    b->SetMax();
    EXPECT_EQ(b->AsChaine().GetLength(), 256);
    // The second word is a guard placed right behind the 4-byte slot: a write of the text itself
    // into the record would change it.
    uint32_t slot[2] = {0, 0xABCDEF01u};
    auto inRecord = CreateErBuffer(25, 4, false);
    inRecord->SetData(&slot[0]);
    inRecord->SetChaine(Chaine("a long memo text"));
    EXPECT_NE(slot[0], 0u);
    EXPECT_EQ(slot[1], 0xABCDEF01u) << "the value never spills out of its 4 bytes";
    // A second buffer on the same slot finds the whole text, so the slot refers to the text and
    // does not contain it. Clearing through one buffer empties the value for the other too.
    auto reader = CreateErBuffer(25, 4, false);
    reader->SetData(&slot[0]);
    EXPECT_EQ(Str(reader->AsChaine()), "a long memo text");
    inRecord->Clear();
    EXPECT_EQ(slot[0], 0u);
    EXPECT_TRUE(reader->IsEmpty());
}

TEST(ErBufferText, Guids) {
    auto g = Make(30);
    EXPECT_TRUE(g->IsEmpty());
    const EGuid id = EGuid::NewGuid();
    g->SetGuid(id);
    EXPECT_FALSE(g->IsEmpty());
    auto copy = Make(30);
    copy->Assign(*g);
    EXPECT_TRUE(copy->IsEqual(*g));
    // IsLessOrEqual is false even for equal values, so this type cannot be sorted with it.
    EXPECT_FALSE(copy->IsLessOrEqual(*g));
    EXPECT_EQ(Str(copy->AsChaine()), Str(id.ToString()));
}

TEST(ErBufferBlob, BytesAndTexts) {
    auto blob = Make(32);
    blob->SetDouble(2.5);
    EXPECT_DOUBLE_EQ(blob->AsDouble(), 2.5);
    int16_t two = 7;
    EBlobValue shortValue;
    shortValue.Set(&two, 2);
    blob->SetBlob(shortValue);
    // A number is read when enough bytes are stored: two bytes suffice for AsInt16, while AsInt64
    // gives 0.
    EXPECT_EQ(blob->AsInt64(), 0);
    EXPECT_EQ(blob->AsInt16(), 7);
    // Blobs do not compare as equal, not even with themselves, so IsEqual cannot be used to detect
    // a change.
    EXPECT_FALSE(blob->IsEqual(*blob));

    auto text = Make(33, -1, true);
    text->SetChaine(Chaine("abc"));
    // For blob types GetData points at an EBlobValue, not at the bytes. The stored size of 4
    // includes the NUL.
    const auto& value = *static_cast<const EBlobValue*>(text->GetData());
    EXPECT_EQ(value.GetSize(), 4u);
    EXPECT_EQ(std::string(value.GetData(), 4), std::string("ABC\0", 4));
    EXPECT_TRUE(text->Add(*MakeInt(1, 5)));
    EXPECT_EQ(Str(text->AsChaine()), "ABC5");

    auto rich = Make(34);
    rich->SetChaine(Chaine("Hello"));
    EXPECT_EQ(Str(rich->AsChaine()), "Hello");
    const int stored =
        Chaine(static_cast<const EBlobValue*>(rich->GetData())->GetData()).GetLength();
    // Emptiness of type 34 depends on the length of the stored form, with 50 as the limit, not on
    // the readable text. The expectation is therefore computed from what was stored.
    EXPECT_EQ(rich->IsEmpty(), stored < 50);
    int size = 0;
    EXPECT_EQ(rich->ResultType('+', *text, size), 34);
    EXPECT_EQ(size, 8);

    auto image = Make(35);
    // Starts from an unmodified value, so the flag seen at the end comes from the assignment.
    static_cast<EBlobValue*>(image->GetData())->AllocateForSize();
    image->Assign(*blob);
    const auto& imageValue = *static_cast<const EBlobValue*>(image->GetData());
    // The image type does not take over the bytes of type 32; the value stays empty but is marked
    // as modified.
    EXPECT_EQ(imageValue.GetSize(), 0u);
    EXPECT_TRUE(imageValue.IsModified());
}

TEST(ErBufferBlob, ExportSharesTheBlock) {
    auto blob = Make(32);
    blob->SetChaine(Chaine("shared"));
    EBlobValue out;
    // The destination must be a constructed EBlobValue. It receives a reference to the block, so
    // the equal handles prove that no bytes were copied.
    blob->Export(&out);
    EXPECT_STREQ(out.GetData(), "shared");
    EXPECT_EQ(out.Data().Handle(),
              static_cast<const EBlobValue*>(blob->GetData())->Data().Handle());
    auto none = CreateErBuffer(32, -1, false);
    // Without storage, a blob buffer still writes an empty value and releases what the destination
    // held, whereas the zero-size raw buffer leaves its destination alone.
    none->Export(&out);
    EXPECT_EQ(out.GetSize(), 0u);
    EXPECT_EQ(out.Data().Handle(), 0u);
}

} // namespace
