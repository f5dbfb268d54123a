// Google Benchmark's table, then the ratio of each engine case to its raw floor measured in the
// same run, size by size: cases are named "<case>/<size>".
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tx::bench {

// Prints the usual console table while noting the times of each run, then divides each engine
// case's times by those of its floor. ReportRuns fills the map during the run, so Print must come
// after it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        // The names are held as pointers, so their text must outlive the reporter, as string
        // literals do.
        const char* engine;
        const char* raw;
    };
    RatioReporter(std::vector<long> sizes, std::vector<Pair> pairs)
        : m_sizes(std::move(sizes)), m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            std::string name = run.benchmark_name();
            // "Read/1000/iterations:3" becomes "Read/1000", the form Print looks up; a name
            // without the suffix stays whole.
            name = name.substr(0, name.find("/iterations"));
            // Adjusted times are in the run's own time unit, so both cases of a pair must use the
            // same one.
            m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }
    void Print() const {
        std::printf("\nratio to the raw floor, wall and processor time (lower is better):\n");
        for (long n : m_sizes)
            for (const Pair& pair : m_pairs) {
                const std::string size = "/" + std::to_string(n);
                auto e = m_times.find(pair.engine + size), r = m_times.find(pair.raw + size);
                // A pair with a case that did not run, or a floor time of zero, is left out.
                if (e != m_times.end() && r != m_times.end() && r->second.first > 0 &&
                    r->second.second > 0)
                    std::printf("  %-24s %8ld  wall %8.2fx  cpu %8.2fx\n", pair.engine, n,
                                e->second.first / r->second.first,
                                e->second.second / r->second.second);
            }
    }

private:
    std::vector<long> m_sizes;
    std::vector<Pair> m_pairs;
    std::map<std::string, std::pair<double, double>> m_times;
};

} // namespace tx::bench
