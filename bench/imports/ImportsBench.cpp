// Imports of delimited text: 100,000 items and 100,000 customers into a new dossier, one
// transaction per batch of 500 lines. Reported: lines per second and the process's peak
// resident memory after the run (the file itself is held in memory by the benchmark), and the
// customers' time as a ratio of two floors, rows inserted by raw SQLite into an empty dossier,
// 500 lines to a transaction: the customer records alone, and every row the import writes (each
// line also makes its contact and its billing and delivery addresses).
#include "bench/RawRows.h"
#include "bench/RawSqlite.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "imports/ImportDriver.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/ImportOptions.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ItemsFile(int count) {
    std::string text = "Code;Designation;PxAchat;CodeTVA0;Coeff0;CodeFam\n";
    char line[128];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "ART%08d;Article %d;%d.%02d;1;1.8;\n", i, i, i % 500,
                      i % 100);
        text += line;
    }
    return text;
}

std::string CustomersFile(int count) {
    std::string text = "sCliCode;sCliRaisonSoc;AdresseFact;CodePostalFact;VilleFact;"
                       "ContactFactNom;ContactFactInterlocuteur\n";
    char line[200];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line,
                      "C%08d;\"Client %d; fils\";%d rue Haute;69%03d;Lyon;Nom%d;M. Nom%d\n", i, i,
                      i % 200, i % 1000, i, i);
        text += line;
    }
    return text;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <class Table, class Options>
void RunImport(benchmark::State& state, const std::string& text, int lines) {
    for (auto _ : state) {
        state.PauseTiming();
        tx::bench::Dossier dossier;
        Table table;
        Options options;
        std::istringstream in(text);
        state.ResumeTiming();
        tx::imports::ImportDriver driver(table, options, {});
        const auto report = driver.Run(in, {});
        if (report.created != static_cast<size_t>(lines))
            state.SkipWithError("not every line was imported");
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["peak MB"] = PeakMegabytes();
}

void BM_ImportItems(benchmark::State& state) {
    constexpr int kLines = 100000;
    static const std::string text = ItemsFile(kLines);
    RunImport<CArticle, EArticleAuxImport>(state, text, kLines);
}
BENCHMARK(BM_ImportItems)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

constexpr int kCustomers = 100000;
constexpr int kBatch = 500;

const std::string& CustomersText() {
    static const std::string text = CustomersFile(kCustomers);
    return text;
}

void BM_ImportCustomers(benchmark::State& state) {
    RunImport<CClient, EClientAuxImport>(state, CustomersText(), kCustomers);
}
BENCHMARK(BM_ImportCustomers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The rows of each table the customers' import writes, as it writes them, read once from a
// dossier it filled: the customers first.
const std::vector<tx::bench::RawRows>& ImportedRows() {
    static const std::vector<tx::bench::RawRows> rows = [] {
        tx::bench::Dossier dossier;
        CClient table;
        EClientAuxImport options;
        std::istringstream in(CustomersText());
        tx::imports::ImportDriver(table, options, {}).Run(in, {});
        sqlite3* raw =
            tx::bench::OpenRawLikeTheEngine(dossier.folder + "/data/" + ESchema::kDatabaseName);
        std::vector<tx::bench::RawRows> read;
        for (uint32_t number :
             {tx::rec::Client::kTable, tx::rec::Contacts::kTable, tx::rec::Adresses::kTable}) {
            EDataTable written(number);
            std::vector<int32_t> positions;
            for (int32_t pos = written.GetFirst(); pos >= 0; pos = written.GetNext())
                positions.push_back(pos);
            read.emplace_back(raw, number, positions);
        }
        sqlite3_close(raw);
        return read;
    }();
    return rows;
}

// The rows of `tables` inserted into a new dossier, each batch of kBatch lines with its share
// of every table's rows in one transaction.
void RawInserts(benchmark::State& state, size_t tables) {
    const std::vector<tx::bench::RawRows>& rows = ImportedRows();
    for (auto _ : state) {
        state.PauseTiming();
        tx::bench::Dossier dossier;
        // The tables made in the new dossier.
        CClient table;
        EDataTable addresses(tx::rec::Adresses::kTable);
        sqlite3* raw =
            tx::bench::OpenRawLikeTheEngine(dossier.folder + "/data/" + ESchema::kDatabaseName);
        state.ResumeTiming();
        size_t written = 0;
        constexpr size_t kBatches = (kCustomers + kBatch - 1) / kBatch;
        for (size_t b = 0; b < kBatches; ++b) {
            sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (size_t t = 0; t < tables; ++t) {
                const size_t count = rows[t].values.size();
                const size_t first = b * count / kBatches, next = (b + 1) * count / kBatches;
                written += rows[t].Insert(raw, first, next - first).size();
            }
            sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        }
        state.PauseTiming();
        sqlite3_close(raw);
        if (written < size_t(kCustomers))
            state.SkipWithError("not every row was written");
        state.ResumeTiming();
    }
    state.counters["lines/s"] = benchmark::Counter(double(kCustomers) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_RawCustomers(benchmark::State& state) {
    RawInserts(state, 1);
}
BENCHMARK(BM_RawCustomers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_RawAllRows(benchmark::State& state) {
    RawInserts(state, ImportedRows().size());
}
BENCHMARK(BM_RawAllRows)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The console table, then the customers' import time over its raw floor.
class ImportRatio : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name().substr(0, run.benchmark_name().find('/'))] =
                run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double engine = m_times["BM_ImportCustomers"], raw = m_times["BM_RawCustomers"],
                     all = m_times["BM_RawAllRows"];
        if (engine > 0 && raw > 0)
            std::printf("\ncustomers' import over raw SQLite inserts of the customer records: "
                        "%.2fx\n",
                        engine / raw);
        if (engine > 0 && all > 0)
            std::printf("customers' import over raw SQLite inserts of every row it writes: %.2fx\n",
                        engine / all);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ImportRatio reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
