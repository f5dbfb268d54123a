// What the opening of a dossier needs from outside the table layer, each behind a small
// interface that its owner fills: the settings store (per-user and machine-wide values), the
// application shell (run mode, message posting, menus, dialogs, usage log, print engine, agenda,
// exchange service, rights), the one-time upgrade steps, and the clean-up of stale locks.
//
// The shell's defaults are what a program without windows does: no dialog, nothing posted.
// Every default call reports itself through Called, so that one can watch the sequence.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class EFolder;

namespace tx::dossier {

// Roots of the application's settings.
enum class SettingsRoot { User, Machine };

class DossierSettings {
public:
    virtual ~DossierSettings() = default;
    virtual bool ReadBool(SettingsRoot root, const char* key, const char* value, bool fallback) = 0;
    // False when the value is not there (`number` is then left as it is).
    virtual bool ReadNumber(SettingsRoot root, const char* key, const char* value,
                            int32_t& number) = 0;
    virtual void WriteBool(SettingsRoot root, const char* key, const char* value, bool on) = 0;
    virtual void WriteText(SettingsRoot root, const char* key, const char* value,
                           const Chaine& text) = 0;
};

// The application shell's side of the opening.
// The menu commands the opening posts to the application (ids of the program's menus) and the
// user's right it asks about before opening the dashboard.
enum OpeningCommand : int {
    kCommandeFacturationPeriodique = 6267,
    kCommandeAlertesFacturation = 20494,
    kCommandeTableauDeBord = 20213,
};
inline constexpr int kDroitTableauDeBord = 173;

class ShellServices {
public:
    virtual ~ShellServices() = default;

    // 0 interactive, 1 to 9 the command-line verbs.
    virtual int GetRunMode() { return 0; }
    virtual bool CommandLineHas(const char*) { return false; }
    // A run mode whose command line asks that no message be shown.
    bool IsQuiet() { return GetRunMode() != 0 && CommandLineHas("Quiet"); }
    // The product-line variant in which dossiers open only in a command-line run mode.
    virtual bool IsRecupVariant() { return false; }
    // Running hosted: no one is there to type a password.
    virtual bool IsHosted() { return false; }

    // Closes every open document of the dossier being replaced.
    virtual void CloseAllDocuments() { Called("CloseAllDocuments"); }
    virtual bool ExchangeServiceBusy() { return false; }
    virtual void DeleteExchangeService() { Called("DeleteExchangeService"); }
    // The application's closing of the dossier: save prompt, documents; false when the user
    // cancelled.
    virtual bool CloseDossier() { return Called("CloseDossier"); }
    virtual void CloseWelcomeScreen() { Called("CloseWelcomeScreen"); }
    virtual bool SetRightsFolder(EFolder&) { return Called("SetRightsFolder"); }
    // Message 2358: the welcome screen comes back when no dossier is open.
    virtual void PostWelcome() { Called("PostWelcome"); }
    virtual void PostCommand(int command) {
        Called("PostCommand");
        m_lastCommand = command;
    }
    virtual void SetMenu(int menu) {
        Called("SetMenu");
        m_menu = menu;
    }
    virtual bool SetExclusive(bool on) { return Called(on ? "ExclusiveOn" : "ExclusiveOff"); }

    virtual void ResetUsageLog(const Chaine& dataDirectory, uint64_t folderKey) {
        Called(dataDirectory.IsEmpty() || folderKey == 0 ? "ResetUsageLogNone" : "ResetUsageLog");
    }
    virtual void LogUsage(int event, const char*, const Chaine&) {
        Called(event != 0 ? "LogUsage" : "LogUsage0");
    }
    virtual void AddRecentDossier(const Chaine&) { Called("AddRecentDossier"); }
    virtual void UpdateFrameTitle() { Called("UpdateFrameTitle"); }
    virtual void SetPrintDefaults(bool noCrypt) { Called(noCrypt ? "PrintNoCrypt" : "PrintCrypt"); }
    virtual void SetPrintLinkFactory() { Called("SetPrintLinkFactory"); }
    virtual void StartAgenda(bool openWindow) {
        Called(openWindow ? "OpenAgenda" : "StartAgendaReminders");
    }
    virtual void StopAgendaReminders() { Called("StopAgendaReminders"); }
    // The notes of the dossier, shown when their display flag asks for it.
    virtual void ShowNotesIfWanted(const Chaine&) { Called("ShowNotes"); }
    virtual void SetCommandLineMode() { Called("SetCommandLineMode"); }
    virtual void LoadExchangeSettings() { Called("LoadExchangeSettings"); }
    virtual void StartExchangeAndTimers() { Called("StartExchangeAndTimers"); }
    virtual bool HasRight(int) { return Called("HasRight"); }
    virtual void BuildReportLibrary() { Called("BuildReportLibrary"); }
    virtual void ReleaseDossierObjects() { Called("ReleaseDossierObjects"); }

    // Asks the dossier's password with `prompt` until `matches` accepts it or the user gives
    // up; true when a matching password was typed.
    virtual bool AskPassword(const Chaine&, const std::function<bool(const Chaine&)>&) {
        return false;
    }

    int m_menu = 128;
    int m_lastCommand = 0;

protected:
    // Every default call passes through here; true.
    virtual bool Called(const char*) { return true; }
};

// The steps of the opening sequence that live above the dossier layer: the one-time upgrade
// and correction steps and the loading of the dossier's lists and services. The program gives
// each one its implementation; a step it leaves out is a fault of the program, found when it
// starts (RequireEveryStep), never skipped silently at an opening.
enum class UpgradeStep {
    UpgradeStatArticles,
    RebuildLignesComposants,
    RebuildLiensEcheances,
    UpgradeReglementsEcheances,
    UpgradePaiementsEcheances,
    UpgradeAlertesAgenda,
    UpgradeFactPeriodeEtTarifs,
    InsertStatutsDefaut,
    InitClassificationClients,
    CopyFichiersDevises,
    UpgradeInventairesDepots,
    UpgradeModeReglementPieces,
    UpgradeEcheancesPaiements,
    RecalcArticles,
    UpgradeClientsFactPeriode,
    ImportBaremesEcoMobilier,
    RebuildStatistiques,
    AddNouveauxTauxTVA,
    CorrigerEcheancesV9,
    CorrigerTypeContacts,
    MajCAClients,
    UpgradeFamillesTiers,
    UpgradeDatesLivraison,
    UpgradeControleDEEE,
    UpgradeReapproDepots,
    GetNumTextePied,
    MajTextePiedDialog,
    RecalculerDonnees,
    RebuildAgendaIndexes,
    BuildListOrders,
    LoadListes,
    LoadListeDevises,
    RegisterConnexion,
    UnregisterConnexion,
    LoadDepotUtilisateur,
    OpenDossierCompta,
    // Removes the record locks of this workstation and of workstations that are gone, never
    // those of another live workstation.
    CleanStaleLocks,
    // Names the accounting transfer files whose transfer committed and removes those whose
    // transfer did not, where a process ended between the two.
    FinishTransferFiles,
    // The items' list order (BuildListOrders) declared before the rewrite of every item, which
    // gives each item its value in its write.
    PrepareListOrders,
};
inline constexpr int kUpgradeStepCount = int(UpgradeStep::PrepareListOrders) + 1;

// The marker of the dossier's database that a data recalculation committed in batches writes
// with its first batch and removes with its last: an opening that finds it knows a run was cut
// short, its figures half posted, and runs the recalculation again whole.
inline constexpr char kRecalculInacheve[] = "recalcul inacheve";

// The step's name as the program's code calls it ("InsertStatutsDefaut").
const char* StepName(UpgradeStep step);

class UpgradeSteps {
public:
    using Step = std::function<bool()>;
    // A step registered after its deferral (its work has come) is no longer deferred.
    void Register(UpgradeStep step, Step run) {
        m_deferred.erase(step);
        m_steps[step] = std::move(run);
    }
    // A step that answers a number (the document-footer text record).
    using NumberStep = std::function<bool(int32_t&)>;
    void RegisterNumber(UpgradeStep step, NumberStep run) { m_numbers[step] = std::move(run); }
    // A step whose work comes with a later part of the program: it does nothing and answers
    // not done, so that its marker stays and it runs at the first opening after it has come.
    void RegisterDeferred(UpgradeStep step) { m_deferred[step] = true; }

    // Runs the step; false when it is not there, is deferred or reported failure.
    bool Run(UpgradeStep step);
    bool Run(UpgradeStep step, int32_t& number);

    bool IsDeferred(UpgradeStep step) const { return m_deferred.count(step) != 0; }
    // The step has an implementation that does its work (it is not deferred).
    bool Has(UpgradeStep step) const {
        return m_steps.count(step) != 0 || m_numbers.count(step) != 0;
    }
    // The steps without an implementation (deferred ones have theirs), in their order.
    std::vector<UpgradeStep> Missing() const;
    // How many times the step's implementation ran.
    int RunCount(UpgradeStep step) const;

    // Asks for `step` to run once the transaction the asking step runs in is committed, so that
    // long work does not nest in it (at once when no transaction is open). The owner of that
    // transaction takes the steps after its commit, or drops them when it rolls back.
    void RunAfterCommit(UpgradeStep step);
    std::vector<UpgradeStep> TakeAfterCommit() { return std::exchange(m_afterCommit, {}); }

private:
    std::map<UpgradeStep, Step> m_steps;
    std::map<UpgradeStep, NumberStep> m_numbers;
    std::map<UpgradeStep, bool> m_deferred;
    std::map<UpgradeStep, int> m_runs;
    std::vector<UpgradeStep> m_afterCommit;
};

// Throws std::logic_error naming the first step the program left without an implementation.
void RequireEveryStep(const UpgradeSteps& steps);

} // namespace tx::dossier
