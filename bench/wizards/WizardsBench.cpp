// The price update over 100,000 items (+3.5 % on every list, each family's rounding, one
// proposal line per item written in batches of transactions), against the floor: raw SQLite
// reading each item record and writing it back changed, in one transaction, on the same file.
#include "platform/engine/ESchema.h"
#include "stock/prices/CMAJTarifsTraitement.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// PriceUpdate takes this as the exact number of proposal lines a finished run must report, so the
// items built and the lines expected stay in step through this one constant.
constexpr int kItems = 100000;
constexpr int kFamilies = 40;

// Adds a company record and the stock data to the shared bench dossier. The installed company is a
// pointer to the member `societe`, so the object must stay in place for as long as the tables may
// use it.
struct Dossier : tx::bench::Dossier {
    ArticleSociete societe;

    // Families go in before the items that name them. The transaction is opened and closed through
    // `familles`, and it is closed only after the last item is inserted.
    Dossier() {
        societe.tauxTva = {0, 20, 5.5, 10, 0, 0, 0, 0, 0, 0};
        societe.coeff = {0, 0, 0, 0, 0};
        societe.codeTva = {1, 1, 2, 1, 3};
        ArticleSociete::Install(&societe);
        CFamille familles;
        familles.StartTransaction();
        for (int f = 0; f < kFamilies; ++f) {
            familles.InitBuffer();
            familles.Rec().SetCodeFam("FAM" + std::to_string(f));
            // Even families get rounding code 0 and odd ones 1 on all five price lists, so FAM7
            // gets 1 and a run meets both codes.
            for (int n = 0; n < 5; ++n)
                familles.Rec().SetArrondi(n, uint8_t(f % 2));
            familles.Insert();
        }
        CArticle articles;
        articles.bSuspendCalc = true;
        for (int i = 0; i < kItems; ++i) {
            char code[17];
            // Zero padding gives every code the same 11 characters, well inside the 17-byte
            // buffer: item 42 becomes ART00000042.
            std::snprintf(code, sizeof code, "ART%08d", i);
            articles.InitBuffer();
            tx::rec::Article a = articles.Rec();
            a.SetCode(code);
            a.SetDesignation("Article " + std::to_string(i));
            // Items are dealt out to the families in turn, 2,500 to each of the 40: item 85 goes
            // to FAM5.
            a.SetCodeFam("FAM" + std::to_string(i % kFamilies));
            // Prices run from 1.0 to 100.6 and start again every 997 items; item 1000 has
            // remainder 3 and costs 1.3 on all five lists.
            for (int n = 0; n < 5; ++n)
                a.SetPxVenteHT(n, 1 + (i % 997) / 10.0);
            articles.Insert();
        }
        familles.CloseTransaction();
    }
    // The installed pointer is withdrawn before the member it points to is destroyed.
    ~Dossier() { ArticleSociete::Install(nullptr); }
};

// Built on the first call and kept until the program ends, so both benchmarks share one dossier
// and its long filling happens once.
Dossier& TheDossier() {
    static Dossier dossier;
    return dossier;
}

void PriceUpdate(benchmark::State& state) {
    // Called ahead of the loop so that building the dossier is not timed.
    TheDossier();
    int64_t items = 0;
    for (auto _ : state) {
        // The work table is empty when a run starts, as the result window leaves it.
        state.PauseTiming();
        CMAJArt lines;
        EnUneTransaction(lines, [&] { return lines.DeleteLoop(); });
        state.ResumeTiming();
        CMAJTarifsTraitement run;
        run.m_dPourcentage = 3.5;
        if (run.LanceTraitement(nullptr) != CMAJTarifsTraitement::Fin::Terminee ||
            run.GetNbLignes() != kItems)
            state.SkipWithError("the run did not write every line");
        items += run.GetNbLignes();
    }
    state.counters["items/s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
}

// Each item record read, its five prices excluding tax raised, and written back.
void RawUpdateFloor(benchmark::State& state) {
    Dossier& dossier = TheDossier();
    sqlite3* db = nullptr;
    sqlite3_open_v2((dossier.folder + "/data/" + ESchema::kDatabaseName).c_str(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // A table's name is "t" followed by its number; the position and the whole record are its
    // `pos` and `rec` columns.
    const std::string table = "t" + std::to_string(tx::rec::Article::kTable);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, ("SELECT pos, rec FROM " + table + " ORDER BY pos").c_str(), -1, &read,
                       nullptr);
    sqlite3_prepare_v2(db, ("UPDATE " + table + " SET rec = ?1 WHERE pos = ?2").c_str(), -1, &write,
                       nullptr);
    std::vector<unsigned char> record;
    int64_t items = 0;
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at once rather than at the first update.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(read, 1));
            // SQLite's blob is read-only and lasts only until the statement moves on, hence the
            // copy.
            record.assign(bytes, bytes + sqlite3_column_bytes(read, 1));
            for (int n = 0; n < 5; ++n) {
                double price = 0;
                // The five prices are consecutive 8-byte doubles, so list 2 starts 16 bytes after
                // the first. They are moved with memcpy because their place in the record need not
                // be aligned.
                const size_t at = tx::rec::Article::kPxVenteHTOffset + size_t(n) * 8;
                std::memcpy(&price, record.data() + at, 8);
                // A price of 100 becomes 103.5. No rounding is applied, and each iteration raises
                // the prices the previous one left.
                price += price * 3.5 / 100;
                std::memcpy(record.data() + at, &price, 8);
            }
            // SQLITE_STATIC makes SQLite read `record` in place, so the vector must not change
            // until the step below has run.
            sqlite3_bind_blob(write, 1, record.data(), int(record.size()), SQLITE_STATIC);
            sqlite3_bind_int64(write, 2, sqlite3_column_int64(read, 0));
            sqlite3_step(write);
            sqlite3_reset(write);
            ++items;
        }
        // Rewinds the read, so that the next iteration starts again from the first item.
        sqlite3_reset(read);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close_v2(db);
    state.counters["items/s"] = benchmark::Counter(double(items), benchmark::Counter::kIsRate);
}

BENCHMARK(PriceUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RawUpdateFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
