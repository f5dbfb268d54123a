// INI-form files read and written whole.
#include "platform/os/IniDocument.h"

#include "core/CaseTables.h"
#include "core/IniText.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

using tx::core::TrimIniBlanks;

void IniDocument::SetFrame(const char* head, const char* end) {
    m_head = head;
    m_end = end;
}

bool IniDocument::Load(const Chaine& path) {
    m_path = path;
    m_lines.clear();
    m_frameFound = FrameFound::None;
    m_endsWithLineBreak = false;
    Chaine data;
    if (!data.ReadFromFile(path))
        return false;
    const std::string decoded =
        tx::core::DecodeIniFile(std::string_view(data.c_str(), data.GetLength()));
    std::string_view text(decoded);
    m_endsWithLineBreak = !text.empty() && text.back() == '\n';
    m_lineFault = LineFault::None;
    m_faultyLine = 0;
    bool sawHead = false;
    bool sawEnd = false;
    std::string section;
    for (size_t number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        const std::string_view raw = TrimIniBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (m_lineFault == LineFault::None &&
            (raw.size() > kMaxLineBytes || raw.find('\0') != std::string_view::npos)) {
            m_lineFault = raw.size() > kMaxLineBytes ? LineFault::TooLong : LineFault::NulByte;
            m_faultyLine = number;
        }
        if (!m_head.empty() && (raw == m_head || raw == m_end)) {
            (raw == m_head ? sawHead : sawEnd) = true;
            continue;
        }
        Line line{std::string(raw), section, {}};
        if (!raw.empty() && raw[0] == '[') {
            const size_t close = raw.find(']');
            if (close != std::string_view::npos)
                section = TrimIniBlanks(raw.substr(1, close - 1));
            line.section = section;
        } else if (const size_t equals = raw.find('=');
                   !raw.empty() && raw[0] != ';' && equals != std::string_view::npos) {
            line.key = TrimIniBlanks(raw.substr(0, equals));
        }
        m_lines.push_back(std::move(line));
    }
    if (sawHead)
        m_frameFound = sawEnd ? FrameFound::Whole : FrameFound::Cut;
    return true;
}

bool IniDocument::IsBlank() const {
    for (const Line& line : m_lines)
        if (!line.text.empty())
            return false;
    return m_frameFound == FrameFound::None;
}

bool IniDocument::Save() const {
    std::string data;
    const auto add = [&data](const std::string& text) {
        data += text;
        data += "\r\n";
    };
    if (!m_head.empty())
        add(m_head);
    for (const Line& line : m_lines)
        add(line.text);
    if (!m_head.empty())
        add(m_end);
    const std::string bytes = tx::core::EncodeIniFile(data);
    return Chaine(bytes.data(), static_cast<int>(bytes.size())).WriteToFile(m_path);
}

int IniDocument::Find(const char* section, const char* key) const {
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (!m_lines[i].key.empty() && EqualsNoCase(m_lines[i].section, section) &&
            EqualsNoCase(m_lines[i].key, key))
            return static_cast<int>(i);
    return -1;
}

bool IniDocument::HasSection(const char* section) const {
    for (const Line& line : m_lines)
        if (EqualsNoCase(line.section, section))
            return true;
    return false;
}

std::vector<Chaine> IniDocument::Sections() const {
    std::vector<Chaine> sections;
    for (const Line& line : m_lines) {
        if (line.text.empty() || line.text[0] != '[')
            continue;
        const bool seen = std::any_of(sections.begin(), sections.end(), [&](const Chaine& name) {
            return EqualsNoCase(line.section, name.c_str());
        });
        if (!seen)
            sections.emplace_back(line.section.c_str());
    }
    return sections;
}

bool IniDocument::HasKey(const char* section, const char* key) const {
    return Find(section, key) >= 0;
}

Chaine IniDocument::GetText(const char* section, const char* key, const char* fallback) const {
    const int at = Find(section, key);
    if (at < 0)
        return Chaine(fallback);
    const std::string& text = m_lines[size_t(at)].text;
    std::string_view value = TrimIniBlanks(std::string_view(text).substr(text.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return Chaine(value.data(), static_cast<int>(value.size()));
}

long IniDocument::GetInt(const char* section, const char* key, long fallback) const {
    if (!HasKey(section, key))
        return fallback;
    const Chaine text = GetText(section, key);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? fallback : value;
}

void IniDocument::SetText(const char* section, const char* key, const Chaine& value) {
    // A value is one line: line breaks would let it write keys of its own.
    std::string clean(value.c_str());
    for (char& c : clean)
        if (c == '\r' || c == '\n')
            c = ' ';
    // The reader drops the blanks around a value and one pair of quotes around it: such a value
    // is written in quotes so that it reads back as it was given.
    const bool blankEnds = !clean.empty() && (TrimIniBlanks(clean).size() != clean.size());
    const bool quoted = clean.size() >= 2 && clean.front() == '"' && clean.back() == '"';
    if (blankEnds || quoted)
        clean = '"' + clean + '"';
    std::string text = std::string(key) + "=" + clean;
    if (const int at = Find(section, key); at >= 0) {
        m_lines[size_t(at)].text = std::move(text);
        return;
    }
    // After the last line of the section, or in a new section at the end.
    size_t insertAt = m_lines.size();
    bool found = false;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (EqualsNoCase(m_lines[i].section, section)) {
            found = true;
            if (!m_lines[i].text.empty())
                insertAt = i + 1;
        }
    if (!found) {
        m_lines.push_back(Line{"[" + std::string(section) + "]", section, {}});
        insertAt = m_lines.size();
    }
    m_lines.insert(m_lines.begin() + long(insertAt), Line{std::move(text), section, key});
}

void IniDocument::SetInt(const char* section, const char* key, long value) {
    SetText(section, key, Chaine(std::to_string(value).c_str()));
}

void IniDocument::RemoveKey(const char* section, const char* key) {
    if (const int at = Find(section, key); at >= 0)
        m_lines.erase(m_lines.begin() + at);
}
