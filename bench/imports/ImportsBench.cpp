// Imports of delimited text: 100,000 items and 20,000 customers into a new dossier, one
// transaction per batch of 500 lines. Reported: lines per second and the process's peak
// resident memory after the run (the file itself is held in memory by the benchmark).
#include "imports/ImportDriver.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/ImportOptions.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <sstream>
#include <string>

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

void BM_ImportCustomers(benchmark::State& state) {
    constexpr int kLines = 20000;
    static const std::string text = CustomersFile(kLines);
    RunImport<CClient, EClientAuxImport>(state, text, kLines);
}
BENCHMARK(BM_ImportCustomers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
