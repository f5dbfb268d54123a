/*
 * Pins the exact results of the shared helpers for durations, field texts, bank identifiers and
 * random values. The formatting helpers run over tables of inputs and expected texts. Helpers that
 * edit a caller's buffer work on local arrays, and several are called twice so that the second
 * call starts from the first one's result. Random values have no fixed answer, so they are checked
 * against their bounds over many draws. The tests share no variables and do not depend on one
 * another's order.
 */
#include "core/BankIdentifiers.h"
#include "core/Durations.h"
#include "core/FieldText.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(Durations, HoursAndMinutes) {
    // The hours take six columns, then come h and two digits of minutes: 1.5 gives five blanks and
    // 1h30. The minus sign must survive when the whole hours are zero, as in -0.5. Zero gives an
    // empty text, and so does 1000000, which needs seven columns.
    struct {
        double hours;
        const char* text;
    } cases[] = {{1.5, "     1h30"},    {-2.25, "    -2h15"}, {0.0, ""},
                 {0.9999, "     0h60"}, {1000000.0, ""},      {999998.0, "999998h00"},
                 {-0.5, "    -0h30"}};
    for (const auto& c : cases)
        EXPECT_STREQ(FormatHoursMinutes(c.hours).c_str(), c.text) << c.hours;
}

TEST(Durations, ElapsedTexts) {
    // The format follows the size: 75 is 1 x 60 + 15, shown 01:15; 3725 is 3600 + 2 x 60 + 5,
    // shown 01:02:05; 90000 is 86400 + 3600, a day and an hour. Zero and negative times give a
    // dash.
    struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "-"},      {-1.0, "-"},          {0.5, "500.000ms"},      {12.3456, "12.346s"},
        {75.0, "01:15"}, {3725.0, "01:02:05"}, {90000.0, "1j 01:00:00"}};
    for (const auto& c : cases)
        EXPECT_STREQ(ElapsedSecondsText(c.seconds).c_str(), c.text) << c.seconds;
    // The call with true starts the measure in counter and returns exactly zero. The call with
    // false reads the same counter, and its result varies from run to run, hence the mere lower
    // bound.
    int64_t counter = 0;
    EXPECT_EQ(StopWatch(counter, true), 0.0);
    EXPECT_GE(StopWatch(counter, false), 0.0);
}

TEST(FieldText, InternetAddressesAndBlanks) {
    EXPECT_TRUE(IsInternetAddress("Wwwsite"));
    EXPECT_TRUE(IsInternetAddress("HTTPS://x"));
    EXPECT_TRUE(IsInternetAddress("ftp:x"));
    EXPECT_FALSE(IsInternetAddress("mailto:x"));
    EXPECT_FALSE(IsInternetAddress("ww"));

    Chaine text("\t a  b\t\tc  ");
    // False means the text had to be changed, true that it was already normal, so the second call
    // on the same text returns true.
    EXPECT_FALSE(NormalizeSpaces(text));
    EXPECT_STREQ(text.c_str(), "a b c");
    EXPECT_TRUE(NormalizeSpaces(text));

    char buffer[] = "  x   y ";
    EXPECT_FALSE(NormalizeSpacesBuffer(buffer));
    EXPECT_STREQ(buffer, "x y");
    // Index 7 held the last blank of the eight-character input. It must be zero although the new
    // text ends at index 3.
    EXPECT_EQ(buffer[7], 0);
    EXPECT_TRUE(NormalizeSpacesBuffer(buffer));
    EXPECT_FALSE(NormalizeSpacesBuffer(nullptr));
}

TEST(FieldText, AddressLines) {
    // Room for 38 characters and the terminator. The old texts put in by reset show which lines a
    // call leaves untouched.
    char l1[39], l2[39], l3[39];
    auto reset = [&] {
        std::strcpy(l1, "old1");
        std::strcpy(l2, "old2");
        std::strcpy(l3, "old3");
    };
    reset();
    SplitAddressLines("12 rue des Lilas\r\nBatiment B", l1, l2, l3);
    EXPECT_STREQ(l1, "12 rue des Lilas");
    EXPECT_STREQ(l2, "Batiment B");
    EXPECT_STREQ(l3, "old3");

    reset();
    // The first line ends after 37 characters; adding a blank and "C," would make 40, over the
    // limit of 38, so the break falls on the blank before it.
    SplitAddressLines("Residence des Grands Chenes, escalier C, porte 12", l1, l2, l3);
    EXPECT_STREQ(l1, "Residence des Grands Chenes, escalier");
    EXPECT_STREQ(l2, "C, porte 12");
    EXPECT_STREQ(l3, "old3");

    // Four short lines are joined and rewrapped, whatever their line breaks.
    for (const char* four : {"a\r\nb\r\nc\r\nd", "a\nb\nc\nd"}) {
        reset();
        SplitAddressLines(four, l1, l2, l3);
        EXPECT_STREQ(l1, "a b c d");
        EXPECT_STREQ(l2, "old2");
    }
    // A word longer than a line is cut, never written past the buffer.
    reset();
    const std::string word(60, 'x');
    SplitAddressLines(word.c_str(), l1, l2, l3);
    // 38 + 22 gives the 60 characters back: the rest of the cut word goes on to the second line.
    EXPECT_EQ(std::strlen(l1), 38u);
    EXPECT_EQ(std::strlen(l2), 22u);
}

TEST(FieldText, CodesAndPadding) {
    char code[8] = "123";
    ZeroPadLeft(code, 5);
    EXPECT_STREQ(code, "00123");
    // A width below the present length neither cuts nor pads the text.
    ZeroPadLeft(code, 3);
    EXPECT_STREQ(code, "00123");

    char id[16] = "12-34/5 6.7";
    ZeroFillSymbols(id, 15);
    // The dash and the slash become zeros in place, but the dot after the blank stays: the
    // replacement ends at the first blank.
    EXPECT_STREQ(id, "1203405 6.7");

    char field[8] = "ab\xE9z";
    // The width of 3 leaves out the z, and the accented byte does not survive. The return value is
    // 3 although the text left is two characters long.
    EXPECT_EQ(UpperCodeField(field, 3), 3);
    EXPECT_STREQ(field, "AB");
    EXPECT_EQ(UpperCodeField(nullptr, 3), 0);
}

TEST(FieldText, PhonePrefix) {
    // The prefix is written b then a, so 6 and 0 give 06. Eight digits get it in front; ten digits
    // have their first two replaced, 0123456789 becoming 0623456789. With 0 and 0 just the
    // separators go, and 123 comes back as it was.
    struct {
        const char* in;
        int a, b;
        const char* out;
    } cases[] = {{"", 3, 3, "33"},
                 {"01", 3, 3, "33"},
                 {"01 23 45 67", 6, 0, "0601234567"},
                 {"01.23.45.67.89", 6, 0, "0623456789"},
                 {"123", 6, 0, "123"},
                 {"01 23", 0, 0, "0123"}};
    for (const auto& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.in);
        SetPhonePrefix(buffer, sizeof buffer, c.a, c.b);
        EXPECT_STREQ(buffer, c.out) << c.in;
    }
    char small[6] = "1234";
    // Five digits and the terminator fill the six bytes, so there is no room for a longer number.
    std::strcpy(small, "12345");
    SetPhonePrefix(small, sizeof small, 6, 0);
    EXPECT_STREQ(small, "12345");
}

TEST(BankIdentifiers, StoredLayout) {
    EIBAN iban;
    iban.SetIBAN("FR76 3000 6000 0112 3456 7890 189");
    // Reads the objects as raw bytes: each part ends with its own zero, so the parts of the IBAN
    // start at 0, 3 and 6, and those of the BIC at 0, 5, 8 and 11. Reordering or resizing the
    // members would break this.
    const char* bytes = reinterpret_cast<const char*>(&iban);
    EXPECT_STREQ(bytes, "FR");
    EXPECT_STREQ(bytes + 3, "76");
    EXPECT_STREQ(bytes + 6, "30006000011234567890189");
    EBIC bic;
    bic.SetBIC("BNPAFRPPXXX");
    const char* b = reinterpret_cast<const char*>(&bic);
    EXPECT_STREQ(b, "BNPA");
    EXPECT_STREQ(b + 5, "FR");
    EXPECT_STREQ(b + 8, "PP");
    EXPECT_STREQ(b + 11, "XXX");
}

TEST(BankIdentifiers, ValidityTextAndComparison) {
    EIBAN a, b, bad;
    a.SetIBAN("FR7630006000011234567890189");
    b.SetIBAN("fr76 3000 6000 0112 3456 7890 189");
    // Check digits 77 in place of 76 make the number invalid. Its text is then given without the
    // groups of four.
    bad.SetIBAN("FR7730006000011234567890189");
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(b.IsValid());
    EXPECT_FALSE(bad.IsValid());
    EXPECT_TRUE(SameIBAN(a, b));
    EXPECT_FALSE(SameIBAN(a, bad));
    EXPECT_STREQ(IBANText(b).c_str(), "FR76 3000 6000 0112 3456 7890 189");
    EXPECT_STREQ(IBANText(bad).c_str(), "FR7730006000011234567890189");
    EXPECT_EQ(a.Content(), "30006000011234567890189");
    EXPECT_TRUE(EIBAN().IsEmpty());

    EBIC x, y, z;
    x.SetBIC("BNPAFRPP");
    // Case and blanks do not count, and an eight-character BIC equals the same one ending in XXX.
    // Two invalid codes can still compare equal, as z and z2 do.
    y.SetBIC("bnpa fr pp xxx");
    z.SetBIC("BNP1FRPP");
    EXPECT_TRUE(x.IsValid());
    EXPECT_TRUE(SameBIC(x, y));
    EXPECT_FALSE(z.IsValid());
    EXPECT_STREQ(BICText(y).c_str(), "BNPAFRPPXXX");
    EXPECT_STREQ(BICText(z).c_str(), "BNP1FRPP");
    EBIC z2;
    z2.SetBIC("bnp1frpp");
    EXPECT_TRUE(SameBIC(z, z2));
}

TEST(Random, RangesAndTexts) {
    // Both integer ranges include their ends, while the float stays strictly below its limit.
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomRange(-3, 7);
        EXPECT_GE(r, -3);
        EXPECT_LE(r, 7);
        const int s = RandomRangeSmall(5, 9);
        EXPECT_GE(s, 5);
        EXPECT_LE(s, 9);
        const double d = RandomDouble(10.0, 2);
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 10.0);
        EXPECT_LT(RandomFloat(1.0f, 0), 1.0f);
    }
    char text[32];
    for (int i = 0; i < 200; ++i) {
        // The longest length comes before the shortest. With true the whole text is capitals; with
        // false just the first character is checked.
        RandomText(text, 20, 10, true);
        const size_t n = std::strlen(text);
        EXPECT_GE(n, 10u);
        EXPECT_LE(n, 20u);
        for (size_t k = 0; k < n; ++k)
            EXPECT_TRUE(text[k] >= 'A' && text[k] <= 'Z') << text;
        RandomText(text, 20, 10, false);
        EXPECT_TRUE(text[0] >= 'A' && text[0] <= 'Z') << text;
    }
    std::vector<int> items{4, 5, 6};
    const int& picked = RandomElement(std::span<int>(items));
    EXPECT_TRUE(picked >= 4 && picked <= 6);
    EXPECT_THROW(RandomElement(std::span<int>()), std::invalid_argument);
}

} // namespace
