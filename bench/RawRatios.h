// Google Benchmark's console table, then each case's time as a ratio of its raw floor (the same
// reads or writes done by raw SQLite in the same run), size by size.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tx::bench {

class RawRatios : public benchmark::ConsoleReporter {
public:
    // Each case's wall and processor time per iteration, by name without its iteration count.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/iterations"));
            m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }
    // `cases` pairs each measured case with its floor; a case is named "<name>/<size>" (and
    // "<name>/<size>/<argument>" with a second argument, given in the pair's first name).
    void Print(const std::vector<long>& sizes,
               const std::vector<std::pair<std::string, std::string>>& cases) const {
        std::printf("\nratio to the raw floor, wall and processor time (lower is better):\n");
        for (long n : sizes)
            for (const auto& [engine, raw] : cases) {
                const std::string size = "/" + std::to_string(n);
                const auto slash = engine.find('/');
                const std::string named =
                    slash == std::string::npos
                        ? engine + size
                        : engine.substr(0, slash) + size + engine.substr(slash);
                auto e = m_times.find(named), r = m_times.find(raw + size);
                if (e != m_times.end() && r != m_times.end() && r->second.first > 0 &&
                    r->second.second > 0)
                    std::printf("  %-28s %8ld  wall %8.2fx  cpu %8.2fx  (%s)\n", engine.c_str(), n,
                                e->second.first / r->second.first,
                                e->second.second / r->second.second, raw.c_str());
            }
    }

private:
    std::map<std::string, std::pair<double, double>> m_times;
};

} // namespace tx::bench
