// A list window over a table of 10,000, 100,000 and 1,000,000 records (the towns table: postcode
// and country, town name): opening it and showing its first page, one page down, the jump to the
// last record, sorting by another key, and a type-ahead search; the page down and the jump also
// in a list narrowed to a key range (a type-ahead text every name begins with). Each action is
// one iteration and ends with the grid painted; none of them should depend on the size of the
// table. The floor: raw SQLite reading the last page of the range on the same file in the same
// run; the ratios to it are printed after the table. The items list too, opened and paged down at
// 10,000 and 100,000 items (and a million with TX_BENCH_MILLION): every row it shows computes the
// item's computed fields (prices, family, formula, eco-participation) as it is read. Both as the
// plain list view and as the program's own items list, in its window of the main window, with the
// tabs of the items and master items, the nature it restricts to and its filters.
#include "bench/MainWindow.h"
#include "bench/RawRatios.h"
#include "bench/WorldsBySize.h"
#include "bench/items/ItemsWorld.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/BrowseView.h"
#include "lists/program/ListWindow.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/EDataTable.h"
#include "tables/items/ArticleCounter.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCodeKey = 0, kNameKey = 1;
constexpr int kListPage = 40;

// The dossier of one size, filled once for the whole run.
struct World {
    tx::bench::Dossier dossier;
    std::unique_ptr<EDataTable> towns;
    sqlite3* raw = nullptr;
    std::string lowestName; // the name key's lowest stored value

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
        sqlite3_open_v2((dossier.folder + "/data/" + ESchema::kDatabaseName).c_str(), &raw,
                        SQLITE_OPEN_READWRITE, nullptr);
        // The engine reads through a memory map too.
        sqlite3_exec(raw, "PRAGMA mmap_size=2147483648", nullptr, nullptr, nullptr);
        sqlite3_stmt* lowest = nullptr;
        sqlite3_prepare_v2(raw, ("SELECT min(k1) FROM " + Table()).c_str(), -1, &lowest, nullptr);
        if (sqlite3_step(lowest) == SQLITE_ROW)
            lowestName.assign(static_cast<const char*>(sqlite3_column_blob(lowest, 0)),
                              size_t(sqlite3_column_bytes(lowest, 0)));
        sqlite3_finalize(lowest);
    }
    ~World() { sqlite3_close_v2(raw); }
    static std::string Table() { return "t" + std::to_string(tx::rec::Villes::kTable); }
};

World& WorldOf(long records) {
    return tx::bench::WorldOf<World>(records);
}

// A dossier of items, with their families and eco-participation codes.
struct ItemsWorld {
    tx::bench::Dossier dossier;
    tx::bench::ItemCompany company;
    tx::bench::SessionCompany session;
    std::unique_ptr<CArticle> items;

    explicit ItemsWorld(long count) {
        qputenv("XDG_CONFIG_HOME", (dossier.folder + "/config").c_str());
        tx::bench::FillItems(int(count));
        items = std::make_unique<CArticle>();
    }
};

// The dossier of `count` items, made the one the program works on.
ItemsWorld& UseItems(long count) {
    ItemsWorld& world = tx::bench::WorldOf<ItemsWorld>(count);
    ESchema::SetCurrent(world.dossier.schema.get());
    world.session.Install();
    return world;
}

// A list window of 40 visible rows in a shown top window.
struct ListWindow {
    CWnd top;
    CBrowseView* view = nullptr;

    // The towns list by default; the program's items list shows these columns.
    explicit ListWindow(EDataTable& table, const char* name = "Listes/Villes",
                        std::initializer_list<const char*> columns = {"CodePostal", "Ville",
                                                                      "PaysVille"}) {
        top.Create(nullptr, "", 0, CRect{0, 0, 700, 900}, nullptr, 0);
        top.GetWidget()->show();
        view = new CBrowseView;
        const DRubricTable* rubric = table.GetRubric();
        std::vector<uint32_t> accelerators;
        for (const char* column : columns)
            accelerators.push_back(rubric->FindVariable(column)->GetAccelerator());
        view->SetList(&table, name, std::move(accelerators));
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
    void Paint() { tx::bench::PaintGrid(Grid()); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Grid(), key, modifiers);
        Paint();
    }
};

// The list narrowed to the names that begin with the text every name begins with, when the
// case's second argument says so.
void NarrowIfAsked(const benchmark::State& state, ListWindow& list) {
    if (state.range(1) == 0)
        return;
    list.view->Method()->SetSortKey(kNameKey);
    list.view->Method()->SetSearchText("Ville");
    list.Paint();
}

// The floor: the last page of the name key's range, read backward by raw SQLite.
void BM_RawLastPage(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(world.raw,
                       ("SELECT pos, rec, k1 FROM " + World::Table() +
                        " WHERE k1 >= ?1 ORDER BY k1 DESC, pos DESC LIMIT " +
                        std::to_string(kListPage))
                           .c_str(),
                       -1, &stmt, nullptr);
    unsigned char buffer[64];
    for (auto _ : state) {
        sqlite3_bind_blob(stmt, 1, world.lowestName.data(), int(world.lowestName.size()),
                          SQLITE_STATIC);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            std::memcpy(buffer, sqlite3_column_blob(stmt, 1), sizeof buffer);
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(buffer);
    }
    sqlite3_finalize(stmt);
}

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

// The items list as the program opens it, on the items of the case's size.
std::unique_ptr<ListWindow> ItemsList(const benchmark::State& state) {
    CArticle& items = *UseItems(state.range(0)).items;
    return std::make_unique<ListWindow>(
        items, "Listes/Articles",
        std::initializer_list<const char*>{"Code", "Designation", "CodeFam", "PxAchat"});
}

// The program's main window with the template its list commands open lists from; its user may
// have the lists build the orders they lack (the items list builds its order of the active items
// at its first opening).
struct Program {
    tx::bench::MainWindow window;
    CDocTemplate* lists = window.Add(NewListTemplate());

    Program() {
        CBrowseGridMethod::SetRightCheck([](int, CWnd*) { return true; });
    }
};

// The items list as the program's menu command opens it, on the items of the case's size.
struct ProgramItemsList {
    CMDIChildWnd* child = nullptr;
    CBrowseViewTarlen* view = nullptr;

    explicit ProgramItemsList(const benchmark::State& state) {
        UseItems(state.range(0));
        Program& program = tx::bench::TheOnlyWorld<Program>();
        child = OpenListWindow(*program.lists, program.window.main,
                               new CBrowseViewTarlen(tx::rec::Article::kTable));
        view =
            child != nullptr ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
        if (view != nullptr)
            tx::bench::PaintGrid(Grid());
    }
    ~ProgramItemsList() {
        if (child != nullptr)
            child->DestroyWindow();
        QApplication::processEvents();
    }
    QTableView* Grid() const { return view->Grid().GetView(); }
    // Whether it shows its tabs and items, as the program's list does on a new dossier.
    bool Shows() {
        return view != nullptr && view->Tabs().IsWindowVisible() &&
               view->Grid().GetNumberRows() > 0;
    }
};

// How many times per iteration the items' computed fields were worked out.
void CountCalcs(benchmark::State& state, long before) {
    state.counters["calcs"] = double(ArticleCalcExtCount() - before) / double(state.iterations());
}

void BM_OpenItemsList(benchmark::State& state) {
    ItemsList(state); // the world is made outside the timing
    const long calcs = ArticleCalcExtCount();
    for (auto _ : state) {
        auto list = ItemsList(state);
        state.PauseTiming();
        benchmark::DoNotOptimize(list->view->Grid().GetNumberRows());
        list.reset();
        state.ResumeTiming();
    }
    CountCalcs(state, calcs);
}

void BM_OpenProgramItemsList(benchmark::State& state) {
    ProgramItemsList{state}; // the world is made outside the timing
    const long calcs = ArticleCalcExtCount();
    for (auto _ : state) {
        auto list = std::make_unique<ProgramItemsList>(state);
        state.PauseTiming();
        if (!list->Shows()) {
            state.SkipWithError("the items list did not open with its tabs and items");
            break;
        }
        state.counters["rows"] = double(list->view->Grid().GetNumberRows());
        list.reset();
        state.ResumeTiming();
    }
    CountCalcs(state, calcs);
}

void BM_ProgramItemsPageDown(benchmark::State& state) {
    ProgramItemsList list(state);
    if (!list.Shows()) {
        state.SkipWithError("the items list did not open with its tabs and items");
        return;
    }
    list.Grid()->setFocus();
    const long calcs = ArticleCalcExtCount();
    for (auto _ : state) {
        QTest::keyClick(list.Grid(), Qt::Key_PageDown);
        tx::bench::PaintGrid(list.Grid());
    }
    CountCalcs(state, calcs);
    state.counters["rows"] = double(list.view->Grid().GetNumberRows());
}

void BM_PageDown(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    NarrowIfAsked(state, list);
    list.Grid()->setFocus();
    for (auto _ : state)
        list.Key(Qt::Key_PageDown);
    state.counters["rows"] = double(list.view->Grid().GetNumberRows());
}

void BM_ItemsPageDown(benchmark::State& state) {
    auto list = ItemsList(state);
    list->Grid()->setFocus();
    const long calcs = ArticleCalcExtCount();
    for (auto _ : state)
        list->Key(Qt::Key_PageDown);
    CountCalcs(state, calcs);
    state.counters["rows"] = double(list->view->Grid().GetNumberRows());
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

// Narrowed, the walk goes on inside the range from wherever the jump left it.
void BM_JumpToEnd(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    ListWindow list(*world.towns);
    NarrowIfAsked(state, list);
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

constexpr long kSizes[] = {10000, 100000, 1000000};

// Every size; with `narrowed`, each size whole (0) and narrowed (1).
void AllSizes(benchmark::internal::Benchmark* bench, bool narrowed, int iterations) {
    for (long size : kSizes)
        narrowed ? bench->Args({size, 0})->Args({size, 1}) : bench->Arg(size);
    bench->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

void ItemSizes(benchmark::internal::Benchmark* bench, int iterations) {
    for (long size : tx::bench::SizesUpToAMillion())
        bench->Arg(size);
    bench->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RawLastPage)->Apply([](auto* b) { AllSizes(b, false, 1000); });
BENCHMARK(BM_OpenList)->Apply([](auto* b) { AllSizes(b, false, 20); });
BENCHMARK(BM_OpenItemsList)->Apply([](auto* b) { ItemSizes(b, 20); });
BENCHMARK(BM_ItemsPageDown)->Apply([](auto* b) { ItemSizes(b, 100); });
BENCHMARK(BM_OpenProgramItemsList)->Apply([](auto* b) { ItemSizes(b, 20); });
BENCHMARK(BM_ProgramItemsPageDown)->Apply([](auto* b) { ItemSizes(b, 100); });
BENCHMARK(BM_PageDown)->Apply([](auto* b) { AllSizes(b, true, 100); });
BENCHMARK(BM_PageDownUpLoaded)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOnly)->Arg(10000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDownCellsOnly)->Apply([](auto* b) { AllSizes(b, false, 100); });
BENCHMARK(BM_JumpToEnd)->Apply([](auto* b) { AllSizes(b, true, 20); });
BENCHMARK(BM_SortByOtherKey)->Apply([](auto* b) { AllSizes(b, false, 20); });
BENCHMARK(BM_TypeAheadSearch)->Apply([](auto* b) { AllSizes(b, false, 50); });

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print({std::begin(kSizes), std::end(kSizes)},
                   {{"BM_OpenList", "BM_RawLastPage"},
                    {"BM_PageDown/0", "BM_RawLastPage"},
                    {"BM_PageDown/1", "BM_RawLastPage"},
                    {"BM_JumpToEnd/0", "BM_RawLastPage"},
                    {"BM_JumpToEnd/1", "BM_RawLastPage"},
                    {"BM_SortByOtherKey", "BM_RawLastPage"},
                    {"BM_TypeAheadSearch", "BM_RawLastPage"}});
    benchmark::Shutdown();
    tx::bench::OnlyWorld<Program>().reset();
    tx::bench::Worlds<World>().clear();
    tx::bench::Worlds<ItemsWorld>().clear();
    return 0;
}
