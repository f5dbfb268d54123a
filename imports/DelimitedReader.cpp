// Delimited text reader (see DelimitedReader.h), over the csv parsing library. The input is
// given to the parser one physical line at a time, so each record knows the line it starts on
// and a record that cannot be read is dropped without losing the records after it.
#include "imports/DelimitedReader.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <csv.h>

#include <deque>

namespace tx::imports {

struct DelimitedReader::Parser {
    struct Done {
        std::vector<std::string> fields;
        size_t line;
    };

    csv_parser csv{};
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
    // Forgets the record being read and starts afresh.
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
    text.Format(tx::core::ResourceText(id).c_str(), value);
    return text;
}

} // namespace

DelimitedReader::DelimitedReader(std::istream& in, const DelimitedOptions& options)
    : m_in(in), m_options(options), m_parser(std::make_unique<Parser>()) {
    m_parser->Init(m_options);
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
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        ++m_bytesRead;
        if (m_line.size() < m_options.maxRecordBytes)
            m_line.push_back(static_cast<char>(c));
        else
            m_lineTooLong = true;
        if (c == '\n')
            break;
    }
    if (m_line.empty())
        return false;
    ++m_lineNumber;
    if (!m_started) {
        m_started = true;
        if (m_line.rfind("\xEF\xBB\xBF", 0) == 0) {
            m_line.erase(0, 3);
            m_utf8 = m_options.encoding != TextEncoding::Cp1252;
        }
    }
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
        if (p.start == 0 && !IsBlankLine(m_line))
            p.start = m_lineNumber;
        p.currentLine = m_lineNumber;
        p.recordBytes += m_line.size();
        const size_t startLine = p.start != 0 ? p.start : m_lineNumber;
        if (m_lineTooLong || p.recordBytes > m_options.maxRecordBytes) {
            Fail(out,
                 Message(tx::res::ids::kImportLigneTropLongue,
                         static_cast<int>(m_options.maxRecordBytes)),
                 startLine);
            return true;
        }
        if (csv_parse(&p.csv, m_line.data(), m_line.size(), Parser::OnField, Parser::OnRecordEnd,
                      &p) != m_line.size()) {
            p.done.clear();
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
        out.fields.emplace_back(text.c_str());
    }
    return true;
}

} // namespace tx::imports
