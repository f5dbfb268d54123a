// The desktop's opener replaced, for a test's life, by a script that writes each file or link it
// is given as a line of "opened.log" in `folder`; the previous opener comes back at the end.
#pragma once

#include "platform/os/ShellOpen.h"
#include "tests/support/WrittenLines.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tx::test {

class RecordingOpener {
public:
    explicit RecordingOpener(const std::filesystem::path& folder)
        : m_log(folder / "opened.log"), m_script((folder / "opener.sh").string()) {
        std::ofstream(m_script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << m_log.string()
                                << "'\n";
        ::chmod(m_script.c_str(), 0755);
        m_previous = tx::os::SetOpenerProgram(m_script.c_str());
    }
    ~RecordingOpener() { tx::os::SetOpenerProgram(m_previous); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // What the opener was given, once `expected` lines came or after five seconds.
    std::vector<std::string> Opened(size_t expected) const { return WrittenLines(m_log, expected); }

private:
    std::filesystem::path m_log;
    std::string m_script;
    const char* m_previous = nullptr;
};

} // namespace tx::test
