// Shared by the trace tests: a scratch folder holding the user's settings, and file helpers.
#pragma once

#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "trace/TraceFile.h"
#include "trace/TraceState.h"
#include "trace/TraceWriter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tx::trace::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every record of a file, up to the first line that is none.
inline std::vector<std::unique_ptr<TraceBase>> ReadAll(const std::string& native) {
    TraceFile file(tx::core::NativeToProgramPath(native));
    std::vector<std::unique_ptr<TraceBase>> records;
    while (auto record = file.ReadRecord())
        records.push_back(std::move(record));
    return records;
}

class TraceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/trace-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            m_savedConfig = config;
        ::setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
    }
    void TearDown() override {
        if (m_savedConfig.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", m_savedConfig.c_str(), 1);
        // Nothing of one test's tracing reaches the next.
        g_traceSwitches.enabled = false;
        g_traceSwitches.active = false;
        g_traceSwitches.mask = 0;
        SetTracePath(Chaine());
        SetTraceClock(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // Sets the settings of the trace library and starts a run in which the user checks mask.
    void StartTracing(uint16_t mask, const std::string& file = "trace.txt") {
        const ERegKey key(kRegAppUser, "Vestrel");
        ASSERT_TRUE(ERegValue(key, "EnableTrace").Set(1));
        ASSERT_TRUE(ERegValue(key, "TracePath").Set(Program(file)));
        InitTraceWith({}, {[] {}, [mask](const auto&) { return std::optional<uint16_t>(mask); }});
        ASSERT_TRUE(IsTraceActive());
    }
    std::string Native(const std::string& name) const { return m_folder + "/" + name; }
    Chaine Program(const std::string& name) const {
        return tx::core::NativeToProgramPath(Native(name));
    }

    std::string m_folder;
    std::string m_savedConfig;
};

} // namespace tx::trace::test
