// INI documents: values read and replaced in place, new keys and sections added, other lines
// kept, one line per value.
#include "platform/os/IniDocument.h"
#include "platform/os/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Writes the bytes as given, in binary mode so that line ends stay exact, and returns the path.
// The unnamed stream is closed at the end of its statement, so the text is on disk before the
// caller opens it. An existing file of that name is replaced.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Gives the raw bytes, so the tests can compare line ends and encoding; a file that cannot be
// opened gives empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(IniDocumentTest, ReadsWhatTheFileSays) {
    // The sample mixes both line ends, blanks around a key and its value, and a quoted value, all
    // of which the reader must take off.
    IniDocument ini{
        Chaine(WriteFile("read.ini", "; note\r\n[KRWZ.0]\r\n Cle = 42 \r\nNom=\"A B\"\r\n"
                                     "[Maj]\nDateLiv=x\n")
                   .c_str())};
    // The number column is what GetInt gives with -1 as its default: 42 for the key holding
    // digits, -1 for text such as "A B" and for keys that are absent.
    struct Case {
        const char* section;
        const char* key;
        bool present;
        const char* text;
        long number;
    } cases[] = {
        {"KRWZ.0", "Cle", true, "42", 42},  {"krwz.0", "CLE", true, "42", 42},
        {"KRWZ.0", "Nom", true, "A B", -1}, {"Maj", "DateLiv", true, "x", -1},
        {"Maj", "Cle", false, "", -1},      {"Autre", "Cle", false, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.HasKey(c.section, c.key), c.present);
        EXPECT_STREQ(ini.GetText(c.section, c.key).c_str(), c.text);
        EXPECT_EQ(ini.GetInt(c.section, c.key, -1), c.number);
    }
    // Sections come in file order with the file's spelling, whatever case the lookups above used.
    EXPECT_EQ(ini.Sections(), (std::vector<Chaine>{"KRWZ.0", "Maj"}));
}

TEST(IniDocumentTest, WritesInPlaceAndKeepsTheRest) {
    const std::string path = WriteFile("write.ini", "; note\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniDocument ini{Chaine(path.c_str())};
    // Finds x under [A] without regard to case and replaces that line. The key takes the new
    // spelling X, while the section line stays [A].
    ini.SetInt("a", "X", 5);
    // Each line-break character becomes one blank, so \r\n turns into two; written as it is, it
    // would split the value over two lines. The new key goes before the blank line that closes the
    // section.
    ini.SetText("A", "z", "deux\r\nlignes");
    ini.SetInt("C", "w", 7);
    // Removing the last key leaves the section, so [B] is still written with nothing under it.
    ini.RemoveKey("B", "y");
    // A section written in other case is the same section; a new one comes last.
    EXPECT_EQ(ini.Sections(), (std::vector<Chaine>{"A", "B", "C"}));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(path),
              "; note\r\n[A]\r\nX=5\r\nz=deux  lignes\r\n\r\n[B]\r\n[C]\r\nw=7\r\n");
    // A file that does not exist reads as an empty document.
    EXPECT_FALSE(IniDocument(Chaine((path + ".missing").c_str())).HasKey("A", "x"));
}

// The frame is a first and a last line around the content. Finding the first without the last
// shows that the file was cut; finding neither shows a file that was written without a frame.
TEST(IniDocumentTest, AFrameTellsAWholeFileFromACutOne) {
    const std::string path = WriteFile("framed.ini", "");
    IniDocument framed;
    framed.SetFrame("; head", "; end");
    framed.SetPath(Chaine(path.c_str()));
    framed.SetText("A", "x", "1");
    ASSERT_TRUE(framed.Save());
    EXPECT_EQ(ReadFile(path), "; head\r\n[A]\r\nx=1\r\n; end\r\n");

    // A reader without the frame keeps its lines as comments; a section it adds lands after the
    // end line, which the framed reader still finds and puts back last.
    IniDocument plain{Chaine(path.c_str())};
    plain.SetText("B", "y", "2");
    ASSERT_TRUE(plain.Save());
    // The end line now stands before [B], yet the frame counts as whole: the line has to be
    // present, not last. The next save moves it back to the end.
    ASSERT_TRUE(framed.Load(Chaine(path.c_str())));
    EXPECT_EQ(framed.GetFrameFound(), IniDocument::FrameFound::Whole);
    ASSERT_TRUE(framed.Save());
    EXPECT_EQ(ReadFile(path), "; head\r\n[A]\r\nx=1\r\n[B]\r\ny=2\r\n; end\r\n");

    // Half an end line counts as none, so "; en" gives Cut. A file without the head line gives
    // None even when its last value is broken off. Blank means nothing but white space.
    const struct {
        std::string text;
        IniDocument::FrameFound found;
        bool lineBreak;
        bool blank;
    } cases[] = {
        {"; head\r\n[A]\r\nx=1\r\n; end\r\n", IniDocument::FrameFound::Whole, true, false},
        {"; head\r\n[A]\r\nx=1\r\n; en", IniDocument::FrameFound::Cut, false, false},
        {"; head\r\n", IniDocument::FrameFound::Cut, true, false},
        {"[A]\r\nx=1\r\n", IniDocument::FrameFound::None, true, false},
        {"[A]\r\nx=", IniDocument::FrameFound::None, false, false},
        {" \r\n\r\n", IniDocument::FrameFound::None, true, true},
    };
    // The same document loads every case, so each load must replace the text and the flags left by
    // the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(framed.Load(Chaine(WriteFile("case.ini", c.text).c_str())));
        EXPECT_EQ(framed.GetFrameFound(), c.found);
        EXPECT_EQ(framed.EndsWithLineBreak(), c.lineBreak);
        EXPECT_EQ(framed.IsBlank(), c.blank);
    }
}

TEST(IniDocumentTest, WhatItWritesReadsBackAsItWas) {
    const std::string path = WriteFile("roundtrip.ini", "");
    // Values chosen to collide with the reader, which trims blanks and strips a pair of quotes:
    // written bare, "quoted" would come back without its quotes and the blanks around another
    // value would be lost.
    const char* values[] = {
        "plain", "  blanks around  ", "\"quoted\"", "\"half", "a \"b\" c", "\t", "", "x=y; z",
        "\"\""};
    IniDocument ini{Chaine(path.c_str())};
    for (size_t i = 0; i < std::size(values); ++i)
        ini.SetText("S", ("k" + std::to_string(i)).c_str(), values[i]);
    ASSERT_TRUE(ini.Save());
    // A second document reads the file again, so the comparison does not rest on text still held
    // in memory by the first.
    const IniDocument again{Chaine(path.c_str())};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_STREQ(again.GetText("S", ("k" + std::to_string(i)).c_str()).c_str(), values[i])
            << "value " << i;
}

// Files are written in UTF-8 so that accented section names read the same in any editor; files
// of earlier versions in Windows-1252, and files an editor saved with a byte-order mark, still
// read as they were written.
TEST(IniDocumentTest, AccentedNamesRoundTripInUtf8AndOldFilesStillRead) {
    const char* section = "Contr\xF4le DEEE"; // the program's text: Windows-1252
    const std::string path = WriteFile("accents.ini", "");
    IniDocument written{Chaine(path.c_str())};
    written.SetText(section, "Cat\xE9gorie", "\xC9quipement");
    ASSERT_TRUE(written.Save());
    // The single bytes F4, E9 and C9 of the program's text become the pairs C3 B4, C3 A9 and C3 89
    // in the file.
    EXPECT_EQ(ReadFile(path), "[Contr\xC3\xB4le DEEE]\r\nCat\xC3\xA9gorie=\xC3\x89quipement\r\n");

    // The same section, key and value in three encodings. The first case copies the file's bytes
    // when the table is built.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"written by the program", ReadFile(path)},
        {"Windows-1252 of earlier versions",
         "[Contr\xF4le DEEE]\r\nCat\xE9gorie=\xC9quipement\r\n"},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF[Contr\xC3\xB4le DEEE]\nCat\xC3\xA9gorie=\xC3\x89quipement\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IniDocument read{Chaine(WriteFile("read-accents.ini", c.bytes).c_str())};
        // Whatever the file's encoding, names are looked up and values returned in Windows-1252.
        EXPECT_STREQ(read.GetText(section, "Cat\xE9gorie").c_str(), "\xC9quipement");
        // The one-value reader has to agree with the document class on the same bytes.
        EXPECT_STREQ(tx::os::ReadIniValue(Chaine(WriteFile("value.ini", c.bytes).c_str()), section,
                                          "Cat\xE9gorie")
                         .c_str(),
                     "\xC9quipement");
    }
}
