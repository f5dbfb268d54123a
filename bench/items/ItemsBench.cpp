// Item reads: a key-order walk of 50,000 items with their computed fields (family, prices, rates,
// quantity formula, and with the eco-participation), against the same walk with the computation
// suspended (the baseline, measured in the same run); seeks by code and by barcode; an exact count
// of the items, no bounds set (what a progress bar or a summary asks before such a walk).
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/EcoMobilier.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdlib.h>
#include <string>

namespace {

constexpr int kItems = 50000;
constexpr int kFamilies = 40;
constexpr int kEcoCodes = 20;

std::string Code(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "ART%08d", i);
    return text;
}

std::string Barcode(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "37%011d", i);
    return text;
}

std::string Key(const std::string& text) {
    std::string key(text);
    key.resize(17, '\0');
    return key;
}

// One dossier for the whole run, filled once.
struct Dossier : tx::bench::Dossier {
    ArticleSociete societe;

    Dossier() {
        societe.tauxTva = {0, 20, 5.5, 10, 0, 0, 0, 0, 0, 0};
        societe.coeff = {2, 1.8, 1.5, 1.2, 0};
        societe.codeTva = {1, 1, 1, 1, 1};
        ArticleSociete::Install(&societe);
        Fill();
    }
    ~Dossier() { ArticleSociete::Install(nullptr); }

    void Fill() {
        CFamille familles;
        familles.StartTransaction();
        for (int f = 0; f < kFamilies; ++f) {
            familles.InitBuffer();
            familles.Rec().SetCodeFam("FAM" + std::to_string(f));
            familles.Rec().SetCalculTPF(uint8_t(f % 2));
            familles.Insert();
        }
        CBaremeEcoMobilier bareme;
        bareme.InitBuffer();
        bareme.Rec().SetCodeBareme("B1");
        bareme.Rec().SetMontantBareme(1.2);
        bareme.Rec().SetbBaremeAuPoids(1);
        bareme.Insert();
        CEcoMobilier eco;
        for (int e = 1; e <= kEcoCodes; ++e) {
            eco.InitBuffer();
            eco.Rec().SetCodeEcoMobilier(int16_t(e));
            eco.Rec().SetCodeBareme("B1");
            eco.Insert();
        }
        CArticle articles;
        articles.bSuspendCalc = true;
        for (int i = 0; i < kItems; ++i) {
            articles.InitBuffer();
            tx::rec::Article a = articles.Rec();
            a.SetCode(Code(i));
            a.SetDesignation("Article " + std::to_string(i));
            a.SetCodeFam("FAM" + std::to_string(i % kFamilies));
            a.SetCodeBarre(Barcode(i));
            a.SetPxAchat(1 + i % 97);
            a.SetCodeEcoMobilier(int16_t(1 + i % kEcoCodes));
            a.SetPoidsNet(float(100 + i % 900));
            a.SetFormuleQte("A*B");
            a.SetDim1(2);
            a.SetDim2(3);
            articles.Insert();
        }
        familles.CloseTransaction();
    }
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
    Seek(state, 0, Code);
}
void BM_GetEqualBarcode(benchmark::State& state) {
    Seek(state, 3, Barcode);
}

} // namespace

BENCHMARK(BM_WalkRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkCalcExtensions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkCalcExtensionsEco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetEqualCode);
BENCHMARK(BM_GetEqualBarcode);

BENCHMARK_MAIN();
