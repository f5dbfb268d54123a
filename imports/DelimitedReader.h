// Reader of delimited text files (one record a line, fields between separators, quoted fields
// that may hold separators, quotes doubled and line breaks): each record comes back with the
// line it starts on and its fields in Windows-1252, or with the reason it cannot be read. A
// bad record never stops the reading: the reader goes on at the next line, or, for a record
// refused for its length, after the record's real end (a line break inside a quoted field does
// not end it). Memory stays bounded whatever the input (a record is at most `maxRecordBytes`).
// A field keeps the blanks inside its quotes; the apostrophe the program's exports put before a
// formula-like text is taken off (see fields/SpreadsheetText.h).
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace tx::imports {

enum class TextEncoding {
    // UTF-8 when the file opens with its byte order mark, or when without one the whole input
    // reads as well-formed UTF-8 beyond plain ASCII (an input that can seek back); else
    // Windows-1252. A character Windows-1252 cannot hold makes its record an error.
    Detect,
    Cp1252,
    Utf8,
};

struct DelimitedOptions {
    char separator = ';';
    char quote = '"';
    bool header = true; // the first record names the columns
    TextEncoding encoding = TextEncoding::Detect;
    size_t maxRecordBytes = size_t(1) << 20;
};

struct DelimitedRecord {
    std::vector<Chaine> fields;
    size_t line = 0; // first line of the record, from 1
    Chaine error;    // why the record cannot be read; empty when it was read
};

class DelimitedReader {
public:
    DelimitedReader(std::istream& in, const DelimitedOptions& options);
    ~DelimitedReader();
    DelimitedReader(const DelimitedReader&) = delete;
    DelimitedReader& operator=(const DelimitedReader&) = delete;

    // The next record; false at the end of the input.
    bool Next(DelimitedRecord& out);
    // Bytes of the input consumed so far.
    uint64_t BytesRead() const { return m_bytesRead; }

    struct Parser;

private:
    // One physical line, its line break included, into m_line; false at the end. A line longer
    // than the record limit is read whole but kept only up to the limit (m_lineTooLong).
    bool ReadLine();
    void Fail(DelimitedRecord& out, const Chaine& why, size_t line);

    std::istream& m_in;
    DelimitedOptions m_options;
    std::unique_ptr<Parser> m_parser;
    std::string m_line;
    bool m_lineTooLong = false;
    // Inside a record refused for its length, whose lines are passed over up to its end.
    bool m_skipping = false;
    bool m_utf8 = false;
    bool m_started = false;
    bool m_ended = false;
    size_t m_lineNumber = 0;
    uint64_t m_bytesRead = 0;
};

} // namespace tx::imports
