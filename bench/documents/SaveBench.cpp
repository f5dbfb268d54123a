// Saving a new 1,000-line invoice from its working copy as the document window does (its lines,
// their stock and statistics posting, the customer's figures, in one transaction), in dossiers
// of 10,000 and 100,000 items, and of 1,000,000 when TX_BENCH_MILLION is set: the lines take
// 1,000 distinct items spread over the whole item table. The floor, in the same run on the same
// file: raw SQLite writing in one transaction the rows such a save cannot do without, the 1,000
// line records and the document record inserted beside those of the earlier rounds (the tables
// and the journal grow as the saves make them), each item's record and its year's statistics
// record rewritten once with new bytes. Prints the ratio of the save to that floor after the table.
#include "bench/RawRatios.h"
#include "bench/RawRows.h"
#include "bench/RawSqlite.h"
#include "bench/WorldsBySize.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/EcritureReglements.h"
#include "platform/engine/ESchema.h"
#include "tables/parties/CClient.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace tx::documents;

namespace {

using tx::bench::RawRows;

constexpr int kSaveLines = 1000;
constexpr int kSaveItems = 1000;

std::string SaveItemCode(long i) {
    char code[24];
    std::snprintf(code, sizeof code, "A%07u", unsigned(i));
    return code;
}

struct SaveWorld {
    tx::bench::Dossier dossier;
    long items;
    int32_t number = 0;
    sqlite3* raw = nullptr;
    std::unique_ptr<RawRows> lines, documents, itemRows, statRows;
    std::vector<int32_t> linePositions, documentPositions, itemPositions, statPositions;
    uint32_t floorRound = 0;

    explicit SaveWorld(long count) : items(count) {
        Fill();
        // The first save creates the item-warehouse pairs and statistics records that the
        // measured ones then update; its rows are those the floor writes.
        CPiece piece;
        if (!Save(piece))
            std::abort();
        Capture(piece);
    }
    ~SaveWorld() { sqlite3_close_v2(raw); }

    long ItemOfLine(int n) const { return (n % kSaveItems) * (items / kSaveItems); }

    void Fill() const {
        tx::bench::Dossier::AddFamilies(10);
        CClient clients;
        clients.StartTransaction();
        clients.InitBuffer();
        clients.Rec().SetsCliCode("C1");
        clients.Insert();
        clients.CloseTransaction();
        CArticle articles;
        for (long i = 0; i < items; ++i) {
            if (i % 10000 == 0) {
                if (i > 0)
                    articles.CloseTransaction();
                articles.StartTransaction();
            }
            articles.InitBuffer();
            tx::rec::Article a = articles.Rec();
            a.SetCode(SaveItemCode(i));
            a.SetCodeFam("F" + std::to_string(i % 10));
            a.SetPxRevient(2.5);
            a.SetPUMP(2.5);
            articles.Insert();
        }
        articles.CloseTransaction();
    }

    // A new invoice's working copy with its 1,000 item lines.
    std::unique_ptr<CPieceTemp> Copy() {
        auto copy = std::make_unique<CPieceTemp>();
        copy->InitBuffer();
        tx::rec::Piece p = copy->Rec();
        p.SetTypePiece(kFacture);
        p.SetNumero(++number);
        p.SetCodeTiers("C1");
        // Delivered the day it is dated, as the window completes it: its stock and its sales
        // go to the same year whatever today's date.
        p.SetDatePiece(EDate(2, 3, 2026));
        p.SetDateSeconde(p.DatePiece());
        p.SetTauxTVA(1, 20);
        copy->SetKeyRangeLignes(false);
        CLigne& l = *copy->Lignes();
        for (int n = 1; n <= kSaveLines; ++n) {
            l.InitBuffer();
            std::memcpy(l.GetBuffer(), copy->GetBuffer(), sizeof(sPieceKey));
            tx::rec::Ligne r = l.Rec();
            r.SetNumLigne(n);
            r.SetOrdre(CLigne::kOrdreMax);
            r.SetTypeLigne(CLigne::kArticle);
            r.SetCodeArticle(SaveItemCode(ItemOfLine(n)));
            r.SetDesignation("Article de banc d'essai");
            r.SetQuantite(1 + n % 7);
            r.SetPrixUnitaireHT(10.5);
            r.SetCodeTVA(1);
            l.CalcLigne(false);
            if (l.InsertLigne(0) < 0)
                std::abort();
        }
        return copy;
    }

    static bool Write(CPiece& piece, CPieceTemp& copy) {
        std::memcpy(piece.GetBuffer(), copy.GetBuffer(), size_t(piece.GetSizeBuffer()));
        return piece.EcritDepuisCopie(false, copy, DecisionsAcompte());
    }
    bool Save(CPiece& piece) {
        auto copy = Copy();
        return Write(piece, *copy);
    }

    void Capture(CPiece& piece) {
        documentPositions = {piece.GetCurrent()};
        piece.SetKeyRangeLignes(true);
        CLigne& l = *piece.Lignes();
        std::string depot;
        for (int32_t pos = l.GetFirst(); pos >= 0; pos = l.GetNext()) {
            linePositions.push_back(pos);
            const std::string_view code = l.Rec().CodeDepot();
            depot = std::string(code.substr(0, code.find('\0')));
        }
        tx::stats::SArticleStock stock;
        for (int i = 0; i < kSaveItems; ++i) {
            if (!stock.LitArticle(SaveItemCode(ItemOfLine(i))) ||
                !stock.stats.OpenStat(stock.articles.Rec(), depot, 2026, false))
                std::abort();
            itemPositions.push_back(stock.articles.GetCurrent());
            statPositions.push_back(stock.stats.Position());
        }
        raw = tx::bench::OpenRawLikeTheEngine(dossier.folder + "/data/" + ESchema::kDatabaseName);
        lines = std::make_unique<RawRows>(raw, tx::rec::Ligne::kTable, linePositions);
        documents = std::make_unique<RawRows>(raw, tx::rec::Piece::kTable, documentPositions);
        itemRows = std::make_unique<RawRows>(raw, tx::rec::Article::kTable, itemPositions);
        statRows = std::make_unique<RawRows>(raw, tx::rec::StatArt::kTable, statPositions);
    }
};

std::unique_ptr<SaveWorld>& TheSaveWorld() {
    static std::unique_ptr<SaveWorld> world;
    return world;
}

SaveWorld& SaveWorldOf(long items) {
    // One dossier is open at a time: a world of another size replaces it.
    std::unique_ptr<SaveWorld>& world = TheSaveWorld();
    if (!world || world->items != items) {
        world.reset();
        world = std::make_unique<SaveWorld>(items);
    }
    return *world;
}

void EngineSaveInvoice(benchmark::State& state) {
    SaveWorld& w = SaveWorldOf(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = w.Copy();
        auto piece = std::make_unique<CPiece>();
        state.ResumeTiming();
        if (!SaveWorld::Write(*piece, *copy))
            state.SkipWithError("the save failed");
        // The working copy's files go when its window closes, not with the save.
        state.PauseTiming();
        piece.reset();
        copy.reset();
        state.ResumeTiming();
    }
}

void RawSaveFloor(benchmark::State& state) {
    SaveWorld& w = SaveWorldOf(state.range(0));
    for (auto _ : state) {
        // Each round inserts a new invoice beside the earlier ones and changes the records it
        // rewrites, as each save does: the tables grow and the journal fills the same way on
        // both sides.
        state.PauseTiming();
        ++w.floorRound;
        w.lines->Suffix("k0", w.floorRound);
        w.documents->Suffix("k0", w.floorRound);
        w.itemRows->Stamp(w.floorRound);
        w.statRows->Stamp(w.floorRound);
        state.ResumeTiming();
        sqlite3_exec(w.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        w.documentPositions = w.documents->Insert(w.raw);
        w.linePositions = w.lines->Insert(w.raw);
        w.itemRows->Rewrite(w.raw, w.itemPositions);
        w.statRows->Rewrite(w.raw, w.statPositions);
        if (sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK ||
            w.linePositions.size() != size_t(kSaveLines))
            state.SkipWithError("the raw writes failed");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<long> sizes = tx::bench::SizesUpToAMillion();
    for (long n : sizes) {
        benchmark::RegisterBenchmark("EngineSaveInvoice", EngineSaveInvoice)
            ->Arg(n)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RawSaveFloor", RawSaveFloor)
            ->Arg(n)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print(sizes, {{"EngineSaveInvoice", "RawSaveFloor"}});
    benchmark::Shutdown();
    // Before the engine's own statics go.
    TheSaveWorld().reset();
    return 0;
}
