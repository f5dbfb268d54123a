// The record engine on PostgreSQL (a throwaway cluster over its local socket) against raw libpq
// on the best plain schema (PgBench.cpp), and against the engine on SQLite, on the same
// 1,000,000 records in the same run: key-order walk, point reads by key, inserts in one
// transaction and range counts. Prints, after Google Benchmark's own table, the server engine's
// throughput as a ratio of raw libpq's and of the SQLite engine's (the best of three runs of
// each, repetitions interleaved at random so that the machine's other load favours no side).
// The server side is timed by the wall clock (its work is not this process's processor time),
// the embedded side by processor time. TX_BENCH_RECORDS sets the table size.
#include "BenchTable.h"
#include "PgBench.h"
#include "bench/BestRates.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace enginebench;

namespace {

EngineWorld* g_sqlite = nullptr;

EngineWorld& SqliteEngine() {
    if (g_sqlite == nullptr) {
        g_sqlite = new EngineWorld;
        g_sqlite->Build(RecordCount(), std::string());
    }
    return *g_sqlite;
}

void PrintRatios(tx::bench::BestRates& reporter, const char* title, const std::string& side,
                 const std::string& baseline) {
    std::printf("\n%s (%ld records):\n", title, RecordCount());
    for (const char* op : {"Walk", "GetEqual", "Insert", "RangeCount"}) {
        double engine = reporter.rates[side + op];
        double raw = reporter.rates[baseline + op];
        if (raw > 0 && engine > 0)
            std::printf("  %-11s %.2f\n", op, engine / raw);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=3";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, interleaving});
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    RegisterEngineBenchmarks("Engine", SqliteEngine, false);
    RegisterRawPgBenchmarks();
    RegisterEngineBenchmarks("PgEngine", PgEngine, true);
    SqliteEngine();
    PgEngine();
    tx::bench::BestRates reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter,
                "PostgreSQL engine throughput as a ratio of raw libpq (goal 0.70 or more)",
                "PgEngine", "PgRaw");
    PrintRatios(reporter,
                "PostgreSQL engine throughput as a ratio of the SQLite engine's (walk goal: 0.33 "
                "or more, within 3x)",
                "PgEngine", "Engine");
    benchmark::Shutdown();
    ReleasePgWorld();
    delete g_sqlite;
    return 0;
}
