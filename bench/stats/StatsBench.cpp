// The item statistics print over a big dossier: 100,000 items whose statistics hold a year of
// 2,000,000 sales lines. The print itself, from its dialog (answered with "PDF") to the PDF file
// of the year, listed in item code order and ranked by turnover (goal under 10 s each), beside
// its baseline: each item's figures of the year computed as the print computes them (every
// warehouse together) and the items ranked by turnover, largest first, with no report.
// TX_STATS_BENCH_ITEMS sets another number of items (20 lines each) for a quick run.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/StatArt.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionDefault.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/stats/StatArticles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/BenchDossier.h"
#include "tests/support/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLinesPerItem = 20;
constexpr int kYear = 2026;
constexpr const char* kTitle = "Statistiques mensuelles par article";
constexpr const char* kDialogCaption = "Impression Statistiques mensuelles par article";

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
            a.SetDesignation("Article " + std::to_string(i));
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
        // The print's settings and models in the dossier's folder; its dialog opens on the year.
        tx::print::PrintHost host;
        host.dossierFolder = [this] { return Chaine(folder.c_str()); };
        host.companyName = [] { return Chaine("Atelier Dupont"); };
        host.tempPdfPath = [this](const Chaine& title) {
            return Chaine((folder + "/" + title.c_str() + ".pdf").c_str());
        };
        tx::print::InstallPrintHost(host);
        tx::print::RegisterOptionPageTemplates();
        const ERegKey key(kRegAppUser, kDialogCaption);
        ERegValue(key, "P\xE9riode").Set(14);
        ERegValue(key, "Date D\xE9"
                       "but")
            .Set(Chaine("2026-01-01"));
        ERegValue(key, "Date Fin").Set(Chaine("2026-12-31"));
    }
    ~Dossier() { ArticleSociete::Install(nullptr); }

    std::string Pdf() const { return folder + "/" + kTitle + ".pdf"; }
};

Dossier& Shared() {
    static Dossier dossier;
    return dossier;
}

void Count(benchmark::State& state, const Dossier& dossier) {
    state.counters["items"] = benchmark::Counter(double(dossier.items) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

// The print from its menu's dialog to its PDF, `choose` working the dialog first.
void PrintToPdf(benchmark::State& state, void (*choose)(CPrintDlg&)) {
    Dossier& dossier = Shared();
    for (auto _ : state) {
        std::filesystem::remove(dossier.Pdf());
        tx::ui::ModalScript script;
        script
            .ExpectDialog(CPrintDlg::kTemplate,
                          [choose](CWnd& window) {
                              auto& dialog = dynamic_cast<CPrintDlg&>(window);
                              tx::test::Pump();
                              choose(dialog);
                              tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                              return IDCANCEL;
                          })
            .ExpectMenu(tx::print::IDC_PDF);
        tx::print::stats::PrintStatArticles();
        if (!script.Verify().empty() || !std::filesystem::exists(dossier.Pdf()))
            state.SkipWithError(("no PDF: " + script.Verify()).c_str());
    }
    Count(state, dossier);
}

void BM_ItemStatisticsPrintOfAYear(benchmark::State& state) {
    PrintToPdf(state, [](CPrintDlg&) {});
}
BENCHMARK(BM_ItemStatisticsPrintOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ItemRankingPrintOfAYear(benchmark::State& state) {
    PrintToPdf(state, [](CPrintDlg& dialog) {
        tx::test::Click(*dialog.GetPage(0), COptionPeriodeClassement::IDC_RANK_TURNOVER);
    });
}
BENCHMARK(BM_ItemRankingPrintOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    Count(state, dossier);
}
BENCHMARK(BM_ItemStatisticsOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The print's settings go to a store of the run's own, never the user's.
    const std::string config =
        std::filesystem::temp_directory_path().string() + "/txbench-stats-settings";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(config);
    return 0;
}
