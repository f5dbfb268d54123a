// A temporary folder per test that holds everything the application writes: its settings
// (user and machine-wide), its single-instance lock, the user's data and documents folders and
// the data every user of the machine shares, and the model data a new dossier takes (empty unless
// a test writes some: the program's own stays as it was built).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tx::test {

// Points every folder the application writes to into `folder`.
inline void PointApplicationAt(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "dossiers");
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    ::setenv("TARLENIX_MACHINE_SETTINGS", (folder / "machine.ini").c_str(), 1);
    ::setenv("TARLENIX_COMMON_DATA", (folder / "common").c_str(), 1);
    ::setenv("TARLENIX_MODEL_DATA", (folder / "model").c_str(), 1);
    std::filesystem::create_directories(folder / "config");
    std::ofstream(folder / "config" / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << (folder / "Documents").string() << "\"\n";
}

class ShellTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tarlenix-app-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        PointApplicationAt(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

} // namespace tx::test
