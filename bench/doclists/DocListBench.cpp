// The sales list window, with its search pane, over a dossier of 20,000 and of 200,000
// documents of ten lines each (a quarter of them invoices, over two years): opening it on the
// invoices of the current year, where the user left it, and showing the first page, one page
// down, and a change of the period; and in the line search, the invoices' lines of an item
// found by its code. Each action is one iteration and ends with the grid painted; none of them
// should depend on the number of documents.
#include "bench/MainWindow.h"
#include "bench/WorldsBySize.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "doclists/lines/LigSearchPanel.h"
#include "doclists/lines/LineSearchFrames.h"
#include "doclists/lines/LineSearchView.h"
#include "doclists/lists/DocListFrames.h"
#include "doclists/lists/DocListView.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kLinesPerDocument = 10;

// The documents are of last year and of this one.
int ThisYear() {
    sDate today;
    today.Today();
    return today.year;
}

// The dossier of one size, filled once for the whole run.
struct World {
    tx::bench::Dossier dossier;
    tx::bench::SessionCompany session;

    explicit World(long documents) {
        qputenv("XDG_CONFIG_HOME", (dossier.folder + "/config").c_str());
        EDataTable pieces(tx::rec::Piece::kTable);
        EDataTable lines(tx::rec::Ligne::kTable);
        pieces.StartTransaction();
        for (long i = 0; i < documents; ++i) {
            pieces.InitBuffer();
            tx::rec::Piece piece(pieces.GetBuffer());
            piece.SetTypePiece(int8_t(20 + i % 4));
            piece.SetPrefixe("P");
            piece.SetNumero(int32_t(i / 4 + 1));
            // Two years of documents up to this one, the numbers following the dates.
            const long day = (i / 4) * 730 / (documents / 4 + 1);
            piece.SetDatePiece(EDate(1 + int(day % 365) % 28, 1 + int(day % 365) / 31 % 12,
                                     ThisYear() - 1 + int(day / 365)));
            char code[11];
            std::snprintf(code, sizeof code, "C%05ld", i % 5000);
            piece.SetCodeTiers(code);
            pieces.Insert();
            for (int n = 1; n <= kLinesPerDocument; ++n) {
                lines.InitBuffer();
                tx::rec::Ligne line(lines.GetBuffer());
                std::memcpy(line.Data(), pieces.GetBuffer(), 9);
                line.SetNumLigne(n);
                line.SetTypeLigne(1);
                char item[16];
                std::snprintf(item, sizeof item, "ART%05ld", (i * 7 + n) % 20000);
                line.SetCodeArticle(item);
                line.SetQuantite(n);
                lines.Insert();
            }
            if (i % 2000 == 1999) {
                pieces.CloseTransaction();
                pieces.StartTransaction();
            }
        }
        pieces.CloseTransaction();
    }
};

// The dossier of `documents` documents, made the one the program works on: a world made later
// would otherwise stay the current one for every size.
void UseWorld(long documents) {
    World& world = tx::bench::WorldOf<World>(documents);
    ESchema::SetCurrent(world.dossier.schema.get());
    world.session.Install();
}

// The program's main window with the sales list's template.
struct Program {
    tx::bench::MainWindow window;
    CMultiDocTemplate* sales = window.Add(NewSalesListTemplate());
    CMultiDocTemplate* lines = window.Add(new CRechercheLigPiecesDocTemplate);
};

// The sales list on the invoices of a year.
struct SalesList {
    CDocListView* view = nullptr;

    // The list as it opens: on the kind, the group and the period it was left on.
    SalesList() {
        tx::bench::TheOnlyWorld<Program>().sales->OpenDocumentFile(nullptr);
        view = dynamic_cast<CDocListView*>(tx::bench::TheOnlyWorld<Program>().window.ActiveView());
        Paint();
    }
    // The list opened and put on the invoices of `year`.
    explicit SalesList(int year) : SalesList() {
        OnInvoicesByPeriod();
        SetYear(year);
    }
    // The period searches when its group is the open one.
    void OnInvoicesByPeriod() {
        view->ShowKind(23);
        if (!Panel().IsGroupExpanded(CDocSearchPanel::kGroupDate))
            Panel().ToggleGroup(CDocSearchPanel::kGroupDate);
    }
    // The period chosen in its list: the current year.
    void ChooseThisYear() {
        EComboDefaultDate& periods = Panel().Dates().PeriodCombo();
        periods.SetCurSel(periods.FindStringExact(
            -1, tx::core::ResourceText(tx::res::ids::kPeriodCurrentYear).c_str()));
        periods.SendMessage(WM_COMMAND, MAKELONG(WORD(periods.GetDlgCtrlID()), WORD(CBN_SELCHANGE)),
                            LPARAM(&periods));
        Paint();
    }
    // Whether the list shows the invoices of this year, searched by their period.
    bool ShowsThisYear() {
        const sDate& start = Panel().Dates().GetStartDate();
        return view->GetKind() == 23 && Panel().IsGroupExpanded(CDocSearchPanel::kGroupDate) &&
               start.year == ThisYear() && start.month == 1 && start.day == 1;
    }
    ~SalesList() {
        if (view != nullptr)
            view->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
    CDocSearchPanel& Panel() const {
        auto* frame = dynamic_cast<CSearchMDIChildWnd*>(view->GetParentFrame());
        return *dynamic_cast<CDocSearchPanel*>(frame->GetSearchPanel());
    }
    void SetYear(int year) {
        auto& dates = Panel().Dates();
        char start[16], end[16];
        std::snprintf(start, sizeof start, "01/01/%d", year);
        std::snprintf(end, sizeof end, "31/12/%d", year);
        dates.StartEdit().SetWindowText(start);
        dates.StartEdit().ValidateOnLeave(nullptr);
        dates.EndEdit().SetWindowText(end);
        dates.EndEdit().ValidateOnLeave(nullptr);
        Paint();
    }
    QTableView* Grid() const { return view->Grid().GetView(); }
    void Paint() const { tx::bench::PaintGrid(Grid()); }
};

// The line search on the invoices, searching by item code.
struct LineSearch {
    CRechercheLigPiecesView* view = nullptr;
    CLigSearchPanel* panel = nullptr;

    LineSearch() {
        CRechercheLigPiecesDocTemplate::RequestKind(23);
        tx::bench::TheOnlyWorld<Program>().lines->OpenDocumentFile(nullptr);
        CRechercheLigPiecesDocTemplate::RequestKind(0);
        view = dynamic_cast<CRechercheLigPiecesView*>(
            tx::bench::TheOnlyWorld<Program>().window.ActiveView());
        auto* frame = dynamic_cast<CSearchMDIChildWnd*>(view->GetParentFrame());
        panel = dynamic_cast<CLigSearchPanel*>(frame->GetSearchPanel());
        panel->ToggleGroup(CLigSearchPanel::kGroupItemCode);
        QApplication::processEvents();
    }
    ~LineSearch() {
        if (view != nullptr)
            view->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
    void Search(const char* code) {
        panel->ItemCodeEdit().SetWindowText(code);
        tx::bench::PaintGrid(view->Grid().GetView());
    }
};

// The user left the list on the invoices of the year: it opens on them again.
void BM_OpenOnTheYear(benchmark::State& state) {
    UseWorld(state.range(0));
    {
        SalesList first;
        first.OnInvoicesByPeriod();
        first.ChooseThisYear();
    }
    for (auto _ : state) {
        auto list = std::make_unique<SalesList>();
        state.PauseTiming();
        if (!list->ShowsThisYear()) {
            state.SkipWithError("the list did not open on the year");
            break;
        }
        state.counters["rows"] = double(list->view->Grid().GetNumberRows());
        list.reset(); // closing is not measured
        state.ResumeTiming();
    }
}

void BM_PageDown(benchmark::State& state) {
    UseWorld(state.range(0));
    SalesList list(ThisYear());
    list.Grid()->setFocus();
    for (auto _ : state) {
        QTest::keyClick(list.Grid(), Qt::Key_PageDown);
        list.Paint();
    }
    state.counters["rows"] = double(list.view->Grid().GetNumberRows());
}

void BM_ChangeThePeriod(benchmark::State& state) {
    UseWorld(state.range(0));
    SalesList list(ThisYear());
    int year = ThisYear() - 1;
    for (auto _ : state) {
        list.SetYear(year);
        year = year == ThisYear() ? ThisYear() - 1 : ThisYear();
    }
}

void BM_SearchALineByItemCode(benchmark::State& state) {
    UseWorld(state.range(0));
    LineSearch search;
    int item = 0;
    for (auto _ : state) {
        char code[16];
        std::snprintf(code, sizeof code, "ART%05d", (item += 997) % 20000);
        search.Search(code);
    }
    state.counters["rows"] = double(search.view->Grid().GetNumberRows());
}

} // namespace

BENCHMARK(BM_OpenOnTheYear)->Arg(20000)->Arg(200000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDown)->Arg(20000)->Arg(200000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeThePeriod)
    ->Arg(20000)
    ->Arg(200000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchALineByItemCode)
    ->Arg(20000)
    ->Arg(200000)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tx::bench::OnlyWorld<Program>().reset();
    tx::bench::Worlds<World>().clear();
    return 0;
}
