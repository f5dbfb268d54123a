// Delimited text reader (see DelimitedReader.h), over the csv parsing library. The input is
// given to the parser one physical line at a time, so each record knows the line it starts on
// and a record that cannot be read is dropped without losing the records after it.
#include "imports/DelimitedReader.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "fields/SpreadsheetText.h"
#include "resources/StringIds.h"

#include <csv.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace tx::imports {
namespace {

// Whether the rest of the input reads as well-formed UTF-8 holding at least one character beyond
// ASCII (as spreadsheets and scripts write UTF-8 without a byte order mark); the input is left
// where it was. An input that cannot go back is not looked at and reads as Windows-1252.
bool RestReadsAsUtf8(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    if (start == std::istream::pos_type(-1))
        return false;
    std::vector<char> chunk(size_t(64) * 1024);
    std::string pending; // bytes after the last whole character read so far
    bool beyondAscii = false;
    while (pending.size() <= 3) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<size_t>(in.gcount());
        if (got == 0)
            break;
        beyondAscii = beyondAscii || std::any_of(chunk.begin(), chunk.begin() + long(got),
                                                 [](char c) { return (c & 0x80) != 0; });
        pending.append(chunk.data(), got);
        pending.erase(0, tx::core::Utf8WellFormedPrefix(pending));
    }
    in.clear();
    in.seekg(start);
    return pending.empty() && beyondAscii;
}

// Follows the quoting of the bytes given as the parser reads them, to know whether a line break
// ends the record or lies inside a quoted field. It keeps none of the bytes, so it also follows
// the part of an over-long line that is not kept, and finds the real end of a record refused for
// its length.
class QuoteTracker {
public:
    void Init(const DelimitedOptions& options) {
        m_separator = options.separator;
        m_quote = options.quote;
        Reset();
    }
    void Reset() { m_state = State::FieldStart; }
    void Feed(char c) {
        const bool ends = c == m_separator || c == '\r' || c == '\n';
        switch (m_state) {
        case State::FieldStart:
            if (c == m_quote)
                m_state = State::Quoted;
            else if (!ends && !IsBlank(c))
                m_state = State::Unquoted;
            break;
        case State::Unquoted:
            if (ends)
                m_state = State::FieldStart;
            break;
        case State::Quoted:
            if (c == m_quote)
                m_state = State::AfterQuote;
            break;
        case State::AfterQuote: // a doubled quote, or the field's closing one
            if (c == m_quote)
                m_state = State::Quoted;
            else if (ends)
                m_state = State::FieldStart;
            else if (!IsBlank(c))
                m_state = State::Unquoted;
            break;
        }
    }
    bool InQuotedField() const { return m_state == State::Quoted; }

private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    // Blanks around a field, as the parser skips them (see Parser::Init).
    bool IsBlank(char c) const {
        return c != m_separator && (c == ' ' || (m_separator == ' ' && c == '\t'));
    }

    char m_separator = ';';
    char m_quote = '"';
    State m_state = State::FieldStart;
};

} // namespace

struct DelimitedReader::Parser {
    struct Done {
        std::vector<std::string> fields;
        size_t line;
    };

    csv_parser csv{};
    QuoteTracker quotes;
    std::vector<std::string> fields;
    std::deque<Done> done;
    size_t start = 0;       // line where the record being read began, 0 before its first byte
    size_t currentLine = 0; // line being given to the parser
    size_t recordBytes = 0; // bytes of the record being read given to the parser

    static void OnField(void* data, size_t length, void* self) {
        static_cast<Parser*>(self)->fields.emplace_back(static_cast<const char*>(data), length);
    }
    static void OnRecordEnd(int, void* self) {
        auto* p = static_cast<Parser*>(self);
        p->done.push_back({std::move(p->fields), p->start != 0 ? p->start : p->currentLine});
        p->fields.clear();
        p->start = 0;
        p->recordBytes = 0;
    }
    // Blanks around an unquoted field are not part of it; the separator never is a blank.
    static int IsSpace(unsigned char c) { return c == ' ' ? 1 : 0; }

    void Init(const DelimitedOptions& options) {
        csv_init(&csv, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&csv, static_cast<unsigned char>(options.separator));
        csv_set_quote(&csv, static_cast<unsigned char>(options.quote));
        csv_set_space_func(&csv, options.separator == ' ' ? nullptr : IsSpace);
    }
    // Forgets the record being read and starts afresh (the quote tracker goes on: where it
    // must start afresh too, it is told apart).
    void Reset(const DelimitedOptions& options) {
        csv_free(&csv);
        Init(options);
        fields.clear();
        start = 0;
        recordBytes = 0;
    }
};

namespace {

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of("\r\n") == std::string::npos;
}

bool HasControlBytes(const std::string& field) {
    for (unsigned char c : field)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return true;
    return false;
}

Chaine Message(uint32_t id, int value) {
    Chaine text;
    text.FormatRes(id, value);
    return text;
}

} // namespace

DelimitedReader::DelimitedReader(std::istream& in, const DelimitedOptions& options)
    : m_in(in), m_options(options), m_parser(std::make_unique<Parser>()) {
    m_parser->Init(m_options);
    m_parser->quotes.Init(m_options);
    m_utf8 = options.encoding == TextEncoding::Utf8;
}

DelimitedReader::~DelimitedReader() {
    csv_free(&m_parser->csv);
}

bool DelimitedReader::ReadLine() {
    m_line.clear();
    m_lineTooLong = false;
    std::streambuf* buffer = m_in.rdbuf();
    if (buffer == nullptr)
        return false;
    bool any = false;
    if (!m_started) {
        // The byte order mark is no part of the first field; bytes that only begin like it are.
        m_started = true;
        static constexpr char kMark[] = "\xEF\xBB\xBF";
        size_t matched = 0;
        while (matched < 3 && buffer->sgetc() == static_cast<unsigned char>(kMark[matched])) {
            buffer->sbumpc();
            ++matched;
        }
        m_bytesRead += matched;
        any = matched > 0;
        if (matched == 3)
            m_utf8 = m_options.encoding != TextEncoding::Cp1252;
        else if (matched == 0 && m_options.encoding == TextEncoding::Detect)
            m_utf8 = RestReadsAsUtf8(m_in);
        for (size_t i = 0; i < matched && matched < 3; ++i) {
            m_line.push_back(kMark[i]);
            m_parser->quotes.Feed(kMark[i]);
        }
    }
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        any = true;
        ++m_bytesRead;
        m_parser->quotes.Feed(static_cast<char>(c));
        if (m_line.size() < m_options.maxRecordBytes)
            m_line.push_back(static_cast<char>(c));
        else
            m_lineTooLong = true;
        if (c == '\n')
            break;
    }
    if (!any)
        return false;
    ++m_lineNumber;
    return true;
}

void DelimitedReader::Fail(DelimitedRecord& out, const Chaine& why, size_t line) {
    out.fields.clear();
    out.line = line;
    out.error = why;
    m_parser->Reset(m_options);
}

bool DelimitedReader::Next(DelimitedRecord& out) {
    Parser& p = *m_parser;
    while (p.done.empty()) {
        if (m_ended)
            return false;
        if (!ReadLine()) {
            m_ended = true;
            p.currentLine = m_lineNumber;
            if (csv_fini(&p.csv, Parser::OnField, Parser::OnRecordEnd, &p) != 0 && p.start != 0) {
                Fail(out, tx::core::ResourceText(tx::res::ids::kImportGuillemets), p.start);
                return true;
            }
            continue;
        }
        if (m_skipping) {
            // The rest of a record refused for its length: no part of it is read as records.
            m_skipping = p.quotes.InQuotedField();
            continue;
        }
        if (p.start == 0 && !IsBlankLine(m_line))
            p.start = m_lineNumber;
        p.currentLine = m_lineNumber;
        p.recordBytes += m_line.size();
        const size_t startLine = p.start != 0 ? p.start : m_lineNumber;
        if (m_lineTooLong || p.recordBytes > m_options.maxRecordBytes) {
            m_skipping = p.quotes.InQuotedField();
            Fail(out,
                 Message(tx::res::ids::kImportLigneTropLongue,
                         static_cast<int>(m_options.maxRecordBytes)),
                 startLine);
            return true;
        }
        if (csv_parse(&p.csv, m_line.data(), m_line.size(), Parser::OnField, Parser::OnRecordEnd,
                      &p) != m_line.size()) {
            // The parser gives up on this line and starts afresh at the next: so does the
            // tracker.
            p.done.clear();
            p.quotes.Reset();
            Fail(out, tx::core::ResourceText(tx::res::ids::kImportGuillemets), startLine);
            return true;
        }
    }
    Parser::Done record = std::move(p.done.front());
    p.done.pop_front();
    out.line = record.line;
    out.error.Empty();
    out.fields.clear();
    for (size_t i = 0; i < record.fields.size(); ++i) {
        std::string text;
        const bool converted = m_utf8 ? tx::core::Utf8ToCp1252(record.fields[i], text)
                                      : (text = record.fields[i], true);
        if (!converted || HasControlBytes(text)) {
            out.fields.clear();
            out.error = Message(tx::res::ids::kImportCaractereInvalide, static_cast<int>(i + 1));
            return true;
        }
        // The guard the program's exports put before a formula-like text is no part of it.
        out.fields.emplace_back(std::string(tx::fields::WithoutFormulaGuard(text)).c_str());
    }
    return true;
}

} // namespace tx::imports
