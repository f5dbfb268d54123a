// A trace file opened for reading and appending: records are appended as whole lines, each
// with one write to the end of the file, so that the lines of many threads and processes
// never mix; reading starts at the beginning.
#pragma once

#include "trace/TraceRecords.h"

#include <cstdio>
#include <memory>

namespace tx::trace {

class TraceFile {
public:
    // An empty path stands for the process's trace file, and only while tracing is active.
    explicit TraceFile(const Chaine& path = Chaine()) : m_path(path) {}
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Opens (a missing file is created); true at once when already open.
    bool Open();
    bool WriteRecord(const TraceBase& record);
    // The next line without its line end; false at the end of the file or on a read error.
    bool ReadLine(Chaine& line);
    // The next record, or null at the end, on a read error or at a line that is no record.
    std::unique_ptr<TraceBase> ReadRecord();
    bool HasReadError() const { return m_readError; }

private:
    FILE* m_file = nullptr;
    Chaine m_path;
    bool m_readError = false;
};

} // namespace tx::trace
