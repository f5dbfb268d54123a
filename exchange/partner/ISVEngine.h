// The partner file exchange ("Tarlen Ombrix"): other software drops request files (XML) into a
// watched In folder; while the program is idle the engine takes one, runs the task it asks for,
// writes a response into the Out folder, archives the request (OK or Failed) and appends a line
// to its log. Everything runs on the user-interface thread; one request per polling step keeps
// the windows responsive.
//
// The folders come from the machine-wide settings key "EXCHANGE" (written back completed, which
// needs the right to write there); the per-user value "Disabled" suspends the module.
#pragma once

#include "core/Chaine.h"
#include "env/TimeStamp.h"
#include "exchange/partner/ISVResponse.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace tx::xml {
class XmlElement;
}
class COxaExportConfigISV;
class EAuxImport;
class GDataTable;

// Result codes of a request; the handling throws them and turns each into the response's
// "errorcode", the log line and the counters.
enum ISV_Error : int32_t {
    kIsvOk = 0,
    kIsvUnreadable = 23,
    kIsvSharingConflict = 25,
    kIsvReadOnly = 26,
    kIsvNothingRead = 40,
    kIsvNothingWritten = 41,
    kIsvRecordsRejected = 42,
    kIsvUnknownFormat = 43,
    kIsvNoDataFile = 44,
    kIsvStreamRead = 50,
    kIsvStreamTask = 51,
    kIsvNoAction = 60,
    kIsvUnknownAction = 61,
    kIsvNoSubaction = 62,
    kIsvUnknownSubaction = 63,
    kIsvBadPair = 65,
    kIsvNoPieceId = 75,
    kIsvNoPiece = 76,
    kIsvNoPdf = 77,
    kIsvNoModel = 78,
    kIsvBadDestination = 82,
    kIsvPieceClosed = 83,
    kIsvWrongKind = 66,
    kIsvUnknownRecord = 67,
    kIsvNoCustomer = 68,
    kIsvPieceExists = 69,
    kIsvNothingToExport = 70,
    kIsvNothingImported = 71,
    kIsvBadDate = 72,
    kIsvContactWithoutCustomer = 73,
    kIsvDatabaseError = 80,
    kIsvOtherDossier = 91,
    kIsvUnknownWarehouse = 92,
    kIsvFailure = 99,
};

// The result code of a message of the web-shop publication or order import run for a partner.
int32_t IsvCodeOfMessage(uint32_t messageId);

// Actions and subactions of a request, by their index in the name tables.
enum IsvAction : int32_t {
    kActUnknown,
    kActImport,
    kActExport,
    kActExportPdf,
    kActOperation,
    kActInfo
};
enum IsvSubaction : int32_t {
    kSubUnknown,
    kSubPiece,
    kSubArticle,
    kSubClient,
    kSubSalesRep,
    kSubDiscountGrid,
    kSubTransfert,
    kSubTicket,
    kSubTable
};

// The open dossier the engine serves.
struct IsvDossier {
    uint64_t key = 0;
    Chaine companyName;
};

class CISVEngine {
public:
    // Shows the name of the file being handled; an empty name hides it (the dialog's text).
    using FileDisplay = std::function<void(const Chaine& name)>;

    explicit CISVEngine(IsvDossier dossier);
    // Writes the closing line of the log.
    ~CISVEngine();
    CISVEngine(const CISVEngine&) = delete;
    CISVEngine& operator=(const CISVEngine&) = delete;

    // True when the engine can work: its folders are ready.
    bool Start();
    // Reads, completes and writes back the folder settings and creates the folders; true when
    // the working, In and Out folders exist. Shows message 7192 when the settings cannot be
    // written.
    bool LoadSettings();
    // No scan is under way (the PDF print of a request runs inside its scan).
    bool IsIdle() const;
    // One polling step; true when a request was handled, so that the caller gives the engine
    // more idle time at once (files that only wait do not keep the idle loop spinning).
    bool OnIdle(const FileDisplay& display = nullptr);
    // Handles the first request of the In folder (skipped files aside); true when one was
    // handled.
    bool ScanInFolder(const FileDisplay& display);
    // Appends the line of `code` for the current file to the log; false when nothing was written.
    bool WriteLogLine(int code);
    // `path` with every "%F" replaced by the dossier key's text.
    Chaine ExpandPath(const Chaine& path) const;
    // Moves `source` to `target`, or to "name(2).ext", "name(3).ext"... when taken; a failed
    // move deletes the source (a request is never handled twice). True when moved.
    static bool MoveToUniqueName(const Chaine& source, const Chaine& target);
    // Moves a handled file to its archive (OK when `handled`, else Failed), or deletes it when
    // that archive is not set.
    bool ArchiveFile(const Chaine& path, bool handled);
    // The status-bar indicator's background: green or red for a second after a request, else
    // `defaultColour`.
    uint32_t GetIndicatorColour(uint32_t defaultColour);
    // The time since the engine started ("-", "12.345s", "01:15"...).
    Chaine GetActiveTimeText() const;

    // Handles the request file `name` of the In folder; its result code.
    int ProcessRequest(const Chaine& name);
    // Writes the response document into `path`.
    void WriteResponse(const Chaine& path);

    // ---- what the dialog shows ----
    uint32_t GetOkCount() const { return m_okCount; }
    uint32_t GetErrorCount() const { return m_errorCount; }
    uint32_t GetSkippedCount() const { return m_skippedCount; }
    uint32_t GetScanCount() const { return m_scanCount; }
    int32_t GetResultCode() const { return m_resultCode; }
    const Chaine& GetErrorMessage() const { return m_errorMessage; }
    const Chaine& GetSummaryMessage() const { return m_summaryMessage; }
    const Chaine& GetRootFolder() const { return m_rootFolder; }
    const Chaine& GetInFolder() const { return m_inFolder; }
    const Chaine& GetOutFolder() const { return m_outFolder; }
    const Chaine& GetLogPath() const { return m_logPath; }
    const Chaine& GetResponseName() const { return m_responseName; }
    const IsvDossier& GetDossier() const { return m_dossier; }

private:
    // Request handling (ISVRequest.cpp).
    void ReadRequest(const Chaine& path);
    void ChooseResponsePath(const Chaine& requestName);
    void CheckDossierFilter();
    void ResolveTask();
    int RunTask();
    void DeliverResponse();
    Chaine DefaultResponseName(const Chaine& requestName, bool zipped) const;
    void SetStandardElements(IsvResponse& response) const;
    double ProcessingMilliseconds() const;
    // A path named by a request, resolved against `base` with its "%F" replaced; false (the
    // reason in the error message) when it leaves the exchange folders. A file the request
    // gives to read may lie in the In folder; one the engine writes never does.
    enum class PathUse { Written, Read };
    bool ResolveRequestPath(const Chaine& named, const Chaine& base, Chaine& resolved,
                            PathUse use = PathUse::Written);

    // Document tasks (ISVDocumentTasks.cpp).
    int ExportPiecePDF();
    int TransfertPiece();
    int InfoPiece();

    // Export tasks (ISVExportTasks.cpp).
    int ExportArticles();
    int ExportClients();
    int ExportSalesReps();
    int ExportDiscountGrids();
    // The publication `exporter` run with `flags`, after the send journal forgot the kinds
    // `journalKinds` when the request asks it; its code.
    int RunExport(COxaExportConfigISV& exporter, uint8_t flags, bool noImages,
                  std::initializer_list<uint8_t> journalKinds);

    // The warehouse the request names under "deposit", upper-cased and cut to a code; false
    // when the application does not know it.
    bool RequestedWarehouse(Chaine& code) const;

    // Import tasks (ISVImportPieces.cpp, ISVImportTasks.cpp).
    int ImportPieces();
    int ImportArticles();
    int ImportClients();
    // The data file of the request imported into `table` through the import format saved in
    // the import wizard titled `wizardTitle`, with the import's options `aux`.
    int RunParamImport(GDataTable& table, uint32_t wizardTitle, EAuxImport& aux);

    IsvDossier m_dossier;
    int64_t m_startCount = 0;
    uint32_t m_okCount = 0, m_skippedCount = 0, m_errorCount = 0;
    int32_t m_resultCode = 0;
    uint64_t m_lastResultTick = 0;
    bool m_lastResultOk = false;
    Chaine m_rootFolder, m_inFolder, m_outFolder, m_tempFolder;
    Chaine m_inPrefix, m_inExtension, m_outExtension, m_outPrefix;
    Chaine m_currentInput, m_responseName, m_responsePath, m_logPath;
    Chaine m_archiveOkFolder, m_archiveFailedFolder;
    Chaine m_errorMessage, m_summaryMessage;
    ETimeStamp m_startStamp;
    int64_t m_perfStart = 0;
    int32_t m_action = 0, m_subaction = 0;
    bool m_zipped = false;
    // The request being handled, and its response while the task builds it (null: a task
    // asked for a fresh "data" root).
    std::unique_ptr<IsvRequestDocument> m_request;
    std::unique_ptr<IsvResponse> m_response;
    bool m_busy = false;
    uint32_t m_scanCount = 0;
    uint32_t m_logLineCount = 0;
};

// ---- the one engine of the open dossier ----

// Creates and starts the engine of the dossier just opened when the dossier's switch allows
// it and no start failed in this process; null otherwise.
CISVEngine* CreateISVEngine(const IsvDossier& dossier, bool dossierSwitchOff);
void DeleteISVEngine();
CISVEngine* GetISVEngine();
// The status-bar indicator's text (string 7293).
const Chaine& GetISVIndicatorText();
// The per-user switch that suspends the module.
bool IsISVDisabled();
bool SetISVDisabled(bool disabled);
