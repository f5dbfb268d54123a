// The steps of the opening sequence: their names, how they run and the check that the program
// gave each one an implementation.
#include "dossier/DossierSeams.h"

#include "platform/engine/WalkResume.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace tx::dossier {

namespace {

// Indexed by the numeric value of UpgradeStep, so the names must stand in the order of the
// enumeration. The assertion below checks their number, not their order.
constexpr const char* kNames[] = {
    "UpgradeStatArticles",
    "RebuildLignesComposants",
    "RebuildLiensEcheances",
    "UpgradeReglementsEcheances",
    "UpgradePaiementsEcheances",
    "UpgradeAlertesAgenda",
    "UpgradeFactPeriodeEtTarifs",
    "InsertStatutsDefaut",
    "InitClassificationClients",
    "CopyFichiersDevises",
    "UpgradeInventairesDepots",
    "UpgradeModeReglementPieces",
    "UpgradeEcheancesPaiements",
    "RecalcArticles",
    "UpgradeClientsFactPeriode",
    "ImportBaremesEcoMobilier",
    "RebuildStatistiques",
    "AddNouveauxTauxTVA",
    "CorrigerEcheancesV9",
    "CorrigerTypeContacts",
    "MajCAClients",
    "UpgradeFamillesTiers",
    "UpgradeDatesLivraison",
    "UpgradeControleDEEE",
    "UpgradeReapproDepots",
    "GetNumTextePied",
    "MajTextePiedDialog",
    "RecalculerDonnees",
    "RebuildAgendaIndexes",
    "BuildListOrders",
    "LoadListes",
    "LoadListeDevises",
    "RegisterConnexion",
    "UnregisterConnexion",
    "LoadDepotUtilisateur",
    "OpenDossierCompta",
    "CleanStaleLocks",
    "FinishTransferFiles",
    "PrepareListOrders",
};
static_assert(std::size(kNames) == size_t(kUpgradeStepCount));

} // namespace

// A value outside the enumeration gives an empty string instead of a read past the table.
const char* StepName(UpgradeStep step) {
    const int index = int(step);
    return index >= 0 && index < kUpgradeStepCount ? kNames[index] : "";
}

// False means either that no implementation is registered in m_steps or that the step itself
// returned it. The run is counted before the call, so a step that fails counts too.
bool UpgradeSteps::Run(UpgradeStep step) {
    auto it = m_steps.find(step);
    if (it == m_steps.end())
        return false;
    ++m_runs[step];
    return it->second();
}

// Steps that work on a number have their own map, and this overload looks only there. Without an
// entry, `number` stays untouched and nothing is counted.
bool UpgradeSteps::Run(UpgradeStep step, int32_t& number) {
    auto it = m_numbers.find(step);
    if (it == m_numbers.end())
        return false;
    ++m_runs[step];
    return it->second(number);
}

// With no transaction open the step runs at once and its result is dropped. Otherwise it is queued
// in call order, and a step asked for twice is queued twice.
void UpgradeSteps::RunAfterCommit(UpgradeStep step) {
    if (tx::engine::TransactionDepth() == 0)
        Run(step);
    else
        m_afterCommit.push_back(step);
}

// An implementation in either map is enough, and deferred steps are not reported. The result
// follows the order of the enumeration.
std::vector<UpgradeStep> UpgradeSteps::Missing() const {
    std::vector<UpgradeStep> missing;
    for (int index = 0; index < kUpgradeStepCount; ++index) {
        const auto step = UpgradeStep(index);
        if (m_steps.count(step) == 0 && m_numbers.count(step) == 0 && !IsDeferred(step))
            missing.push_back(step);
    }
    return missing;
}

int UpgradeSteps::RunCount(UpgradeStep step) const {
    auto it = m_runs.find(step);
    return it == m_runs.end() ? 0 : it->second;
}

// Only the first missing step is named in the exception, so several gaps show up one at a time.
void RequireEveryStep(const UpgradeSteps& steps) {
    const std::vector<UpgradeStep> missing = steps.Missing();
    if (!missing.empty())
        throw std::logic_error(std::string("the opening step ") + StepName(missing.front()) +
                               " has no implementation");
}

} // namespace tx::dossier
