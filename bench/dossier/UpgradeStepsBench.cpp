// The upgrade steps of the opening on a large old dossier (TX_BENCH_SCALE x 20,000 items and
// item statistics, 5,000 customers, 10,000 invoices, 7,500 payments, ...), generated once in
// TX_BENCH_DIR (default: the system's temporary folder) by the tests' generator. Each step runs
// as the opening runs it: in one transaction, committed at the end. A step walks its table once,
// so its time should follow the size of that table; the records it rewrites are counted.
#include "dossier/CFolder.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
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

// The number of items to generate. An unset, non-numeric, zero or negative TX_BENCH_SCALE counts
// as 1, giving 20000; a value of 3 gives 60000.
int Scale() {
    const char* scale = std::getenv("TX_BENCH_SCALE");
    return (scale != nullptr && std::atoi(scale) > 0 ? std::atoi(scale) : 1) * 20000;
}

// The generated dossier, opened once for the whole run.
class LargeOldDossier {
public:
    // Generates the dossier if needed, then opens it in the order the steps depend on: dictionary,
    // schema, current schema, dossier record, and last the record's address published in
    // AppTables.
    LargeOldDossier() {
        const char* dir = std::getenv("TX_BENCH_DIR");
        // The folder name carries the item count, so each scale keeps a dossier of its own: scale
        // 3 uses tx-upgrade-60000 and leaves tx-upgrade-20000 as it is.
        m_root = (dir != nullptr ? fs::path(dir) : fs::temp_directory_path()) /
                 ("tx-upgrade-" + std::to_string(Scale()));
        const std::string data = (m_root / "KRWZ.0").string();
        // The marker is written last, once the generator has returned. A generation interrupted
        // halfway leaves a folder without it, and the next run deletes that folder and starts over
        // instead of measuring a partial dossier.
        if (!fs::exists(m_root / "complete")) {
            fs::remove_all(m_root);
            fs::create_directories(m_root);
            CFolder folder;
            if (!folder.CreerDossier(Chaine(m_root.c_str()), ".tdf", 1, 0, "Bench"))
                std::abort();
            tx::test::FillOldDossier(data, Scale(), 0);
            // Only the existence of this empty file counts. When it cannot be created the run goes
            // on with the dossier just made, and the next run generates it again.
            std::FILE* done = std::fopen((m_root / "complete").c_str(), "w");
            if (done != nullptr)
                std::fclose(done);
        }
        m_dico = DDicoHandler::Load(Chaine((data + "/tarlen.dic").c_str()), 1);
        m_schema = std::make_unique<TarlenSchema>(m_dico.get());
        // The data folder is given to the schema before the schema becomes current, so the dossier
        // record opened below is looked for in that folder.
        m_schema->InsertPath(0, Chaine(data.c_str()));
        ESchema::SetCurrent(m_schema.get());
        // Made once the schema is current: a table opens in the current schema.
        m_record = std::make_unique<CSociete>();
        m_record->ReadSociete();
        // The steps read the dossier currency and default warehouse from the open dossier's
        // record.
        AppTables::Get().societe = m_record.get();
        m_data = data;
    }
    CSociete& Record() { return *m_record; }
    Chaine DataFolder() const { return Chaine(m_data.c_str()); }

private:
    fs::path m_root;
    std::string m_data;
    // Members are destroyed in reverse order: the record first, then the schema it was opened in,
    // then the dictionary that the schema was given as a plain pointer. Keep the three declared in
    // this order.
    std::unique_ptr<DDicoHandler> m_dico;
    std::unique_ptr<TarlenSchema> m_schema;
    std::unique_ptr<CSociete> m_record;
};

// Built on the first call and kept until the program exits. All the steps share this one dossier,
// so each works on what the steps and repetitions before it committed.
LargeOldDossier& Dossier() {
    static LargeOldDossier dossier;
    return dossier;
}

// Runs one step per iteration between the start and the close of a transaction on the dossier
// record, so the time reported includes the commit.
void RunStep(benchmark::State& state, const std::function<bool()>& step) {
    // Fetched before the timed loop: the first call may generate and open the whole dossier, which
    // must not count in the time of whichever step happens to run first.
    CSociete& record = Dossier().Record();
    for (auto _ : state) {
        record.StartTransaction();
        const bool ok = step();
        // Closed before the result is looked at, so a failed step does not leave its transaction
        // open for the next benchmark.
        record.CloseTransaction();
        if (!ok)
            state.SkipWithError("the step failed");
    }
}

// Each step as the opening runs it, without a progress window.
#define TX_UPGRADE_STEP(name, call)                                                                \
    void BM_##name(benchmark::State& s) {                                                          \
        RunStep(s, [] { return call; });                                                           \
    }
// The macro pastes the call into a lambda that captures nothing, so its arguments can only be
// constants or things reached through globals such as Dossier(). They are evaluated again at each
// iteration, within the transaction and the measured time.
TX_UPGRADE_STEP(UpgradeStatArticles, tx::upgrade::UpgradeStatArticles())
TX_UPGRADE_STEP(RebuildLignesComposants, tx::upgrade::RebuildLignesComposants())
TX_UPGRADE_STEP(RebuildLiensEcheances, tx::upgrade::RebuildLiensEcheances())
TX_UPGRADE_STEP(UpgradeReglementsEcheances, tx::upgrade::UpgradeReglementsEcheances(nullptr, {}))
TX_UPGRADE_STEP(ConvertirPaiementsEcheances,
                tx::upgrade::ConvertirPaiementsEcheances(Dossier().DataFolder(), nullptr))
TX_UPGRADE_STEP(UpgradeAlertesAgenda, tx::upgrade::UpgradeAlertesAgenda(false, 30))
TX_UPGRADE_STEP(UpgradeFactPeriodeEtTarifs, tx::upgrade::UpgradeFactPeriodeEtTarifs())
TX_UPGRADE_STEP(UpgradeInventairesDepots, tx::upgrade::UpgradeInventairesDepots())
TX_UPGRADE_STEP(UpgradeModeReglementPieces, tx::upgrade::UpgradeModeReglementPieces())
TX_UPGRADE_STEP(UpgradeEcheancesPaiements, tx::upgrade::UpgradeEcheancesPaiements())
TX_UPGRADE_STEP(RecalcArticles, tx::upgrade::RecalcArticles())
TX_UPGRADE_STEP(UpgradeClientsFactPeriode, tx::upgrade::UpgradeClientsFactPeriode())
TX_UPGRADE_STEP(RebuildStatistiques, tx::upgrade::RebuildStatistiques())
TX_UPGRADE_STEP(AddNouveauxTauxTVA,
                tx::upgrade::AddNouveauxTauxTVA(Dossier().Record().GetBuffer(), true))
TX_UPGRADE_STEP(UpgradeDatesLivraison, tx::upgrade::UpgradeDatesLivraison())
TX_UPGRADE_STEP(UpgradeControleDEEE, tx::upgrade::UpgradeControleDEEE())
TX_UPGRADE_STEP(CorrigerEcheancesV9, tx::upgrade::CorrigerEcheancesV9())
TX_UPGRADE_STEP(UpgradeFamillesTiers, tx::upgrade::UpgradeFamillesTiers())
TX_UPGRADE_STEP(CorrigerTypeContacts, tx::upgrade::CorrigerTypeContacts())
TX_UPGRADE_STEP(MajCAClients, tx::upgrade::MajCAClients())
TX_UPGRADE_STEP(UpgradeReapproDepots, tx::upgrade::UpgradeReapproDepots("1"))
#undef TX_UPGRADE_STEP

} // namespace

// In the order the opening runs them.
BENCHMARK(BM_UpgradeStatArticles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// A fixed single iteration stops the library from repeating a step until its time is long enough.
// The three repetitions are reported one by one, followed by their mean, median and deviation;
// nothing restores the dossier between them.
BENCHMARK(BM_RebuildLignesComposants)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RebuildLiensEcheances)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeReglementsEcheances)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ConvertirPaiementsEcheances)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_UpgradeAlertesAgenda)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeFactPeriodeEtTarifs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_UpgradeInventairesDepots)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_UpgradeModeReglementPieces)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_UpgradeEcheancesPaiements)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_RecalcArticles)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeClientsFactPeriode)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_RebuildStatistiques)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// This step is handed the buffer of the shared record, which the constructor read once. RunStep
// does not read the record again between repetitions.
BENCHMARK(BM_AddNouveauxTauxTVA)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeDatesLivraison)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeControleDEEE)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CorrigerEcheancesV9)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeFamillesTiers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CorrigerTypeContacts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_MajCAClients)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_UpgradeReapproDepots)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// Benchmarks run in the order they were registered, which is the order of the lines above; a new
// step belongs at its place in the opening. With --benchmark_filter, a step runs without those
// before it, so on a freshly generated dossier it meets data they have not touched.
BENCHMARK_MAIN();
