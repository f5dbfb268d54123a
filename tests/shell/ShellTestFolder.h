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

class ShellTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tarlenix-app-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "dossiers");
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
        ::setenv("TARLENIX_MACHINE_SETTINGS", (m_folder / "machine.ini").c_str(), 1);
        ::setenv("TARLENIX_COMMON_DATA", (m_folder / "common").c_str(), 1);
        ::setenv("TARLENIX_MODEL_DATA", (m_folder / "model").c_str(), 1);
        std::filesystem::create_directories(m_folder / "config");
        std::ofstream(m_folder / "config" / "user-dirs.dirs")
            << "XDG_DOCUMENTS_DIR=\"" << (m_folder / "Documents").string() << "\"\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

} // namespace tx::test
