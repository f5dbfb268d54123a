// Stock posting: a 1,000-line invoice posted then taken off through the document's posting
// (item counters, item, family and collection statistics); 100,000 lines replayed into the
// statistics; the shortage check of a 500-line order in a three-warehouse dossier holding ten
// years of statistics, with the stock of each item-warehouse pair computed once per check
// (the cache) and at every line (without it).
#include "documents/CPiece.h"
#include "documents/RuptureStock.h"
#include "tables/items/ArticleSociete.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 500;
constexpr int kYears = 10;

std::string Code(int i) {
    char text[17];
    std::snprintf(text, sizeof text, "ART%06d", i);
    return text;
}

// Builds one line record and returns the bytes that own it; callers lay a tx::rec::Ligne view over
// them, so the vector must outlive the view. Amounts follow the quantity at 10 a unit, against a
// cost price of 2.5: a quantity of 20 gives a net amount of 200.
std::vector<unsigned char> Ligne(int kind, int item, double q, const EDate& date,
                                 const char* depot) {
    std::vector<unsigned char> buffer(tx::rec::Ligne::kBufferLength, 0);
    tx::rec::Ligne l(buffer.data());
    l.SetTypePiece(int8_t(kind));
    l.SetPrefixe("B");
    l.SetNumero(item + 1);
    l.SetTypeLigne(1);
    l.SetCodeArticle(Code(item));
    l.SetQuantite(q);
    l.SetDateLigne(date);
    l.SetCodeDepot(depot);
    l.SetPrixRevient(2.5);
    l.SetMontantNetHT(10 * q);
    l.SetNetHTApresRemises(10 * q);
    return buffer;
}

// The company settings are installed by address, before any family or item is written, and removed
// in the destructor, whose body runs while the societe member still exists.
struct Dossier : tx::bench::Dossier {
    ArticleSociete societe;

    Dossier() {
        societe.depots = {"", "D1", "D2", "D3"};
        societe.depotDefaut = "D1";
        ArticleSociete::Install(&societe);
        AddFamilies(10);
        tx::stats::SArticleStock stock;
        stock.articles.StartTransaction();
        for (int i = 0; i < kItems; ++i) {
            stock.articles.InitBuffer();
            tx::rec::Article a = stock.articles.Rec();
            a.SetCode(Code(i));
            a.SetCodeFam("F" + std::to_string(i % 10));
            a.SetCodeCollection(i % 2 ? "C1" : "");
            a.SetPxRevient(2.5);
            stock.articles.Insert();
        }
        // Ten years of movements: every item receives and sells in each warehouse each month.
        const char* depots[] = {"D1", "D2", "D3"};
        // Items go by steps of 7 (0, 7, up to 497), which makes 72 of them. With three warehouses,
        // two lines each and 120 months, 51,840 lines are posted, dated 2015 to 2024, all within
        // the transaction opened for the items.
        for (int y = 0; y < kYears; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int i = 0; i < kItems; i += 7)
                    for (const char* d : depots) {
                        auto entree = Ligne(13, i, 20, EDate(3, m, 2015 + y), d);
                        auto sortie = Ligne(23, i, 15, EDate(20, m, 2015 + y), d);
                        stock.MajStatsLigne(tx::rec::Ligne(entree.data()), true);
                        stock.MajStatsLigne(tx::rec::Ligne(sortie.data()), true);
                    }
        stock.articles.CloseTransaction();
    }
    ~Dossier() { ArticleSociete::Install(nullptr); }
};

// Built once, on the first call and outside any timed loop. All the benchmarks share it, so
// whatever one of them leaves written is seen by those that run after it.
Dossier& Shared() {
    static Dossier dossier;
    return dossier;
}

void BM_InvoicePostAndTakeOff(benchmark::State& state) {
    Shared();
    std::vector<std::vector<unsigned char>> lignes;
    // As 13 and 500 have no common factor, the 1,000 lines go through all 500 items exactly twice.
    for (int n = 0; n < 1000; ++n)
        lignes.push_back(Ligne(23, (n * 13) % kItems, 1 + n % 5, EDate(5, 6, 2024), "D1"));
    CPiece piece;
    piece.InitBuffer();
    piece.Rec().SetTypePiece(23);
    tx::stats::SArticleStock stock;
    // Arg 1: each pass in one transaction, as a document's save runs; 0: a commit per write.
    const bool transaction = state.range(0) != 0;
    for (auto _ : state) {
        // Posting comes first and taking off second, over the same lines, so that each iteration
        // ends with what it posted taken off again.
        for (bool apply : {true, false}) {
            if (transaction)
                stock.articles.StartTransaction();
            for (auto& l : lignes) {
                // MajStockLigne works on the document's current line, so each saved line is put in
                // that buffer first. It is copied back afterwards so that anything the posting
                // wrote in the line is there when the second pass takes it off.
                std::memcpy(piece.Lignes()->GetBuffer(), l.data(), l.size());
                piece.MajStockLigne(stock, apply, true);
                std::memcpy(l.data(), piece.Lignes()->GetBuffer(), l.size());
            }
            if (transaction)
                stock.articles.CloseTransaction();
        }
    }
    // Two passes over 1,000 lines make 2,000 lines an iteration.
    state.counters["lines"] =
        benchmark::Counter(2000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InvoicePostAndTakeOff)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Replay100000Lines(benchmark::State& state) {
    Shared();
    // The fixed seed makes every run of one build draw the same lines, so that timings can be
    // compared.
    std::mt19937 rng(7);
    const int kinds[] = {11, 13, 22, 23, 25, 21, 10};
    const char* depots[] = {"D1", "D2", "D3"};
    std::vector<std::vector<unsigned char>> lignes;
    for (int n = 0; n < 100000; ++n)
        lignes.push_back(Ligne(kinds[rng() % 7], int(rng() % kItems), 1 + rng() % 9,
                               EDate(1 + rng() % 28, 1 + rng() % 12, 2015 + int(rng() % kYears)),
                               depots[rng() % 3]));
    tx::stats::SArticleStock stock;
    for (auto _ : state) {
        stock.articles.StartTransaction();
        for (auto& l : lignes)
            stock.MajStatsLigne(tx::rec::Ligne(l.data()), true);
        // Takes off the lines just posted, in the same order, within the same transaction. The two
        // loops give the 200,000 lines an iteration counted below.
        for (auto& l : lignes)
            stock.MajStatsLigne(tx::rec::Ligne(l.data()), false);
        // Aborted rather than closed, so the replay leaves nothing in the statistics that the
        // other benchmarks share.
        stock.articles.AbortTransaction();
    }
    state.counters["lines"] =
        benchmark::Counter(200000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Replay100000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShortageCheck500Lines(benchmark::State& state) {
    Shared();
    // The function runs once for each Arg on the same dossier. The flag has the order written the
    // first time only; the second run finds it by its key.
    static bool written = false;
    CPiece pieces;
    if (!written) {
        written = true;
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(21);
        pieces.Rec().SetPrefixe("CC");
        pieces.Rec().SetNumero(1);
        pieces.Insert();
        for (int n = 0; n < 500; ++n) {
            CLigne& l = *pieces.Lignes();
            l.InitBuffer();
            // These nine bytes are the order's key, which attaches the line to it. They are copied
            // after InitBuffer, which prepares the line's buffer, and before Insert.
            std::memcpy(l.GetBuffer(), pieces.GetBuffer(), 9);
            l.Rec().SetNumLigne(n + 1);
            l.Rec().SetOrdre(n + 1);
            l.Rec().SetTypeLigne(1);
            // 100 items, five lines each, in the three warehouses.
            l.Rec().SetCodeArticle(Code((n % 100) * 7 % kItems));
            // An item's five lines are 100 apart, so their warehouses rotate: item 0 is asked for
            // in D1, D2, D3, D1 and D2. The 500 lines thus hold only 300 different item-warehouse
            // pairs, which is what gives the cache something to reuse.
            l.Rec().SetQuantite(30);
            l.Rec().SetCodeDepot(n % 3 == 0 ? "D1" : n % 3 == 1 ? "D2" : "D3");
            l.Insert();
        }
    }
    // The order's key byte by byte: type 21, the prefix CC padded with zeros, then number 1 with
    // its low byte first. It must match the three values set on the header above.
    const char key[9] = {21, 'C', 'C', 0, 0, 1, 0, 0, 0};
    pieces.GetEqual(0, key, 9);
    size_t ruptures = 0;
    for (auto _ : state) {
        // A new check for each iteration, so the cache starts empty every time and its filling is
        // part of the measure. Arg 1 turns it on and 0 turns it off.
        tx::documents::CRuptureStock check(state.range(0) != 0);
        check.AjoutePiece(pieces, false);
        // The list is tested before its first element is read, as a check that finds no shortage
        // may leave it empty. Only the first group's items are counted.
        ruptures = check.Ruptures().empty() ? 0 : check.Ruptures()[0].articles.size();
    }
    state.counters["shortages"] = double(ruptures);
}
BENCHMARK(BM_ShortageCheck500Lines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
