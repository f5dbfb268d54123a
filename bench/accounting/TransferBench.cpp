// The accounting transfer of a month's sales invoices into its text file, as the transfer
// command runs it (the pass, then the file; nothing marked, so every round transfers the same
// invoices), at 1,000 and 10,000 invoices: three lines each on two VAT rates, for 200
// customers with accounts of their own. The floor, raw SQLite in the same run on the same file:
// every invoice and line record of the dossier read, and one row per entry the transfer made
// inserted into a temporary table in one transaction. Prints the ratio after the table.
#include "bench/RawRatios.h"
#include "bench/RawSqlite.h"

#include "accounting/transfer/TransfertRun.h"
#include "accounting/transfer/TransfertServices.h"
#include "documents/CPiece.h"
#include "platform/engine/ESchema.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tx::documents;
using tx::accounting::ParamTransfert;
using tx::accounting::TransfertRun;

namespace {

// Times a whole engine transfer against a raw SQLite floor that reads the same records and inserts
// the same entries. A world holds the dossier, its invoices and the entries of one trial transfer,
// which is where the floor gets its rows. Both cases ask for the world by invoice count before
// their timed loop, so building it is not measured. Just one world exists at a time, and main
// resets it before returning.
constexpr int kCustomers = 200;
constexpr int kItems = 20;
// Invoices written per transaction. It must be above 1, since Fill opens a batch when the
// remainder is 1.
constexpr int kBatch = 500;

// The number is padded to four digits: "C" and 7 give "C0007". The buffer holds 23 characters, and
// a longer code would be cut.
std::string Numbered(const char* prefix, int i) {
    char code[24];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}

// Members are built in the order they stand: the dossier comes first because the file path is made
// from its folder, and it goes last.
struct TransferWorld {
    tx::bench::Dossier dossier;
    // The company record shared as the open dossier's, as the program does.
    CompanyInUse company;
    int invoices;
    std::string file;
    sqlite3* raw = nullptr;
    // The records of the entries one transfer made, for the floor to insert.
    std::vector<std::string> entries;

    explicit TransferWorld(int count) : invoices(count), file(dossier.folder + "/transfert.txt") {
        tx::accounting::TransfertServices services;
        // An empty text means no problem. Left unset, these two checks would make
        // VerifierComptesJournaux refuse the accounts and journals it meets.
        services.compteProbleme = [](const Chaine&) { return Chaine(); };
        services.journalProbleme = [](const Chaine&) { return Chaine(); };
        services.origine = "TX";
        tx::accounting::SetTransfertServices(std::move(services));
        Fill();
        // A trial transfer, outside the timings, whose entries are copied for the floor. A failure
        // stops the program, as there would be nothing sound to compare.
        TransfertRun run;
        if (!Transfer(run))
            std::abort();
        GDataTable& written = run.Ecritures();
        // The length is given explicitly because records are binary and may hold zero bytes.
        for (int32_t pos = written.GetFirst(); pos >= 0; pos = written.GetNext())
            entries.emplace_back(reinterpret_cast<const char*>(written.GetBuffer()),
                                 size_t(written.GetSizeBuffer()));
        // Opened after the data are written, because the page cache is sized from the file as it
        // is at that moment.
        raw = tx::bench::OpenRawLikeTheEngine(dossier.folder + "/data/" + ESchema::kDatabaseName);
    }
    // Runs before the members are destroyed, so the raw connection is closed while the dossier
    // still exists.
    ~TransferWorld() { sqlite3_close_v2(raw); }

    void Fill() const {
        CClient clients;
        clients.StartTransaction();
        for (int c = 0; c < kCustomers; ++c) {
            clients.InitBuffer();
            clients.Rec().SetsCliCode(Numbered("C", c));
            clients.Rec().SetsCliRaisonSoc("Client " + std::to_string(c));
            clients.Rec().SetCompteComptable(Numbered("411C", c));
            clients.Insert();
        }
        clients.CloseTransaction();
        CArticle articles;
        articles.StartTransaction();
        for (int i = 0; i < kItems; ++i) {
            articles.InitBuffer();
            articles.Rec().SetCode(Numbered("A", i));
            articles.Insert();
        }
        articles.CloseTransaction();
        CPiece pieces;
        // Counting starts at 1 to match the batch tests: 1,000 invoices make the batches 1 to 500
        // and 501 to 1,000. The test on the last invoice closes a batch that is not full.
        for (int n = 1; n <= invoices; ++n) {
            if (n % kBatch == 1)
                pieces.StartTransaction();
            Invoice(pieces, n);
            if (n % kBatch == 0 || n == invoices)
                pieces.CloseTransaction();
        }
    }

    static void Invoice(CPiece& pieces, int n) {
        pieces.InitBuffer();
        tx::rec::Piece p = pieces.Rec();
        p.SetTypePiece(kFacture);
        p.SetPrefixe("FA");
        p.SetNumero(n);
        // Days run from 1 to 28, so each invoice falls inside the period Transfer asks for.
        p.SetDatePiece(EDate(1 + n % 28, 2, 2026));
        // The remainder spreads the invoices evenly: 1,000 of them give each of the 200 customers
        // five.
        p.SetCodeTiers(Numbered("C", n % kCustomers));
        p.SetTauxTVA(1, 20);
        p.SetTauxTVA(2, 5.5);
        // The header is inserted before its lines, which copy their document key from its buffer.
        if (pieces.Insert() < 0)
            std::abort();
        CLigne& lines = *pieces.Lignes();
        for (int l = 1; l <= 3; ++l) {
            lines.InitBuffer();
            // The line's buffer begins with the same key as the document's. The copy must follow
            // InitBuffer and precede the line's own fields.
            std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            tx::rec::Ligne r = lines.Rec();
            r.SetNumLigne(l);
            r.SetOrdre(CLigne::kOrdreMax);
            r.SetTypeLigne(CLigne::kArticle);
            r.SetCodeArticle(Numbered("A", (n + l) % kItems));
            r.SetDesignation("Article");
            r.SetQuantite(1 + (n + l) % 5);
            r.SetPrixUnitaireHT(1.25 + (n * 7 + l) % 400 / 8.0);
            r.SetCodeTVA(uint8_t(l == 3 ? 2 : 1));
            r.SetDateLigne(p.DatePiece());
            if (lines.Insert() < 0)
                std::abort();
        }
        // Called once the three lines are stored, so that the document is computed with them in
        // place.
        if (pieces.CalcAndWrite(false, true, nullptr, 0) < 0)
            std::abort();
    }

    // The pass over February 2026 and its file.
    bool Transfer(TransfertRun& run) const {
        ParamTransfert param;
        param.dateDebut = EDate(1, 2, 2026);
        param.dateFin = EDate(28, 2, 2026);
        param.ExercicesDepuisPeriode();
        param.ventes = true;
        tx::accounting::OptionsExport options;
        // The export takes the same financial year as the pass, so it is copied after
        // ExercicesDepuisPeriode has been called.
        options.debutExercice = param.debutExercice;
        options.finExercice = param.finExercice;
        // The file is written only if the pass succeeded, and any export result other than Ecrit
        // counts as a failure.
        return run.TransfererPieces(param, false) &&
               run.Exporter(Chaine(file.c_str()), 0, options) ==
                   tx::accounting::ResultatExport::Ecrit;
    }
};

// Held behind a function so that main can reset the same pointer the benchmarks use.
std::unique_ptr<TransferWorld>& TheTransferWorld() {
    static std::unique_ptr<TransferWorld> world;
    return world;
}

TransferWorld& TransferWorldOf(int invoices) {
    // One dossier is open at a time: a world of another size replaces it.
    std::unique_ptr<TransferWorld>& world = TheTransferWorld();
    if (!world || world->invoices != invoices) {
        // The old world must go first: assigning straight away would build the new dossier while
        // the old one was still open. References to the old world end here.
        world.reset();
        world = std::make_unique<TransferWorld>(invoices);
    }
    return *world;
}

void EngineTransfer(benchmark::State& state) {
    TransferWorld& w = TransferWorldOf(int(state.range(0)));
    for (auto _ : state) {
        // A new run each round, so no round starts with the entries of the one before; its
        // construction and destruction are part of the time.
        TransfertRun run;
        if (!w.Transfer(run))
            state.SkipWithError("the transfer failed");
    }
}

// Steps through the record column of a whole table. The byte total gives the caller a result to
// pass to DoNotOptimize, so the work is not optimised away.
int64_t ReadAll(sqlite3* raw, uint32_t table) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(raw, ("SELECT rec FROM t" + std::to_string(table)).c_str(), -1, &read,
                       nullptr);
    int64_t bytes = 0;
    while (sqlite3_step(read) == SQLITE_ROW)
        bytes += sqlite3_column_bytes(read, 0);
    sqlite3_finalize(read);
    return bytes;
}

void RawTransferFloor(benchmark::State& state) {
    TransferWorld& w = TransferWorldOf(int(state.range(0)));
    // Made once per connection and before the insert is prepared, since preparing needs the table
    // to exist. The three indexes make each insert maintain three keys as well as the row.
    sqlite3_exec(w.raw,
                 "CREATE TEMP TABLE IF NOT EXISTS entries(pos INTEGER PRIMARY KEY "
                 "AUTOINCREMENT, rec BLOB, k0 BLOB, k1 BLOB, k2 BLOB); "
                 "CREATE INDEX IF NOT EXISTS temp.entries_k0 ON entries(k0); "
                 "CREATE INDEX IF NOT EXISTS temp.entries_k1 ON entries(k1); "
                 "CREATE INDEX IF NOT EXISTS temp.entries_k2 ON entries(k2)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(w.raw, "INSERT INTO entries(rec, k0, k1, k2) VALUES(?1, ?2, ?3, ?4)", -1,
                       &write, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAll(w.raw, tx::rec::Piece::kTable));
        benchmark::DoNotOptimize(ReadAll(w.raw, tx::rec::Ligne::kTable));
        // Emptying the table inside the transaction makes each round insert the same number of
        // rows; without it the table and its indexes would grow from round to round.
        sqlite3_exec(w.raw, "BEGIN IMMEDIATE; DELETE FROM entries", nullptr, nullptr, nullptr);
        for (const std::string& rec : w.entries) {
            // Key values the size of the entry table's: its number, its account, its merge key.
            sqlite3_bind_blob(write, 1, rec.data(), int(rec.size()), SQLITE_STATIC);
            // The slices are read straight from the record, which must therefore hold at least 4 +
            // 63 = 67 bytes. SQLITE_STATIC makes no copy, which works because the world keeps the
            // records unchanged.
            sqlite3_bind_blob(write, 2, rec.data(), 4, SQLITE_STATIC);
            sqlite3_bind_blob(write, 3, rec.data() + 4, 20, SQLITE_STATIC);
            sqlite3_bind_blob(write, 4, rec.data() + 4, 63, SQLITE_STATIC);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        if (sqlite3_exec(w.raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("the raw writes failed");
    }
    // Finalized before the function returns, so that no statement is left on the connection when
    // the world closes it.
    sqlite3_finalize(write);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<long> sizes = {1000, 10000};
    using Case = std::pair<const char*, void (*)(benchmark::State&)>;
    // Sizes form the outer loop so that both cases of a size share one world. With the cases
    // outside, the worlds would be rebuilt for each case.
    for (long n : sizes)
        for (const Case& c :
             {Case{"EngineTransfer", EngineTransfer}, Case{"RawTransferFloor", RawTransferFloor}})
            benchmark::RegisterBenchmark(c.first, c.second)
                ->Arg(n)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
    tx::bench::RawRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match those registered above; RawRatios adds the size itself, as in
    // "EngineTransfer/1000".
    reporter.Print(sizes, {{"EngineTransfer", "RawTransferFloor"}});
    benchmark::Shutdown();
    // Before the engine's own statics go.
    TheTransferWorld().reset();
    return 0;
}
