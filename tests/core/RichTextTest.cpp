// RTF and HTML conversions of Chaine texts.
#include "core/Chaine.h"
#include "core/Loc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class RichTextTest : public ::testing::Test {
protected:
    // The footnote reference and the heading of the notes are produced in the current language of
    // ELoc, so it is set before each test instead of relying on what ran earlier.
    void SetUp() override { ELoc::Instance().SetLanguage(1036); }
};

Chaine FromRtf(const char* rtf) {
    return Chaine(rtf).RtfToText();
}

TEST_F(RichTextTest, ReaderKeepsTheVisibleText) {
    // A last \par adds no line break, and text without an RTF header gives nothing. A HYPERLINK
    // field yields its target, other fields the result they show. Headers go before the body and
    // footers after it, wherever they stand in the source. Hex bytes follow the declared character
    // set: 82 under \pc and 8e under \mac both become E9. After \bin3 the next three bytes are
    // skipped, so those braces close no group; a negative count skips nothing, and one past the
    // end ends the text.
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"", ""},
        {"no braces at all", ""},
        {"{\\rtf1\\ansi Hello\\par World\\par}", "Hello\r\nWorld"},
        {"{\\rtf1 a\\par\\par b}", "a\r\n\r\nb"},
        {"{\\rtf1 A\\'e9\\'20B}", "A\xE9"
                                  "B"},
        {"{\\rtf1 {\\*\\unknown hidden}{\\fonttbl{\\f0 Arial;}}{\\tc entry}text}", "text"},
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"target\"}{\\fldrslt shown}}}", "target"},
        {"{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt shown}}}", "shown"},
        {"{\\rtf1 a\\tab b\\line c\\emdash d\\bullet\\lquote\\ldblquote}", "a\tb\r\nc-d*'\""},
        {"{\\rtf1 \\{x\\}\\\\ y\\~z\\-w}", "{x}\\ y z-w"},
        {"{\\rtf1 {\\caps abc}\\plain d}", "ABCd"},
        {"{\\rtf1\\pc \\'82t\\'82}", "\xE9t\xE9"},
        {"{\\rtf1\\mac \\'8e}", "\xE9"},
        {"{\\rtf1 {\\header Top}Body{\\footer Bottom}}", "Top\r\n\r\nBody\r\n\r\nBottom"},
        {"{\\rtf1 {\\*\\pgdsctbl{\\header Top}}Body}", "Body"},
        {"{\\rtf1 A\\par{\\pict 01}{\\footer End}B\\par}", "A\r\nB\r\n\r\nEnd"},
        {"{\\rtf1 x\\bin3 }}}y}", "xy"},
        {"{\\rtf1 x\\bin-5 y}", "xy"},
        {"{\\rtf1 x\\bin99999 y}", "x"},
        {"}}{\\rtf1 open {{{ end", "open  end"},
        {"{\\rtf1 bad\\'zz hex\\", "bad hex"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FromRtf(c.rtf), c.text) << c.rtf;
}

TEST_F(RichTextTest, Footnotes) {
    // The reference is numbered where the note stands, and its text is gathered after the body.
    // The expected literal is split after \xB0 because a hex escape takes every hex digit that
    // follows and would swallow the 1.
    EXPECT_EQ(FromRtf("{\\rtf1 Body{\\footnote note}}"),
              "Body (cf note n\xB0"
              "1) \r\n\r\nNotes :\r\n1.__  note\r\n\r\n");
    // As word processors write them: an ignorable destination after the reference character.
    EXPECT_EQ(FromRtf("{\\rtf1 Corps{\\super\\chftn}{\\*\\footnote\\pard La note.} suite.}"),
              "Corps (cf note n\xB0"
              "1)  suite.\r\n\r\nNotes :\r\n1.__  La note.\r\n\r\n");
}

TEST_F(RichTextTest, Tables) {
    // The expected widths come to one character per 90 units of \cellx, bar included: 1800 / 90 =
    // 20, that is a bar, the letter and 18 blanks. The 450 columns below give 5, a bar and 4
    // characters.
    const std::string blanks(18, ' ');
    EXPECT_EQ(FromRtf("{\\rtf1 \\trowd\\cellx1800\\cellx3600\\intbl A\\cell B\\cell\\row}"),
              ("|A" + blanks + "|B" + blanks + "|\r\n").c_str());
    EXPECT_EQ(FromRtf("{\\rtf1 \\trowd\\row}"), "|\r\n");
    // A long cell continues on the next lines of its row; the other cells are padded.
    EXPECT_EQ(FromRtf("{\\rtf1 \\trowd\\cellx450\\cellx900\\intbl aaa bbb\\cell c\\cell\\row}"),
              "|aaa |c   |\r\n|bbb |    |\r\n");
    // A nested table's cells stay apart in the cell that holds it; the paragraph written for
    // readers without nested tables is not read.
    EXPECT_EQ(FromRtf("{\\rtf1 \\trowd\\cellx1800\\cellx3600\\intbl A\\cell\\pard\\intbl\\itap2 N1"
                      "\\nestcell N2\\nestcell{\\*\\nesttableprops\\trowd\\cellx900\\nestrow}"
                      "{\\nonesttables\\par}\\pard\\intbl\\itap1 \\cell\\row}"),
              ("|A" + blanks + "|N1 N2 " + std::string(13, ' ') + "|\r\n").c_str());
    // A huge column width does not turn into a huge row.
    EXPECT_LT(FromRtf("{\\rtf1 \\trowd\\cellx2000000000\\intbl a\\cell\\row}").GetLength(), 300);
}

TEST_F(RichTextTest, WritingRtf) {
    Chaine text("a{b}\\c\n");
    // The blank after \par ends the control word; without it, letters that follow would be read as
    // part of its name.
    EXPECT_EQ(text.EscapeRtf(), "a\\{b\\}\\\\c\\par ");
    EXPECT_EQ(Chaine("\xE9\t\r").EscapeRtf(), "\\'e9\\tab ");
    const char* header =
        "\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman Arial;}}\\f0\\fs20 ";
    // An empty argument selects the default header; the next check shows that a given one replaces
    // it entirely.
    EXPECT_EQ(Chaine("x").SetRtfFromText(""),
              (std::string("{\\rtf1") + header + "x\\par }").c_str());
    EXPECT_EQ(Chaine("x").SetRtfFromText("\\ansi "), "{\\rtf1\\ansi x\\par }");
    // Leading blanks and line breaks are skipped, but the control word must be in lower case, and
    // {\rtf alone is not enough.
    EXPECT_TRUE(Chaine("  \r\n{\\rtf1\\ansi").IsRtf());
    EXPECT_FALSE(Chaine("{\\RTF1").IsRtf());
    EXPECT_FALSE(Chaine("{\\rtf").IsRtf());
}

TEST_F(RichTextTest, PlainTextSurvivesARoundTrip) {
    const char* texts[] = {"Facture n\xB0 12\r\nTotal : 1 234,50 \x80", "{braces} \\ back\tslash",
                           "\xC9t\xE9 \xE0 No\xEBl \x9C"};
    for (const char* text : texts) {
        Chaine rtf(text);
        rtf.SetRtfFromText("");
        EXPECT_TRUE(rtf.IsRtf());
        // The reader works on a copy, so rtf still holds the written form for the failure message.
        EXPECT_EQ(Chaine(rtf).RtfToText(), text) << rtf.c_str();
    }
    // A fragment has no {\rtf1 header, and RtfToText would return an empty text for it.
    EXPECT_EQ(Chaine("a\\par b").RtfFragmentToText(), "a\r\nb");
}

// Noise made of the characters that steer the readers: nothing may crash or loop.
TEST(HostileInputTest, ReadersStayWellBehaved) {
    const char alphabet[] = "{}\\'*;&#abcinrtfx09-~ \r\n";
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (int round = 0; round < 200; ++round) {
        std::string noise;
        for (int i = 0; i < 2000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The high bits are used because the low bits of such a generator repeat after a short
            // cycle. The - 1 leaves out the terminator, which would cut the text short when it is
            // passed as a C string.
            noise += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
        }
        // The header gets the noise past the first check, into the part of the reader that handles
        // groups and control words.
        Chaine rtf(("{\\rtf1 " + noise).c_str());
        rtf.RtfToText();
        Chaine html(noise.c_str());
        html.HtmlDecode();
        // HtmlDecode changes the text in place and may never lengthen it: even &oelig;, which
        // gives two letters, takes seven characters.
        EXPECT_LE(html.GetLength(), static_cast<int>(noise.size()));
    }
    std::string words = "{\\rtf1 ";
    // Thousands of cells, each declared with a huge width, wait for the single \row at the end;
    // the reader must still finish and return text.
    for (int i = 0; i < 5000; ++i)
        words += "\\trowd\\cellx2000000000\\intbl\\cell";
    words += "\\row}";
    EXPECT_FALSE(Chaine(words.c_str()).RtfToText().IsEmpty());
}

TEST(HtmlTest, Escaping) {
    // A carriage return and line feed together give one <BR>, and a tab gives a blank. Byte 0x80
    // is written with its byte value, 128, not its Unicode number, while 0x7F passes unchanged.
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"a<b & c", "a&lt;b &amp; c"},
        {"x\ty\r\n", "x y<BR>"},
        {"\x80", "&#128;"},
        {"\xE9\xA0\"", "&eacute;&nbsp;&quot;"},
        {"\x01\x7F\xFF", "&#1;\x7F&yuml;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.text).HtmlEscape(), c.html) << c.text;
}

TEST(HtmlTest, Decoding) {
    // Entity names are case-sensitive: &EACUTE; is unknown, and unknown names are dropped. Numbers
    // are Unicode values brought back to Windows-1252, so 8364 gives 0x80, while 9731 has no
    // equivalent and vanishes. Hexadecimal references are not read, yet blanks inside a decimal
    // one are ignored. An ampersand that starts no entity stays, as in R&D, but one at the very
    // end is lost.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"R&eacute;f", "R\xE9"
                       "f"},
        {"&#65;", "A"},
        {"&oelig;", "oe"},
        {"&OElig;", "OE"},
        {"&unknown;x", "x"},
        {"&amp", "&"},
        {"&EACUTE;", ""},
        {"a&", "a"},
        {"&#8364;", "\x80"},
        {"&#8217;", "\x92"},
        {"&#9731;x", "x"},
        {"&#x41;", ""},
        {"&# 6 5;", "A"},
        {"&lt;&gt;&quot;", "<>\""},
        {"Tom & Jerry", "Tom & Jerry"},
        {"R&D", "R&D"},
        {"a && b &amp; c", "a && b & c"},
        {"&;x", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.html).HtmlDecode(), c.text) << c.html;
}

TEST(HtmlTest, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Zero would end the C string, and tab, carriage return and line feed are left out because
    // HtmlEscape turns them into a blank or <BR>, which cannot be undone.
    for (int b = 1; b < 256; ++b)
        if (b != '\t' && b != '\r' && b != '\n')
            all += static_cast<char>(b);
    Chaine text(all.c_str());
    EXPECT_EQ(Chaine(text).HtmlEscape().HtmlDecode(), text);
}

} // namespace
