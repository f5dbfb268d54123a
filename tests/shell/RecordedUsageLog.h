// A usage log that keeps the events written to it, each as "<event> <name>=<value>...".
#pragma once

#include "shell/app/ServiceTimers.h"

#include <map>
#include <string>
#include <vector>

namespace tx::test {

struct RecordedUsageLog final : tx::shell::UsageLog {
    void Start(const Chaine&) override {}
    void Stop() override {}
    void ForceDisableLogging() override {}
    void Log(int event, const std::map<std::string, std::string>& values) override {
        std::string entry = std::to_string(event);
        for (const auto& [name, value] : values)
            entry += " " + name + "=" + value;
        events.push_back(entry);
    }
    std::vector<std::string> events;
};

} // namespace tx::test
