// The string table sources: the real table is consistent, and malformed or clashing
// entries are refused with the place of the fault.
#include "tools/strgen/StringSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using tx::tools::ReadStringSources;

namespace {

// Gives each test a folder of its own, made before the test and removed after it, so that files
// such as a.txt written by several tests don't meet.
class StringSourceTest : public ::testing::Test {
protected:
    // Set while the fixture is being constructed, when the current test's name is already known to
    // gtest.
    fs::path dir =
        fs::temp_directory_path() /
        ("strsource-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the path in the form ReadStringSources takes. The stream is a temporary, closed at
    // the end of its statement, so the content is on file before the path is returned. Binary mode
    // keeps \r\n as given, and a second call with the same name replaces the file.
    std::string Write(const std::string& name, const std::string& content) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(StringSourceTest, RealTableHasNoClash) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(TARLENIX_STRING_SOURCES))
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    // Without this, a folder with no .txt file would pass without checking anything.
    ASSERT_FALSE(files.empty());
    std::string errors;
    EXPECT_TRUE(ReadStringSources(files, errors)) << errors;
}

TEST_F(StringSourceTest, ParsesConvertsAndSorts) {
    // The literals are split after \xA9 because the following "e" would otherwise be read as
    // another hex digit.
    const auto file = Write("a.txt", "# comment\n\n64001 kInvalidValue\tValeur invalide\n"
                                     "32\tR\xC3\xA9"
                                     "el \xE2\x82\xAC\\n\\t\\\\\tSuisse\r\n");
    std::string errors;
    const auto entries = ReadStringSources({file}, errors);
    ASSERT_TRUE(entries) << errors;
    ASSERT_EQ(entries->size(), 2u);
    // Id 32 stands second in the file and comes out first, so entries are sorted by id.
    EXPECT_EQ((*entries)[0].id, 32u);
    EXPECT_EQ((*entries)[0].text, "R\xE9"
                                  "el \x80\n\t\\");
    // The optional third field; the \r of the line end must not stay attached to it.
    EXPECT_EQ((*entries)[0].swiss, "Suisse");
    EXPECT_EQ((*entries)[1].id, 64001u);
    EXPECT_EQ((*entries)[1].name, "kInvalidValue");
    EXPECT_TRUE((*entries)[0].name.empty());
    EXPECT_FALSE((*entries)[1].swiss);
}

TEST_F(StringSourceTest, RefusesDuplicateIdsAcrossFiles) {
    const auto a = Write("a.txt", "100\tUn\n");
    const auto b = Write("b.txt", "200\tDeux\n100\tAutre\n");
    std::string errors;
    EXPECT_FALSE(ReadStringSources({a, b}, errors));
    // The message has to name both places, the repeated entry and the one it clashes with. Only
    // the end of each path is searched for, as the folder differs from test to test.
    EXPECT_NE(errors.find("b.txt:2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("a.txt:1"), std::string::npos) << errors;
}

// The ids differ (100 and 200), so the name alone causes the refusal.
TEST_F(StringSourceTest, RefusesANameGivenTwice) {
    const auto a = Write("a.txt", "100 kOne\tUn\n");
    const auto b = Write("b.txt", "200 kOne\tDeux\n");
    std::string errors;
    EXPECT_FALSE(ReadStringSources({a, b}, errors));
    EXPECT_NE(errors.find("b.txt:1: name kOne is already given at"), std::string::npos) << errors;
}

TEST_F(StringSourceTest, RefusesMalformedLines) {
    struct Case {
        const char* line;
        // Only labels a failing case; the reader's own wording is not compared with it.
        const char* why;
    } cases[] = {
        {"abc\tTexte\n", "id not a number"},
        {"12\n", "no text"},
        {"12\ta\tb\tc\n", "too many fields"},
        {"12\tbad \\q escape\n", "unknown escape"},
        {"12\t\xE4\xB8\xAD\n", "character outside Windows-1252"},
        {"12\t\xC3\n", "truncated UTF-8"},
        {"99999999999\tTrop grand\n", "id out of range"},
        {"12 Name\tTexte\n", "name not of the form kName"},
        {"12 kBad-name\tTexte\n", "name with a character outside letters and digits"},
        {"12 \tTexte\n", "empty name"},
    };
    for (const auto& c : cases) {
        std::string errors;
        EXPECT_FALSE(ReadStringSources({Write("bad.txt", c.line)}, errors)) << c.why;
        EXPECT_NE(errors.find("bad.txt:1"), std::string::npos) << c.why << ": " << errors;
    }
}

} // namespace
