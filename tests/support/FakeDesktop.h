// A desktop's file associations in a test folder: the MIME globs, the default applications,
// their desktop entries and program files, with the XDG variables pointing there only.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace tx::test {

class FakeDesktop {
public:
    explicit FakeDesktop(const std::filesystem::path& folder) : m_folder(folder) {
        for (const char* name : kVariables)
            if (const char* value = std::getenv(name))
                m_saved.emplace_back(name, value);
        std::filesystem::create_directories(folder / "data/mime");
        std::filesystem::create_directories(folder / "data/applications");
        std::filesystem::create_directories(folder / "config");
        std::filesystem::create_directories(folder / "bin");
        ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "none").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (folder / "none").c_str(), 1);
        std::ofstream(folder / "data/mime/globs2") << "# weight:type:glob\n"
                                                      "50:application/pdf:*.pdf\n"
                                                      "50:text/csv:*.csv\n"
                                                      "10:text/plain:*.csv\n";
    }
    // `type` opens with the desktop entry `entry`, whose Exec line is `exec`; `program`, when
    // given, is made as an executable file of the bin folder.
    void Associate(const std::string& type, const std::string& entry, const std::string& exec,
                   const std::string& program = {}) {
        std::ofstream(m_folder / "config/mimeapps.list", std::ios::app)
            << "[Default Applications]\n"
            << type << "=" << entry << ";\n";
        std::ofstream(m_folder / "data/applications" / entry)
            << "[Desktop Entry]\nType=Application\nExec=" << exec << "\n";
        if (!program.empty()) {
            const std::filesystem::path file = m_folder / "bin" / program;
            std::ofstream(file) << "#!/bin/sh\n";
            ::chmod(file.c_str(), 0755);
        }
    }
    std::string Bin(const std::string& program) const {
        return (m_folder / "bin" / program).string();
    }
    // The variables come back as they were.
    ~FakeDesktop() {
        for (const char* name : kVariables)
            ::unsetenv(name);
        for (const auto& [name, value] : m_saved)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

private:
    static constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS",
                                                 "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    std::filesystem::path m_folder;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

} // namespace tx::test
