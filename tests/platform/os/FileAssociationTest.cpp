// The program the desktop opens a kind of file with, from a desktop set up in a test folder.
#include "platform/os/FileAssociation.h"
#include "tests/support/FakeDesktop.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace {

// Each test gets its own desktop folder and a PATH holding only that folder's bin, so programs
// installed on the machine cannot change the results.
class FileAssociationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("tarlenix-assoc-" + std::to_string(::getpid()));
        // A run that was cut short may have left a folder under the same process number.
        std::filesystem::remove_all(m_folder);
        m_desktop = std::make_unique<tx::test::FakeDesktop>(m_folder);
        // Saved before the replacement below. An unset PATH is remembered as empty text, because a
        // std::string cannot be built from null.
        m_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (m_folder / "bin").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", m_path.c_str(), 1);
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
    std::unique_ptr<tx::test::FakeDesktop> m_desktop;
    std::string m_path;
};

TEST_F(FileAssociationTest, TheDefaultApplicationsProgramWhenItExists) {
    m_desktop->Associate("application/pdf", "lecteur.desktop", "lecteur %f", "lecteur");
    // The command gives the program as a quoted full path, so it must be found without a search of
    // the PATH, and the quotes must not be part of the answer.
    m_desktop->Associate("text/csv", "tableur.desktop", "\"" + m_desktop->Bin("tableur") + "\" %U",
                         "tableur");
    // No program name is passed here, unlike in the two calls above: the entry names a program
    // that the desktop does not hold.
    m_desktop->Associate("text/plain", "absent.desktop", "absent %f");
    struct Case {
        const char* extension;
        const char* verb;
        std::string program;
    };
    const Case cases[] = {
        {".pdf", "open", m_desktop->Bin("lecteur")}, // found on the PATH
        {".PDF", "open", m_desktop->Bin("lecteur")},
        {".csv", "open", m_desktop->Bin("tableur")}, // a quoted full path; the heavier type
        {".pdf", "print", ""},
        {".txt", "open", ""}, // no type for the extension
        {".odt", "open", ""},
    };
    // The extension is matched without case, and a verb other than open gives an empty answer even
    // for .pdf, which has a program.
    for (const Case& c : cases)
        EXPECT_EQ(tx::os::GetAssociatedExe(c.extension, c.verb), c.program)
            << c.extension << " " << c.verb;
}

TEST_F(FileAssociationTest, AnEntryWhoseProgramIsGoneGivesNone) {
    // Same type, entry and command as in the test above, but without the program itself, so the
    // empty answer comes from the check that the program exists.
    m_desktop->Associate("application/pdf", "lecteur.desktop", "lecteur %f");
    EXPECT_EQ(tx::os::GetAssociatedExe(".pdf", "open"), "");
}

} // namespace
