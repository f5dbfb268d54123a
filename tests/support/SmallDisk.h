// A small filesystem of the calling thread's own: a tmpfs of `options` ("size=4k") mounted on
// `folder`, unseen by other processes (and by the caller's other threads) and gone with them,
// for the tests of full disks. False where mounting is refused (no privilege, no namespaces).
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <filesystem>

namespace tx::test {

inline bool MountSmallDisk(const std::filesystem::path& folder, const char* options) {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) == 0;
}

} // namespace tx::test
