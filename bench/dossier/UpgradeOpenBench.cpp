// Opening a dossier that an older version left, its upgrade steps pending, opening it again once
// upgraded (nothing left to do), and a data recalculation of the upgraded dossier asked for by
// the user, at 10,000 and 100,000 items, and 1,000,000 when TX_BENCH_MILLION is set; through the
// opening sequence with the program's table classes and steps. Each size's old dossier is made
// once by the tests' generator (per N items: N item statistics, N/2 invoices with their
// payments, N/4 customers) in TX_BENCH_DIR (default: the system's temporary folder), and its
// database copied over a working dossier before each upgrading opening. The floors, raw SQLite
// on the same files in the same run: every record of every table rewritten once, a table per
// transaction, its last byte changed so that what is stored changes (the library leaves a page
// alone when a record is rewritten with the bytes it holds, so rewriting records as they are
// only reads them), for the upgrading opening and the recalculation; and the database opened
// with the dossier record read, for the opening with nothing to do.
// TX_BENCH_BATCH sets the records of a step's committed batch; one larger than any table runs
// every step in one transaction, as the opening did before steps were committed in batches.
// The upgrading opening also reports the largest size its dossier's journal reached.
#include "bench/RawRatios.h"
#include "bench/RawSqlite.h"
#include "bench/WorldsBySize.h"
#include "bench/dossier/BenchSettings.h"
#include "dictionary/rec/Societe.h"
#include "dossier/DossierApp.h"
#include "platform/os/IniDocument.h"
#include "tests/upgrade/OldDossier.h"
#include "upgrade/RecalculDonnees.h"
#include "upgrade/StepSupport.h"
#include "upgrade/UpgradeSteps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace tx::dossier;

namespace {

// The old dossier of one size, kept between runs, and the working dossier opened in its place.
struct OldDossierPair {
    std::string oldDatabase;
    std::string workFile;
    std::string workDatabase;
};

fs::path BenchFolder() {
    const char* dir = std::getenv("TX_BENCH_DIR");
    return dir != nullptr ? fs::path(dir) : fs::temp_directory_path();
}

std::string MadeDossier(const fs::path& folder) {
    fs::create_directories(folder);
    CFolder created;
    if (!created.CreerDossier(Chaine(folder.c_str()), ".tdf", 1, 0, "Bench")) {
        std::fprintf(stderr, "cannot create the dossier in %s\n", folder.c_str());
        std::exit(1);
    }
    return created.GetIniPath().c_str();
}

const OldDossierPair& DossiersOf(long items) {
    static std::map<long, OldDossierPair> made;
    auto found = made.find(items);
    if (found != made.end())
        return found->second;
    const fs::path old = BenchFolder() / ("tx-old-dossier-" + std::to_string(items));
    if (!fs::exists(old / "complete")) {
        fs::remove_all(old);
        MadeDossier(old);
        tx::test::FillOldDossier((old / "KRWZ.0").string(), int(items), 0);
        std::FILE* done = std::fopen((old / "complete").c_str(), "w");
        if (done != nullptr)
            std::fclose(done);
    }
    const fs::path work = BenchFolder() / ("tx-old-dossier-" + std::to_string(items) + "-work");
    fs::remove_all(work);
    OldDossierPair pair{(old / "KRWZ.0" / ESchema::kDatabaseName).string(), MadeDossier(work),
                        (work / "KRWZ.0" / ESchema::kDatabaseName).string()};
    return made[items] = pair;
}

// The working dossier back to the old one: its database and the markers its dossier file keeps.
void MakeWorkOld(const OldDossierPair& d) {
    for (const char* companion : {"-wal", "-shm"})
        fs::remove(d.workDatabase + companion);
    fs::copy_file(d.oldDatabase, d.workDatabase, fs::copy_options::overwrite_existing);
    IniDocument params{Chaine(d.workFile.c_str())};
    params.SetInt("Contr\xF4le DEEE", "OK", 0);
    params.SetInt("Maj", "DateLiv", 0);
    params.Save();
}

// Opens the working dossier as a new run of the program would, runs `whileOpen` (when given) on
// it before closing it; false when it did not open or `whileOpen` failed.
bool OpenWork(const OldDossierPair& d, const std::function<bool()>& whileOpen = {}) {
    ShellServices shell;
    tx::bench::NoSettings settings;
    UpgradeSteps steps;
    std::unique_ptr<DossierApp> app;
    tx::upgrade::RegisterOpening(
        steps,
        {[&app] { return app != nullptr ? app->GetSociete() : nullptr; }, [] { return true; },
         [&app] { return app != nullptr ? app->GetDataDirectory() : Chaine(); }, nullptr, nullptr,
         nullptr, &settings, nullptr, nullptr});
    app = std::make_unique<DossierApp>(shell, settings, steps);
    const bool open = app->OpenDossier(d.workFile.c_str()) == 1 && (!whileOpen || whileOpen());
    app->ReleaseTables();
    app.reset();
    return open;
}

// The largest size of the file `path` while the object lives, looked at every 10 ms from a
// thread of its own.
class LargestSize {
public:
    explicit LargestSize(fs::path path)
        : m_path(std::move(path)), m_watch([this] {
              while (!m_stop) {
                  std::error_code error;
                  const uintmax_t size = fs::file_size(m_path, error);
                  if (!error)
                      m_largest = std::max(m_largest.load(), size);
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~LargestSize() { Stop(); }
    LargestSize(const LargestSize&) = delete;
    LargestSize& operator=(const LargestSize&) = delete;

    uintmax_t Stop() {
        m_stop = true;
        if (m_watch.joinable())
            m_watch.join();
        return m_largest;
    }

private:
    fs::path m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<uintmax_t> m_largest{0};
    std::thread m_watch;
};

void OpenWithUpgrades(benchmark::State& state) {
    const OldDossierPair& d = DossiersOf(state.range(0));
    uintmax_t journalPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MakeWorkOld(d);
        state.ResumeTiming();
        LargestSize journal(d.workDatabase + "-wal");
        if (!OpenWork(d))
            state.SkipWithError("the dossier did not open");
        journalPeak = std::max(journalPeak, journal.Stop());
    }
    state.counters["journal_peak_MiB"] = double(journalPeak) / double(1 << 20);
}

void OpenUpgraded(benchmark::State& state) {
    const OldDossierPair& d = DossiersOf(state.range(0));
    // Upgraded by one opening first: every step done, nothing left to do.
    MakeWorkOld(d);
    if (!OpenWork(d))
        state.SkipWithError("the dossier did not open");
    for (auto _ : state)
        if (!OpenWork(d))
            state.SkipWithError("the dossier did not open");
}

// A data recalculation asked for on the upgraded dossier, its figures as the opening left them:
// one transaction, as the program's command runs it.
void RecalculUpgraded(benchmark::State& state) {
    const OldDossierPair& d = DossiersOf(state.range(0));
    MakeWorkOld(d);
    if (!OpenWork(d))
        state.SkipWithError("the dossier did not open");
    const auto recalcule = [] {
        tx::upgrade::RecalculBilan bilan;
        return tx::upgrade::RecalculDonnees(nullptr, {}, bilan) == tx::upgrade::RecalculFin::Fait;
    };
    for (auto _ : state)
        if (!OpenWork(d, recalcule))
            state.SkipWithError("the recalculation failed");
}

void RawRewriteFloor(benchmark::State& state) {
    const OldDossierPair& d = DossiersOf(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        MakeWorkOld(d);
        state.ResumeTiming();
        sqlite3* raw = tx::bench::OpenRawLikeTheEngine(d.workDatabase);
        std::vector<long> tables;
        sqlite3_exec(
            raw, "SELECT number FROM tx_tables",
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<long>*>(out)->push_back(std::atol(values[0]));
                return 0;
            },
            &tables, nullptr);
        for (long number : tables) {
            const std::string rewrite =
                "BEGIN IMMEDIATE; UPDATE t" + std::to_string(number) +
                " SET rec = CAST(substr(rec, 1, length(rec) - 1) || CASE WHEN substr(rec, -1) = "
                "x'00' THEN x'01' ELSE x'00' END AS BLOB) WHERE length(rec) > 0; COMMIT";
            if (sqlite3_exec(raw, rewrite.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                state.SkipWithError("the raw rewrite failed");
        }
        sqlite3_close(raw);
    }
}

void RawOpenFloor(benchmark::State& state) {
    const OldDossierPair& d = DossiersOf(state.range(0));
    const std::string read =
        "SELECT rec FROM t" + std::to_string(tx::rec::Societe::kTable) + " LIMIT 1";
    for (auto _ : state) {
        sqlite3* raw = tx::bench::OpenRawLikeTheEngine(d.workDatabase);
        int rows = 0;
        sqlite3_exec(
            raw, read.c_str(),
            [](void* out, int, char**, char**) {
                ++*static_cast<int*>(out);
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(raw);
        if (rows != 1)
            state.SkipWithError("no dossier record");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (const char* batch = std::getenv("TX_BENCH_BATCH"); batch != nullptr)
        tx::upgrade::Reprise::SetBatchSize(std::atoi(batch));
    const std::vector<long> sizes = tx::bench::SizesUpToAMillion();
    struct Case {
        const char* name;
        void (*run)(benchmark::State&);
        int iterations;
    };
    // An upgrading opening takes its dossier afresh each time: one is enough.
    for (long n : sizes)
        for (const Case& c :
             {Case{"OpenWithUpgrades", OpenWithUpgrades, 1},
              Case{"RawRewriteFloor", RawRewriteFloor, 1}, Case{"OpenUpgraded", OpenUpgraded, 5},
              Case{"RawOpenFloor", RawOpenFloor, 5}, Case{"RecalculUpgraded", RecalculUpgraded, 1}})
            benchmark::RegisterBenchmark(c.name, c.run)
                ->Arg(n)
                ->Iterations(c.iterations)
                ->Unit(benchmark::kMillisecond);
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print(sizes, {{"OpenWithUpgrades", "RawRewriteFloor"},
                           {"OpenUpgraded", "RawOpenFloor"},
                           {"RecalculUpgraded", "RawRewriteFloor"}});
    benchmark::Shutdown();
    return 0;
}
