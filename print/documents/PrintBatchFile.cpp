// A request file of the batch printing (see PrintBatchFile.h).
#include "print/documents/PrintBatchFile.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/xml/XmlDocument.h"
#include "print/documents/PrintBatchEngine.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// The kind of the batch printing's entries in the event log.
constexpr const char* kBatchPrintEvent = "LOT";

// The end of one entry's print job, told to its file.
class CEndJobNotification final : public tx::report::PrintEndNotification {
public:
    // Sharing ownership keeps the request alive until its print job ends, even when the engine has
    // dropped it. The entry is held by index because Delete empties the list.
    CEndJobNotification(std::shared_ptr<CPrintBatchFile> file, size_t index)
        : m_file(std::move(file)), m_index(index) {}
    void OnPrintEnd(bool printed) override { m_file->OnJobEnded(m_index, printed); }

private:
    std::shared_ptr<CPrintBatchFile> m_file;
    size_t m_index;
};

// The file's name alone, as the event log shows it.
Chaine FileName(const Chaine& path) {
    return path.GetFileNamePart();
}

// A document as the log names it: its prefix, number and kind.
Chaine DocumentLabel(const CPrintBatchFile::Doc& doc) {
    Chaine label;
    // Prefix "FA", number 12 and kind 23 give "FA 12 (type 23)"; without a prefix the text is "12
    // (type 23)", with no leading blank.
    label.Format(doc.prefix[0] != '\0' ? "%s %u (type %u)" : "%s%u (type %u)", doc.prefix,
                 doc.number, unsigned(doc.kind));
    return label;
}

Chaine FromUtf8(const std::string& text) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str());
}

// A number attribute read as the C library reads it (leading blanks, sign, then digits).
long long Number(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// An attribute that is absent leaves the default of Doc: no kind, -1 copies, printer 0.
CPrintBatchFile::Doc ReadEntry(const tx::xml::XmlElement& element) {
    CPrintBatchFile::Doc doc;
    if (const auto kind = element.Attribute("type"))
        doc.kind = uint8_t(Number(*kind));
    if (const auto prefix = element.Attribute("prefixe")) {
        const std::string text = tx::core::Utf8ToCp1252Lossy(*prefix);
        // The text is converted first, so an accented letter counts as one character, then cut to
        // three: "FACT" gives "FAC". The zeroed fourth byte ends the string.
        std::memcpy(doc.prefix, text.data(), std::min(text.size(), sizeof doc.prefix - 1));
    }
    if (const auto number = element.Attribute("numero"))
        doc.number = uint32_t(std::strtoull(number->c_str(), nullptr, 10));
    if (const auto model = element.Attribute("modele"))
        doc.model = FromUtf8(*model);
    // Going through unsigned types keeps a negative count: "-1" reads as the largest 64-bit value,
    // becomes 4294967295 and ends as -1.
    if (const auto copies = element.Attribute("nbex"))
        doc.copies = int32_t(uint32_t(std::strtoull(copies->c_str(), nullptr, 10)));
    if (const auto printer = element.Attribute("printerid"))
        doc.printerId = int32_t(Number(*printer));
    return doc;
}

// A dossier named by its file rather than its key (this system's paths use either slash).
bool IsDossierPath(const Chaine& folder) {
    return folder.Find("\\") >= 0 || folder.Find("/") >= 0;
}

} // namespace

CPrintBatchFile::CPrintBatchFile(const Chaine& path) {
    if (!path.IsEmpty())
        Read(path);
}

// All state is reset before parsing and m_valid is set last, so a failed read never leaves the
// entries of an earlier one in use.
bool CPrintBatchFile::Read(const Chaine& path) {
    m_valid = false;
    m_remaining = m_pending = 0;
    m_folder = Chaine();
    m_closeRequest = false;
    m_entries.clear();
    m_path = path;
    std::string error;
    const auto document = tx::xml::XmlDocument::ParseFile(tx::core::NativePath(path), error);
    if (document == nullptr) {
        m_error = tx::core::ResourceText(ids::kLotXmlIllisible);
        return false;
    }
    const tx::xml::XmlElement root = document->Root();
    if (!root || root.Name() != "krprintbatch") {
        m_error = tx::core::ResourceText(ids::kLotRacineInvalide);
        return false;
    }
    m_error = Chaine();
    // Only "close", in either case, makes a close request; any other action, or none, leaves a
    // print request.
    if (const auto action = root.Attribute("action"))
        m_closeRequest = FromUtf8(*action).CompareNoCase("close") == 0;
    if (const auto folder = root.Attribute("folder"))
        m_folder = FromUtf8(*folder);
    for (const tx::xml::XmlElement& element : root.Children("doc"))
        m_entries.push_back(ReadEntry(element));
    m_valid = true;
    m_remaining = int32_t(m_entries.size());
    return true;
}

// A file that names no dossier accepts the open one. A named one differs whenever none is open;
// otherwise a text without a slash is compared as a key number, and a path without regard to case.
bool CPrintBatchFile::NamesAnotherDossier(const PrintBatchHost& host) const {
    if (m_folder.IsEmpty())
        return false;
    if (!host.IsDossierOpen() || host.DossierPath().IsEmpty())
        return true;
    if (!IsDossierPath(m_folder))
        return host.DossierKey() != std::strtoull(m_folder.c_str(), nullptr, 10);
    return m_folder.CompareNoCase(host.DossierPath()) != 0;
}

// A print request prints when its dossier is the open one, opens it when none is open, and
// otherwise has the open one closed. A close request does not look at the folder named: it closes
// what is open, and a later call that finds nothing open deletes the file. Closing waits until no
// file of the engine has a job pending and the report module agrees; until then the call does
// nothing and the next step tries again.
void CPrintBatchFile::Process(PrintBatchHost& host, const CPrintBatchEngine& engine) {
    const bool another = NamesAnotherDossier(host);
    if (!m_closeRequest) {
        if (!another) {
            PrintEntries();
            return;
        }
        // Opening takes the whole call; the documents are printed by a later one, once the host
        // reports the dossier open.
        if (!host.IsDossierOpen()) {
            OpenNamedDossier(host);
            return;
        }
    } else if (!host.IsDossierOpen()) {
        Delete();
        return;
    }
    // The open dossier closes first; the next polls go on with the file.
    if (engine.HasNoPendingPrints() && tx::report::PrnControl::CanCloseFolder())
        host.CloseDossier();
}

void CPrintBatchFile::PrintEntries() {
    // The prints may end at once and delete the file: entries are reached by index only.
    for (size_t i = 0; m_valid && i < m_entries.size(); ++i) {
        Doc& doc = m_entries[i];
        if (!doc.Printable() || !doc.toSend)
            continue;
        // Counted and marked before PrintPiece, because the job may end inside that call and
        // OnJobEnded then takes the count down again.
        ++m_pending;
        doc.toSend = false;
        // The copy outlives the entry: if the job ends at once and was the last, Delete clears
        // m_entries while PrintPiece is still using its arguments.
        const Doc request = doc;
        PrintPiece(request.kind, Chaine(request.prefix), request.number, request.copies,
                   request.model, request.printerId,
                   std::make_shared<CEndJobNotification>(shared_from_this(), i));
    }
}

// A key that no known dossier has gives an empty path, and nothing is opened.
void CPrintBatchFile::OpenNamedDossier(PrintBatchHost& host) const {
    const Chaine path = IsDossierPath(m_folder)
                            ? m_folder
                            : host.DossierOfKey(std::strtoull(m_folder.c_str(), nullptr, 10));
    if (!path.IsEmpty())
        host.OpenDossier(path);
}

// The log entry comes first, since its label needs the document that Delete would clear. A failed
// print counts as ended too: with three documents, m_remaining goes from 3 to 0 at the third end,
// whatever the results, and the file goes.
void CPrintBatchFile::OnJobEnded(size_t index, bool printed) {
    if (index < m_entries.size()) {
        Chaine text;
        text.FormatRes(printed ? ids::kLotPieceImprimee : ids::kLotPieceNonImprimee,
                       DocumentLabel(m_entries[index]).c_str());
        AddEventLog(kBatchPrintEvent, text, FileName(m_path), false);
    }
    --m_remaining;
    --m_pending;
    if (m_remaining == 0)
        Delete();
}

// The error code form does not throw when the file cannot be removed. Clearing m_valid stops the
// loop of PrintEntries and has the engine drop the request at its next purge.
void CPrintBatchFile::Delete() {
    std::error_code ec;
    std::filesystem::remove(tx::core::NativePath(m_path), ec);
    m_entries.clear();
    m_valid = false;
}

// The result matters to the engine's Poll, which tells the refusal again at a later poll when it
// could not be written.
bool LogRefusedBatchFile(const Chaine& path, const Chaine& reason) {
    Chaine text;
    text.FormatRes(ids::kLotFichierRefuse, FileName(path).c_str(), reason.c_str());
    return AddEventLog(kBatchPrintEvent, text, FileName(path), false);
}

} // namespace tx::print
