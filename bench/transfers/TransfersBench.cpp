// 1,000 customer orders of 10 lines each carried over to delivery notes, then the delivery
// notes to invoices, one document at a time as the list's transfer runs them (each in its own
// transaction, numbered, its source rewritten). The floor writes the same header and line rows
// (1,000 documents of 10 lines, twice) straight into their tables in one transaction. Both
// report documents per second; their ratio says what a transfer costs over the bare writes.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tables/base/Transaction.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

using tx::rec::Ligne;
using tx::rec::Piece;
using namespace tx::documents;

namespace {

constexpr int kDocuments = 1000;
constexpr int kLines = 10;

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

// The orders to carry over, in one transaction; their positions.
std::vector<int32_t> Orders() {
    CPiece pieces;
    TableTransaction transaction(pieces);
    std::vector<int32_t> positions;
    for (int32_t number = 1; number <= kDocuments; ++number) {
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
    std::vector<int32_t> made;
    CPiece source, target;
    for (const int32_t pos : positions) {
        if (source.RePos(pos) < 0)
            continue;
        source.PrepareTransfert(target, kind);
        sTransfert how;
        how.kind = kind;
        const int32_t result = source.TransferePiece(target, how);
        if (result < 0)
            state.SkipWithError("transfer failed");
        made.push_back(result);
    }
    return made;
}

void BM_TransferOrdersToDeliveryThenInvoice(benchmark::State& state) {
    tx::bench::Dossier dossier;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<int32_t> orders = Orders();
        state.ResumeTiming();
        TransferAll(TransferAll(orders, kBonLivraison, state), kFacture, state);
    }
    state.counters["documents/s"] = benchmark::Counter(
        double(2 * kDocuments) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TransferOrdersToDeliveryThenInvoice)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_WriteRowsFloor(benchmark::State& state) {
    tx::bench::Dossier dossier;
    int32_t number = 0;
    for (auto _ : state) {
        GDataTable headers(Piece::kTable);
        GDataTable lines(Ligne::kTable);
        TableTransaction transaction(headers);
        for (const int kind : {kBonLivraison, kFacture})
            for (int d = 0; d < kDocuments; ++d) {
                ++number;
                headers.InitBuffer();
                FillHeader(Piece(headers.GetBuffer()), kind, number);
                headers.Insert();
                for (int i = 1; i <= kLines; ++i) {
                    lines.InitBuffer();
                    std::memcpy(lines.GetBuffer(), headers.GetBuffer(), sizeof(sPieceKey));
                    FillLine(Ligne(lines.GetBuffer()), i);
                    lines.Insert();
                }
            }
        transaction.Finish(true);
    }
    state.counters["documents/s"] = benchmark::Counter(
        double(2 * kDocuments) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteRowsFloor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
