// Opening a dossier, cold and warm, on a small dossier (1,000 documents) and a large one (50,000
// items, 20,000 customers, 200,000 documents, 2,000,000 lines), to see whether the opening
// grows with the dossier. The dossiers are generated once on the program's tables as the
// dictionary has them (a table the dictionary lacks is stood in for by the event log with the
// same number of rows, and the report says so) and kept in TX_BENCH_DIR (default: the system's
// temporary folder). TX_BENCH_SCALE scales every count (default 1). Cold: no database of the
// dossier open in the process and its file dropped from the system's cache before each opening;
// warm: the same, with the file left in the cache by the previous opening. Prints the
// large-to-small ratio of each after the table.
#include "dossier/DossierApp.h"

#include "bench/dossier/BenchSettings.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/DossierTables.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tx::dossier;

namespace {

struct Content {
    const char* what;
    uint32_t table;
    long rows;
};

constexpr uint32_t kStandIn = tx::rec::EventLog::kTable; // the event log

// Rows of each business table in a dossier of `documents` documents.
std::vector<Content> Contents(long documents) {
    const double scale =
        std::getenv("TX_BENCH_SCALE") ? std::atof(std::getenv("TX_BENCH_SCALE")) : 1;
    auto n = [&](long perLarge) { return long(double(perLarge) * documents / 200000 * scale); };
    return {{"items", tx::rec::Article::kTable, n(50000)},
            {"customers", tx::rec::Client::kTable, n(20000)},
            {"documents", tx::rec::Piece::kTable, n(200000)},
            {"lines", tx::rec::Ligne::kTable, n(2000000)}};
}

// A value for every key field of a row, from the row number: numbers take it whole, texts as
// right-aligned decimal digits, so that the keys of the rows differ.
void FillKeys(const DRubricTable& table, unsigned char* record, long row) {
    for (const auto& key : table.GetKeys())
        for (const DKeySegment& segment : key->GetSegments()) {
            const DVariable& v = *segment.variable;
            unsigned char* at = record + v.GetOffset();
            if (v.IsAutoInc())
                continue;
            switch (v.GetType()) {
            case tx::dico::FieldType::Text: {
                const std::string digits = std::to_string(row);
                const size_t width = v.GetWidth() - 1;
                std::string text = digits.size() >= width
                                       ? digits.substr(digits.size() - width)
                                       : std::string(width - digits.size(), '0') + digits;
                std::memcpy(at, text.c_str(), text.size() + 1);
                break;
            }
            case tx::dico::FieldType::Long:
            case tx::dico::FieldType::ULong: {
                const int32_t value = int32_t(row);
                std::memcpy(at, &value, 4);
                break;
            }
            case tx::dico::FieldType::Int64: {
                const int64_t value = row;
                std::memcpy(at, &value, 8);
                break;
            }
            default:
                break;
            }
        }
}

struct Dossier {
    std::string file;
    std::string database;
    std::vector<std::string> standIns;
};

// Fills `rows` rows of `number` (or of the event log when the dictionary lacks it).
long Fill(uint32_t number, long rows, long first) {
    std::unique_ptr<EDataTable> table = DossierApp::AllocTable(number);
    if (table == nullptr || !table->IsOpen())
        return 0;
    long written = 0;
    for (long row = 0; row < rows; ++row) {
        if (row % 10000 == 0) {
            if (row > 0)
                table->CloseTransaction();
            table->StartTransaction();
        }
        table->InitBuffer();
        FillKeys(*table->GetRubric(), table->GetBuffer(), first + row);
        written += table->Insert() >= 0;
    }
    table->CloseTransaction();
    return written;
}

Dossier Generate(long documents) {
    const char* base = std::getenv("TX_BENCH_DIR");
    const fs::path folder = fs::path(base ? base : fs::temp_directory_path().string()) /
                            ("txbench-dossier-" + std::to_string(documents));
    Dossier dossier;
    dossier.file = (folder / "Bench.tdf").string();
    dossier.database = (folder / "KRWZ.0" / "tarlen.db").string();
    const DDico probe(tx::dico::CompiledDictionary());
    for (const Content& c : Contents(documents))
        if (probe.GetTable(c.table) == nullptr)
            dossier.standIns.push_back(c.what);
    if (fs::exists(folder / "complete"))
        return dossier;
    fs::remove_all(folder);
    fs::create_directories(folder);
    CFolder created;
    if (!created.CreerDossier(Chaine(folder.c_str()), ".tdf", 1, 0, "Bench")) {
        std::fprintf(stderr, "cannot create the dossier in %s\n", folder.c_str());
        std::exit(1);
    }
    auto dico = DDicoHandler::Load(Chaine((folder / "KRWZ.0" / "tarlen.dic").c_str()), 1);
    TarlenSchema schema(dico.get());
    schema.InsertPath(0, Chaine((folder / "KRWZ.0").c_str()));
    ESchema::SetCurrent(&schema);
    UpgradeSteps steps;
    tx::tables::RegisterDossierTables(steps);
    long standInRows = 0;
    for (const Content& c : Contents(documents)) {
        const bool known = dico->GetDico().GetTable(c.table) != nullptr;
        const long written = Fill(known ? c.table : kStandIn, c.rows, standInRows);
        if (!known)
            standInRows += written;
        std::fprintf(stderr, "%s: %ld rows%s\n", c.what, written, known ? "" : " (event log)");
    }
    ESchema::SetCurrent(nullptr);
    std::FILE* done = std::fopen((folder / "complete").c_str(), "w");
    if (done != nullptr)
        std::fclose(done);
    return dossier;
}

void DropFromCache(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    fdatasync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

const Dossier& Small() {
    static const Dossier dossier = Generate(1000);
    return dossier;
}
const Dossier& Large() {
    static const Dossier dossier = Generate(200000);
    return dossier;
}

std::map<std::string, double> g_seconds;

void OpenDossier(benchmark::State& state, const Dossier& dossier, bool cold, const char* name) {
    ShellServices shell;
    tx::bench::NoSettings settings;
    UpgradeSteps steps;
    tx::tables::RegisterDossierTables(steps);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<DossierApp>(shell, settings, steps);
        if (cold)
            DropFromCache(dossier.database);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (app->OpenDossier(dossier.file.c_str()) != 1) {
            const std::string why = "the dossier did not open (engine status " +
                                    std::to_string(app->GetLastOpenStatus()) + ")";
            state.SkipWithError(why.c_str());
            break;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    g_seconds[name] = total / double(state.iterations());
}

void BM_OpenSmallCold(benchmark::State& s) {
    OpenDossier(s, Small(), true, "small cold");
}
void BM_OpenSmallWarm(benchmark::State& s) {
    OpenDossier(s, Small(), false, "small warm");
}
void BM_OpenLargeCold(benchmark::State& s) {
    OpenDossier(s, Large(), true, "large cold");
}
void BM_OpenLargeWarm(benchmark::State& s) {
    OpenDossier(s, Large(), false, "large warm");
}

BENCHMARK(BM_OpenSmallCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSmallWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargeCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargeWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Small();
    Large();
    benchmark::RunSpecifiedBenchmarks();
    for (const Dossier* d : {&Small(), &Large()})
        for (const std::string& what : d->standIns)
            std::printf("stood in for by the event log (no table yet): %s\n", what.c_str());
    for (const char* kind : {"cold", "warm"}) {
        const double small = g_seconds[std::string("small ") + kind];
        const double large = g_seconds[std::string("large ") + kind];
        if (small > 0)
            std::printf("opening %s: small %.2f ms, large %.2f ms, large/small %.2f\n", kind,
                        small * 1000, large * 1000, large / small);
    }
    benchmark::Shutdown();
    return 0;
}
