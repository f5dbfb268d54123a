// The note of a transfer's file until its commit (see TransferFileNote.h).
#include "tables/accounting/TransferFileNote.h"

#include "core/DurableWrite.h"
#include "core/HexDigits.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace tx::tables {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotePrefix = ".tarlenix-transfert-";
constexpr const char* kNoteHead = "Tarlenix transfer file 1";
constexpr const char* kPartExtension = ".part";
constexpr size_t kRecordLength = tx::rec::HistoTransfertsCompta::kStoredLength;

TransferStepWatch g_watch = nullptr;

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        text += tx::core::HexDigitChar(uint8_t(c) >> 4, false);
        text += tx::core::HexDigitChar(uint8_t(c), false);
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = tx::core::HexDigitValue(text[i]);
        const int low = tx::core::HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
    }
    return bytes;
}

// Paths and the record are written in hexadecimal: no name can break the note's lines.
std::string NoteLine(const char* kind, std::string_view value) {
    return std::string(kind) + "\t" + Hex(value) + "\n";
}

std::string UniqueSuffix() {
    static int count = 0;
    return std::to_string(::getpid()) + "-" + std::to_string(++count);
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& text, const char* suffix) {
    const size_t length = std::strlen(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

// What a note read back says; empty when it is not whole or names another file than a
// transfer's own beside its target.
struct NoteContents {
    fs::path written, target;
    std::optional<std::string> record;
};

std::optional<NoteContents> ReadNote(const fs::path& note) {
    std::ifstream in(note, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kNoteHead)
        return std::nullopt;
    NoteContents contents;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        const std::optional<std::string> value =
            tab == std::string::npos ? std::nullopt
                                     : FromHex(std::string_view(line).substr(tab + 1));
        const std::string kind = line.substr(0, tab);
        if (!value)
            return std::nullopt;
        if (kind == "file")
            contents.written = *value;
        else if (kind == "target")
            contents.target = *value;
        else if (kind == "record" && value->size() == kRecordLength)
            contents.record = *value;
        else
            return std::nullopt;
    }
    const fs::path& target = contents.target;
    if (target.empty() || !target.has_filename() ||
        contents.written != fs::path(target).concat(".tmp") / target.filename())
        return std::nullopt;
    return contents;
}

// Whether the transfer's history holds `record` as it was written: its transfer committed.
// Empty when the history cannot be read.
std::optional<bool> HistoryHolds(const std::string& record) {
    CHistoTransfertsCompta history;
    if (!history.IsOpen())
        return std::nullopt;
    if (history.GetEqual(0, record.data(), sizeof(int32_t)) < 0)
        return false;
    return std::memcmp(history.GetBuffer(), record.data(), kRecordLength) == 0;
}

// Ends what the note `note` describes, as its transfer committed or not.
void RecoverNote(const fs::path& note) {
    const std::optional<NoteContents> contents = ReadNote(note);
    if (!contents)
        return;
    std::error_code error;
    if (contents->record) {
        const std::optional<bool> committed = HistoryHolds(*contents->record);
        if (!committed)
            return;
        if (*committed && fs::exists(contents->written, error)) {
            fs::rename(contents->written, contents->target, error);
            if (error)
                return;
            tx::core::SyncFolder(contents->target.parent_path());
        }
    }
    // A file whose transfer did not commit is no transfer's.
    fs::remove(contents->written, error);
    fs::remove(contents->written.parent_path(), error); // only when nothing else is there
    fs::remove(note, error);
    tx::core::SyncFolder(note.parent_path());
}

} // namespace

void WatchTransferSteps(TransferStepWatch watch) {
    g_watch = watch;
}

void TransferStep() {
    if (g_watch != nullptr)
        g_watch();
}

TransferFileNote::~TransferFileNote() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TransferFileNote::Write(const std::string& text) {
    // Written whole under another name, held, then given the note's: the note under its own
    // name is always whole, and held from its first moment.
    const fs::path partial = m_note.string() + kPartExtension;
    TransferStep();
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::error_code error;
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || !tx::core::WriteAllAndSync(fd, text) ||
        (fs::rename(partial, m_note, error), error) ||
        !tx::core::SyncFolder(m_note.parent_path())) {
        if (fd >= 0)
            ::close(fd);
        fs::remove(partial, error);
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_text = text;
    return true;
}

bool TransferFileNote::Begin(const fs::path& dataFolder, const fs::path& written,
                             const fs::path& target) {
    m_note = dataFolder / (kNotePrefix + UniqueSuffix());
    m_written = written;
    m_target = target;
    return Write(std::string(kNoteHead) + "\n" + NoteLine("file", written.string()) +
                 NoteLine("target", target.string()));
}

bool TransferFileNote::Record(const CHistoTransfertsCompta& history) {
    const std::string record(reinterpret_cast<const char*>(history.GetBuffer()), kRecordLength);
    return m_fd >= 0 && Write(m_text + NoteLine("record", record));
}

bool TransferFileNote::Name() {
    TransferStep();
    std::error_code error;
    fs::rename(m_written, m_target, error);
    if (error)
        return false;
    tx::core::SyncFolder(m_target.parent_path());
    TransferStep();
    fs::remove(m_note, error);
    tx::core::SyncFolder(m_note.parent_path());
    ::close(m_fd);
    m_fd = -1;
    return true;
}

void TransferFileNote::Drop() {
    std::error_code error;
    fs::remove(m_written, error);
    if (m_fd < 0)
        return;
    fs::remove(m_note, error);
    ::close(m_fd);
    m_fd = -1;
}

void TransferFileNote::Recover(const fs::path& dataFolder) {
    std::error_code error;
    std::vector<fs::path> notes;
    for (auto it = fs::directory_iterator(dataFolder, error);
         !error && it != fs::directory_iterator(); it.increment(error))
        if (StartsWith(it->path().filename().string(), kNotePrefix))
            notes.push_back(it->path());
    for (const fs::path& note : notes) {
        const int fd = ::open(note.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A note still held is its transfer's, running.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (EndsWith(note.filename().string(), kPartExtension))
                fs::remove(note, error); // never given its name: nothing was written after it
            else
                RecoverNote(note);
        }
        ::close(fd);
    }
}

} // namespace tx::tables
