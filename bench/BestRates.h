// Google Benchmark's console table, keeping each case's best throughput ("items_per_second")
// for the ratios a benchmark prints at the end. With repetitions the best run counts: the
// machine's other load only ever slows a run down.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tx::bench {

class BestRates : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                rates[run.run_name.function_name] =
                    std::max(rates[run.run_name.function_name], double(it->second));
        }
    }
    std::map<std::string, double> rates;
};

} // namespace tx::bench
