// A running program is found by its file's name, whether it is a binary (this test) or a script
// started through its interpreter; a name no process has, or no name, finds nothing.
#include "platform/os/ProcessList.h"
#include "platform/os/ShellOpen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(ProcessList, ARunningProgramIsFoundByItsFilesName) {
    const fs::path folder =
        fs::temp_directory_path() / ("process-list-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "Attente.sh";
    std::ofstream(script) << "#!/bin/sh\nsleep 3\ntrue\n";
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_FALSE(tx::os::IsAppRunning("Attente.sh"));
    ASSERT_TRUE(tx::os::StartProgram(script.c_str()));
    bool found = false;
    for (int i = 0; i < 40 && !found; ++i) {
        found = tx::os::IsAppRunning("Attente.sh");
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(tx::os::IsAppRunning(fs::read_symlink("/proc/self/exe").filename().string()));
    EXPECT_FALSE(tx::os::IsAppRunning("Attente"));
    EXPECT_FALSE(tx::os::IsAppRunning(""));
    fs::remove_all(folder);
}

} // namespace
