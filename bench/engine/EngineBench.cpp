// The record engine against raw SQLite prepared statements on the same table of the same
// database in the same run: key-order walk, point reads by key, inserts in one transaction and
// range counts. Prints, after Google Benchmark's own table, each engine operation's throughput
// as a ratio of the raw baseline's (the best of three runs of each side, run in turn).
// TX_BENCH_RECORDS sets the table size (default 1,000,000).
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/KeyCodec.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using namespace tx::dico;

namespace {

// Table layout: 0 Code text 12 (key 0, unique), 12 Num long (key 1), 16 Amount double,
// 24 Name text 40; 64 bytes stored.
constexpr FieldDesc kFields[] = {
    {1, "Code", 0, 12, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {2, "Num", 12, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr},
    {3, "Amount", 16, 8, FieldType::Double, 1, 0, nullptr, nullptr, nullptr},
    {4, "Name", 24, 40, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
};
constexpr SegmentDesc kSegments[] = {{0, 12, 0}, {1, 4, 0}};
constexpr KeyDesc kKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 12, nullptr},
                             {1, 0, "K1", 0, 1, 1, 4, nullptr}};
constexpr TableDesc kTables[] = {
    {100, "Walked", nullptr, "W.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2, kKeys,
     2, nullptr, 0},
    {101, "EngineInserts", nullptr, "E.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2,
     kKeys, 2, nullptr, 0},
    {102, "RawInserts", nullptr, "R.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2,
     kKeys, 2, nullptr, 0},
};
constexpr DictionaryDesc kDictionary = {1, kTables, 3, nullptr, 0};

constexpr int kBatch = 10000;
constexpr int32_t kNumValues = 100000;

struct World {
    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<ESchema> schema;
    std::unique_ptr<EDataTable> walked;
    sqlite3* raw = nullptr;
    long records = 0;
    std::vector<std::string> probeCodes;

    ~World() {
        sqlite3_close_v2(raw);
        walked.reset();
        schema.reset();
        fs::remove_all(folder);
    }
};

void MakeRecord(unsigned char* rec, long i, int32_t num) {
    std::memset(rec, 0, 64);
    std::snprintf(reinterpret_cast<char*>(rec), 12, "C%09u", unsigned(i % 1000000000));
    std::memcpy(rec + 12, &num, 4);
    double amount = double(i) * 0.01;
    std::memcpy(rec + 16, &amount, 8);
    std::snprintf(reinterpret_cast<char*>(rec + 24), 40, "Article %u", unsigned(i));
}

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        const char* size = std::getenv("TX_BENCH_RECORDS");
        w->records = size != nullptr ? std::atol(size) : 1000000;
        std::string pattern = fs::temp_directory_path().string() + "/txbench-XXXXXX";
        w->folder = mkdtemp(pattern.data());
        Chaine dic((w->folder + "/tarlen.dic").c_str());
        DDicoHandler::Create(dic, kDictionary);
        w->dico = DDicoHandler::Load(dic, 1, kDictionary);
        w->schema = std::make_unique<ESchema>(w->dico.get());
        w->schema->InsertPath(0, w->folder.c_str());
        w->walked = std::make_unique<EDataTable>(100, w->schema.get());
        std::mt19937 random(7);
        w->walked->StartTransaction();
        for (long i = 0; i < w->records; ++i) {
            MakeRecord(w->walked->GetBuffer(), i, int32_t(random() % kNumValues));
            w->walked->Insert();
        }
        w->walked->CloseTransaction();
        // Both sides read through a connection of their own, opened after the load.
        w->walked = std::make_unique<EDataTable>(100, w->schema.get());
        for (int i = 0; i < kBatch; ++i) {
            char code[12] = {};
            std::snprintf(code, sizeof code, "C%09u", unsigned(random() % unsigned(w->records)));
            w->probeCodes.emplace_back(code, sizeof code);
        }
        // Opening the other tables creates them.
        EDataTable(101, w->schema.get());
        EDataTable(102, w->schema.get());
        sqlite3_open_v2((w->folder + "/" + ESchema::kDatabaseName).c_str(), &w->raw,
                        SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_wal_checkpoint_v2(w->raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // The baseline runs with the engine's settings.
        sqlite3_exec(w->raw, "PRAGMA synchronous=FULL; PRAGMA cache_size=-16384", nullptr, nullptr,
                     nullptr);
        return w;
    }();
    return *world;
}

sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(TheWorld().raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
}

std::string EncodeNum(int32_t n) {
    tx::engine::KeySpec key;
    key.segments.push_back({0, 4, FieldType::Long, 0});
    return tx::engine::EncodeRecordKey(key, reinterpret_cast<const unsigned char*>(&n));
}

void EngineWalk(benchmark::State& state) {
    EDataTable& t = *TheWorld().walked;
    t.SetKeyRange(0, nullptr, 0, nullptr, 0);
    t.SetCurKey(1);
    t.GetFirst();
    for (auto _ : state)
        for (int i = 0; i < kBatch; ++i)
            if (t.GetNext() < 0)
                t.GetFirst();
    state.SetItemsProcessed(state.iterations() * kBatch);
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

void EngineGetEqual(benchmark::State& state) {
    EDataTable& t = *TheWorld().walked;
    for (auto _ : state)
        for (const std::string& code : TheWorld().probeCodes)
            benchmark::DoNotOptimize(t.GetEqual(0, code.data(), 12));
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void RawGetEqual(benchmark::State& state) {
    sqlite3_stmt* stmt = Prepare("SELECT pos, rec FROM t100 WHERE k0 = ?1");
    unsigned char buffer[64];
    for (auto _ : state) {
        for (const std::string& code : TheWorld().probeCodes) {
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

long g_engineNext = 0;
long g_rawNext = 0;

void EngineInsert(benchmark::State& state) {
    EDataTable t(101, TheWorld().schema.get());
    for (auto _ : state) {
        t.StartTransaction();
        for (int i = 0; i < kBatch; ++i, ++g_engineNext) {
            MakeRecord(t.GetBuffer(), g_engineNext, int32_t(g_engineNext % kNumValues));
            t.Insert();
        }
        t.CloseTransaction();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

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

constexpr int kCounts = 100;

void EngineRangeCount(benchmark::State& state) {
    EDataTable& t = *TheWorld().walked;
    int32_t low = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCounts; ++i) {
            low = (low + 997) % (kNumValues - 100);
            int32_t high = low + 99;
            t.SetKeyRange(1, &low, 4, &high, 4);
            benchmark::DoNotOptimize(t.GetNbRangeDatas());
        }
    }
    t.SetKeyRange(0, nullptr, 0, nullptr, 0);
    state.SetItemsProcessed(state.iterations() * kCounts);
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
BENCHMARK(EngineWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRangeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRangeCount)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=3";
    args.insert(args.begin() + 1, repetitions);
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    TheWorld();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nEngine throughput as a ratio of raw SQLite (%ld records; goal 0.70 or more):\n",
                TheWorld().records);
    for (const char* op : {"Walk", "GetEqual", "Insert", "RangeCount"}) {
        double engine = reporter.rates[std::string("Engine") + op];
        double raw = reporter.rates[std::string("Raw") + op];
        if (raw > 0)
            std::printf("  %-11s %.2f\n", op, engine / raw);
    }
    benchmark::Shutdown();
    delete &TheWorld();
    return 0;
}
