// The dossier opening sequence: close the open dossier, validate the dossier file, set the
// schema through the dictionary loader, open the dossier record and every table, run the
// one-time upgrade steps that their markers say have not run, then start the services of an
// open dossier. Each step runs in a transaction of the dossier with its marker, which is set
// only when the step returned success: a step that is not there yet, failed, or was cut short
// by the end of the program runs again at the next opening. A step over a large table commits
// its walk in batches, each with the place it reached (upgrade/StepSupport.h, Reprise): what
// it committed stays and its next run goes on from there; its last batch goes with its marker.
// While no other program has the dossier open, a step that walks its tables works in it alone
// (upgrade/UpgradeRegistry.cpp): it takes no lock per record, and another program that opens
// the dossier meanwhile waits for the step's end. A step that failed is written into the
// dossier's log of opening errors, and the user is told once, when the opening ends, which
// steps will run again.
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "dossier/DossierLog.h"
#include "dossier/DossierRecord.h"
#include "dossier/IdentityPosition.h"
#include "dossier/SchemaSource.h"
#include "dossier/UpgradeReorganisation.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Infos.h"
#include "dictionary/rec/Societe.h"
#include "env/AppIdentity.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/WalkResume.h"
#include "resources/StringIds.h"

#include <string>

namespace ids = tx::res::ids;
using namespace tx::dossier;

namespace {

constexpr int kMenuNoDossier = 128;
constexpr int kMenuDossier = 159;
// The dossier's log of opening errors.
constexpr const char* kOpenErrorsLog = "LogOpenErrors.txt";

// The menu command that performs a run mode's verb; 0 for none.
int RunModeCommand(int mode) {
    switch (mode) {
    case 1:
    case 9:
        return 5755;
    case 2:
        return 6227;
    case 3:
        return 6315;
    case 4:
    case 6:
        return 5541;
    case 5:
        return 20714;
    case 7:
        return 20726;
    default:
        return 0;
    }
}

} // namespace

bool DossierApp::Interactive() const {
    return m_shell.GetRunMode() == 0;
}

int DossierApp::SetSchema(int) {
    m_openFiles.clear();
    m_infos.reset();
    m_societe.reset();
    m_filters.reset();
    if (ESchema::Current() == m_schema.get())
        ESchema::SetCurrent(nullptr);
    m_schema.reset();
    m_dico.reset();

    const Chaine dicPath = m_dataDirectory + "/tarlen.dic";
    m_dico = m_loader->Load(dicPath);
    if (m_dico == nullptr)
        return -4;
    if (m_dico->GetVersion() > tx::dico::CompiledDictionary().version) {
        m_dico.reset();
        return -8;
    }
    m_schema = tx::dossier::MakeDossierSchema(m_shell, m_dico.get());
    // The tables live in the data folder's database, or on the server the dossier file names; the
    // shared currency files and the saved filters live with the dossier's data, wherever it is.
    const bool onServer = tx::engine::IsPgLocationText(
        std::string_view(m_databaseServer.c_str(), m_databaseServer.GetLength()));
    if (!m_databaseServer.IsEmpty() && !onServer)
        return -14;
    for (int placement : {0, 2, 3})
        m_schema->InsertPath(placement, onServer ? m_databaseServer : m_dataDirectory);
    m_schema->SetFilesFolder(m_dataDirectory);
    ESchema::SetCurrent(m_schema.get());
    return 0;
}

void DossierApp::ReportOpenError(const Chaine& text, bool shown, TaskIcon icon) {
    if (text.IsEmpty())
        return;
    if (m_shell.IsRecupVariant() && !m_dataDirectory.IsEmpty())
        AppendOpenError(m_dataDirectory, text);
    if (shown && !m_shell.IsQuiet())
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, icon, 0);
}

void DossierApp::ReportTableError(const Chaine& file, int status) {
    Chaine text;
    // The tables of a dossier on a server are there, whatever local path they were given.
    if (!m_databaseServer.IsEmpty()) {
        ReportOpenError(text.FormatRes(ids::kDossierServerFailed, m_databaseServer.c_str(), status),
                        true, TaskIcon::Error);
        return;
    }
    // A table that failed before it had a path: the folder the dossier's tables live in.
    const Chaine where = file.IsEmpty() ? m_dataDirectory : file;
    ReportOpenError(text.FormatRes(ids::kDossierTableFailed, where.c_str(), status), true,
                    TaskIcon::Error);
}

void DossierApp::ReportSchemaError(int result) {
    struct Entry {
        int result;
        uint32_t message; // 0: none
        bool shown;
    };
    static constexpr Entry kTable[] = {
        {-18, ids::kDossierDicoBad, true},
        {-17, 0, false},
        {-15, ids::kOpenNoSpaceOrRights, false},
        {-14, 0, true},
        {-13, ids::kOpenSaveDicoFailed, true},
        {-12, ids::kOpenCustomVariables, true},
        {-10, ids::kOpenDiskFull, true},
        {-9, ids::kOpenByOldVersion, true},
        {-8, ids::kDossierTooNew, true},
        {-7, ids::kOpenBadReferenceDico, true},
        {-6, ids::kOpenNewDicoMissing, true},
        {-5, ids::kOpenNoReferenceDico, true},
        {-4, 0, true},
        {-3, 0, false},
        {-2, 0, false},
    };
    Chaine text;
    bool shown = false;
    bool known = false;
    for (const Entry& e : kTable)
        if (e.result == result) {
            known = true;
            shown = e.shown;
            if (e.message != 0)
                text = tx::core::ResourceText(e.message);
        }
    if (!known) {
        text = tx::core::ResourceText(ids::kOpenFailed);
        text += Chaine().Format("(r\xE9"
                                "f\xE9rence %d)",
                                result);
    } else if (result == -4) {
        // The dictionary's own account of the failure, with the path as the user knows it.
        text = DDicoHandler::LastErrorText(m_dataDirectory + "\\tarlen.dic");
    } else if (result == -14) {
        text.FormatRes(ids::kDossierServerUnknown, m_databaseServer.c_str());
    }
    ReportOpenError(text, shown, result == -8 ? TaskIcon::Information : TaskIcon::Error);
}

bool DossierApp::ReadSociete() {
    if (m_societe == nullptr)
        m_societe = AllocTable(tx::rec::Societe::kTable);
    return m_societe->IsOpen() && ReadDossierRecord(*m_societe) >= 0;
}

bool DossierApp::WriteSociete() {
    return m_societe->Update(-1) >= 0;
}

bool DossierApp::RunStep(UpgradeStep step) {
    if (m_steps.Run(step))
        return true;
    NoteFailedStep(step);
    return false;
}

bool DossierApp::RunStep(UpgradeStep step, int32_t& number) {
    if (m_steps.Run(step, number))
        return true;
    NoteFailedStep(step);
    return false;
}

void DossierApp::NoteFailedStep(UpgradeStep step) {
    // A step whose work comes later has not failed: it waits, marker and request kept. The
    // program refuses to start without every step (RequireEveryStep): one missing here is the
    // choice of a caller that opens dossiers with only some of them.
    if (!m_steps.Has(step))
        return;
    for (UpgradeStep failed : m_failedSteps)
        if (failed == step)
            return;
    m_failedSteps.push_back(step);
    EDate today;
    today.Today();
    Chaine line;
    line.FormatRes(ids::kEtapeOuvertureEchouee, today.DateToString(1).c_str(), StepName(step));
    AppendOpenError(m_dataDirectory, line);
}

void DossierApp::ReportFailedSteps() {
    if (m_failedSteps.empty() || !Interactive())
        return;
    Chaine names;
    for (UpgradeStep step : m_failedSteps) {
        if (!names.IsEmpty())
            names += ", ";
        names += StepName(step);
    }
    Chaine text;
    text.FormatRes(ids::kOuvertureIncomplete, names.c_str(), kOpenErrorsLog);
    TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Warning, 0);
}

bool DossierApp::RunInTransaction(UpgradeStep named, const std::function<bool()>& step,
                                  const std::function<void(DossierRecordView)>& mark) {
    if (!m_societe->StartTransaction()) {
        NoteFailedStep(named);
        return false;
    }
    if (step()) {
        // The step may have read the dossier record again: the marker goes on what it left.
        mark(DossierRecordView(m_societe->GetBuffer()));
        const std::vector<UpgradeStep> after = m_steps.TakeAfterCommit();
        if (WriteSociete() && MarkAfterCommit(after) && m_societe->CloseTransaction()) {
            if (!after.empty())
                RunPendingAfterCommit();
            return true;
        }
        NoteFailedStep(named);
    }
    m_societe->AbortTransaction();
    m_steps.TakeAfterCommit();
    // The buffer may hold what was rolled back (a raised level, a marker): read the record as
    // it is stored.
    ReadSociete();
    return false;
}

namespace {

// The steps asked for after a commit and not yet run, one byte each (their number).
constexpr char kAfterCommitMarker[] = "after commit";

} // namespace

std::string DossierApp::PendingAfterCommit() {
    std::string value;
    bool found = false;
    if (!tx::engine::ReadMarker(*m_societe, kAfterCommitMarker, value, found) || !found)
        value.clear();
    return value;
}

bool DossierApp::MarkAfterCommit(const std::vector<UpgradeStep>& steps) {
    if (steps.empty())
        return true;
    std::string pending = PendingAfterCommit();
    for (UpgradeStep step : steps)
        if (pending.find(char(step)) == std::string::npos)
            pending += char(step);
    return tx::engine::WriteMarker(*m_societe, kAfterCommitMarker, pending);
}

void DossierApp::RunPendingAfterCommit() {
    const std::string pending = PendingAfterCommit();
    if (pending.empty())
        return;
    std::string left;
    for (const char number : pending) {
        const int index = uint8_t(number);
        if (index < tx::dossier::kUpgradeStepCount &&
            (WaitsForCurrencies(UpgradeStep(index)) || !RunStep(UpgradeStep(index))))
            left += number;
    }
    if (left.empty())
        tx::engine::RemoveMarker(*m_societe, kAfterCommitMarker);
    else if (left != pending)
        tx::engine::WriteMarker(*m_societe, kAfterCommitMarker, left);
}

bool DossierApp::WaitsForCurrencies(UpgradeStep step) {
    // Documents, lines and payments of an old dossier have no currency code until the payments'
    // conversion gives them the dossier's: computed before, each would count as in a foreign
    // currency at no rate, and its customer's invoiced total, its scheduled amount and the
    // like would be left as a recalculation of the upgraded dossier does not make them.
    return step == UpgradeStep::RecalculerDonnees &&
           DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::MajPaiementsEcheances) == 0;
}

bool DossierApp::RecalculationCutShort() {
    std::string value;
    bool found = false;
    return tx::engine::ReadMarker(*m_societe, tx::dossier::kRecalculInacheve, value, found) &&
           found;
}

void DossierApp::RunMarkedStep(RecordFlag flag, UpgradeStep step) {
    if (DossierRecordView(m_societe->GetBuffer()).Get(flag) != 0)
        return;
    RunInTransaction(
        step, [&] { return RunStep(step); },
        [flag](DossierRecordView record) { record.Set(flag, 1); });
}

void DossierApp::RunOneTimeSteps() {
    RunPendingAfterCommit();
    RunMarkedStep(RecordFlag::MajStatArticles, UpgradeStep::UpgradeStatArticles);
    RunMarkedStep(RecordFlag::MajLignesComposants, UpgradeStep::RebuildLignesComposants);
    RunMarkedStep(RecordFlag::MajLiensEcheances, UpgradeStep::RebuildLiensEcheances);
    RunMarkedStep(RecordFlag::MajReglementsEcheances, UpgradeStep::UpgradeReglementsEcheances);
    RunMarkedStep(RecordFlag::MajPaiementsEcheances, UpgradeStep::UpgradePaiementsEcheances);
    // The recalculation the payments' relinking asked for, once the documents have their
    // currencies.
    RunPendingAfterCommit();
    RunMarkedStep(RecordFlag::MajAlertesAgenda, UpgradeStep::UpgradeAlertesAgenda);
    RunMarkedStep(RecordFlag::MajFactPeriodeTarifs, UpgradeStep::UpgradeFactPeriodeEtTarifs);
    RunStep(UpgradeStep::InsertStatutsDefaut);
    if (DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::MajDevises) == 0)
        RunInTransaction(
            UpgradeStep::CopyFichiersDevises,
            [&] {
                return RunStep(UpgradeStep::InitClassificationClients) &&
                       RunStep(UpgradeStep::CopyFichiersDevises);
            },
            [](DossierRecordView record) { record.Set(RecordFlag::MajDevises, 1); });
    if (DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::MajTauxTVA) == 0)
        ArrondirTauxTVA();
    RunMarkedStep(RecordFlag::MajInventairesDepots, UpgradeStep::UpgradeInventairesDepots);
}

void DossierApp::ArrondirTauxTVA() {
    // The ten VAT rates rounded to the "Taxes" precision.
    DossierRecordView record(m_societe->GetBuffer());
    for (int entry = 0; entry < kTauxTvaCount; ++entry) {
        double rate = record.TauxTVA(entry);
        RoundDecimals(rate, AppContext::Get().precisions.taxes);
        record.SetTauxTVA(entry, rate);
    }
    record.Set(RecordFlag::MajTauxTVA, 1);
    WriteSociete();
}

void DossierApp::RunUpgradeLevels() {
    static constexpr UpgradeStep kLevelSteps[] = {
        UpgradeStep::UpgradeModeReglementPieces,
        UpgradeStep::UpgradeEcheancesPaiements,
        UpgradeStep::UpgradeModeReglementPieces, // level 2 runs nothing (see below)
        UpgradeStep::RecalcArticles,
        UpgradeStep::UpgradeClientsFactPeriode,
        UpgradeStep::ImportBaremesEcoMobilier,
        UpgradeStep::RebuildStatistiques,
        UpgradeStep::AddNouveauxTauxTVA,
    };
    static_assert(kLevelSteps[kNiveauMajArticles] == UpgradeStep::RecalcArticles);
    static_assert(kLevelSteps[kNiveauMajStatistiques] == UpgradeStep::RebuildStatistiques);
    for (;;) {
        DossierRecordView record(m_societe->GetBuffer());
        const uint16_t level = record.NiveauMaj();
        if (level >= kNiveauMajProgramme)
            return;
        // The level is raised in the buffer first, so that the step sees the new one; it is
        // written with the step's records, in its transaction, only when the step succeeded.
        const auto raise = [level](DossierRecordView view) {
            view.SetNiveauMaj(uint16_t(level + 1));
        };
        const UpgradeStep step = kLevelSteps[level];
        // The items' list order goes with their rewrite, each item's value in its one write;
        // one not made here is made after the levels, as at any opening.
        if (step == UpgradeStep::RecalcArticles)
            m_steps.Run(UpgradeStep::PrepareListOrders);
        raise(record);
        if (!RunInTransaction(
                step, [&] { return level == 2 || RunStep(step); }, raise))
            return;
    }
}

bool DossierApp::RunUnmarked(UpgradeStep step) {
    return RunInTransaction(
        step, [&] { return RunStep(step); }, [](DossierRecordView) {});
}

void DossierApp::HonourRequest(const char* value, UpgradeStep step) {
    if (m_settings.ReadBool(SettingsRoot::Machine, "Settings", value, false) && RunUnmarked(step))
        m_settings.WriteBool(SettingsRoot::Machine, "Settings", value, false);
}

void DossierApp::RunParameterSteps(CFolder& folder) {
    // Read again: the file may have been stamped since the folder was checked.
    folder.Open(folder.GetIniPath());
    IniDocument& params = folder.OpenFolderParams(false);
    params.SetInt("CMA", "MinVersion", 4);
    if (params.GetInt("Maj", "DateLiv", 0) == 0 && RunUnmarked(UpgradeStep::UpgradeDatesLivraison))
        params.SetInt("Maj", "DateLiv", 1);
    if (params.GetInt("Contr\xF4le DEEE", "OK", 0) == 0 &&
        RunUnmarked(UpgradeStep::UpgradeControleDEEE))
        params.SetInt("Contr\xF4le DEEE", "OK", 1);
    folder.CloseFolderParams();
}

void DossierApp::ExclusiveOff() {
    if (m_exclusive)
        m_shell.SetExclusive(false);
    m_exclusive = false;
}

void DossierApp::FailAfterSchema() {
    m_shell.CloseDossier();
    ReleaseTables();
    m_shell.SetMenu(kMenuNoDossier);
    if (m_shell.GetRunMode() != 8)
        m_shell.PostWelcome();
    if (Interactive())
        m_shell.ResetUsageLog(Chaine(), 0);
}

void DossierApp::FailAfterRecord() {
    ExclusiveOff();
    m_societe.reset();
    m_shell.SetMenu(kMenuNoDossier);
    m_shell.PostWelcome();
}

bool DossierApp::CloseOpenDossier() {
    m_shell.CloseAllDocuments();
    if (m_shell.ExchangeServiceBusy()) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kExchangeBusy), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    m_shell.DeleteExchangeService();
    // The files of the dossier being replaced close with its table set.
    ReleaseTables();
    return true;
}

bool DossierApp::ValidateFolder(CFolder& folder) {
    // The dossier file and its data folder, or the user is told which is wrong; never the data
    // folder of another dossier.
    m_dataDirectory.Empty();
    m_databaseServer.Empty();
    Chaine data;
    if (!folder.OpenAndCheck(m_path) || !folder.GetDataDirectory(data)) {
        Chaine text = folder.GetRefusalText(m_path);
        if (text.IsEmpty())
            text.FormatRes(ids::kDossierDataMissing, data.c_str());
        ReportOpenError(text, true, TaskIcon::Error);
        m_shell.PostWelcome();
        return false;
    }
    m_dataDirectory = data;
    m_databaseServer = folder.GetDatabaseServer();
    if (Interactive() && !m_shell.SetRightsFolder(folder)) {
        m_shell.SetMenu(m_shell.m_menu);
        m_shell.PostWelcome();
        return false;
    }
    return true;
}

bool DossierApp::DatabaseIsThere() {
    // A dossier's database is made with the dossier (CFolder::CreerDossier): one that has gone
    // is never made again, empty, by an opening.
    if (!m_databaseServer.IsEmpty())
        return true;
    const Chaine database = m_dataDirectory + "/" + ESchema::kDatabaseName;
    if (database.FileExists())
        return true;
    Chaine text;
    text.FormatRes(ids::kFileNotFoundText, database.c_str());
    ReportOpenError(text, true, TaskIcon::Error);
    FailAfterSchema();
    return false;
}

bool DossierApp::SetUpSchema() {
    m_loader = std::make_unique<TarlenLoader>();
    const bool interne = m_settings.ReadBool(SettingsRoot::Machine, "Settings", "KRInterne", false);
    AppContext::Get().interne = interne;
    const int runMode = m_shell.GetRunMode();
    int flags = 1;
    if (runMode != 0 && m_shell.CommandLineHas("Quiet"))
        flags |= 0x104;
    if (runMode == 8 || runMode == 9)
        flags |= 4;
    if (const int result = SetSchema(flags); result != 0) {
        ReportSchemaError(result);
        FailAfterSchema();
        return false;
    }
    if (m_dico->GetVersion() < tx::dico::CompiledDictionary().version) {
        const Chaine database = m_databaseServer.IsEmpty()
                                    ? m_dataDirectory + "/" + ESchema::kDatabaseName
                                    : m_databaseServer;
        if (const int result = UpgradeOlderDossier(*m_loader, *m_dico, *m_schema, database);
            result != 0) {
            // A dossier that could not be brought to this version is always told, with the
            // reference of the failure, as any other opening that fails.
            if (result == tx::dossier::kUpgradeNotRewritten)
                ReportOpenError(tx::core::ResourceText(ids::kOpenFailed) +
                                    Chaine().Format("(r\xE9"
                                                    "f\xE9rence %d)",
                                                    result),
                                true, TaskIcon::Error);
            else
                ReportSchemaError(result);
            FailAfterSchema();
            return false;
        }
    }
    if (m_loader->TakeExclusiveRequest() != 0) {
        if (!m_shell.SetExclusive(true)) {
            ReleaseTables();
            return false;
        }
        m_exclusive = true;
    }
    m_loader->SaveDicoUpdates(*m_dico);
    m_schema->SetPrefixTemp("KR5");
    return true;
}

bool DossierApp::OpenDossierRecord(CFolder& folder) {
    if (DRubricTable* infos = m_dico->GetDico().GetTable(tx::rec::Infos::kTable)) {
        m_infos = std::make_unique<EDataTable>();
        // With the dossier's other tables: on the server for a dossier that lies there.
        const Chaine infosPath = m_databaseServer.IsEmpty()
                                     ? folder.GetInfosPath()
                                     : m_schema->GetPathFile(*infos, 0, nullptr);
        if (!m_infos->Open(infos, infosPath, 0, false,
                           AppContext::Get().GetDataFilesOwnerName().c_str())) {
            ReportTableError(folder.GetInfosPath(), m_infos->IsError());
            FailAfterRecord();
            return false;
        }
        m_infos->RePos(kPositionIdentite);
    }
    AppContext::Get().LoadPrecisions(m_dico->GetDico());
    m_societe.reset();
    if (!ReadSociete()) {
        ReportTableError(m_societe->GetPathFileName(), m_societe->IsError());
        FailAfterRecord();
        return false;
    }
    RunStep(UpgradeStep::LoadListes);
    m_settings.WriteText(SettingsRoot::User, "Dernier dossier", "Soci\xE9t\xE9", m_path);
    return true;
}

bool DossierApp::OpenTables(CFolder& folder) {
    m_dossierOpen = OpenTablesDossier(folder) != 0;
    AppContext::Get().dossierOpen = m_dossierOpen ? 1 : 0;
    if (m_dossierOpen)
        return true;
    ReportTableError(m_lastOpenPath, m_lastOpenStatus);
    ExclusiveOff();
    m_shell.SetMenu(kMenuNoDossier);
    ReleaseTables();
    m_shell.PostWelcome();
    return false;
}

void DossierApp::AnnounceOpenDossier() {
    ReadSociete();
    m_shell.SetPrintDefaults(
        DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::SansCryptage) != 0);
    if (Interactive())
        m_shell.ResetUsageLog(m_dataDirectory, m_folderKey);
    RunStep(UpgradeStep::OpenDossierCompta);
    m_shell.UpdateFrameTitle();
    m_shell.AddRecentDossier(m_path);
    m_shell.SetMenu(kMenuDossier);
}

void DossierApp::LogVatRateCount() {
    int rates = 0;
    for (int entry = 1; entry < kTauxTvaCount; ++entry)
        rates += DossierRecordView(m_societe->GetBuffer()).TauxTVA(entry) != 0.0;
    m_shell.LogUsage(5000, "Nombre Taux TVA", Chaine(std::to_string(rates).c_str()));
}

void DossierApp::RunAccountModesAndFooter() {
    if (DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::ModeCompteClient) == 0)
        RunInTransaction(
            UpgradeStep::UpgradeFamillesTiers,
            [&] { return RunStep(UpgradeStep::UpgradeFamillesTiers); },
            [](DossierRecordView record) { record.Set(RecordFlag::ModeCompteClient, 2); });
    if (DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::ModeCompteFourn) == 0) {
        DossierRecordView(m_societe->GetBuffer()).Set(RecordFlag::ModeCompteFourn, 2);
        WriteSociete();
    }
    if (m_shell.GetRunMode() == 5)
        return;
    int32_t number = 0;
    if (DossierRecordView(m_societe->GetBuffer()).Get(RecordFlag::MajTextePied) == 0 &&
        RunStep(UpgradeStep::GetNumTextePied, number)) {
        DossierRecordView record(m_societe->GetBuffer());
        record.SetNumTextePied(number);
        record.Set(RecordFlag::MajTextePied, 1);
        WriteSociete();
    }
    RunMarkedStep(RecordFlag::MajTextePiedDlg, UpgradeStep::MajTextePiedDialog);
}

void DossierApp::RunCorrections(CFolder& folder) {
    LogVatRateCount();
    HonourRequest("Correction des v9", UpgradeStep::CorrigerEcheancesV9);
    if (m_settings.ReadBool(SettingsRoot::Machine, "Settings", "Correction des Lignes Composants",
                            false))
        m_settings.WriteBool(SettingsRoot::Machine, "Settings", "Correction des Lignes Composants",
                             false);
    RunAccountModesAndFooter();
    RunParameterSteps(folder);
    if (Interactive()) {
        DossierRecordView record(m_societe->GetBuffer());
        if (record.Get(RecordFlag::PreparerFactPeriode) != 0)
            m_shell.PostCommand(kCommandeFacturationPeriodique);
        if (record.Get(RecordFlag::AlertesFactPeriode) != 0)
            m_shell.PostCommand(kCommandeAlertesFacturation);
    }
    HonourRequest("TypeTiers Fourn", UpgradeStep::CorrigerTypeContacts);
    if (AppContext::Get().interne)
        HonourRequest("MAJ CA N-1", UpgradeStep::MajCAClients);

    RunStep(UpgradeStep::RebuildAgendaIndexes);
    RunStep(UpgradeStep::BuildListOrders);
    if (!Interactive())
        m_shell.StopAgendaReminders();
    else
        m_shell.StartAgenda(
            m_settings.ReadBool(SettingsRoot::User, "Calendrier", "LancerAuDemarrage", false));
    if (Interactive())
        m_shell.ShowNotesIfWanted(m_dataDirectory + "/Notes.nts");

    bool recalculated = false;
    const bool asked = m_settings.ReadBool(SettingsRoot::Machine, "Settings", "Recalcul", false);
    if ((asked || RecalculationCutShort()) && RunStep(UpgradeStep::RecalculerDonnees)) {
        if (asked)
            m_settings.WriteBool(SettingsRoot::Machine, "Settings", "Recalcul", false);
        recalculated = true;
    }
    RunMarkedStep(RecordFlag::MajReapproDepots, UpgradeStep::UpgradeReapproDepots);
    if (!Interactive() && m_shell.CommandLineHas("Recalcul") && !recalculated)
        RunStep(UpgradeStep::RecalculerDonnees);
}

void DossierApp::StartServices() {
    const int runMode = m_shell.GetRunMode();
    if (runMode >= 4 && runMode <= 7)
        m_shell.SetCommandLineMode();
    RunStep(UpgradeStep::RegisterConnexion);
    m_shell.LoadExchangeSettings();
    RunStep(UpgradeStep::LoadListeDevises);
    RunStep(UpgradeStep::CleanStaleLocks);
    RunStep(UpgradeStep::FinishTransferFiles);
    m_settings.WriteText(SettingsRoot::User, "Settings", "LastDoc", m_path);
    m_shell.SetPrintLinkFactory();
    ExclusiveOff();
    RunStep(UpgradeStep::LoadDepotUtilisateur);
    if (!Interactive()) {
        if (const int command = RunModeCommand(runMode); command != 0)
            m_shell.PostCommand(command);
    } else {
        m_shell.StartExchangeAndTimers();
        if (m_shell.HasRight(kDroitTableauDeBord) &&
            m_settings.ReadBool(SettingsRoot::User, "Tableau de bord", "LancerAuDemarrage", true))
            m_shell.PostCommand(kCommandeTableauDeBord);
    }
}

int DossierApp::OpenDossier(const char* path) {
    if (m_shell.IsRecupVariant() && Interactive())
        return 0;
    if (m_dossierOpen && !CloseOpenDossier())
        return 0;
    m_companyName.Empty();
    m_folderKey = 0;
    m_failedSteps.clear();
    if (Interactive())
        m_shell.ResetUsageLog(Chaine(), 0);

    m_path = path != nullptr ? Chaine(path) : Chaine();
    CFolder folder;
    if (!ValidateFolder(folder))
        return 0;
    folder.GetRaisonSociale(m_companyName);
    m_folderKey = folder.GetQVXKey();
    SetFolderSociety(m_companyName);

    if (!DatabaseIsThere() || !SetUpSchema() || !OpenDossierRecord(folder) || !OpenTables(folder))
        return 0;
    AnnounceOpenDossier();
    RunOneTimeSteps();
    RunUpgradeLevels();
    RunCorrections(folder);
    StartServices();
    ReportFailedSteps();
    return 1;
}
