// Special folders from the user's XDG folders, and the application-data fallback.
#include "platform/os/SpecialFolders.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// Runs the folder setters against an environment emptied of the variables the tests set and a home
// directory made for the occasion, so that results follow from what a test puts there. SetUp saves
// and clears the variables, then makes the directory; TearDown puts them back and deletes it.
// Folder calls a setter on a fresh path, and Program turns an expected native path into the
// program's form, so that both sides compare alike.
class SpecialFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "systemdrive", "windir"}) {
            const char* value = std::getenv(name);
            // A variable that was unset is left out of m_saved, which is how TearDown knows to
            // unset it rather than set it to an empty value.
            if (value)
                m_saved[name] = value;
            ::unsetenv(name);
        }
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/textsvc-home-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_home = pattern;
    }
    void TearDown() override {
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "systemdrive", "windir"}) {
            const auto it = m_saved.find(name);
            if (it != m_saved.end())
                ::setenv(name, it->second.c_str(), 1);
            else
                ::unsetenv(name);
        }
        std::filesystem::remove_all(m_home);
    }
    // A setter's result on a path that held start before.
    static Chaine Folder(Chaine& (*setter)(Chaine&), const char* start = "") {
        Chaine path(start);
        // The setter returns a reference to the local path; returning by value copies it before
        // path is destroyed.
        return setter(path);
    }
    Chaine Program(const std::string& native) const {
        return tx::core::NativeToProgramPath(native);
    }

    std::map<std::string, std::string> m_saved;
    std::string m_home;
};

TEST_F(SpecialFoldersTest, FoldersOfTheUser) {
    ::setenv("HOME", m_home.c_str(), 1);
    std::filesystem::create_directories(m_home + "/.config");
    std::filesystem::create_directories(m_home + "/Desktop");
    // No user-dirs.dirs exists yet, so the documents folder is the home itself.
    EXPECT_EQ(Folder(SetDocumentsFolder), Program(m_home));
    EXPECT_EQ(Folder(SetDesktopFolder), Program(m_home + "/Desktop"));

    ASSERT_TRUE(Chaine("XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n")
                    .WriteToFile(Program(m_home + "/.config/user-dirs.dirs")));
    EXPECT_EQ(Folder(SetDocumentsFolder), Program(m_home + "/Mes documents"));
    // The file is UTF-8, as native paths are: "Modèles" must not come back double-encoded.
    std::ofstream(m_home + "/.config/user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"$HOME/Mod\xC3\xA8les\"\n";
    EXPECT_EQ(Folder(SetDocumentsFolder), Program(m_home + "/Mod\xC3\xA8les"));
    EXPECT_EQ(Folder(SetAppDataFolder), Program(m_home + "/.local/share"));
    EXPECT_EQ(Folder(SetStartupFolder), Program(m_home + "/.config/autostart"));
    EXPECT_EQ(Folder(SetProgramsFolder), Program(m_home + "/.local/share/applications"));

    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    // The native root becomes drive Z: and the slashes turn round: /srv/data gives Z:\srv\data.
    EXPECT_EQ(Folder(SetAppDataFolder), "Z:\\srv\\data");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    // A relative XDG_DATA_HOME is ignored, and the default under the home applies as if it were
    // unset.
    EXPECT_EQ(Folder(SetAppDataFolder), Program(m_home + "/.local/share"));
    // An unknown folder number empties the path. Starting from "x" shows that it is cleared and
    // not merely left alone.
    EXPECT_EQ(Folder([](Chaine& path) -> Chaine& { return SetSpecialFolderPath(path, 99); }, "x"),
              "");
}

TEST_F(SpecialFoldersTest, ApplicationDataFallsBackUnderTheSystemDrive) {
    const Chaine user = Chaine().SetUserName();
    ::setenv("systemdrive", "C:", 1);
    // HOME is still unset here, so the application data folder is built from the drive and the
    // user name.
    EXPECT_EQ(Folder(SetAppDataFolder), Chaine("C:\\Profiles\\") + user + "\\Application Data");
    // The documents folder has no such fallback: without a home the path is emptied.
    EXPECT_EQ(Folder(SetDocumentsFolder, "x"), "");
    ::unsetenv("systemdrive");
    ::setenv("windir", "D:\\Windows", 1);
    // Just the drive of windir counts: D:\Windows gives D:\Profiles, not a folder under Windows.
    EXPECT_EQ(Folder(SetAppDataFolder), Chaine("D:\\Profiles\\") + user + "\\Application Data");
    ::unsetenv("windir");
    EXPECT_EQ(Folder(SetAppDataFolder), Chaine("c:\\Profiles\\") + user + "\\Application Data");
}

} // namespace
