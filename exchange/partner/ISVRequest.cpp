// One request of the partner exchange: read, named, checked, dispatched and answered. Every
// failure is an ISV_Error code raised inside and caught here; nothing is shown to the user.
#include "core/ChainePath.h"
#include "core/Durations.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "core/UsageLog.h"
#include "env/DateFmt.h"
#include "env/TimeZone.h"
#include "exchange/partner/ISVEngine.h"
#include "resources/StringIds.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace ids = tx::res::ids;

namespace {

constexpr const char* kIsvActionNames[] = {"UNKNOWN",   "IMPORT",    "EXPORT",
                                           "EXPORTPDF", "OPERATION", "INFO"};
constexpr const char* kIsvSubactionNames[] = {"UNKNOWN",   "PIECE",    "ARTICLE",
                                              "CLIENT",    "SALESREP", "DISCOUNTGRID",
                                              "TRANSFERT", "TICKET",   "TABLE"};

// The index of `text` in `names`, letter case ignored; 0 ("UNKNOWN") when none matches.
template <size_t N> int32_t IsvNameIndex(const char* const (&names)[N], const Chaine& text) {
    for (size_t i = 0; i < N; ++i)
        if (text.CompareNoCase(Chaine(names[i])) == 0)
            return int32_t(i);
    return 0;
}

// The request file's bytes. A file another program holds locked (still being written) gives
// code 25; a file that cannot be read gives 23 with the reason.
int ReadIsvRequestBytes(const Chaine& path, std::string& bytes, Chaine& reason) {
    const int fd = ::open(tx::core::NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        reason = std::strerror(errno);
        return kIsvUnreadable;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        reason = std::strerror(errno);
        ::close(fd);
        return held ? kIsvSharingConflict : kIsvUnreadable;
    }
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(n));
    const int error = n < 0 ? errno : 0;
    ::close(fd);
    if (error != 0) {
        reason = std::strerror(error);
        return kIsvUnreadable;
    }
    return kIsvOk;
}

bool EndsWithNoCase(const Chaine& text, const char* end) {
    const int n = int(std::strlen(end));
    return text.GetLength() >= n && text.Right(n).CompareNoCase(Chaine(end)) == 0;
}

// True when `path` (native) lies strictly inside `folder` (native).
bool IsInsideIsvFolder(const std::filesystem::path& path, const Chaine& folder) {
    if (folder.IsEmpty())
        return false;
    const std::filesystem::path base =
        std::filesystem::path(tx::core::NativePath(folder)).lexically_normal();
    const std::filesystem::path relative = path.lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

} // namespace

int CISVEngine::ProcessRequest(const Chaine& name) {
    m_currentInput = name;
    const Chaine requestPath = CombinePath(m_inFolder, name);
    m_errorMessage.Empty();
    m_summaryMessage.Empty();
    StopWatch(m_perfStart, true);
    m_response = std::make_unique<IsvResponse>();
    m_request.reset();
    m_resultCode = kIsvOk;
    m_action = kActUnknown;
    m_subaction = kSubUnknown;
    m_zipped = false;
    std::error_code ignored;
    std::filesystem::remove(tx::core::NativePath(CombinePath(m_tempFolder, "data.xml")), ignored);
    m_startStamp.SetRelative(1);

    std::string bytes;
    Chaine reason;
    const int read = ReadIsvRequestBytes(requestPath, bytes, reason);
    if (read == kIsvSharingConflict)
        return read; // left in place for a later scan, nothing answered
    if (read != kIsvOk) {
        m_resultCode = read;
        m_errorMessage.FormatRes(ids::kIsvRequestUnreadable, reason.c_str());
    } else {
        std::string error;
        m_request = IsvRequestDocument::Parse(bytes, error);
        if (!m_request) {
            m_resultCode = kIsvUnreadable;
            m_errorMessage.FormatRes(ids::kIsvRequestUnreadable, error.c_str());
        }
    }

    try {
        if (!m_request) {
            m_responseName = DefaultResponseName(name, false);
            m_responsePath = CombinePath(m_outFolder, m_responseName);
            throw ISV_Error(m_resultCode);
        }
        m_zipped = m_request->Has("action") &&
                   m_request->Text("action").CompareNoCase(Chaine("EXPORT")) == 0;
        ChooseResponsePath(name);
        CheckDossierFilter();
        ResolveTask();
        m_resultCode = RunTask();
    } catch (ISV_Error code) {
        m_resultCode = code;
    } catch (...) {
        if (m_errorMessage.IsEmpty())
            m_errorMessage = tx::core::ResourceText(ids::kIsvOtherException);
        if (m_resultCode == kIsvOk)
            m_resultCode = kIsvFailure;
    }
    DeliverResponse();
    ArchiveFile(requestPath, m_resultCode == kIsvOk);
    // The usage statistics count the answers by result, imports apart.
    tx::core::CountUsage((m_action == kActImport ? 1200 : 1100) + m_resultCode);
    return m_resultCode;
}

Chaine CISVEngine::DefaultResponseName(const Chaine& requestName, bool zipped) const {
    const Chaine title = requestName.GetFileTitlePart();
    const Chaine base =
        m_outPrefix + title.Mid(std::min(m_inPrefix.GetLength(), title.GetLength()));
    const Chaine extension = zipped ? Chaine(".zip") : Chaine(".") + m_outExtension;
    Chaine name = base + extension;
    for (int i = 1; CombinePath(m_outFolder, name).FileExists(); ++i)
        name.Format("%s_%04d%s", base.c_str(), i, extension.c_str());
    return name;
}

bool CISVEngine::ResolveRequestPath(const Chaine& named, const Chaine& base, Chaine& resolved,
                                    PathUse use) {
    resolved = named.IsAbsolutePath() ? named : base.GetResolvedPath(named);
    resolved = ExpandPath(resolved);
    const std::filesystem::path native =
        std::filesystem::path(tx::core::NativePath(resolved)).lexically_normal();
    // Never into the engine's scratch folder, and nothing written into the In folder (it would
    // be taken for a request).
    const bool reading = use == PathUse::Read;
    const bool excluded = (!reading && IsInsideIsvFolder(native, m_inFolder)) ||
                          IsInsideIsvFolder(native, m_tempFolder);
    std::vector<const Chaine*> allowed = {&m_rootFolder, &m_outFolder, &m_archiveOkFolder,
                                          &m_archiveFailedFolder};
    if (reading)
        allowed.push_back(&m_inFolder);
    for (const Chaine* folder : allowed)
        if (!native.empty() && !excluded && IsInsideIsvFolder(native, *folder))
            return true;
    m_errorMessage.FormatRes(ids::kIsvPathRefused, named.c_str());
    return false;
}

void CISVEngine::ChooseResponsePath(const Chaine& requestName) {
    m_responseName = DefaultResponseName(requestName, m_zipped);
    m_responsePath = CombinePath(m_outFolder, m_responseName);
    Chaine named = m_request->Text("responsefilename");
    if (named.IsEmpty())
        return;
    if (named.GetExtension().IsEmpty() && named.Right(1) != ".")
        named += m_zipped ? Chaine(".zip") : Chaine(".") + m_outExtension;
    Chaine resolved;
    // A name that leads out of the exchange folders is refused: the response keeps its
    // default name in the Out folder.
    if (!ResolveRequestPath(named, m_outFolder, resolved))
        throw kIsvFailure;
    m_responseName = named;
    m_responsePath = resolved;
}

void CISVEngine::CheckDossierFilter() {
    if (!m_request->Has("folderkeyfilter"))
        return;
    const Chaine wanted = m_request->Text("folderkeyfilter");
    const std::optional<uint64_t> key = m_request->UInt64("folderkeyfilter");
    if (key && *key == m_dossier.key)
        return;
    m_errorMessage.FormatRes(ids::kIsvWrongDossier, wanted.c_str(),
                             std::to_string(m_dossier.key).c_str(), m_dossier.companyName.c_str());
    throw kIsvOtherDossier;
}

void CISVEngine::ResolveTask() {
    const bool hasAction = m_request->Has("action");
    const bool hasSubaction = m_request->Has("subaction");
    if (!hasAction && !hasSubaction && m_request->Has("task")) {
        m_action = kActImport;
        m_subaction = kSubPiece;
        return;
    }
    if (!hasAction)
        throw kIsvNoAction;
    if (!hasSubaction)
        throw kIsvNoSubaction;
    m_action = IsvNameIndex(kIsvActionNames, m_request->Text("action"));
    m_subaction = IsvNameIndex(kIsvSubactionNames, m_request->Text("subaction"));
    if (m_action == kActUnknown)
        throw kIsvUnknownAction;
    if (m_subaction == kSubUnknown)
        throw kIsvUnknownSubaction;
}

int CISVEngine::RunTask() {
    switch (m_action) {
    case kActExportPdf:
        if (m_subaction == kSubPiece)
            return ExportPiecePDF();
        break;
    case kActOperation:
        if (m_subaction == kSubTransfert)
            return TransfertPiece();
        break;
    case kActInfo:
        if (m_subaction == kSubPiece)
            return InfoPiece();
        break;
    case kActImport:
        if (m_subaction == kSubArticle)
            return ImportArticles();
        if (m_subaction == kSubClient)
            return ImportClients();
        if (m_subaction == kSubPiece)
            return ImportPieces();
        break;
    case kActExport:
        switch (m_subaction) {
        case kSubArticle:
            return ExportArticles();
        case kSubClient:
            return ExportClients();
        case kSubSalesRep:
            return ExportSalesReps();
        case kSubDiscountGrid:
            return ExportDiscountGrids();
        default:
            break;
        }
        break;
    default:
        break;
    }
    throw kIsvBadPair;
}

void CISVEngine::DeliverResponse() {
    try {
        if (EndsWithNoCase(m_responsePath, ".zip"))
            m_zipped = true;
        const Chaine data = CombinePath(m_tempFolder, "data.xml");
        if (!m_zipped) {
            WriteResponse(data);
            if (!MoveToUniqueName(data, m_responsePath))
                m_resultCode = kIsvFailure;
        } else if (!m_responsePath.FileExists()) {
            std::error_code ignored;
            std::filesystem::remove(tx::core::NativePath(data), ignored);
            WriteResponse(data);
            const bool zipped = ZipOneFile(m_responsePath, data);
            std::filesystem::remove(tx::core::NativePath(data), ignored);
            if (!zipped && m_resultCode == kIsvOk)
                m_resultCode = kIsvFailure;
        }
    } catch (const std::exception&) {
        m_resultCode = kIsvFailure;
    }
}

double CISVEngine::ProcessingMilliseconds() const {
    int64_t start = m_perfStart;
    return StopWatch(start, false) * 1000.0;
}

void CISVEngine::SetStandardElements(IsvResponse& response) const {
    response.Set("infilename", MakeValidXmlName(m_currentInput));
    response.Set("timestamp", m_startStamp.Format(DateFmt(Chaine("yyyy-MM-dd'T'hh:mm:sszz")),
                                                  ETimeZone::Local()));
    response.Set("action", Chaine(kIsvActionNames[m_action]));
    response.Set("subaction", Chaine(kIsvSubactionNames[m_subaction]));
    response.Set("processingtime", Chaine().Format("%.3f", ProcessingMilliseconds()));
    response.Set("errorcode", Chaine().Format("%d", int(m_resultCode)));
    if (!m_errorMessage.IsEmpty())
        response.Set("errormessage", m_errorMessage);
    if (!m_summaryMessage.IsEmpty())
        response.Set("resumemessage", m_summaryMessage);
    response.Set("folderkey", Chaine(std::to_string(m_dossier.key).c_str()));
    response.Set("foldercompanyname", m_dossier.companyName);
    // Nothing in the program numbers till receipts for a partner: these stay empty.
    if (m_action == kActImport && m_subaction == kSubTicket) {
        response.Set("PiecePrefix", Chaine());
        response.Set("PieceNumber", Chaine("0"));
    }
}

void CISVEngine::WriteResponse(const Chaine& path) {
    try {
        IsvResponse document;
        Chaine existing;
        if (path.FileExists()) {
            // A task wrote its own response there first: the engine completes it.
            std::string error;
            if (!existing.ReadFromFile(path) ||
                !IsvResponse::FromXml(
                    std::string_view(existing.c_str(), size_t(existing.GetLength())), document,
                    error)) {
                std::error_code ignored;
                std::filesystem::remove(tx::core::NativePath(path), ignored);
                document = IsvResponse();
            }
        } else if (m_response) {
            document = *m_response;
        }
        SetStandardElements(document);
        const std::string xml = document.ToXml();
        if (xml.empty() || !Chaine(xml.c_str()).WriteToFile(path))
            m_resultCode = kIsvFailure;
    } catch (const std::exception&) {
        m_resultCode = kIsvFailure;
    }
}
