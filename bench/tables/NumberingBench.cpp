// Document numbering under contention: 8 processes each reserve 500 invoice numbers in one
// dossier; the wall time and the 99th percentile of one reservation are reported beside the same
// figures for one process alone (the baseline, measured in the same run).
#include "tables/company/CSociete.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using tx::bench::Dossier;
using Clock = std::chrono::steady_clock;

namespace {

// Reservations per worker: 8 workers make 4,000, so a lower "reservations" counter means that some
// worker stopped early.
constexpr int kPerProcess = 500;

// Runs `processes` workers; returns the wall time in seconds and every reservation's latency
// in microseconds.
double Run(Dossier& dossier, int processes, std::vector<double>& latencies) {
    // The wall time covers the forks, each worker's opening of the dossier and reading of the
    // company, and the writing of the latency files, not the reservations alone.
    const auto start = Clock::now();
    std::vector<pid_t> pids;
    for (int w = 0; w < processes; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            // Each child opens the dossier for itself after the fork, then reads the company
            // before its first reservation, so neither step counts in a latency.
            dossier.Open();
            CSociete societe;
            societe.ReadSociete();
            std::ofstream out(dossier.folder + "/lat" + std::to_string(w));
            for (int i = 0; i < kPerProcess; ++i) {
                const auto t0 = Clock::now();
                sNumeroPiece n;
                if (!societe.GetNextNumPiece(nullptr, 23, &n, true))
                    _exit(1);
                out << std::chrono::duration<double, std::micro>(Clock::now() - t0).count() << '\n';
            }
            // _exit neither runs destructors nor flushes C++ streams, so the file must be closed
            // first or its buffered figures would be lost. Leaving this way also keeps the child
            // from destroying its copy of the parent's Dossier.
            out.close();
            _exit(0);
        }
        pids.push_back(pid);
    }
    // The files are read only once every child has ended, when they are complete.
    for (pid_t pid : pids)
        waitpid(pid, nullptr, 0);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    for (int w = 0; w < processes; ++w) {
        std::ifstream in(dossier.folder + "/lat" + std::to_string(w));
        for (double v; in >> v;)
            latencies.push_back(v);
    }
    return wall;
}

// Sorts the caller's vector in place and takes the element at 99% of the last index, rounded down:
// index 3959 for 4,000 values, 494 for 500. An empty vector gives 0.
double P99(std::vector<double>& v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(double(v.size() - 1) * 0.99)];
}

void BM_Reservations(benchmark::State& state) {
    const int processes = int(state.range(0));
    for (auto _ : state) {
        std::vector<double> alone, together;
        double wallAlone = 0, wallTogether = 0;
        {
            // Each run has its own dossier, destroyed at the end of its block, so the second
            // starts from fresh numbering and can't read the first one's latency files.
            Dossier dossier;
            wallAlone = Run(dossier, 1, alone);
        }
        {
            Dossier dossier;
            wallTogether = Run(dossier, processes, together);
        }
        // With UseManualTime, this is the time reported for the benchmark; the run alone shows
        // only in the counters.
        state.SetIterationTime(wallTogether);
        state.counters["wall_s"] = wallTogether;
        state.counters["p99_us"] = P99(together);
        state.counters["alone_wall_s"] = wallAlone;
        state.counters["alone_p99_us"] = P99(alone);
        state.counters["reservations"] = double(together.size());
        // Ratio of the two throughputs: 1 means that the processes together reserve no faster than
        // one alone, and 8 that eight processes scale perfectly.
        state.counters["per_s_vs_alone"] =
            (double(together.size()) / wallTogether) / (double(alone.size()) / wallAlone);
    }
}
BENCHMARK(BM_Reservations)->Arg(8)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
