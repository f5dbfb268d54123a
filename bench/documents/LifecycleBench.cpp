// Carrying a 1,000-line order over to a delivery note and to an invoice, and deleting a 1,000-line
// invoice, each in its one transaction through the record engine. The baseline writes the same
// 1,000 line records straight into the lines table in one transaction, in the same run: the
// ratio says what the transfer and the deletion add to the bare writes.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tables/base/Transaction.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

using tx::rec::Ligne;
using tx::rec::Piece;
using namespace tx::documents;

namespace {

constexpr int kLifecycleLines = 1000;

// Writes a document of `kind` numbered `number` with kLifecycleLines item lines; its position.
int32_t Document(CPiece& pieces, int kind, int32_t number) {
    TableTransaction transaction(pieces);
    pieces.InitBuffer();
    Piece rec = pieces.Rec();
    rec.SetTypePiece(int8_t(kind));
    rec.SetPrefixe("B");
    rec.SetNumero(number);
    rec.SetDatePiece(EDate(3, 2, 2026));
    const int32_t pos = pieces.Insert();
    CLigne* lines = pieces.Lignes();
    for (int i = 1; i <= kLifecycleLines; ++i) {
        lines->InitBuffer();
        std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
        Ligne line = lines->Rec();
        line.SetNumLigne(i);
        line.SetTypeLigne(CLigne::kArticle);
        line.SetCodeArticle("ART" + std::to_string(i % 100));
        line.SetDesignation("Article de banc d'essai");
        line.SetQuantite(1 + i % 7);
        line.SetPrixUnitaireHT(10.5);
        lines->InsertLigne(i);
    }
    transaction.Finish(true);
    return pos;
}

void Transfer(benchmark::State& state, int from, int to) {
    tx::bench::Dossier dossier;
    int32_t number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CPiece source, target;
        source.RePos(Document(source, from, ++number));
        source.PrepareTransfert(target, to);
        sTransfert how;
        how.kind = to;
        state.ResumeTiming();
        if (source.TransferePiece(target, how) < 0)
            state.SkipWithError("transfer failed");
    }
}

void BM_TransferOrderToDelivery(benchmark::State& state) {
    Transfer(state, kCommandeClient, kBonLivraison);
}
BENCHMARK(BM_TransferOrderToDelivery)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TransferOrderToInvoice(benchmark::State& state) {
    Transfer(state, kCommandeClient, kFacture);
}
BENCHMARK(BM_TransferOrderToInvoice)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DeleteInvoice(benchmark::State& state) {
    tx::bench::Dossier dossier;
    int32_t number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CPiece invoice;
        const int32_t pos = Document(invoice, kFacture, ++number);
        state.ResumeTiming();
        if (!invoice.DeleteOne(pos))
            state.SkipWithError("delete failed");
    }
}
BENCHMARK(BM_DeleteInvoice)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteLinesBaseline(benchmark::State& state) {
    tx::bench::Dossier dossier;
    int32_t number = 0;
    for (auto _ : state) {
        GDataTable lines(Ligne::kTable);
        TableTransaction transaction(lines);
        ++number;
        for (int i = 1; i <= kLifecycleLines; ++i) {
            lines.InitBuffer();
            Ligne line(lines.GetBuffer());
            line.SetTypePiece(kBonLivraison);
            line.SetPrefixe("B");
            line.SetNumero(number);
            line.SetNumLigne(i);
            line.SetTypeLigne(CLigne::kArticle);
            line.SetQuantite(1 + i % 7);
            lines.Insert();
        }
        transaction.Finish(true);
    }
}
BENCHMARK(BM_WriteLinesBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
