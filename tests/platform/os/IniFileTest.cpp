// INI file values: case-blind sections and keys, trimmed and unquoted values, missing pieces.
#include "platform/os/IniFile.h"

#include "core/NativePath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

TEST(IniFileTest, ValuesBySectionAndKey) {
    // A writable array, because mkdtemp puts the final name in place of the X characters.
    char pattern[] = "/tmp/tarlenix-ini-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const Chaine ini = tx::core::NativeToProgramPath(std::string(pattern) + "/program.ini");
    // The section name has blanks inside its brackets and the key has one before it; both must be
    // trimmed before names are compared. Blanks inside quotes belong to the value, so " a b "
    // keeps them.
    ASSERT_TRUE(
        Chaine("; comment\r\n[Other]\nISOCountry=XX\n[ countries ]\n isocountry = CHE-long \n"
               "Quoted = \" a b \"\nEmpty=\n")
            .WriteToFile(ini));
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } const cases[] = {
        {"Countries", "ISOCountry", "CHE-long"},
        {"OTHER", "isocountry", "XX"},
        {"countries", "Quoted", " a b "},
        {"Countries", "Empty", ""},
        {"Countries", "Missing", ""},
        {"Missing", "ISOCountry", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tx::os::ReadIniValue(ini, c.section, c.key), c.value)
            << c.section << "/" << c.key;
    std::filesystem::remove_all(pattern);
    // With the folder gone, the value that was found above reads as empty text: a missing file is
    // not told apart from a missing key.
    EXPECT_EQ(tx::os::ReadIniValue(ini, "Countries", "ISOCountry"), "");
}

} // namespace
