// Opening, appending to and reading a trace file.
#include "trace/TraceFile.h"

#include "core/NativePath.h"
#include "trace/TraceState.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tx::trace {
namespace {

// Converts trace records to lines of text and back. Writing joins a record's fields with the
// separator below and appends the line through the file descriptor; reading splits a line again
// and lets its first field choose the record class. Both directions open the file on first use and
// share one stream.
constexpr char kSeparator = '\xA4';

std::unique_ptr<TraceBase> RecordOfTag(const Chaine& tag) {
    if (tag == "##")
        return std::make_unique<TraceHeader>();
    if (tag == "BEGIN")
        return std::make_unique<TraceBegin>();
    if (tag == "END")
        return std::make_unique<TraceEnd>();
    if (tag == "RUN")
        return std::make_unique<TraceComment>();
    return nullptr;
}

} // namespace

TraceFile::~TraceFile() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool TraceFile::Open() {
    if (m_file != nullptr)
        return true;
    if (m_path.IsEmpty() && !IsTraceActive())
        return false;
    // The process's own path is looked up at opening, not at construction, so it is the one in
    // force at that moment.
    const std::string native =
        m_path.IsEmpty() ? GetNativeTracePath() : tx::core::NativePath(m_path);
    if (native.empty())
        return false;
    // Append mode sends each write to the end wherever reading has got to; "e" closes the
    // descriptor in programs started with exec.
    m_file = std::fopen(native.c_str(), "a+e");
    return m_file != nullptr;
}

bool TraceFile::WriteRecord(const TraceBase& record) {
    PTableau<Chaine> fields;
    if (!Open() || !record.GetFields(fields))
        return false;
    Chaine line;
    for (int i = 0; i < fields.GetSize(); ++i) {
        if (i > 0)
            line += kSeparator;
        line += fields[i];
    }
    // The line end has to be in the buffer before the write, because the line goes out in one
    // call.
    line += "\r\n";
    // One write of the whole line at the end of the file: appends of other threads and
    // processes land before or after it, never inside.
    const ssize_t written = ::write(fileno(m_file), line.c_str(), size_t(line.GetLength()));
    // A partial write counts as failure and is not continued: the rest could land after another
    // writer's line.
    return written == line.GetLength();
}

bool TraceFile::ReadLine(Chaine& line) {
    line.Empty();
    if (m_file == nullptr)
        return false;
    char* buffer = nullptr;
    size_t capacity = 0;
    const ssize_t length = ::getline(&buffer, &capacity, m_file);
    if (length >= 0) {
        // "RUN\r\n" has length 5 and is cut to 4, then 3. A last line without a line end is kept
        // whole.
        ssize_t end = length;
        if (end > 0 && buffer[end - 1] == '\n')
            --end;
        if (end > 0 && buffer[end - 1] == '\r')
            --end;
        line.Assign(buffer, static_cast<int>(end));
    } else if (std::ferror(m_file)) {
        // The flag outlives clearerr, so a caller can still tell a read error from the end of the
        // file.
        m_readError = true;
        std::clearerr(m_file);
    }
    std::free(buffer);
    return length >= 0;
}

std::unique_ptr<TraceBase> TraceFile::ReadRecord() {
    Chaine line;
    if (!Open() || !ReadLine(line))
        return nullptr;
    const PTableau<Chaine> fields = line.Split(kSeparator);
    std::unique_ptr<TraceBase> record = RecordOfTag(fields.GetAt(0));
    if (record == nullptr || !record->SetFields(fields))
        return nullptr;
    return record;
}

} // namespace tx::trace
