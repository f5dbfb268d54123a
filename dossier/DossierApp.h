// The application's side of the open dossier, below the windows: the table factory, the
// dossier-level objects and their release, the check of a table file, the check of every table
// at opening and the opening sequence itself (DossierOpening.cpp).
#pragma once

#include "dossier/CFolder.h"
#include "dossier/DossierRecord.h"
#include "dossier/DossierSeams.h"
#include "dossier/TarlenLoader.h"
#include "dossier/TarlenSchema.h"

#include "core/AppServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class EDataTable;

class DossierApp {
public:
    using TableMaker = std::function<std::unique_ptr<EDataTable>()>;

    DossierApp(tx::dossier::ShellServices& shell, tx::dossier::DossierSettings& settings,
               tx::dossier::UpgradeSteps& steps);
    ~DossierApp();
    DossierApp(const DossierApp&) = delete;
    DossierApp& operator=(const DossierApp&) = delete;

    // ---- table set ----
    // Gives the class of a table number to the factory; `accountingOnly` classes are made only
    // while the linked accounting dossier is open.
    static void RegisterTableClass(uint32_t number, TableMaker make, bool accountingOnly = false);
    // A new object of the table's class, owned by the caller: null for 0, a plain table for a
    // number without a class.
    static std::unique_ptr<EDataTable> AllocTable(uint32_t number);
    // How the dossier record's class reads its record: the position, or -1. Without it, the
    // first record is read.
    using RecordReader = std::function<int32_t(EDataTable&)>;
    static void SetDossierRecordReader(RecordReader read);
    // Deletes the dossier-level objects, closes every file and clears the dossier state.
    void ReleaseTables();
    // True when the table's file, in the linked accounting dossier, opens with the dictionary's
    // record length, or when the dictionary has no such table.
    bool CheckTableFile(uint32_t number);

    // ---- opening ----
    // Makes the dossier file at `path` the current dossier; 1 when it is open, else 0.
    int OpenDossier(const char* path);
    // Opens every table of the dossier in its fixed order; non-zero when all opened.
    int OpenTablesDossier(EFolder& folder);
    // Opens one table's file with its placement; true when it opened or does not apply.
    bool OpenTableFile(uint32_t number, int placement);

    bool IsOpen() const { return m_dossierOpen; }
    const Chaine& GetCompanyName() const { return m_companyName; }
    uint64_t GetFolderKey() const { return m_folderKey; }
    const Chaine& GetDataDirectory() const { return m_dataDirectory; }
    ESchema* GetSchema() const { return m_schema.get(); }
    EDataTable* GetSociete() const { return m_societe.get(); }
    // The engine's status and the file of the last table that failed to open at the check.
    int GetLastOpenStatus() const { return m_lastOpenStatus; }
    const Chaine& GetLastOpenPath() const { return m_lastOpenPath; }
    // The number of table files the check opened.
    size_t GetOpenFileCount() const { return m_openFiles.size(); }
    // The dictionary version of the tables checked.
    uint32_t GetDicoVersion() const { return m_dicoVersion; }

private:
    // Sets the dossier's schema through the loader; 0 or a negative failure code.
    int SetSchema(int flags);
    // Tells the user why the opening failed (`shown`, unless the command line asks for quiet);
    // the product-line variant also logs it in the data folder.
    void ReportOpenError(const Chaine& text, bool shown, TaskIcon icon);
    void ReportSchemaError(int result);
    // A table file (or the server's table) that did not open, with the engine's status.
    void ReportTableError(const Chaine& file, int status);
    static int32_t ReadDossierRecord(EDataTable& record);
    bool ReadSociete();
    bool WriteSociete();

    // ---- the opening's parts, in their order; each false one has cleaned up ----
    // Closes the dossier being replaced; false when its exchange service is busy.
    bool CloseOpenDossier();
    // The dossier file and its data folder, and the user's rights on the dossier.
    bool ValidateFolder(CFolder& folder);
    // The dossier's database file (made with the dossier) is there; else the user is told.
    bool DatabaseIsThere();
    bool SetUpSchema();
    // The information table, the precisions, the dossier record and the dossier's lists.
    bool OpenDossierRecord(CFolder& folder);
    bool OpenTables(CFolder& folder);
    // Print defaults, usage log, accounting link, title, recent dossiers, menu.
    void AnnounceOpenDossier();
    void RunOneTimeSteps();
    void ArrondirTauxTVA();
    void RunUpgradeLevels();
    void LogVatRateCount();
    // The machine-wide requests, account modes, footer text, parameter-file steps, agenda,
    // notes and recalculation.
    void RunCorrections(CFolder& folder);
    void RunAccountModesAndFooter();
    // Connection, exchanges, lists, locks, last dossier, current warehouse, posted commands.
    void StartServices();

    // ---- steps ----
    // Runs the step; a failure is noted (NoteFailedStep).
    bool RunStep(tx::dossier::UpgradeStep step);
    bool RunStep(tx::dossier::UpgradeStep step, int32_t& number);
    // Writes what failed into the dossier's log of opening errors, once per step and opening.
    void NoteFailedStep(tx::dossier::UpgradeStep step);
    // Tells the user, once, which steps failed and will run again.
    void ReportFailedSteps();
    // Runs `step` in a transaction of the dossier; when it succeeded, `mark` sets its marker
    // in the dossier record, which is written in the same transaction. A step that works in
    // batches commits each one with its place, and resumes after it at the next opening. On
    // failure what the step had not committed is rolled back, the record read again and the
    // failure noted under `named`; true when committed.
    bool RunInTransaction(tx::dossier::UpgradeStep named, const std::function<bool()>& step,
                          const std::function<void(tx::dossier::DossierRecordView)>& mark);
    // The steps a committed step asked for (UpgradeSteps::RunAfterCommit) are marked in the
    // dossier's database with its commit and unmarked once they ran: one a crash or a failure
    // left undone runs at the next opening. One marker holds them all, read once. The data
    // recalculation waits while the documents still await their currencies (WaitsForCurrencies).
    std::string PendingAfterCommit();
    bool MarkAfterCommit(const std::vector<tx::dossier::UpgradeStep>& steps);
    void RunPendingAfterCommit();
    bool WaitsForCurrencies(tx::dossier::UpgradeStep step);
    // Whether a data recalculation committed in batches was cut short (kRecalculInacheve).
    bool RecalculationCutShort();
    // One marker of the dossier record: runs the step when the marker is 0 and marks it when
    // the step succeeded.
    void RunMarkedStep(tx::dossier::RecordFlag flag, tx::dossier::UpgradeStep step);
    // A step whose marker lies outside the dossier's tables, in one transaction of its own.
    bool RunUnmarked(tx::dossier::UpgradeStep step);
    // Runs a machine-wide one-shot request and clears it.
    void HonourRequest(const char* value, tx::dossier::UpgradeStep step);
    void RunParameterSteps(CFolder& folder);
    void ExclusiveOff();
    void FailAfterSchema();
    void FailAfterRecord();
    bool Interactive() const;

    tx::dossier::ShellServices& m_shell;
    tx::dossier::DossierSettings& m_settings;
    tx::dossier::UpgradeSteps& m_steps;

    bool m_dossierOpen = false;
    bool m_accountingLink = false;
    bool m_exclusive = false;
    int m_lastOpenStatus = 0;
    Chaine m_lastOpenPath;
    uint32_t m_dicoVersion = 0;
    Chaine m_companyName;
    uint64_t m_folderKey = 0;
    Chaine m_dataDirectory;
    // The server location of the dossier's tables ("pgsql:..."), empty for the embedded database.
    Chaine m_databaseServer;
    Chaine m_path;
    std::unique_ptr<TarlenLoader> m_loader;
    std::unique_ptr<DDicoHandler> m_dico;
    std::unique_ptr<TarlenSchema> m_schema;
    std::unique_ptr<EDataTable> m_infos;
    std::unique_ptr<EDataTable> m_societe;
    std::unique_ptr<EDataTable> m_filters;
    // The files the table check opened, kept open while the dossier is.
    std::vector<std::unique_ptr<EDataTable>> m_openFiles;
    // The steps that failed at this opening.
    std::vector<tx::dossier::UpgradeStep> m_failedSteps;
};
