// What must not grow with the size of a table, at 10,000, 100,000 and 1,000,000 records, each
// beside raw SQLite doing the same reads or writes on the same file in the same run:
// - the 40 records at the end of a key range (a filtered list jumped to its end, or paged down
//   near it), walked forward from a record and backward from the last one;
// - 1,000 records written back with their keys unchanged in one transaction (a counter posted
//   into a record), against the bare update of the record alone.
// Prints after Google Benchmark's table the ratio of each engine case to its raw floor.
#include "BenchTable.h"
#include "bench/RawRatios.h"
#include "bench/RawSqlite.h"
#include "bench/WorldsBySize.h"

#include "platform/engine/ESchema.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace enginebench;

namespace {

constexpr int kTail = 40;
constexpr int kUpdates = 1000;

struct World {
    EngineWorld engine;
    sqlite3* raw = nullptr;
    std::vector<int32_t> updated; // positions that the update cases rewrite

    explicit World(long records) {
        engine.Build(records, "");
        raw = tx::bench::OpenRawLikeTheEngine(engine.folder + "/" + ESchema::kDatabaseName);
        std::mt19937 random(11);
        for (int i = 0; i < kUpdates; ++i)
            updated.push_back(int32_t(1 + random() % unsigned(records)));
    }
    ~World() { sqlite3_close_v2(raw); }

    std::string Code(long i) const {
        char code[12] = {};
        std::snprintf(code, sizeof code, "C%09u", unsigned(i));
        return std::string(code, sizeof code);
    }
    // Key 0 limited to every code from the tenth on: a range with both bounds, as a filter
    // on a key gives.
    void SetRange(EDataTable& t) const {
        const std::string low = Code(10);
        t.SetKeyRange(0, low.data(), 10, "C9", 2);
    }
};

World& WorldOf(long records) {
    return tx::bench::WorldOf<World>(records);
}

void EngineTailForward(benchmark::State& state) {
    World& w = WorldOf(state.range(0));
    EDataTable& t = *w.engine.walked;
    const std::string from = w.Code(state.range(0) - kTail - 1);
    for (auto _ : state) {
        w.SetRange(t);
        t.GetEqual(0, from.data(), 12);
        int n = 0;
        while (t.GetNext() >= 0)
            ++n;
        if (n != kTail)
            state.SkipWithError("wrong tail");
    }
}

void EngineTailBackward(benchmark::State& state) {
    World& w = WorldOf(state.range(0));
    EDataTable& t = *w.engine.walked;
    for (auto _ : state) {
        w.SetRange(t);
        int n = t.GetLast() >= 0 ? 1 : 0;
        while (n < kTail && t.GetPrevious() >= 0)
            ++n;
        if (n != kTail)
            state.SkipWithError("wrong tail");
    }
}

void RawTail(benchmark::State& state) {
    World& w = WorldOf(state.range(0));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(w.raw,
                       "SELECT pos, rec FROM t100 WHERE k0 > ?1 AND k0 < ?2 ORDER BY k0 "
                       "LIMIT 40",
                       -1, &stmt, nullptr);
    const std::string from = w.Code(state.range(0) - kTail - 1);
    unsigned char buffer[64];
    for (auto _ : state) {
        sqlite3_bind_blob(stmt, 1, from.data(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_blob(stmt, 2, "C9", 2, SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            std::memcpy(buffer, sqlite3_column_blob(stmt, 1), 64);
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(buffer);
    }
    sqlite3_finalize(stmt);
}

void EngineUpdateKeepingKeys(benchmark::State& state) {
    World& w = WorldOf(state.range(0));
    EDataTable& t = *w.engine.walked;
    for (auto _ : state) {
        t.StartTransaction();
        for (int32_t pos : w.updated) {
            t.RePos(pos);
            double amount;
            std::memcpy(&amount, t.GetBuffer() + 16, 8);
            amount += 1;
            std::memcpy(t.GetBuffer() + 16, &amount, 8);
            if (t.Update() < 0)
                state.SkipWithError("update failed");
        }
        t.CloseTransaction();
    }
}

void RawUpdateRecord(benchmark::State& state) {
    World& w = WorldOf(state.range(0));
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(w.raw, "SELECT rec FROM t100 WHERE pos = ?1", -1, &read, nullptr);
    sqlite3_prepare_v2(w.raw, "UPDATE t100 SET rec = ?1 WHERE pos = ?2", -1, &write, nullptr);
    unsigned char rec[64];
    for (auto _ : state) {
        sqlite3_exec(w.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int32_t pos : w.updated) {
            sqlite3_bind_int(read, 1, pos);
            if (sqlite3_step(read) == SQLITE_ROW)
                std::memcpy(rec, sqlite3_column_blob(read, 0), 64);
            sqlite3_reset(read);
            double amount;
            std::memcpy(&amount, rec + 16, 8);
            amount += 1;
            std::memcpy(rec + 16, &amount, 8);
            sqlite3_bind_blob(write, 1, rec, 64, SQLITE_STATIC);
            sqlite3_bind_int(write, 2, pos);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
}

} // namespace

BENCHMARK(RawTail)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineTailForward)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineTailBackward)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawUpdateRecord)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(EngineUpdateKeepingKeys)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print({10000, 100000, 1000000}, {{"EngineTailForward", "RawTail"},
                                              {"EngineTailBackward", "RawTail"},
                                              {"EngineUpdateKeepingKeys", "RawUpdateRecord"}});
    benchmark::Shutdown();
    // Before the engine's own statics go.
    tx::bench::Worlds<World>().clear();
    return 0;
}
