// The upgrade steps of the opening on a large old dossier (TX_BENCH_SCALE x 20,000 items and
// item statistics, 5,000 customers, 10,000 invoices, 7,500 payments, ...), generated once in
// TX_BENCH_DIR (default: the system's temporary folder) by the tests' generator. Each step runs
// as the opening runs it: in one transaction, committed at the end. A step walks its table once,
// so its time should follow the size of that table; the records it rewrites are counted.
#include "dossier/CFolder.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "tables/CSociete.h"
#include "tests/upgrade/OldDossier.h"
#include "upgrade/UpgradeSteps.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

int Scale() {
    const char* scale = std::getenv("TX_BENCH_SCALE");
    return (scale != nullptr && std::atoi(scale) > 0 ? std::atoi(scale) : 1) * 20000;
}

// The generated dossier, opened once for the whole run.
class LargeOldDossier {
public:
    LargeOldDossier() {
        const char* dir = std::getenv("TX_BENCH_DIR");
        m_root = (dir != nullptr ? fs::path(dir) : fs::temp_directory_path()) /
                 ("tx-upgrade-" + std::to_string(Scale()));
        const std::string data = (m_root / "KRWZ.0").string();
        if (!fs::exists(m_root / "complete")) {
            fs::remove_all(m_root);
            fs::create_directories(m_root);
            CFolder folder;
            if (!folder.CreerDossier(Chaine(m_root.c_str()), ".tdf", 1, 0, "Bench"))
                std::abort();
            tx::test::FillOldDossier(data, Scale(), 0);
            std::FILE* done = std::fopen((m_root / "complete").c_str(), "w");
            if (done != nullptr)
                std::fclose(done);
        }
        m_dico = DDicoHandler::Load(Chaine((data + "/tarlen.dic").c_str()), 1);
        m_schema = std::make_unique<TarlenSchema>(m_dico.get());
        m_schema->InsertPath(0, Chaine(data.c_str()));
        ESchema::SetCurrent(m_schema.get());
        // Made once the schema is current: a table opens in the current schema.
        m_record = std::make_unique<CSociete>();
        m_record->ReadSociete();
    }
    CSociete& Record() { return *m_record; }

private:
    fs::path m_root;
    std::unique_ptr<DDicoHandler> m_dico;
    std::unique_ptr<TarlenSchema> m_schema;
    std::unique_ptr<CSociete> m_record;
};

LargeOldDossier& Dossier() {
    static LargeOldDossier dossier;
    return dossier;
}

void RunStep(benchmark::State& state, const std::function<bool()>& step) {
    CSociete& record = Dossier().Record();
    for (auto _ : state) {
        record.StartTransaction();
        const bool ok = step();
        record.CloseTransaction();
        if (!ok)
            state.SkipWithError("the step failed");
    }
}

void BM_UpgradeStatArticles(benchmark::State& s) { RunStep(s, tx::upgrade::UpgradeStatArticles); }
void BM_RebuildLiensEcheances(benchmark::State& s) {
    RunStep(s, tx::upgrade::RebuildLiensEcheances);
}
void BM_UpgradeControleDEEE(benchmark::State& s) { RunStep(s, tx::upgrade::UpgradeControleDEEE); }
void BM_UpgradeInventairesDepots(benchmark::State& s) {
    RunStep(s, tx::upgrade::UpgradeInventairesDepots);
}
void BM_UpgradeModeReglementPieces(benchmark::State& s) {
    RunStep(s, tx::upgrade::UpgradeModeReglementPieces);
}
void BM_RecalcArticles(benchmark::State& s) { RunStep(s, tx::upgrade::RecalcArticles); }
void BM_UpgradeClientsFactPeriode(benchmark::State& s) {
    RunStep(s, tx::upgrade::UpgradeClientsFactPeriode);
}
void BM_UpgradeFamillesTiers(benchmark::State& s) { RunStep(s, tx::upgrade::UpgradeFamillesTiers); }
void BM_CorrigerTypeContacts(benchmark::State& s) { RunStep(s, tx::upgrade::CorrigerTypeContacts); }
void BM_UpgradeReapproDepots(benchmark::State& s) {
    RunStep(s, [] { return tx::upgrade::UpgradeReapproDepots("1"); });
}
void BM_AddNouveauxTauxTVA(benchmark::State& s) {
    RunStep(s, [] {
        return tx::upgrade::AddNouveauxTauxTVA(Dossier().Record().GetBuffer(), true);
    });
}

} // namespace

BENCHMARK(BM_UpgradeStatArticles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RebuildLiensEcheances)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeControleDEEE)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeInventairesDepots)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeModeReglementPieces)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RecalcArticles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeClientsFactPeriode)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeFamillesTiers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CorrigerTypeContacts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeReapproDepots)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_AddNouveauxTauxTVA)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_MAIN();
