// The record engine against raw SQLite prepared statements on the same table of the same
// database in the same run: key-order walk, point reads by key, inserts in one transaction and
// range counts, and the making of a table object; and, for the reads, against LMDB holding the same
// records and key indexes. Prints, after Google Benchmark's own table, each engine operation's
// throughput as a ratio of each reference's (the best of three runs of each side, run in turn).
// TX_BENCH_RECORDS sets the table size (default 1,000,000). The raw inserts go to a table of
// the engine's shape with a plain integer key, in a file where thirty other tables have had
// records given positions by the library, as in a dossier in use.
#include "BenchTable.h"
#include "bench/BestRates.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/KeyCodec.h"

#include <benchmark/benchmark.h>
#include <lmdb.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using namespace tx::dico;
using namespace enginebench;

namespace {

// Times walks, point reads, inserts and range counts through the engine, through prepared SQLite
// statements and, for the reads, through LMDB, then prints throughput ratios. TheWorld builds one
// shared World on first use: the engine fills table 100, LoadLmdb copies the same records, and a
// second SQLite connection is opened on the engine's file. The engine's read cases share one table
// object and with it its current key and range, so a case that narrows the range must widen it
// again. The insert cases continue from global counters. main builds the World before any case
// runs and deletes it after the last.
struct World {
    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<ESchema> schema;
    std::unique_ptr<EDataTable> walked;
    sqlite3* raw = nullptr;
    long records = 0;
    std::vector<std::string> probeCodes;
    std::vector<int32_t> nums; // Num of the record at position i + 1
    MDB_env* lmdb = nullptr;
    // Opened in LoadLmdb's transaction; its commit is what lets the later read transactions use
    // these handles.
    MDB_dbi byPos = 0, byCode = 0, byNum = 0;

    // The table goes before the schema it was built on, and the folder goes last, once the
    // databases in it are closed. The dictionary, which the schema points to, is a member and so
    // outlives this body.
    ~World() {
        // mdb_env_close needs a real environment, while sqlite3_close_v2 does nothing on null.
        if (lmdb != nullptr)
            mdb_env_close(lmdb);
        sqlite3_close_v2(raw);
        walked.reset();
        schema.reset();
        fs::remove_all(folder);
    }
};

// Borrows the bytes without copying, so they must outlive the LMDB call that takes the result. The
// const_cast is there because MDB_val has one pointer type for input and output; the puts here do
// not write through it.
MDB_val Val(const void* data, size_t size) {
    return MDB_val{size, const_cast<void*>(data)};
}

// The same records in LMDB: positions to records, codes to positions, and the encoded Num to
// positions (duplicates sorted by position).
void LoadLmdb(World& w) {
    // A folder of its own inside the world's, so that removing the world's folder removes this
    // too.
    std::string folder = w.folder + "/lmdb";
    fs::create_directory(folder);
    mdb_env_create(&w.lmdb);
    // The limit on named databases must be set before the environment is opened; the three opened
    // below use it up.
    mdb_env_set_maxdbs(w.lmdb, 3);
    // The map size is the ceiling on the data, not space filled at once: 400 bytes a record plus
    // 64 MiB, so 1,000,000 records give 467,108,864 bytes.
    mdb_env_set_mapsize(w.lmdb, size_t(w.records) * 400 + (size_t(64) << 20));
    mdb_env_open(w.lmdb, folder.c_str(), MDB_NOSYNC, 0600);
    MDB_txn* txn = nullptr;
    mdb_txn_begin(w.lmdb, nullptr, 0, &txn);
    mdb_dbi_open(txn, "records", MDB_CREATE | MDB_INTEGERKEY, &w.byPos);
    mdb_dbi_open(txn, "code", MDB_CREATE, &w.byCode);
    // One Num has many positions, hence the sorted duplicates. They are fixed-size integers, so
    // they sort as numbers and not byte by byte, which on a little-endian machine would put 256
    // before 1.
    mdb_dbi_open(txn, "num", MDB_CREATE | MDB_DUPSORT | MDB_DUPFIXED | MDB_INTEGERDUP, &w.byNum);
    unsigned char rec[64];
    for (long i = 0; i < w.records; ++i) {
        // LMDB positions are made as i + 1, and the walk and point reads use them as the key to
        // the records.
        uint32_t pos = uint32_t(i + 1);
        MakeRecord(rec, i, w.nums[size_t(i)]);
        MDB_val key = Val(&pos, 4), value = Val(rec, 64);
        // MDB_APPEND skips the search for the insertion point and is refused unless keys arrive in
        // ascending order, which the rising position ensures. Codes and numbers go in by ordinary
        // puts.
        mdb_put(txn, w.byPos, &key, &value, MDB_APPEND);
        MDB_val code = Val(rec, 12), at = Val(&pos, 4);
        mdb_put(txn, w.byCode, &code, &at, 0);
        std::string num = EncodeNum(w.nums[size_t(i)]);
        MDB_val numKey = Val(num.data(), num.size());
        mdb_put(txn, w.byNum, &numKey, &at, 0);
    }
    mdb_txn_commit(txn);
    // MDB_NOSYNC leaves the commit unflushed, so this forced sync writes the data out before
    // timing starts.
    mdb_env_sync(w.lmdb, 1);
}

// The static holds a pointer, so nothing is destroyed at exit: main deletes the object itself, and
// no call may follow that.
World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        const char* size = std::getenv("TX_BENCH_RECORDS");
        w->records = size != nullptr ? std::atol(size) : 1000000;
        std::string pattern = fs::temp_directory_path().string() + "/txbench-XXXXXX";
        w->folder = mkdtemp(pattern.data());
        Chaine dic((w->folder + "/tarlen.dic").c_str());
        DDicoHandler::Create(dic, Dictionary());
        w->dico = DDicoHandler::Load(dic, 1, Dictionary());
        w->schema = std::make_unique<ESchema>(w->dico.get());
        w->schema->InsertPath(0, w->folder.c_str());
        w->walked = std::make_unique<EDataTable>(100, w->schema.get());
        // The fixed seed gives the same numbers and probe codes on each run with the same record
        // count.
        std::mt19937 random(7);
        // One transaction around the whole load avoids a commit for each record.
        w->walked->StartTransaction();
        for (long i = 0; i < w->records; ++i) {
            // Kept so that LoadLmdb can make the same records again.
            w->nums.push_back(int32_t(random() % kNumValues));
            MakeRecord(w->walked->GetBuffer(), i, w->nums.back());
            w->walked->Insert();
        }
        w->walked->CloseTransaction();
        // Both sides read through a connection of their own, opened after the load.
        w->walked = std::make_unique<EDataTable>(100, w->schema.get());
        for (int i = 0; i < kBatch; ++i) {
            // The string takes all 12 bytes, zero padding included, to fill the width of the key:
            // 42 gives C000000042 and two zero bytes.
            char code[12] = {};
            std::snprintf(code, sizeof code, "C%09u", unsigned(random() % unsigned(w->records)));
            w->probeCodes.emplace_back(code, sizeof code);
        }
        LoadLmdb(*w);
        // Opening the other table creates it.
        EDataTable(101, w->schema.get());
        // Without the create flag, a missing database is an error and not a new empty file.
        sqlite3_open_v2((w->folder + "/" + ESchema::kDatabaseName).c_str(), &w->raw,
                        SQLITE_OPEN_READWRITE, nullptr);
        std::string dossier = "BEGIN; CREATE TABLE t102(pos INTEGER PRIMARY KEY, rec BLOB NOT "
                              "NULL, k0 BLOB NOT NULL, k1 BLOB NOT NULL); CREATE UNIQUE INDEX "
                              "t102_k0 ON t102(k0); CREATE INDEX t102_k1 ON t102(k1);";
        // An insert into an AUTOINCREMENT table leaves a row in SQLite's sqlite_sequence table, so
        // this adds thirty rows there.
        for (int i = 0; i < 30; ++i)
            dossier += "CREATE TABLE used" + std::to_string(i) +
                       "(pos INTEGER PRIMARY KEY AUTOINCREMENT, rec BLOB); INSERT INTO used" +
                       std::to_string(i) + "(rec) VALUES(x'00');";
        sqlite3_exec(w->raw, (dossier + "COMMIT").c_str(), nullptr, nullptr, nullptr);
        // Moves the write-ahead log into the main file, so that the file size read below for the
        // cache covers what was just written.
        sqlite3_wal_checkpoint_v2(w->raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        // The baseline runs with the engine's settings: synced commits, reads through a memory
        // map, a page cache sized to the file.
        const std::string settings =
            "PRAGMA synchronous=FULL; PRAGMA mmap_size=2147483648; PRAGMA cache_size=-" +
            std::to_string(std::clamp<uintmax_t>(
                fs::file_size(w->folder + "/" + ESchema::kDatabaseName) / 1024 * 5 / 4, 16384,
                524288));
        // A negative cache_size is in KiB. The value is five quarters of the file, held between 16
        // MiB and 512 MiB: a 200 MiB file gives 204800 * 5 / 4 = 256000, while a 10 MiB file gives
        // 12800 and is raised to 16384.
        sqlite3_exec(w->raw, settings.c_str(), nullptr, nullptr, nullptr);
        return w;
    }();
    return *world;
}

// The caller owns the statement and must finalize it. The persistent flag tells SQLite that it
// will be kept and reused many times.
sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(TheWorld().raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return stmt;
}

// The place in the key carries over from batch to batch. At the end GetFirst stands in for the
// failed step, so 1,000,000 records take 100 batches a round. Range and key are set first because
// other cases share this table object.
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
            // The statement stays open between batches and goes on where it stopped. At the end it
            // is reset, and the extra step fetches the first row again.
            if (sqlite3_step(stmt) != SQLITE_ROW) {
                sqlite3_reset(stmt);
                sqlite3_step(stmt);
            }
            // SQLite's pointer is good only until the next step or reset, so the record is copied
            // out, and DoNotOptimize keeps that copy from being dropped.
            std::memcpy(buffer, sqlite3_column_blob(stmt, 1),
                        size_t(sqlite3_column_bytes(stmt, 1)));
            benchmark::DoNotOptimize(buffer);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// There are kBatch probe codes, so one pass over them is one batch.
void EngineGetEqual(benchmark::State& state) {
    EDataTable& t = *TheWorld().walked;
    for (auto _ : state)
        for (const std::string& code : TheWorld().probeCodes)
            benchmark::DoNotOptimize(t.GetEqual(0, code.data(), 12));
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// A table object made and dropped, as the program's code does for each operation: its
// rubric bound, its path resolved and its database and table found open.
void EngineOpenTable(benchmark::State& state) {
    // Keeps a first build of the world out of the timed loop; after main's own call it just
    // returns.
    TheWorld();
    for (auto _ : state)
        for (int i = 0; i < kBatch; ++i) {
            EDataTable t(100, TheWorld().schema.get());
            benchmark::DoNotOptimize(t.IsOpen());
        }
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
            // Ends this read and frees the statement for the next bind, which SQLite refuses on a
            // statement still in progress.
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(buffer);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// A read transaction per batch, as the engine reads each batch afresh.
struct LmdbRead {
    MDB_txn* txn = nullptr;
    LmdbRead() { mdb_txn_begin(TheWorld().lmdb, nullptr, MDB_RDONLY, &txn); }
    // Aborting a read transaction just releases its snapshot. Pointers that LMDB returned die with
    // it, and by default a thread can hold one such transaction at a time, so one must end before
    // the next begins.
    ~LmdbRead() { mdb_txn_abort(txn); }
};

void LmdbWalk(benchmark::State& state) {
    World& w = TheWorld();
    unsigned char buffer[64];
    // One transaction spans the whole run here, since the cursor must keep its place between
    // batches.
    LmdbRead read;
    MDB_cursor* cursor = nullptr;
    mdb_cursor_open(read.txn, w.byNum, &cursor);
    MDB_val key, at, value;
    mdb_cursor_get(cursor, &key, &at, MDB_FIRST);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            // MDB_NEXT also steps through the duplicates of a number, giving the order by number,
            // then position, that RawWalk asks for.
            if (mdb_cursor_get(cursor, &key, &at, MDB_NEXT) != 0)
                mdb_cursor_get(cursor, &key, &at, MDB_FIRST);
            if (mdb_get(read.txn, w.byPos, &at, &value) == 0)
                std::memcpy(buffer, value.mv_data, value.mv_size);
            benchmark::DoNotOptimize(buffer);
        }
    }
    mdb_cursor_close(cursor);
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void LmdbGetEqual(benchmark::State& state) {
    World& w = TheWorld();
    unsigned char buffer[64];
    for (auto _ : state) {
        LmdbRead read;
        for (const std::string& code : w.probeCodes) {
            MDB_val key = Val(code.data(), 12), at, value;
            // Two lookups, code to position and position to record. The position found points into
            // the map and serves directly as the next key.
            if (mdb_get(read.txn, w.byCode, &key, &at) == 0 &&
                mdb_get(read.txn, w.byPos, &at, &value) == 0)
                std::memcpy(buffer, value.mv_data, 64);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void LmdbRangeCount(benchmark::State& state) {
    World& w = TheWorld();
    int32_t low = 0;
    for (auto _ : state) {
        LmdbRead read;
        MDB_cursor* cursor = nullptr;
        mdb_cursor_open(read.txn, w.byNum, &cursor);
        for (int i = 0; i < kCounts; ++i) {
            // Windows of 100 numbers, moved on by 997 and wrapped at 99900: 997, 1994, up to
            // 99700, then 797. The highest possible window ends at 99998, inside the value range.
            // The three range counts use the same sequence from zero.
            low = (low + 997) % (kNumValues - 100);
            std::string lo = EncodeNum(low), hi = EncodeNum(low + 99);
            MDB_val key = Val(lo.data(), 4), at;
            size_t count = 0;
            // Lands on the first key at or above the low bound and points key at it, so a number
            // that no record has needs no special case.
            int rc = mdb_cursor_get(cursor, &key, &at, MDB_SET_RANGE);
            while (rc == 0 && std::memcmp(key.mv_data, hi.data(), 4) <= 0) {
                size_t dups = 0;
                // Takes the number of records under this key without visiting them, and
                // MDB_NEXT_NODUP then jumps to the next number. A window thus needs at most 100
                // steps however many records it holds.
                mdb_cursor_count(cursor, &dups);
                count += dups;
                rc = mdb_cursor_get(cursor, &key, &at, MDB_NEXT_NODUP);
            }
            benchmark::DoNotOptimize(count);
        }
        mdb_cursor_close(cursor);
    }
    state.SetItemsProcessed(state.iterations() * kCounts);
}

// Global because the library may call an insert case several times, and starting again at zero
// would repeat records in tables whose key 0 is unique. Each side has its own counter for its own
// table.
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
        // Takes the write lock at the start, so the batch cannot fail later on when a read turns
        // into a write.
        sqlite3_exec(TheWorld().raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kBatch; ++i, ++g_rawNext) {
            int32_t num = int32_t(g_rawNext % kNumValues);
            MakeRecord(rec, g_rawNext, num);
            std::string k1 = EncodeNum(num);
            // SQLite does not copy static bindings: rec and k1 must stay unchanged until the step
            // is done. k1 dies at the end of each pass, but is bound anew before the next step.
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

void EngineRangeCount(benchmark::State& state) {
    EDataTable& t = *TheWorld().walked;
    int32_t low = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCounts; ++i) {
            low = (low + 997) % (kNumValues - 100);
            int32_t high = low + 99;
            // The engine is given plain integers as bounds, where the SQLite and LMDB cases encode
            // theirs inside the timed loop.
            t.SetKeyRange(1, &low, 4, &high, 4);
            benchmark::DoNotOptimize(t.GetNbRangeDatas());
        }
    }
    // Widens the shared table again, since EngineGetEqual sets no range of its own.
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
            // The count must be read before the reset, which discards the row.
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 0));
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kCounts);
}

} // namespace

// main finds the rates by name, so a case must be called Raw, Engine or Lmdb followed by the
// operation. EngineOpenTable has no counterpart and is left out of the ratios.
BENCHMARK(RawWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(LmdbWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(LmdbGetEqual)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineOpenTable)->Unit(benchmark::kMillisecond);
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRangeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRangeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(LmdbRangeCount)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=3";
    // Placed ahead of the user's arguments, so a repetitions flag given on the command line is
    // parsed later and wins.
    args.insert(args.begin() + 1, repetitions);
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    TheWorld();
    tx::bench::BestRates reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nEngine throughput as a ratio of each reference's (%ld records):\n",
                TheWorld().records);
    std::printf("  %-11s %10s %10s %14s\n", "", "items/s", "raw SQLite", "LMDB");
    for (const char* op : {"Walk", "GetEqual", "Insert", "RangeCount"}) {
        double engine = reporter.rates[std::string("Engine") + op];
        double raw = reporter.rates[std::string("Raw") + op];
        double lmdb = reporter.rates[std::string("Lmdb") + op];
        // Above 1 the engine is faster: 3,000,000 items a second against 2,000,000 prints 1.50.
        // With no SQLite rate, as when a filter leaves that case out, it prints 0.00 and does not
        // divide by zero.
        std::printf("  %-11s %10.0f %10.2f", op, engine, raw > 0 ? engine / raw : 0.0);
        // LMDB has no insert case, so that row ends without a ratio.
        if (lmdb > 0)
            std::printf(" %14.2f", engine / lmdb);
        std::printf("\n");
    }
    benchmark::Shutdown();
    // Closes the databases and removes the temporary folder while the program's statics still
    // exist.
    delete &TheWorld();
    return 0;
}
