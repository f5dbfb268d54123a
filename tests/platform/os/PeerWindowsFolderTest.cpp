// The folder of the windows the program publishes to its other copies, without a runtime folder
// of the session: in the user's own temporary folder, never in one of the shared folder that
// another user may have made first and would read the windows' titles in.
#include "core/PrivateTempFolder.h"
#include "platform/os/PeerWindows.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// An environment variable set for the test's time.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (m_previous)
            ::setenv(m_name, m_previous->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

TEST(PeerWindowsFolderTest, WithoutARuntimeFolderTheWindowsArePublishedInTheUsersOwnFolder) {
    const fs::path shared = fs::temp_directory_path() / ("tx-peers-" + std::to_string(getpid()));
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms(01777));
    const ScopedVariable runtime("XDG_RUNTIME_DIR", nullptr);
    const ScopedVariable tmp("TMPDIR", shared.c_str());
    {
        tx::os::PeerWindowPublication window("fenetre", "Facture FC 12 Boulangerie Martin", {});
        ASSERT_TRUE(window.IsPublished());
        const fs::path own = tx::core::UserTempFolder();
        EXPECT_EQ(own.parent_path(), shared);
        EXPECT_EQ(fs::path(window.Folder()).parent_path(), own);
        struct stat status {};
        ASSERT_EQ(::lstat(own.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, ::getuid());
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(tx::os::PublishedPeerWindows("").size(), 1u);
    }
    fs::remove_all(shared);
}

} // namespace
