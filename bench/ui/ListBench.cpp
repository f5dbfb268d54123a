// A list window over a table of 10,000 and of 1,000,000 records (the towns table: postcode and
// country, town name): opening it and showing its first page, one page down, the jump to the
// last record (in the whole table and in a key range), sorting by another key, and a type-ahead
// search. Each action is one iteration and ends with the grid painted; none of them should
// depend on the size of the table.
#include "bench/WorldsBySize.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/BrowseView.h"
#include "platform/engine/EDataTable.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kCodeKey = 0, kNameKey = 1;

// The dossier of one size, filled once for the whole run.
struct World {
    tx::bench::Dossier dossier;
    std::unique_ptr<EDataTable> towns;

    explicit World(long records) {
        qputenv("XDG_CONFIG_HOME", (dossier.folder + "/config").c_str());
        towns = std::make_unique<EDataTable>(tx::rec::Villes::kTable);
        towns->StartTransaction();
        for (long i = 0; i < records; ++i) {
            towns->InitBuffer();
            unsigned char* rec = towns->GetBuffer();
            std::snprintf(reinterpret_cast<char*>(rec), 10, "%05ld", i % 100000);
            // Names in another order than the postcodes.
            std::snprintf(reinterpret_cast<char*>(rec + 10), 33, "Ville %07ld",
                          (i * 7919) % records);
            const int16_t country = int16_t(1 + i / 100000);
            std::memcpy(rec + 43, &country, sizeof country);
            towns->Insert();
            if (i % 50000 == 49999) {
                towns->CloseTransaction();
                towns->StartTransaction();
            }
        }
        towns->CloseTransaction();
    }
};

World& WorldOf(long records) {
    return tx::bench::WorldOf<World>(records);
}

// A list window of 40 visible rows in a shown top window.
struct ListWindow {
    CWnd top;
    CBrowseView* view = nullptr;

    explicit ListWindow(EDataTable& table) {
        top.Create(nullptr, "", 0, CRect{0, 0, 700, 900}, nullptr, 0);
        top.GetWidget()->show();
        view = new CBrowseView;
        const DRubricTable* rubric = table.GetRubric();
        view->SetList(&table, "Listes/Villes",
                      {rubric->FindVariable("CodePostal")->GetAccelerator(),
                       rubric->FindVariable("Ville")->GetAccelerator(),
                       rubric->FindVariable("PaysVille")->GetAccelerator()});
        view->Create(&top, nullptr);
        view->GetWidget()->setGeometry(0, 0, 700, 900);
        view->Grid().m_nRowHeight = 20;
        view->OnInitialUpdate();
        view->Method()->SetSortKey(kCodeKey);
        Paint();
    }
    ~ListWindow() {
        view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
    }
    QTableView* Grid() const { return view->Grid().GetView(); }
    // One paint of whatever changed, the grid's cells at least.
    void Paint() {
        Grid()->viewport()->update();
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Grid(), key, modifiers);
        Paint();
    }
};

void BM_OpenList(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    for (auto _ : state) {
        auto list = std::make_unique<ListWindow>(*world.towns);
        state.PauseTiming();
        benchmark::DoNotOptimize(list->view->Grid().GetNumberRows());
        list.reset(); // closing (and saving the layout) is not measured
        state.ResumeTiming();
    }
}

void BM_PageDown(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    list.Grid()->setFocus();
    for (auto _ : state)
        list.Key(Qt::Key_PageDown);
    state.counters["rows"] = double(list.view->Grid().GetNumberRows());
}

// Page down and up again over rows already read.
void BM_PageDownUpLoaded(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    list.Grid()->setFocus();
    bool down = true;
    for (auto _ : state) {
        list.Key(down ? Qt::Key_PageDown : Qt::Key_PageUp);
        down = !down;
    }
}

// Painting the grid again, nothing read: what the toolkit costs.
void BM_RepaintOnly(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    for (auto _ : state)
        list.Paint();
}

// The same page down without painting: what the list itself costs.
void BM_PageDownCellsOnly(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    CGridCtrl& grid = list.view->Grid();
    CGridData& data = *grid.GetGridData();
    long top = 0;
    for (auto _ : state) {
        top += 40;
        while (top + 40 > data.GetRowsLoaded() && data.CanHitBottom())
            grid.FetchMore();
        for (long row = top; row < top + 40 && row < data.GetRowsLoaded(); ++row)
            for (int col = 0; col < data.GetNumCols(); ++col) {
                CUGCell cell;
                data.GetCell(col, row, cell);
                benchmark::DoNotOptimize(cell.text.GetLength());
            }
    }
}

void BM_JumpToEnd(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    for (auto _ : state) {
        list.Key(Qt::Key_End, Qt::ControlModifier);
        state.PauseTiming();
        list.Key(Qt::Key_Home, Qt::ControlModifier);
        state.ResumeTiming();
    }
}

// The same jump in a list narrowed by a key range (a type-ahead text every name begins with):
// the walk goes on inside the range from wherever the jump left it.
void BM_JumpToEndFiltered(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    list.view->Method()->SetSortKey(kNameKey);
    list.view->Method()->SetSearchText("Ville");
    list.Paint();
    for (auto _ : state) {
        list.Key(Qt::Key_End, Qt::ControlModifier);
        state.PauseTiming();
        list.Key(Qt::Key_Home, Qt::ControlModifier);
        state.ResumeTiming();
    }
}

void BM_SortByOtherKey(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    int key = kNameKey;
    for (auto _ : state) {
        list.view->Method()->SetSortKey(key);
        list.Paint();
        key = key == kNameKey ? kCodeKey : kNameKey;
    }
}

void BM_TypeAheadSearch(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    list.view->Method()->SetSortKey(kNameKey);
    long n = 0;
    for (auto _ : state) {
        char text[32];
        std::snprintf(text, sizeof text, "Ville %05ld", (n++ * 37) % (state.range(0) / 100));
        list.view->Method()->SetSearchText(text);
        list.Paint();
    }
}

} // namespace

BENCHMARK(BM_OpenList)->Arg(10000)->Arg(1000000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDown)->Arg(10000)->Arg(1000000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDownUpLoaded)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOnly)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDownCellsOnly)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToEnd)->Arg(10000)->Arg(1000000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToEndFiltered)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByOtherKey)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAheadSearch)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tx::bench::Worlds<World>().clear();
    return 0;
}
