// The partner exchange engine: polling the In folder, the log, the archives and the indicator.
#include "exchange/partner/ISVEngine.h"

#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/Durations.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "core/Wildcard.h"
#include "resources/StringIds.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

uint64_t IsvNowTick() {
    using namespace std::chrono;
    // The steady clock ignores changes to the system time, so setting the PC's clock can neither
    // stretch nor cut the second during which the indicator shows a result.
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The request files of `folder` matching `pattern` (letter case ignored), in name order: only
// plain files, never a link that could lead the engine out of the folder.
std::vector<Chaine> ListRequestFiles(const Chaine& folder, const Chaine& pattern) {
    std::vector<Chaine> names;
    std::error_code error;
    // With the error code passed, a folder that cannot be opened yields an end iterator instead of
    // an exception, and the list comes back empty.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(tx::core::NativePath(folder), error)) {
        // is_regular_file follows links, so a link to a plain file passes the first test; the
        // second one is what drops it.
        if (!entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        const Chaine name = tx::core::NativeToProgramPath(entry.path().filename().string());
        if (MatchWildcard(name.c_str(), pattern.c_str(), true, true, nullptr) > 0)
            names.push_back(name);
    }
    // Directory order is unspecified, so the sort decides which request goes first. It compares
    // bytes: "R10.xml" comes before "R2.xml", so partners who need an order must pad their
    // numbers.
    std::sort(names.begin(), names.end(), [](const Chaine& a, const Chaine& b) {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

// A file marked read-only (no one may write it, whatever the engine's own rights): skipped
// with code 26.
bool IsReadOnlyFile(const Chaine& path) {
    struct stat info;
    // A file whose state cannot be read, for instance one removed since the listing, counts as
    // read-only and is skipped rather than processed.
    if (::stat(tx::core::NativePath(path).c_str(), &info) != 0)
        return true;
    // True only when all three write bits are clear: mode 0444 is read-only, 0644 is not.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool RemoveIsvFile(const Chaine& path) {
    std::error_code error;
    return fs::remove(tx::core::NativePath(path), error);
}

} // namespace

CISVEngine::CISVEngine(IsvDossier dossier) : m_dossier(std::move(dossier)) {}

// "*" is not a file name but the mark that makes WriteLogLine write the closing line; the code
// passed with it plays no part in the text.
CISVEngine::~CISVEngine() {
    m_currentInput = "*";
    WriteLogLine(kIsvFailure);
}

// Busy is raised first and lowered only on success, so an engine whose settings failed to load
// keeps refusing to poll in OnIdle.
bool CISVEngine::Start() {
    m_busy = true;
    StopWatch(m_startCount, true);
    if (!LoadSettings())
        return false;
    m_currentInput.Empty();
    m_responseName.Empty();
    m_busy = false;
    m_resultCode = 0;
    return true;
}

bool CISVEngine::IsIdle() const {
    return !m_busy;
}

// The busy flag is held for the whole scan, so a call that arrives while a request is running
// returns at once instead of starting a second one. Refused calls do not count as scans.
bool CISVEngine::OnIdle(const FileDisplay& display) {
    if (m_busy || IsISVDisabled())
        return false;
    ++m_scanCount;
    m_busy = true;
    const bool found = ScanInFolder(display);
    m_busy = false;
    return found;
}

// Skipped files are logged and counted, then the loop moves on; the first file with another code,
// success or error, ends the step. With A read-only, B fine and C waiting, one call writes two log
// lines, adds one to the skipped and OK counts, and leaves C for the next step.
bool CISVEngine::ScanInFolder(const FileDisplay& display) {
    const std::vector<Chaine> files =
        ListRequestFiles(m_inFolder, m_inPrefix + "*." + m_inExtension);
    m_currentInput.Empty();
    m_responseName.Empty();
    for (const Chaine& name : files) {
        if (display)
            display(name);
        int code = 0;
        if (IsReadOnlyFile(CombinePath(m_inFolder, name))) {
            code = kIsvReadOnly;
            // ProcessRequest is not called on this branch, so the name is set here; with an empty
            // name WriteLogLine would write nothing.
            m_currentInput = name;
        } else {
            code = ProcessRequest(name);
        }
        if (display)
            display(Chaine());
        WriteLogLine(code);
        if (code == kIsvSharingConflict || code == kIsvReadOnly) {
            ++m_skippedCount;
            continue;
        }
        (code == kIsvOk ? m_okCount : m_errorCount) += 1;
        m_lastResultOk = code == kIsvOk;
        m_lastResultTick = IsvNowTick();
        return true;
    }
    // Only skipped files: one more line names the last of them.
    if (!files.empty())
        WriteLogLine(kIsvFailure);
    return false;
}

bool CISVEngine::WriteLogLine(int code) {
    // The number advances even when no line gets written, so gaps in the log's numbering are
    // possible.
    ++m_logLineCount;
    if (m_currentInput.IsEmpty() || m_logPath.IsEmpty())
        return false;
    FILE* log = std::fopen(tx::core::NativePath(m_logPath).c_str(), "ab");
    if (log == nullptr)
        return false;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Chaine line;
    line.Format("[%05ld] %02d/%02d/%02d %02d:%02d:%02d", long(m_logLineCount), local.tm_mon + 1,
                local.tm_mday, local.tm_year % 100, local.tm_hour, local.tm_min, local.tm_sec);
    Chaine rest;
    const char* input = m_currentInput.c_str();
    if (m_currentInput == "*")
        rest = ": fin des traitements\n\n";
    else if (code == kIsvOk)
        rest.Format(": processing %s => %s (OK)\n", input, m_responseName.c_str());
    else if (code == kIsvSharingConflict)
        rest.Format(": %s skipped (Sharing conflict)\n", input);
    else if (code == kIsvReadOnly)
        rest.Format(": %s skipped (can't read, write or move this file)\n", input);
    else
        rest.Format(": processing %s => %s (Erreur N\xb0%u)\n", input, m_responseName.c_str(),
                    unsigned(code));
    line += rest;
    // The log is written in the program's character set, as every text file it keeps.
    const bool written =
        std::fwrite(line.c_str(), 1, size_t(line.GetLength()), log) == size_t(line.GetLength());
    // Buffered text may reach the disk only on closing, so a full disk can show up here alone.
    // fclose stands first so that the file is closed even after a short write.
    return std::fclose(log) == 0 && written;
}

bool CISVEngine::MoveToUniqueName(const Chaine& source, const Chaine& target) {
    Chaine name = target;
    if (name.FileExists()) {
        const Chaine stem = target.GetPathWithoutExtension();
        const Chaine extension = target.GetExtension();
        for (int i = 2; i <= 10000; ++i) {
            // The counter goes between stem and extension: when "a.xml" and "a(2).xml" exist, the
            // name becomes "a(3).xml". A file without extension gets no dot.
            name.Format("%s(%d)%s%s", stem.c_str(), i, extension.IsEmpty() ? "" : ".",
                        extension.c_str());
            if (!name.FileExists())
                break;
        }
    }
    std::error_code error;
    fs::rename(tx::core::NativePath(source), tx::core::NativePath(name), error);
    if (!error)
        return true;
    // Across file systems a rename cannot move: copy, then remove the source.
    fs::copy_file(tx::core::NativePath(source), tx::core::NativePath(name),
                  fs::copy_options::overwrite_existing, error);
    // RemoveIsvFile uses its own error code, so the result returned below still speaks of the
    // copy.
    RemoveIsvFile(source);
    return !error;
}

bool CISVEngine::ArchiveFile(const Chaine& path, bool handled) {
    const Chaine& folder = handled ? m_archiveOkFolder : m_archiveFailedFolder;
    if (folder.IsEmpty())
        return RemoveIsvFile(path);
    return MoveToUniqueName(path, CombinePath(folder, path.GetFileNamePart()));
}

// A tick of 0 means there is no result to show. The first call more than 1000 ms after a result
// resets it: for a result at tick 5000, a call at 6000 still gives green or red, one at 6001 gives
// the default colour.
uint32_t CISVEngine::GetIndicatorColour(uint32_t defaultColour) {
    if (m_lastResultTick == 0)
        return defaultColour;
    if (IsvNowTick() - m_lastResultTick <= 1000)
        return m_lastResultOk ? 0x00FF00u : 0x0000FFu; // RGB(0, 255, 0) or RGB(255, 0, 0)
    m_lastResultTick = 0;
    return defaultColour;
}

Chaine CISVEngine::GetActiveTimeText() const {
    int64_t started = m_startCount;
    return ElapsedText(started);
}

int32_t IsvCodeOfMessage(uint32_t messageId) {
    namespace ids = tx::res::ids;
    // Several messages may share one code, and a message without a case of its own becomes the
    // general failure, 99.
    switch (messageId) {
    case ids::kOxaErreurLecture:
        return kIsvStreamTask;
    case ids::kOxaTypePieceErrone:
    case ids::kPieceTypeNonSupporte:
        return kIsvWrongKind;
    case ids::kCodesArticlesSupprimes:
    case ids::kOxaCodeClientInconnu:
    case ids::kOxaErreurAddCategory:
        return kIsvUnknownRecord;
    case ids::kOxaImportEnCours:
        return kIsvUnreadable;
    case ids::kIsvRienAExporter:
        return kIsvNothingToExport;
    case ids::kIsvRienImporte:
        return kIsvNothingImported;
    case ids::kOxaDatePieceInvalide:
        return kIsvBadDate;
    case ids::kOxaIdentifiantClientManquant:
        return kIsvNoCustomer;
    case ids::kOxaPieceExiste:
        return kIsvPieceExists;
    case ids::kOxaContactSansClient:
        return kIsvContactWithoutCustomer;
    case ids::kOxaErreurBase:
        return kIsvDatabaseError;
    default:
        return kIsvFailure;
    }
}

// ---- the one engine of the open dossier ----

namespace {

// Built on first use and destroyed at process exit; an engine still held then writes its closing
// log line from its destructor.
std::unique_ptr<CISVEngine>& TheIsvEngine() {
    static std::unique_ptr<CISVEngine> engine;
    return engine;
}

// A start that failed is not tried again in this process.
bool& IsvStartFailed() {
    static bool failed = false;
    return failed;
}

} // namespace

// The previous engine goes first, even when no new one follows, so its closing line precedes any
// line of its successor. The new engine is stored only once started, so GetISVEngine never hands
// out one whose start failed.
CISVEngine* CreateISVEngine(const IsvDossier& dossier, bool dossierSwitchOff) {
    DeleteISVEngine();
    if (dossierSwitchOff || IsvStartFailed())
        return nullptr;
    auto engine = std::make_unique<CISVEngine>(dossier);
    if (!engine->Start()) {
        IsvStartFailed() = true;
        return nullptr;
    }
    TheIsvEngine() = std::move(engine);
    return TheIsvEngine().get();
}

// Does nothing when there is no engine. Pointers obtained earlier from CreateISVEngine or
// GetISVEngine are dangling afterwards.
void DeleteISVEngine() {
    TheIsvEngine().reset();
}

CISVEngine* GetISVEngine() {
    return TheIsvEngine().get();
}

const Chaine& GetISVIndicatorText() {
    // Loaded once, on the first call; the reference stays valid and the text unchanged until the
    // process ends.
    static const Chaine text = tx::core::ResourceText(tx::res::ids::kPaneExchange);
    return text;
}
