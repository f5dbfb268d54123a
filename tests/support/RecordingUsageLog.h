// A usage log that keeps what it is given, installed for the life of the object: the events as
// "event name=value ...", and the counters' totals.
#pragma once

#include "core/UsageLog.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tx::test {

struct RecordingUsageLog final : tx::core::UsageLog {
    RecordingUsageLog() { tx::core::SetUsageLog(this); }
    ~RecordingUsageLog() override { tx::core::SetUsageLog(nullptr); }
    RecordingUsageLog(const RecordingUsageLog&) = delete;
    RecordingUsageLog& operator=(const RecordingUsageLog&) = delete;

    void Start(const Chaine&) override {}
    void Stop() override {}
    void ForceDisableLogging() override {}
    void Log(int event, const std::map<std::string, std::string>& values) override {
        std::string entry = std::to_string(event);
        for (const auto& [name, value] : values)
            entry += " " + name + "=" + value;
        events.push_back(entry);
    }
    void IncCounter(int counter, int64_t by) override { counters[counter] += by; }

    std::vector<std::string> events;
    std::map<int, int64_t> counters;
};

} // namespace tx::test
