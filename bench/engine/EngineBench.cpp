// The record engine against raw SQLite prepared statements on the same table of the same
// database, and on PostgreSQL against raw libpq (PgBench.cpp), in the same run: key-order walk,
// point reads by key, inserts in one transaction and range counts. Prints, after Google
// Benchmark's own table, each engine operation's throughput as a ratio of its raw baseline's
// (the best of three runs of each side), and the PostgreSQL engine's against the SQLite
// engine's. The embedded side is timed by processor time, the server side by the wall clock.
// TX_BENCH_RECORDS sets the table size (default 1,000,000); TX_BENCH_STORES=sqlite leaves the
// server out.
#include "BenchTable.h"
#include "PgBench.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

using namespace enginebench;

namespace {

// The engine on an embedded database, and a raw connection to the same file.
struct SqliteWorld {
    EngineWorld engine;
    sqlite3* raw = nullptr;
    ~SqliteWorld() { sqlite3_close_v2(raw); }
};

SqliteWorld& TheWorld() {
    static SqliteWorld* world = [] {
        auto* w = new SqliteWorld;
        w->engine.Build(RecordCount(), std::string());
        sqlite3_open_v2((w->engine.folder + "/" + ESchema::kDatabaseName).c_str(), &w->raw,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_wal_checkpoint_v2(w->raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // The baseline runs with the engine's settings.
        sqlite3_exec(w->raw, "PRAGMA synchronous=FULL; PRAGMA cache_size=-16384", nullptr, nullptr,
                     nullptr);
        return w;
    }();
    return *world;
}

EngineWorld& SqliteEngine() {
    return TheWorld().engine;
}

sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(TheWorld().raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
}

void RawWalk(benchmark::State& state) {
    sqlite3_stmt* stmt = Prepare("SELECT pos, rec, k1 FROM t100 ORDER BY k1, pos");
    unsigned char buffer[64];
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            if (sqlite3_step(stmt) != SQLITE_ROW) {
                sqlite3_reset(stmt);
                sqlite3_step(stmt);
            }
            std::memcpy(buffer, sqlite3_column_blob(stmt, 1),
                        size_t(sqlite3_column_bytes(stmt, 1)));
            benchmark::DoNotOptimize(buffer);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void RawGetEqual(benchmark::State& state) {
    sqlite3_stmt* stmt = Prepare("SELECT pos, rec FROM t100 WHERE k0 = ?1");
    unsigned char buffer[64];
    for (auto _ : state) {
        for (const std::string& code : TheWorld().engine.probeCodes) {
            sqlite3_bind_blob(stmt, 1, code.data(), 12, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                std::memcpy(buffer, sqlite3_column_blob(stmt, 1), 64);
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(buffer);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

long g_rawNext = 0;

void RawInsert(benchmark::State& state) {
    sqlite3_stmt* stmt = Prepare("INSERT INTO t102(rec, k0, k1) VALUES(?1, ?2, ?3)");
    unsigned char rec[64];
    for (auto _ : state) {
        sqlite3_exec(TheWorld().raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kBatch; ++i, ++g_rawNext) {
            int32_t num = int32_t(g_rawNext % kNumValues);
            MakeRecord(rec, g_rawNext, num);
            std::string k1 = EncodeNum(num);
            sqlite3_bind_blob(stmt, 1, rec, 64, SQLITE_STATIC);
            sqlite3_bind_blob(stmt, 2, rec, 12, SQLITE_STATIC);
            sqlite3_bind_blob(stmt, 3, k1.data(), 4, SQLITE_STATIC);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_exec(TheWorld().raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void RawRangeCount(benchmark::State& state) {
    sqlite3_stmt* stmt = Prepare("SELECT count(*) FROM t100 WHERE k1 >= ?1 AND k1 <= ?2");
    int32_t low = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCounts; ++i) {
            low = (low + 997) % (kNumValues - 100);
            std::string lo = EncodeNum(low), hi = EncodeNum(low + 99);
            sqlite3_bind_blob(stmt, 1, lo.data(), 4, SQLITE_STATIC);
            sqlite3_bind_blob(stmt, 2, hi.data(), 4, SQLITE_STATIC);
            sqlite3_step(stmt);
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kCounts);
}

// Keeps each run's throughput to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("items_per_second");
            // With repetitions, the best run of each side counts: the machine's other load
            // only ever slows a run down.
            if (it != run.counters.end() && run.run_type == Run::RT_Iteration)
                rates[run.run_name.function_name] =
                    std::max(rates[run.run_name.function_name], double(it->second));
        }
    }
    std::map<std::string, double> rates;
};

} // namespace

BENCHMARK(RawWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRangeCount)->Unit(benchmark::kMillisecond);

namespace {
void PrintRatios(RatioReporter& reporter, const char* title, const std::string& side,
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
    // Repetitions run in a random order across the benchmarks, so that a change in the
    // machine's other load does not favour one side.
    char repetitions[] = "--benchmark_repetitions=3";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, interleaving});
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    const char* stores = std::getenv("TX_BENCH_STORES");
    const bool server = stores == nullptr || std::string_view(stores) != "sqlite";
    RegisterEngineBenchmarks("Engine", SqliteEngine, false);
    TheWorld();
    if (server) {
        RegisterRawPgBenchmarks();
        RegisterEngineBenchmarks("PgEngine", PgEngine, true);
        PgEngine();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "Engine throughput as a ratio of raw SQLite (goal 0.70 or more)",
                "Engine", "Raw");
    if (server) {
        PrintRatios(reporter,
                    "PostgreSQL engine throughput as a ratio of raw libpq (goal 0.70 "
                    "or more)",
                    "PgEngine", "PgRaw");
        PrintRatios(reporter,
                    "PostgreSQL engine throughput as a ratio of the SQLite engine's "
                    "(walk goal: 0.33 or more, within 3x)",
                    "PgEngine", "Engine");
    }
    benchmark::Shutdown();
    ReleasePgWorld();
    delete &TheWorld();
    return 0;
}
