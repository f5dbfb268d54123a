// Totalling, copying and writing invoices of 1,000 and 5,000 lines stored in a dossier: four
// VAT rates, TPF on one line in five (one in twenty by weight), lines outside the discounts,
// a footer discount and an early-payment discount.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstring>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// A dossier of its own for each benchmark, as the pricing benchmarks do: one dossier is open
// at a time.
struct TotalsDossier : tx::bench::Dossier {
    explicit TotalsDossier(int count) { Store(count); }
    // Invoice "B" numbered by its line count.
    static void Store(int count) {
        CPiece pieces;
        pieces.StartTransaction();
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(23);
        h.SetPrefixe("B");
        h.SetNumero(count);
        const double vat[] = {0, 20, 5.5, 10, 2.1};
        for (int i = 0; i < 5; ++i)
            h.SetTauxTVA(i, vat[i]);
        h.SetTauxTPF(1, 0.37);
        h.SetTauxTPF(2, 1.5);
        h.SetRemise1(5);
        h.SetEscompte(2);
        pieces.Insert();
        CLigne& lines = *pieces.Lignes();
        for (int n = 1; n <= count; ++n) {
            lines.InitBuffer();
            std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), 9);
            Ligne l = lines.Rec();
            l.SetNumLigne(n);
            l.SetOrdre(CLigne::kOrdreMax);
            l.SetDateLigne(h.DatePiece());
            l.SetCodeDevise(h.CodeDevise());
            l.SetCodeDepot("D1");
            l.SetQuantite(1 + n % 7);
            l.SetPrixUnitaireHT(1.99 + (n % 97) * 3.17);
            l.SetTauxRemise(n % 3 == 0 ? 10 : 0);
            l.SetCodeTVA(uint8_t(1 + n % 4));
            if (n % 5 == 0) {
                l.SetCodeTPF(uint8_t(1 + n % 2));
                l.SetModeTPF(uint8_t(n % 20 == 0 ? 3 : 1));
                l.SetPoidsBrutUnitaire(1.25f);
                l.SetUnitePoids(1);
            }
            l.SetHorsRemisePied(n % 11 == 0 ? 1 : 0);
            l.SetHorsEscompte(n % 13 == 0 ? 1 : 0);
            lines.Insert();
        }
        pieces.CloseTransaction();
    }
};

void Read(CPiece& pieces, int count) {
    pieces.InitBuffer();
    pieces.Rec().SetTypePiece(23);
    pieces.Rec().SetPrefixe("B");
    pieces.Rec().SetNumero(count);
    pieces.GetEqualPiece(pieces.Key());
}

void BM_CalcTotaux(benchmark::State& state) {
    TotalsDossier dossier(int(state.range(0)));
    CPiece pieces;
    Read(pieces, int(state.range(0)));
    for (auto _ : state)
        pieces.CalcTotaux(false);
    benchmark::DoNotOptimize(pieces.Rec().NetAPayer());
}
BENCHMARK(BM_CalcTotaux)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same totals from lines already in memory: the cost of the calculation alone.
void BM_CalcTotauxInMemory(benchmark::State& state) {
    TotalsDossier dossier(int(state.range(0)));
    CPiece pieces;
    Read(pieces, int(state.range(0)));
    std::vector<std::vector<unsigned char>> lines;
    pieces.SetKeyRangeLignes(false);
    for (int32_t pos = pieces.Lignes()->GetFirst(); pos >= 0; pos = pieces.Lignes()->GetNext())
        lines.emplace_back(pieces.Lignes()->GetBuffer(),
                           pieces.Lignes()->GetBuffer() + Ligne::kBufferLength);
    TotauxPiece& totaux = pieces.Totaux();
    for (auto _ : state) {
        totaux.ResetTotaux();
        for (auto& line : lines)
            totaux.MajLigne(line.data(), nullptr);
        totaux.CalcTaxes();
        totaux.CalcNetAPayer();
    }
    benchmark::DoNotOptimize(pieces.Rec().NetAPayer());
}
BENCHMARK(BM_CalcTotauxInMemory)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CopiePiece(benchmark::State& state) {
    TotalsDossier dossier(int(state.range(0)));
    CPiece pieces;
    Read(pieces, int(state.range(0)));
    CPieceTemp copy;
    for (auto _ : state)
        pieces.CopiePiece(copy, nullptr, 0);
}
BENCHMARK(BM_CopiePiece)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CalcAndWrite(benchmark::State& state) {
    TotalsDossier dossier(int(state.range(0)));
    CPiece pieces;
    Read(pieces, int(state.range(0)));
    for (auto _ : state)
        if (pieces.CalcAndWrite(false, true, nullptr, 0) < 0)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_CalcAndWrite)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
