// The user's private temporary folder: closed to the other users of the workstation, and never
// what someone else left under its name.
#include "core/PrivateTempFolder.h"
#include "core/ProcessTempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

TEST(PrivateTempFolderTest, TheUsersOwnFolderClosedToOthersWhateverWasLeftUnderItsName) {
    const fs::path base = fs::temp_directory_path() / ("tx-private-" + std::to_string(getpid()));
    const std::string own = (base / ("tarlenix-" + std::to_string(getuid()))).string();
    const struct {
        const char* what;
        std::function<void()> leave;
        bool keepsOwn;
    } cases[] = {
        {"nothing", [] {}, true},
        {"the user's folder open to all",
         [&] {
             fs::create_directory(own);
             fs::permissions(own, fs::perms::all);
         },
         true},
        {"a link to another folder",
         [&] {
             fs::create_directory(base / "elsewhere");
             fs::permissions(base / "elsewhere", fs::perms(0755));
             fs::create_directory_symlink(base / "elsewhere", own);
         },
         false},
        {"a file", [&] { std::fclose(std::fopen(own.c_str(), "w")); }, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(base);
        fs::create_directories(base);
        c.leave();
        const std::string folder = tx::core::PrivateTempFolder(base.string());
        ASSERT_FALSE(folder.empty()) << c.what;
        EXPECT_EQ(folder == own, c.keepsOwn) << c.what << ": " << folder;
        EXPECT_EQ(fs::path(folder).parent_path(), base) << c.what;
        EXPECT_TRUE(S_ISDIR(Mode(folder))) << c.what;
        EXPECT_EQ(Mode(folder) & 0777, 0700u) << c.what;
        if (!c.keepsOwn && fs::is_directory(base / "elsewhere")) {
            EXPECT_EQ(Mode((base / "elsewhere").string()) & 0777, 0755u) << "left alone";
        }
    }
    // A base where nothing can be made gives no folder.
    EXPECT_EQ(tx::core::PrivateTempFolder((base / "missing" / "deeper").string()), "");
    fs::remove_all(base);
}

// Two copies of the program (here a process and its forked child) each write in a folder of
// their own, closed to others, which goes when its process ends.
TEST(PrivateTempFolderTest, EachProcessHasItsOwnFolderGoneWithIt) {
    const std::string own = tx::core::OwnProcessTempFolder();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(Mode(own) & 0777, 0700u);
    int link[2];
    ASSERT_EQ(::pipe(link), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string folder = tx::core::OwnProcessTempFolder();
        const bool written =
            ::write(link[1], folder.data(), folder.size()) == ssize_t(folder.size());
        std::exit(written && fs::is_directory(folder) ? 0 : 1);
    }
    ::close(link[1]);
    char buffer[4096];
    const ssize_t read = ::read(link[0], buffer, sizeof buffer);
    ::close(link[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(read, 0);
    const std::string childs(buffer, size_t(read));
    EXPECT_NE(childs, own);
    EXPECT_EQ(fs::path(childs).parent_path(), fs::path(own).parent_path());
    EXPECT_FALSE(fs::exists(childs));
    EXPECT_TRUE(fs::is_directory(own));
}

} // namespace
