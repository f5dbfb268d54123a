// The item statistics print's own work over a big dossier: 100,000 items whose statistics hold a
// year of 2,000,000 sales lines, each item's figures of the year computed as the print computes
// them (every warehouse together) and the items ranked by turnover, largest first (goal under
// 10 s). TX_STATS_BENCH_ITEMS sets another number of items (20 lines each) for a quick run.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/StatArt.h"
#include "tables/items/ArticleSociete.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLinesPerItem = 20;
constexpr int kYear = 2026;

int Items() {
    const char* items = std::getenv("TX_STATS_BENCH_ITEMS");
    return items != nullptr ? std::atoi(items) : 100000;
}

std::string Code(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "ART%06d", i);
    return text;
}

struct Dossier : tx::bench::Dossier {
    ArticleSociete societe;
    const int items = Items();

    Dossier() {
        societe.depots = {"", "D1"};
        societe.depotDefaut = "D1";
        ArticleSociete::Install(&societe);
        AddFamilies(10);
        tx::stats::SArticleStock stock;
        stock.articles.StartTransaction();
        for (int i = 0; i < items; ++i) {
            stock.articles.InitBuffer();
            tx::rec::Article a = stock.articles.Rec();
            a.SetCode(Code(i));
            a.SetCodeFam("F" + std::to_string(i % 10));
            a.SetPxRevient(2.5);
            stock.articles.Insert();
        }
        stock.articles.CloseTransaction();
        // Each item sells every month of the year, some months twice.
        std::vector<unsigned char> buffer(tx::rec::Ligne::kBufferLength, 0);
        tx::rec::Ligne line(buffer.data());
        line.SetTypePiece(23);
        line.SetPrefixe("FC");
        line.SetTypeLigne(1);
        line.SetCodeDepot("D1");
        line.SetPrixRevient(2.5);
        for (int i = 0; i < items; ++i) {
            if (i % 5000 == 0)
                stock.articles.StartTransaction();
            line.SetCodeArticle(Code(i));
            for (int n = 0; n < kLinesPerItem; ++n) {
                const double quantity = 1 + (i + n) % 9;
                line.SetNumero(i * kLinesPerItem + n);
                line.SetQuantite(quantity);
                line.SetDateLigne(EDate(1 + n % 28, 1 + n % 12, kYear));
                line.SetMontantNetHT(10 * quantity);
                line.SetNetHTApresRemises(10 * quantity);
                stock.MajStatsLigne(line, true);
            }
            if (i % 5000 == 4999 || i == items - 1)
                stock.articles.CloseTransaction();
        }
    }
    ~Dossier() { ArticleSociete::Install(nullptr); }
};

Dossier& Shared() {
    static Dossier dossier;
    return dossier;
}

void BM_ItemStatisticsOfAYear(benchmark::State& state) {
    Dossier& dossier = Shared();
    for (auto _ : state) {
        CArticle items;
        tx::stats::CStatArt stat(0, false);
        std::vector<std::pair<double, std::string>> ranking;
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item = items.Rec();
            stat.InitBuffer();
            if (stat.CalcStatCumul(item, EDate(1, 1, kYear), EDate(31, 12, kYear)) != 0 &&
                stat.HasStat(0))
                ranking.emplace_back(-stat.Rec().PerVentesNetHT(), std::string(item.Code()));
        }
        // The print's order: the largest turnover first, equal ones in code order.
        std::sort(ranking.begin(), ranking.end());
        benchmark::DoNotOptimize(ranking.data());
    }
    state.counters["items"] = benchmark::Counter(double(dossier.items) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ItemStatisticsOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
