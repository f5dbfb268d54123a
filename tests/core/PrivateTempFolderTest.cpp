// The user's private temporary folder: closed to the other users of the workstation, and never
// what someone else left under its name.
#include "core/PrivateTempFolder.h"
#include "core/ProcessTempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// A process started with TMPDIR at `base` as user `uid`: it writes its dashboard picture in its
// own folder, sends that folder's path on `out`, tries to read `other` (another user's folder,
// when given) and waits for a byte on `wait` (when given) before it ends. Its exit status: 0
// when its folder was its own, closed to others and written, and `other` could not be read.
pid_t StartAsUser(uid_t uid, gid_t gid, const fs::path& base, const std::string& other, int out,
                  int wait) {
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    if (::setgid(gid) != 0 || ::setuid(uid) != 0 || ::setenv("TMPDIR", base.c_str(), 1) != 0)
        std::_Exit(2);
    // A process that changed user may no longer be looked into; the leak check at exit does.
    ::prctl(PR_SET_DUMPABLE, 1);
    const std::string folder = tx::core::OwnProcessTempFolder();
    std::FILE* picture = std::fopen((fs::path(folder) / "graph.bmp").c_str(), "w");
    bool ok = !folder.empty() && picture != nullptr && std::fclose(picture) == 0 &&
              (Mode(folder) & 0777) == 0700 &&
              (Mode(fs::path(folder).parent_path()) & 0777) == 0700;
    ok = ::write(out, folder.data(), folder.size()) == ssize_t(folder.size()) && ok;
    ::close(out);
    if (!other.empty())
        ok = ::open(other.c_str(), O_RDONLY | O_DIRECTORY) < 0 && errno == EACCES && ok;
    char go = 0;
    if (wait >= 0)
        ok = ::read(wait, &go, 1) == 1 && ok;
    std::exit(ok ? 0 : 1);
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(fd);
    return text;
}

int ExitOf(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// Two users of one workstation, each running the program at once with the same temporary
// folder: each has a folder of its own the other cannot read, and each dashboard writes its
// picture (the second user was refused it when the folder was shared).
TEST(PrivateTempFolderTest, TwoUsersAtOnceHaveFoldersOfTheirOwn) {
    const struct passwd* other = ::getpwnam("nobody");
    if (::getuid() != 0 || other == nullptr)
        GTEST_SKIP() << "a second user takes the rights to become one";
    // In the system's shared folder, which both users reach.
    const fs::path base = fs::path("/tmp") / ("tx-users-" + std::to_string(getpid()));
    fs::create_directories(base);
    fs::permissions(base, fs::perms(01777)); // as /tmp is
    int first[2], release[2], second[2];
    ASSERT_EQ(::pipe(first), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t a = StartAsUser(0, 0, base, "", first[1], release[0]);
    ::close(first[1]);
    const std::string folderA = ReadAll(first[0]);
    ASSERT_EQ(::pipe(second), 0);
    const pid_t b = StartAsUser(other->pw_uid, other->pw_gid, base, folderA, second[1], -1);
    ::close(second[1]);
    const std::string folderB = ReadAll(second[0]);
    EXPECT_EQ(ExitOf(b), 0);
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    EXPECT_EQ(ExitOf(a), 0);
    ::close(release[0]);
    ::close(release[1]);
    EXPECT_EQ(fs::path(folderA).parent_path(), base / "tarlenix-0");
    EXPECT_EQ(fs::path(folderB).parent_path(),
              base / ("tarlenix-" + std::to_string(other->pw_uid)));
    EXPECT_FALSE(fs::exists(folderA));
    EXPECT_FALSE(fs::exists(folderB));
    fs::remove_all(base);
}

} // namespace
