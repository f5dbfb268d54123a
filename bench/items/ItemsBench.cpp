// Item reads: a key-order walk of 50,000 items with their computed fields (family, prices, rates,
// quantity formula, and with the eco-participation), against the same walk with the computation
// suspended (the baseline, measured in the same run); seeks by code and by barcode; an exact count
// of the items, no bounds set (what a progress bar or a summary asks before such a walk).
#include "bench/items/ItemsWorld.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdlib.h>
#include <string>

namespace {

constexpr int kItems = 50000;

std::string Key(const std::string& text) {
    std::string key(text);
    key.resize(17, '\0');
    return key;
}

// One dossier for the whole run, filled once.
struct Dossier : tx::bench::Dossier {
    tx::bench::ItemCompany company;

    Dossier() { tx::bench::FillItems(kItems); }
};

Dossier& TheDossier() {
    static Dossier dossier;
    return dossier;
}

void Walk(benchmark::State& state, bool calc, bool eco) {
    TheDossier();
    CArticle articles;
    articles.bSuspendCalc = !calc;
    articles.bCalcEco = eco;
    articles.SetCurKey(0);
    int64_t records = 0;
    double sum = 0;
    for (auto _ : state) {
        for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
            sum += articles.Rec().PxVenteTTC(0) + articles.Rec().EcoMobilier();
            ++records;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["records/s"] = benchmark::Counter(double(records), benchmark::Counter::kIsRate);
}

void BM_WalkRaw(benchmark::State& state) {
    Walk(state, false, false);
}
void BM_WalkCalcExtensions(benchmark::State& state) {
    Walk(state, true, false);
}
void BM_WalkCalcExtensionsEco(benchmark::State& state) {
    Walk(state, true, true);
}

void BM_CountExact(benchmark::State& state) {
    TheDossier();
    CArticle articles;
    int64_t counted = 0;
    for (auto _ : state)
        counted = articles.GetNbDatas(true);
    if (counted != kItems)
        state.SkipWithError("the count is not the number of items");
}

void Seek(benchmark::State& state, int key, std::string (*text)(int)) {
    TheDossier();
    CArticle articles;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kItems - 1);
    int64_t found = 0;
    for (auto _ : state) {
        std::string k = Key(text(pick(random)));
        found += articles.GetEqual(key, k.data(), 17) >= 0;
    }
    if (found != int64_t(state.iterations()))
        state.SkipWithError("an item was not found");
    state.counters["seeks/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GetEqualCode(benchmark::State& state) {
    Seek(state, 0, tx::bench::ItemCode);
}
void BM_GetEqualBarcode(benchmark::State& state) {
    Seek(state, 3, tx::bench::ItemBarcode);
}

} // namespace

BENCHMARK(BM_WalkRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkCalcExtensions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkCalcExtensionsEco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetEqualCode);
BENCHMARK(BM_GetEqualBarcode);

BENCHMARK_MAIN();
