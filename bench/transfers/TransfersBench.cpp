// 1,000 customer orders of 10 lines each carried over to delivery notes, then the delivery
// notes to invoices, as the list's transfer of a selection runs them (each document in a
// savepoint of its own, numbered, its source rewritten, its stock, statistics and due dates
// written, the documents committed a batch at a time).
// The floor, in the same run on the same file: raw SQLite writing in one transaction the rows
// the transfers cannot do without, the 2,000 new documents and their 20,000 lines inserted and
// the 2,000 sources' records rewritten; and the same rows written one document to a
// transaction, as the transfers commit them. All report documents per second; the ratios
// printed after the table say what a transfer costs over the bare writes.
#include "bench/RawRatios.h"
#include "bench/RawRows.h"
#include "bench/RawSqlite.h"

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/TransfertsParLots.h"
#include "platform/engine/ESchema.h"
#include "tables/base/Transaction.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using tx::bench::RawRows;
using tx::rec::Ligne;
using tx::rec::Piece;
using namespace tx::documents;

namespace {

constexpr int kDocuments = 1000;
constexpr int kLines = 10;
constexpr long kSize = kDocuments;

void FillHeader(Piece rec, int kind, int32_t number) {
    rec.SetTypePiece(int8_t(kind));
    rec.SetPrefixe("B");
    rec.SetNumero(number);
    rec.SetDatePiece(EDate(3, 2, 2026));
}

void FillLine(Ligne line, int i) {
    line.SetNumLigne(i);
    line.SetTypeLigne(CLigne::kArticle);
    line.SetCodeArticle("ART" + std::to_string(i));
    line.SetDesignation("Article de banc d'essai");
    line.SetQuantite(1 + i % 7);
    line.SetPrixUnitaireHT(10.5);
}

// The orders to carry over, numbered from `first`, in one transaction; their positions.
std::vector<int32_t> Orders(int32_t first) {
    CPiece pieces;
    TableTransaction transaction(pieces);
    std::vector<int32_t> positions;
    for (int32_t number = first; number < first + kDocuments; ++number) {
        pieces.InitBuffer();
        FillHeader(pieces.Rec(), kCommandeClient, number);
        positions.push_back(pieces.Insert());
        CLigne* lines = pieces.Lignes();
        for (int i = 1; i <= kLines; ++i) {
            lines->InitBuffer();
            std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            FillLine(lines->Rec(), i);
            lines->InsertLigne(i);
        }
    }
    transaction.Finish(true);
    return positions;
}

// Carries every document at `positions` over into `kind`; the positions of the new ones.
std::vector<int32_t> TransferAll(const std::vector<int32_t>& positions, int kind,
                                 benchmark::State& state) {
    CPiece source, target;
    TransfertsParLots batches(source);
    for (const int32_t pos : positions) {
        if (source.RePos(pos) < 0)
            continue;
        source.PrepareTransfert(target, kind);
        sTransfert how;
        how.kind = kind;
        if (batches.Transfere(source, target, how) < 0) {
            state.SkipWithError("transfer failed");
            break;
        }
    }
    batches.Termine();
    return batches.Generees();
}

// The positions of the lines of the documents at `documents`, and how many each has.
std::vector<int32_t> LinesOf(const std::vector<int32_t>& documents, std::vector<size_t>& counts) {
    std::vector<int32_t> positions;
    CPiece piece;
    counts.clear();
    for (const int32_t pos : documents) {
        const size_t before = positions.size();
        if (piece.RePos(pos) >= 0) {
            piece.SetKeyRangeLignes(true);
            CLigne& lines = *piece.Lignes();
            for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext())
                positions.push_back(line);
        }
        counts.push_back(positions.size() - before);
    }
    return positions;
}

// One dossier for the run: the transfers measured, then the rows they wrote, which the floor
// writes again raw.
struct World {
    tx::bench::Dossier dossier;
    sqlite3* raw = nullptr;
    int32_t nextOrder = 1;
    std::vector<int32_t> sources, made, madeLines;
    std::vector<size_t> linesPerDocument;
    std::unique_ptr<RawRows> sourceRows, madeRows, lineRows;

    ~World() { sqlite3_close_v2(raw); }

    // The rows of the last transfers, read raw as the engine wrote them.
    void Capture() {
        if (raw == nullptr)
            raw =
                tx::bench::OpenRawLikeTheEngine(dossier.folder + "/data/" + ESchema::kDatabaseName);
        madeLines = LinesOf(made, linesPerDocument);
        sourceRows = std::make_unique<RawRows>(raw, Piece::kTable, sources);
        madeRows = std::make_unique<RawRows>(raw, Piece::kTable, made);
        lineRows = std::make_unique<RawRows>(raw, Ligne::kTable, madeLines);
    }
};

std::unique_ptr<World>& TheWorldHolder() {
    static std::unique_ptr<World> world;
    return world;
}

World& TheWorld() {
    if (!TheWorldHolder())
        TheWorldHolder() = std::make_unique<World>();
    return *TheWorldHolder();
}

void EngineTransfers(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<int32_t> orders = Orders(w.nextOrder);
        w.nextOrder += kDocuments;
        state.ResumeTiming();
        const std::vector<int32_t> notes = TransferAll(orders, kBonLivraison, state);
        const std::vector<int32_t> invoices = TransferAll(notes, kFacture, state);
        if (state.error_occurred())
            break;
        state.PauseTiming();
        w.sources = orders;
        w.sources.insert(w.sources.end(), notes.begin(), notes.end());
        w.made = notes;
        w.made.insert(w.made.end(), invoices.begin(), invoices.end());
        state.ResumeTiming();
    }
    w.Capture();
    state.counters["documents/s"] = benchmark::Counter(
        double(2 * kDocuments) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Runs a floor's rounds: the rows the transfers (then the previous round) inserted go first,
// unmeasured, then `write` inserts them again and keeps where they now stand.
template <class Write> void RunFloor(benchmark::State& state, Write write) {
    World& w = TheWorld();
    if (!w.madeRows) {
        state.SkipWithError("no transfers to write again");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(w.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        w.lineRows->Delete(w.raw, w.madeLines);
        w.madeRows->Delete(w.raw, w.made);
        sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        if (!write(w)) {
            state.SkipWithError("the raw writes failed");
            break;
        }
    }
    state.counters["documents/s"] = benchmark::Counter(
        double(2 * kDocuments) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void RawWritesFloor(benchmark::State& state) {
    RunFloor(state, [](World& w) {
        const size_t documents = w.made.size(), lines = w.madeLines.size();
        sqlite3_exec(w.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        w.made = w.madeRows->Insert(w.raw);
        w.madeLines = w.lineRows->Insert(w.raw);
        w.sourceRows->Rewrite(w.raw, w.sources);
        return sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK &&
               w.made.size() == documents && w.madeLines.size() == lines;
    });
}

// The same rows, each new document with its lines and its source's rewrite in a transaction of
// its own.
void RawWritesByDocument(benchmark::State& state) {
    RunFloor(state, [](World& w) {
        const size_t documents = w.made.size();
        w.made.clear();
        w.madeLines.clear();
        bool ok = true;
        for (size_t d = 0, firstLine = 0; ok && d < documents; ++d) {
            const size_t count = w.linesPerDocument[d];
            sqlite3_exec(w.raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            const std::vector<int32_t> document = w.madeRows->Insert(w.raw, d, 1);
            const std::vector<int32_t> lines = w.lineRows->Insert(w.raw, firstLine, count);
            w.sourceRows->Rewrite(w.raw, w.sources, d, 1);
            ok = sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK &&
                 document.size() == 1 && lines.size() == count;
            w.made.insert(w.made.end(), document.begin(), document.end());
            w.madeLines.insert(w.madeLines.end(), lines.begin(), lines.end());
            firstLine += count;
        }
        return ok;
    });
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("EngineTransfers", EngineTransfers)
        ->Arg(kSize)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("RawWritesFloor", RawWritesFloor)
        ->Arg(kSize)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("RawWritesByDocument", RawWritesByDocument)
        ->Arg(kSize)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print({kSize}, {{"EngineTransfers", "RawWritesFloor"},
                             {"EngineTransfers", "RawWritesByDocument"}});
    benchmark::Shutdown();
    // Before the engine's own statics go.
    TheWorldHolder().reset();
    return 0;
}
