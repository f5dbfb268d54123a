// The lines grid of the document window on a dossier of 100,000 items: one item line typed and
// written through the grid (item code, quantity, then the write: the handler's checks, the line
// calculator and the document's totals), and a stored 1,000-line invoice opened in its window.
#include "bench/WorldsBySize.h"
#include "dictionary/rec/Ligne.h"
#include "documents/DocumentContext.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/PieceMultiDocTemplate.h"
#include "entry/lines/FactureView.h"
#include "entry/tabs/EnteteTabView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tables/base/AppTables.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kItems = 100000;
constexpr int kLines = 1000;

std::string ItemCode(int i) {
    char code[17];
    std::snprintf(code, sizeof code, "ART%06d", i % kItems);
    return code;
}

// The dossier, its items and customer, and the program's document windows, made once.
struct World {
    tx::bench::Dossier dossier;
    // The company record the session keeps open for the program's tables, as a dossier opened
    // by the program has it.
    CSociete company;
    CPieceMultiDocTemplate* pieces = nullptr;

    World() {
        qputenv("XDG_CONFIG_HOME", (dossier.folder + "/config").c_str());
        DocumentContext::Get().dossierCurrency = "EUR";
        CDepot warehouses;
        warehouses.CreateDepotPrincipal();
        company.ReadSociete();
        AppTables::Get().societe = &company;
        CHistDev().InitTaux(TexteChamp(company.Rec().CodeDevise()));
        CArticle items;
        for (int first = 0; first < kItems; first += 10000) {
            TableTransaction transaction(items);
            for (int i = first; i < first + 10000; ++i) {
                items.InitBuffer();
                items.Rec().SetCode(ItemCode(i));
                items.Rec().SetDesignation("Article " + std::to_string(i));
                items.Rec().SetPxVenteHT(0, 1 + i % 500 * 0.25);
                items.Insert();
            }
            transaction.Finish(true);
        }
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("C0001");
        customers.Rec().SetsCliRaisonSoc("Client du banc d'essai");
        customers.Insert();
        auto* main = new CMDIFrameWnd;
        main->LoadFrame(128, 0, nullptr, nullptr);
        AfxGetApp()->m_pMainWnd = main;
        pieces = new CPieceMultiDocTemplate;
        AfxGetApp()->AddDocTemplate(pieces);
    }

    ~World() {
        AfxGetApp()->CloseAllDocuments(TRUE);
        AfxGetApp()->m_pMainWnd->DestroyWindow();
        AfxGetApp()->m_pMainWnd = nullptr;
        AppTables::Get().societe = nullptr;
        DocumentContext::Get() = DocumentContext();
    }

    // A new invoice for C0001 in its window.
    CFactureDoc* NewInvoice() {
        tx::entry::Host().SetCurrentKind(23);
        auto* doc = dynamic_cast<CFactureDoc*>(pieces->OpenDocumentFile(nullptr));
        auto* header = dynamic_cast<EntetePieceView*>(doc->FindTab(tx::entry::kTabEntete));
        header->SetDlgItemText(EntetePieceView::kCodeTiers, "C0001");
        header->SendMessage(WM_COMMAND,
                            MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                            LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
        QApplication::processEvents();
        return doc;
    }
    static EGrid& Grid(CFactureDoc& doc) {
        return dynamic_cast<CFactureView*>(doc.FindView(RUNTIME_CLASS(CFactureView)))->GetGrille();
    }
    static void Line(EGrid& grid, int i) {
        grid.OnInsert(-1);
        grid.SetCellText(CFactureMsg::kColArticle, ItemCode(i * 97).c_str());
        grid.SetCellText(CFactureMsg::kColQuantite, std::to_string(1 + i % 9).c_str());
        grid.SaveCurrent();
    }
};

// One line a iteration, on a document that grows to kLines lines.
void BM_WriteLine(benchmark::State& state) {
    World& world = tx::bench::TheOnlyWorld<World>();
    CFactureDoc* doc = world.NewInvoice();
    EGrid& grid = World::Grid(*doc);
    int i = 0;
    for (auto _ : state)
        World::Line(grid, i++);
    state.counters["lines"] = grid.GetRowCount();
    AfxGetApp()->CloseAllDocuments(TRUE);
}
BENCHMARK(BM_WriteLine)->Iterations(kLines)->Unit(benchmark::kMillisecond);

// A stored invoice of kLines lines opened in its window, its lines in the grid.
void BM_ReopenDocument(benchmark::State& state) {
    World& world = tx::bench::TheOnlyWorld<World>();
    CFactureDoc* doc = world.NewInvoice();
    for (int i = 0; i < kLines; ++i)
        World::Line(World::Grid(*doc), i);
    doc->DoFileSave();
    const sPieceKey key = doc->Stocke().Key();
    AfxGetApp()->CloseAllDocuments(TRUE);
    int rows = 0;
    for (auto _ : state) {
        auto* opened = dynamic_cast<CFactureDoc*>(
            world.pieces->OpenDocumentFile(reinterpret_cast<const char*>(&key)));
        QApplication::processEvents();
        state.PauseTiming();
        rows = opened != nullptr ? World::Grid(*opened).GetRowCount() : -1;
        AfxGetApp()->CloseAllDocuments(TRUE);
        state.ResumeTiming();
    }
    state.counters["lines"] = rows;
}
BENCHMARK(BM_ReopenDocument)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    CWinApp app("Tarlenix");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tx::bench::OnlyWorld<World>().reset();
    return 0;
}
