// Numbers, formats, character sets, fixed-size fields and hexadecimal text of Chaine.
#include "core/Chaine.h"
#include "core/CharTables.h"
#include "core/Cp1252.h"
#include "core/Loc.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TEST(ConversionTest, ReadingNumbers) {
    // Blanks are skipped around and between digits, so grouped thousands read as one number.
    EXPECT_EQ(Chaine(" 1 234 ").ToInt(), 1234);
    // Reading stops at the first character that cannot belong to the number and keeps the digits
    // before it.
    EXPECT_EQ(Chaine("12abc").ToInt(), 12);
    EXPECT_EQ(Chaine("").ToInt(), 0);
    EXPECT_EQ(Chaine("-2147483648").ToInt(), INT32_MIN);
    // A value beyond the type is clamped to its nearest limit instead of wrapping.
    EXPECT_EQ(Chaine("99999999999").ToInt(), INT32_MAX);
    EXPECT_EQ(Chaine("-9 223 372 036 854 775 808").ToInt64(), INT64_MIN);
    EXPECT_EQ(Chaine("4294967295").ToULong(), 4294967295u);
    EXPECT_EQ(Chaine("18446744073709551615").ToUInt64(), UINT64_MAX);
    EXPECT_DOUBLE_EQ(Chaine("3,5").ToDouble(), 3.5);
    EXPECT_DOUBLE_EQ(Chaine("1 234.25").ToDouble(), 1234.25);
}

TEST(ConversionTest, WritingNumbers) {
    EXPECT_EQ(Chaine().SetLong(-5), "-5");
    EXPECT_EQ(Chaine().SetLong(INT32_MIN), "-2147483648");
    EXPECT_EQ(Chaine().SetInt64(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Chaine().SetULong(4294967295u), "4294967295");
    EXPECT_EQ(Chaine().SetUInt64(UINT64_MAX), "18446744073709551615");
    // The double nearest to 2.675 lies slightly below it, so plain printf rounding would give
    // 2.67; SetDouble has to round the decimal value to reach 2.68.
    EXPECT_EQ(Chaine().SetDouble(2.675, 2), "2.68");
}

TEST(ConversionTest, IntegerAndNumberTexts) {
    // This check does not follow the range of ToInt: INT32_MIN is refused although ToInt reads it,
    // and 9999999999 passes although it exceeds INT32_MAX. A lone sign passes too.
    EXPECT_FALSE(Chaine("-2147483648").IsInt32Text());
    EXPECT_TRUE(Chaine("9999999999").IsInt32Text());
    EXPECT_TRUE(Chaine("  42  ").IsInt32Text());
    EXPECT_FALSE(Chaine("").IsInt32Text());
    EXPECT_TRUE(Chaine("+").IsInt32Text());
    EXPECT_FALSE(Chaine("4 2").IsInt32Text());
    EXPECT_FALSE(Chaine("-1").IsUInt32Text());
    EXPECT_TRUE(Chaine("12345678901234567890").IsUInt64Text());

    // After a blank, a group needs three digits when another blank or a decimal sign follows: "1
    // 234,5" passes, "1 2345,6" and "1 23 4" fail. The last group of a text without decimals is
    // not held to this, so "1 2345" passes. An exponent needs a digit after its letter and sign.
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"   ", true},    {"1 234", true},   {"1 234,5", true}, {"1 2345,6", false},
        {"1E", false},    {"1E+x", false},   {"1E+5", true},    {"1 234 567,89", true},
        {"-12.5", true},  {"1e10", true},    {".5", true},      {"-", true},
        {"1 2345", true}, {"1 23 4", false}, {"1,2,3", false},  {"12a", false},
        {"1.5.6", false}, {",5,", false},    {"1  2", false},   {"x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.text).IsNumber(), c.number) << '"' << c.text << '"';
}

TEST(ConversionTest, PrintfFormatting) {
    EXPECT_EQ(Chaine().Format("%s|%5d", "ab", 7), "ab|    7");
    Chaine empty("x");
    // A result of no characters must still replace the old "x".
    empty.Format("%s", "");
    EXPECT_TRUE(empty.IsEmpty());
    const std::string big(1000, 'z');
    EXPECT_EQ(Chaine().Format("<%s>", big.c_str()).GetLength(), 1002);
    // The process's locale never changes the decimal point.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the text behind the returned pointer, so the name is
    // copied before the locale changes.
    const std::string saved = before ? before : "C";
    // setlocale returns null and changes nothing when a locale is not installed, so the check runs
    // only where one of the two exists.
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(Chaine().Format("%.2f", 1.5), "1.50");
    }
    // The locale belongs to the whole process; left changed, it would reach the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(Chaine().Format("%.2f|%E", 1.5, 10.0), "1.50|1.000000E+01");
}

TEST(ConversionTest, MessageFormatting) {
    EXPECT_EQ(Chaine().FormatMessage("%2 and %1", "one", "two"), "two and one");
    // An insert takes a printf format between exclamation marks and is read as a string without
    // one; %n writes a CR LF pair.
    EXPECT_EQ(Chaine().FormatMessage("n=%1!d! s=%2%n%%", 42, "x"), "n=42 s=x\r\n%");
    EXPECT_EQ(Chaine().FormatMessage("cut%0here"), "cut");
    // The arguments are variadic, so each size in the format must match the type passed: I64d with
    // LL, ld with L.
    EXPECT_EQ(Chaine().FormatMessage("%1!I64d!/%2!5ld!", -5000000000LL, 7L), "-5000000000/    7");
    Chaine unchanged("keep");
    // A format that lacks its closing mark, or asks for a floating-point conversion as below,
    // leaves the old text in place.
    unchanged.FormatMessage("%1!d", 1);
    EXPECT_EQ(unchanged, "keep");
    unchanged.FormatMessage("%1!f!", 1.0);
    EXPECT_EQ(unchanged, "keep");
}

TEST(ConversionTest, SystemAndShellMessages) {
    // The French texts expected below depend on this language being set first.
    ELoc::Instance().SetLanguage(1036);
    EXPECT_EQ(Chaine().FormatSystemMessage(123456), "Erreur Windows : 123456");
    EXPECT_EQ(Chaine().FormatSystemMessage(5), "Acc\xE8s refus\xE9.");
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // unsplit, the "e" after \xE9 would join the escape.
    EXPECT_EQ(Chaine().FormatShellExecuteError(31, "a.pdf", "print"), "Pas d'application associ\xE9"
                                                                      "e pour imprimer a.pdf.");
    // ShellExecute reports success with values above 32, so 42 is not an error code.
    EXPECT_EQ(Chaine().FormatShellExecuteError(42, "a.pdf", "print"), "");
    EXPECT_EQ(Chaine().FormatShellExecuteError(9, "a.pdf", ""),
              "Erreur inconnue (9) pour ouvrir a.pdf.");
    // A verb without a translation is inserted as given, whereas "print" above becomes "imprimer".
    EXPECT_EQ(Chaine().FormatShellExecuteError(28, "a.pdf", "Custom"),
              "Pas de r\xE9ponse de l'application qui doit Custom a.pdf.");
    EXPECT_EQ(Chaine().FormatShellExecuteError(2, "a.pdf", ""), "Le fichier sp\xE9"
                                                                "cifi\xE9 est introuvable.");
}

TEST(ConversionTest, AccentTable) {
    EXPECT_EQ(Chaine("\xC9l\xE8ve \xE0 No\xEBl").RemoveAccents(), "Eleve a Noel");
    EXPECT_EQ(Chaine("\x9C"
                     "uf \xBD")
                  .ToPlainAscii(),
              " uf  ");
    // One entry per byte from 0xC0 to 0xFF, indexed by b - 0xC0: 0xC7 is entry 7, "C". Bytes
    // without a bare letter, such as 0xD7 and 0xF7, stand for themselves.
    const char* bare = "AAAAAAACEEEEIIIIDNOOOOO\xD7OUUUUY\xDE\xDF"
                       "aaaaaaaceeeeiiiidnooooo\xF7ouuuuy\xFE\xFF";
    for (int b = 0xC0; b <= 0xFF; ++b)
        EXPECT_EQ(static_cast<unsigned char>(MapAccentChar(static_cast<char>(b))),
                  static_cast<unsigned char>(bare[b - 0xC0]))
            << std::hex << b;
    for (int b = 0; b < 0xC0; ++b)
        EXPECT_EQ(tx::core::kAccentTable[b], b);
    char buffer[] = "\xE9t\xE9\0\xE9";
    // Work stops at the zero byte even though the length covers five bytes, so the last \xE9 keeps
    // its accent.
    RemoveAccentsBuffer(buffer, 5);
    EXPECT_EQ(std::string(buffer, 5), std::string("ete\0\xE9", 5));
    RemoveAccentsBuffer(nullptr, 5);
}

TEST(ConversionTest, MacTables) {
    const auto& toWindows = tx::core::MacToWindowsTable();
    const auto& toMac = tx::core::WindowsToMacTable();
    const struct {
        unsigned char from;
        unsigned char to;
    } macToWindows[] = {
        {0x8E, 0xE9}, {0x80, 0xC4}, {0xAA, 0x2F}, {0xAD, 0x7E}, {0xB0, 0x56}, {0xB2, 0x23},
        {0xB3, 0x3C}, {0xB6, 0x6F}, {0xBD, 0x99}, {0xDA, 0x9B}, {0xDB, 0xA4}, {0xDC, 0x89},
        {0xDD, 0x8B}, {0xF5, 0x69}, {0xE4, 0x20}, {0xB7, 0x20}, {0xFF, 0x20}, {0xCE, 0x8C},
        {0xD2, 0x93}, {0xA5, 0x95}, {0xCA, 0xA0}, {0x41, 0x41},
    };
    for (const auto& c : macToWindows)
        EXPECT_EQ(toWindows[c.from], c.to) << std::hex << int(c.from);
    const struct {
        unsigned char from;
        unsigned char to;
    } windowsToMac[] = {
        {0xE9, 0x8E}, {0x80, 0x45}, {0x89, 0xDC}, {0x8A, 0x53}, {0x8B, 0xDD}, {0x99, 0xBD},
        {0xA4, 0xDB}, {0xCF, 0xCF}, {0xD0, 0x41}, {0xD7, 0x78}, {0xFD, 0x79}, {0x81, 0x20},
        {0xFE, 0x20}, {0x9C, 0xCF}, {0xC4, 0x80}, {0xFF, 0xD8}, {0x41, 0x41},
    };
    // The two tables are not inverses: 0xCF and 0x9C both go to 0xCF, and 0x81 and 0xFE both
    // become a blank.
    for (const auto& c : windowsToMac)
        EXPECT_EQ(toMac[c.from], c.to) << std::hex << int(c.from);
    // Accented letters, which both sets have, survive a round trip.
    for (int b = 0xC0; b <= 0xFF; ++b)
        if (b != 0xCF && b != 0xD0 && b != 0xD7 && b != 0xDD && b != 0xDE && b != 0xF0 &&
            b != 0xFD && b != 0xFE) {
            // The bytes left out cannot all come back: 0xD0 goes to 0x41, which reads back as
            // 0x41.
            EXPECT_EQ(toWindows[toMac[b]], b) << std::hex << b;
        }

    Chaine mac("\x8E\x0A", 2);
    // Each lone line feed becomes CR LF, so the text grows from two bytes to three; ToMacText
    // drops the CR again.
    EXPECT_EQ(mac.FromMacText(), "\xE9\r\n");
    EXPECT_EQ(Chaine("\xE9\r\n").ToMacText(), "\x8E\n");
}

TEST(ConversionTest, OemCodePage850) {
    const struct {
        unsigned char oem;
        unsigned char ansi;
    } pairs[] = {
        {0x82, 0xE9}, {0x85, 0xE0}, {0x87, 0xE7}, {0x80, 0xC7}, {0x90, 0xC9}, {0x9C, 0xA3},
        {0xE1, 0xDF}, {0xF8, 0xB0}, {0xFF, 0xA0}, {0xCF, 0xA4}, {0xD5, 'i'},  {0xC4, '-'},
        {0xB3, '|'},  {0xDA, '+'},  {0x41, 0x41}, {0x9F, 0x83}, {0xB0, '?'},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(tx::core::OemToAnsiTable()[p.oem], p.ansi) << std::hex << int(p.oem);
    // Every Windows-1252 character that code page 850 has goes there and back unchanged.
    for (int b = 0; b < 256; ++b) {
        const unsigned char oem = tx::core::AnsiToOemTable()[b];
        // Comparing the Unicode values tells an exact counterpart from a mere likeness. 0x8A
        // becomes a plain "S", a different character, so it is not expected to come back.
        if (tx::core::Oem850ToUnicode(oem) ==
            tx::core::Cp1252ToUnicode(static_cast<unsigned char>(b))) {
            EXPECT_EQ(tx::core::OemToAnsiTable()[oem], b) << std::hex << b;
        }
    }
    EXPECT_EQ(Chaine("\xC9t\xE9 \x8A").AnsiToOem(), "\x90t\x82 S");
    EXPECT_EQ(Chaine("\x90t\x82").OemToAnsi(), "\xC9t\xE9");
    // A character the target page lacks becomes a blank here, while an unknown page number, as in
    // the last check, leaves the text as it was.
    EXPECT_EQ(Chaine("\x80\xE9").ToCodePage(850), " \x82");
    EXPECT_EQ(Chaine("\x80\xE9").ToCodePage(28591), " \xE9");
    EXPECT_EQ(Chaine("\xE9").ToCodePage(12345), "\xE9");
}

TEST(ConversionTest, FixedSizeFields) {
    char field[6] = "#####";
    Chaine("abc").CopyPadded(field, 5, ' ');
    EXPECT_EQ(std::string(field, 5), "abc  ");
    // CopyPadded keeps the last place for the fill, so five places take at most four characters;
    // CopyToField uses all five and then writes no terminator.
    Chaine("abcdef").CopyPadded(field, 5, ' ');
    EXPECT_EQ(std::string(field, 5), "abcd ");
    Chaine("abcdef").CopyToField(field, 5, ' ');
    EXPECT_EQ(std::string(field, 5), "abcde");
    Chaine("ab").CopyToField(field, 5, '\0');
    EXPECT_EQ(std::string(field, 5), std::string("ab\0\0\0", 5));
    EXPECT_EQ(Chaine().GetTextOrNull(true), nullptr);
    EXPECT_STREQ(Chaine().GetTextOrNull(false), "");
}

TEST(ConversionTest, HexadecimalText) {
    const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
    EXPECT_EQ(Chaine().SetHex(bytes, 3), "00AB7F");
    char out[5];
    // The result counts the bytes decoded, and the rest of the output is filled with zeros.
    EXPECT_EQ(Chaine("00ab7f").HexToBytes(out, 5), 3);
    EXPECT_EQ(std::string(out, 5), std::string("\x00\xAB\x7F\x00\x00", 5));
    // Without an output buffer the count is still limited by the given size: three bytes are
    // available, two are reported.
    EXPECT_EQ(Chaine("00ab7f").HexToBytes(nullptr, 2), 2);
    EXPECT_EQ(Chaine("0000040c").HexToULong(), 1036u);
    // Reading ends at the first character that is not a hex digit, and a value too large for 32
    // bits is clamped as with FFFFFFFFFF below.
    EXPECT_EQ(Chaine("12G4").HexToULong(), 0x12u);
    EXPECT_EQ(Chaine("").HexToULong(), 0u);
    EXPECT_EQ(Chaine("FFFFFFFFFF").HexToULong(), 0xFFFFFFFFu);
    EXPECT_EQ(Chaine().SetHexULong(1036), "0000040C");
}

TEST(ConversionTest, EnvironmentAndNames) {
    EXPECT_TRUE(Chaine("valeur \xE9").SetEnvironment("TX_TEXTSVC_TEST"));
    // The environment holds UTF-8 while Chaine holds Windows-1252, so \xE9 is stored as two bytes
    // and converted back on reading.
    EXPECT_STREQ(std::getenv("TX_TEXTSVC_TEST"), "valeur \xC3\xA9");
    EXPECT_EQ(Chaine().SetFromEnvironment("TX_TEXTSVC_TEST"), "valeur \xE9");
    // An undefined name keeps its percent signs, and so does a percent sign without a partner.
    EXPECT_EQ(Chaine("[%TX_TEXTSVC_TEST%] %NOT_DEFINED_X% 5%").ExpandEnvironment(),
              "[valeur \xE9] %NOT_DEFINED_X% 5%");
    // Setting a variable from an empty Chaine removes it, which the null from getenv confirms
    // below.
    EXPECT_TRUE(Chaine().SetEnvironment("TX_TEXTSVC_TEST"));
    EXPECT_EQ(Chaine("x").SetFromEnvironment("TX_TEXTSVC_TEST"), "");
    EXPECT_EQ(std::getenv("TX_TEXTSVC_TEST"), nullptr);
    EXPECT_LE(Chaine().SetComputerName().GetLength(), 15);
    const passwd* entry = ::getpwuid(::geteuid());
    // getpwuid returns null for a user id without an account entry, and then there is no name to
    // compare with.
    if (entry != nullptr) {
        EXPECT_EQ(Chaine().SetUserName(), entry->pw_name);
    }
}

} // namespace
