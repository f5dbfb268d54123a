// The dictionary of a dossier and its file. The file is a line-based text of Windows-1252
// bytes, "tarlen-dictionary 1" first, then one statement a line:
//   version <n> | userversion <n> | dicoflags <hex> | precision <decimals> <name>
//   header <number> <text> | description <number> <text> | flags <number> <hex>
//   former <table> <stored length> | formerfield <table> <offset> <width> <type> <number> <name>
// Texts run to the end of the line with \\, \n and \t escaped. The last line is "end <crc>":
// the CRC-32 (8 hex digits) of every byte before it. A file without it, or whose bytes do not
// match it, was cut or damaged and is refused.
#include "platform/dictionary/DDico.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>

using namespace tx::dico;

DDico::DDico(const DictionaryDesc& desc)
    : m_version(desc.version), m_defaultPrecision(desc.defaultPrecision) {
    for (size_t i = 0; i < desc.tableCount; ++i)
        m_tables.push_back(Register(desc.tables[i], kKindTable));
    for (size_t i = 0; i < desc.structureCount; ++i)
        m_structures.push_back(Register(desc.structures[i], kKindStructure));
    for (size_t i = 0; i < desc.precisionCount; ++i)
        m_precisions[Chaine(desc.precisions[i].name)] = desc.precisions[i].decimals;
}

std::unique_ptr<DRubricTable> DDico::Register(const TableDesc& desc, int kind) {
    auto rubric = std::make_unique<DRubricTable>(this, desc, kind);
    Index(*rubric);
    return rubric;
}

void DDico::Index(DRubricTable& rubric) {
    m_byNumber[rubric.GetAccelerator()] = &rubric;
    m_byName.emplace(rubric.GetName().c_str(), &rubric);
    for (const auto& v : rubric.GetVariables())
        if (v->GetAccelerator() != 0)
            m_byNumber[v->GetAccelerator()] = v.get();
    for (const auto& k : rubric.GetKeys())
        if (k->GetAccelerator() != 0)
            m_byNumber[k->GetAccelerator()] = k.get();
    for (const auto& l : rubric.GetLinks())
        if (l->GetAccelerator() != 0)
            m_byNumber[l->GetAccelerator()] = l.get();
}

void DDico::AddTemporary(DRubricTable& rubric) {
    Index(rubric);
}

void DDico::RemoveTemporary(const DRubricTable& rubric) {
    m_byNumber.erase(rubric.GetAccelerator());
    for (const auto& v : rubric.GetVariables())
        m_byNumber.erase(v->GetAccelerator());
    const auto named = m_byName.find(std::string_view(rubric.GetName().c_str()));
    if (named != m_byName.end() && named->second == &rubric)
        m_byName.erase(named);
}

DDicoBase* DDico::GetItem(uint32_t number) const {
    auto it = m_byNumber.find(number);
    return it == m_byNumber.end() ? nullptr : it->second;
}

const DVariable* DDico::FindVariable(std::string_view path) const {
    const size_t point = path.find('.');
    if (point == std::string_view::npos)
        return nullptr;
    const auto rubric = m_byName.find(path.substr(0, point));
    if (rubric == m_byName.end())
        return nullptr;
    std::string_view rest = path.substr(point + 1);
    std::string_view sub;
    const size_t second = rest.find('.');
    if (second != std::string_view::npos) {
        sub = rest.substr(0, second);
        rest = rest.substr(second + 1);
    }
    return rubric->second->FindVariable(sub, rest);
}

DRubricTable* DDico::FindRubric(const char* name) const {
    auto it = m_byName.find(std::string_view(name));
    return it == m_byName.end() ? nullptr : it->second;
}

DRubricTable* DDico::GetTable(uint32_t number) const {
    DDicoBase* item = GetItem(number);
    return item != nullptr && item->GetKind() == kKindTable ? static_cast<DRubricTable*>(item)
                                                            : nullptr;
}

uint8_t DDico::GetPrecision(const char* name) const {
    auto it = m_precisions.find(Chaine(name));
    return it == m_precisions.end() ? 255 : it->second;
}

void DDico::SetPrecision(const char* name, uint8_t decimals) {
    uint8_t& slot = m_precisions[Chaine(name)];
    m_precisionsModified = m_precisionsModified || slot != decimals;
    slot = decimals;
}

bool DDico::SetCustomFields(uint32_t table, std::vector<CustomFieldDef> fields) {
    DRubricTable* rubric = GetTable(table);
    if (rubric == nullptr)
        return false;
    for (const CustomFieldDef& def : fields)
        if (!IsCustomType(def.typeCode) || def.number < kFirstCustomNumber ||
            (GetItem(def.number) != nullptr && rubric->FindCustomField(def.number) == nullptr))
            return false;
    for (const DVariable* v : rubric->GetCustomVariables())
        m_byNumber.erase(v->GetAccelerator());
    rubric->SetCustomFields(std::move(fields));
    for (const DVariable* v : rubric->GetCustomVariables()) {
        m_byNumber[v->GetAccelerator()] = const_cast<DVariable*>(v);
        m_nextCustomNumber = std::max(m_nextCustomNumber, v->GetAccelerator() + 1);
    }
    m_customModified = true;
    return true;
}

bool DDico::IsModified() const {
    if (m_precisionsModified || m_customModified)
        return true;
    for (const auto& [number, item] : m_byNumber)
        if (item->IsModified())
            return true;
    return false;
}

void DDico::ClearModified() {
    m_precisionsModified = false;
    m_customModified = false;
    for (const auto& [number, item] : m_byNumber)
        item->ClearModified();
}

void DDico::SetInternalFlag(int bit, bool on) {
    uint32_t mask = 1u << bit;
    m_internalFlags = on ? (m_internalFlags | mask) : (m_internalFlags & ~mask);
}

namespace {

std::string Escape(const char* text) {
    std::string out;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '\\')
            out += "\\\\";
        else if (*p == '\n')
            out += "\\n";
        else if (*p == '\t')
            out += "\\t";
        else
            out += *p;
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The words of one statement, read off its line in place: a dossier's file holds thousands.
class StatementWords {
public:
    explicit StatementWords(std::string_view line) : m_rest(line) {}

    // The next run of characters other than blanks; empty at the end of the line.
    std::string_view Word() {
        SkipBlanks();
        size_t end = 0;
        while (end < m_rest.size() && !IsBlank(m_rest[end]))
            ++end;
        const std::string_view word = m_rest.substr(0, end);
        m_rest.remove_prefix(end);
        return word;
    }
    // The next number, decimal or hexadecimal digits after blanks; false when none stands there.
    bool Number(unsigned long& number, int base = 10) {
        SkipBlanks();
        const auto [end, error] =
            std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number, base);
        if (error != std::errc())
            return false;
        m_rest.remove_prefix(size_t(end - m_rest.data()));
        return true;
    }
    // The rest of the line after the one separator that follows the last word read.
    std::string_view Text() const { return m_rest.empty() ? m_rest : m_rest.substr(1); }
    std::string_view Rest() const { return m_rest; }

private:
    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void SkipBlanks() {
        while (!m_rest.empty() && IsBlank(m_rest.front()))
            m_rest.remove_prefix(1);
    }

    std::string_view m_rest;
};

// Why the last Load failed: 0, DDicoHandler::kFileMissing or DDicoHandler::kFileCorrupt.
uint32_t g_lastError = 0;

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string EndLine(std::string_view content) {
    char line[32];
    std::snprintf(line, sizeof line, "end %08x\n", unsigned(Crc32(content)));
    return line;
}

// The content of a whole file without its end line; false when the end line is missing or
// does not match.
bool StripEndLine(const std::string& file, std::string& content) {
    size_t lineStart = file.size() >= 14 ? file.size() - 13 : std::string::npos;
    if (lineStart == std::string::npos || file[lineStart - 1] != '\n')
        return false;
    content = file.substr(0, lineStart);
    return file.compare(lineStart, std::string::npos, EndLine(content)) == 0;
}

} // namespace

DDicoHandler::DDicoHandler(const Chaine& path, const DictionaryDesc& compiled)
    : m_path(path), m_dico(std::make_unique<DDico>(compiled)) {}

std::unique_ptr<DDicoHandler> DDicoHandler::Load(const Chaine& path, int flags) {
    return Load(path, flags, CompiledDictionary());
}

std::unique_ptr<DDicoHandler> DDicoHandler::Load(const Chaine& path, int,
                                                 const DictionaryDesc& compiled) {
    std::unique_ptr<DDicoHandler> handler(new DDicoHandler(path, compiled));
    if (!handler->ReadFile())
        return nullptr;
    handler->m_dico->ClearModified();
    return handler;
}

bool DDicoHandler::Create(const Chaine& path, const DictionaryDesc& compiled) {
    DDicoHandler handler(path, compiled);
    return handler.Save();
}

bool DDicoHandler::ReadFile() {
    // Whatever stands at the path but cannot be read as a file (a folder, a file the user may
    // not read) is a damaged dictionary, not a missing one.
    Chaine bytes;
    if (!bytes.ReadFromFile(m_path)) {
        g_lastError = m_path.PathExists() ? kFileCorrupt : kFileMissing;
        return false;
    }
    std::string content;
    g_lastError = kFileCorrupt;
    if (!StripEndLine(std::string(bytes.c_str(), size_t(bytes.GetLength())), content))
        return false;
    std::string_view lines(content);
    const auto nextLine = [&lines] {
        const size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        return line;
    };
    if (nextLine() != "tarlen-dictionary 1")
        return false;
    while (!lines.empty()) {
        StatementWords words(nextLine());
        const std::string_view verb = words.Word();
        unsigned long number = 0;
        if (verb == "version" && words.Number(number)) {
            m_dico->SetVersion(uint32_t(number));
        } else if (verb == "userversion" && words.Number(number)) {
            m_userVersion = uint32_t(number);
        } else if (verb == "dicoflags" && words.Number(number, 16)) {
            m_dico->SetInternalFlags(uint32_t(number));
        } else if (verb == "customnext" && words.Number(number)) {
            m_dico->SetNextCustomNumber(uint32_t(number));
        } else if (verb == "custom") {
            std::istringstream rest{std::string(words.Rest())};
            if (!ReadCustomField(rest))
                return false;
        } else if (verb == "former" || verb == "formerfield") {
            continue; // the layouts of an older dossier's records: FormerLayout.h reads them
        } else if (verb == "precision" && words.Number(number) && number <= 255) {
            m_dico->SetPrecision(Unescape(words.Text()).c_str(), uint8_t(number));
        } else if ((verb == "header" || verb == "description" || verb == "flags") &&
                   words.Number(number)) {
            DDicoBase* item = m_dico->GetItem(uint32_t(number));
            if (item == nullptr)
                continue; // an entry the program no longer has
            if (verb == "flags") {
                unsigned long flags = 0;
                if (words.Number(flags, 16))
                    item->SetInternalFlags(uint32_t(flags));
                continue;
            }
            Chaine text(Unescape(words.Text()).c_str());
            // A dossier made before the program named a field keeps no header of its own: the
            // program's name shows.
            if (verb == "header") {
                if (!text.IsEmpty() || item->GetNativeHeader().IsEmpty())
                    item->SetNativeHeader(text);
            } else
                item->SetNativeDescription(text);
        } else if (!verb.empty()) {
            return false;
        }
    }
    g_lastError = 0;
    return true;
}

bool DDicoHandler::ReadCustomField(std::istream& words) {
    unsigned long table = 0;
    CustomFieldDef def;
    unsigned long number = 0, length = 0;
    long type = -1;
    if (!(words >> table >> number >> type >> length) || words.get() != ' ')
        return false;
    std::string rest;
    std::getline(words, rest);
    // Label, minimum and maximum, each escaped, between tabs.
    std::vector<std::string> texts(1);
    for (char c : rest) {
        if (c == '\t')
            texts.emplace_back();
        else
            texts.back() += c;
    }
    if (texts.size() != 3)
        return false;
    def.number = uint32_t(number);
    def.typeCode = int16_t(type);
    def.length = uint32_t(length);
    def.label = Chaine(Unescape(texts[0]).c_str());
    def.minimum = Chaine(Unescape(texts[1]).c_str());
    def.maximum = Chaine(Unescape(texts[2]).c_str());
    const DRubricTable* rubric = m_dico->GetTable(uint32_t(table));
    if (rubric == nullptr)
        return true; // a table the program no longer has
    std::vector<CustomFieldDef> fields = rubric->GetCustomFields();
    fields.push_back(def);
    return m_dico->SetCustomFields(uint32_t(table), std::move(fields));
}

uint32_t DDicoHandler::LastError() {
    return g_lastError;
}

Chaine DDicoHandler::LastErrorText(const Chaine& path) {
    if (g_lastError == 0)
        return Chaine();
    Chaine text;
    return text.FormatRes(g_lastError == kFileMissing ? tx::res::ids::kFileNotFoundText
                                                      : tx::res::ids::kCorruptFileText,
                          path.c_str());
}

bool DDicoHandler::Save() {
    std::ostringstream out;
    out << "tarlen-dictionary 1\nversion " << m_dico->GetVersion() << "\nuserversion "
        << m_userVersion << "\ndicoflags " << std::hex << m_dico->GetInternalFlags() << std::dec
        << "\n";
    // Custom fields come before the texts, which may name them.
    out << "customnext " << m_dico->GetNextCustomNumber() << "\n";
    for (const auto& t : m_dico->GetTables())
        for (const CustomFieldDef& def : t->GetCustomFields())
            out << "custom " << t->GetAccelerator() << " " << def.number << " " << def.typeCode
                << " " << def.length << " " << Escape(def.label) << "\t" << Escape(def.minimum)
                << "\t" << Escape(def.maximum) << "\n";
    for (const auto& [name, decimals] : m_dico->GetPrecisions())
        out << "precision " << int(decimals) << " " << Escape(name.c_str()) << "\n";
    auto entry = [&](const DDicoBase& item) {
        out << "header " << item.GetAccelerator() << " " << Escape(item.GetNativeHeader()) << "\n"
            << "description " << item.GetAccelerator() << " " << Escape(item.GetNativeDescription())
            << "\n";
        if (item.GetInternalFlags() != 0)
            out << "flags " << item.GetAccelerator() << " " << std::hex << item.GetInternalFlags()
                << std::dec << "\n";
    };
    auto rubric = [&](const DRubricTable& t) {
        entry(t);
        for (const auto& v : t.GetVariables())
            if (v->GetAccelerator() != 0)
                entry(*v);
        for (const auto& k : t.GetKeys())
            if (k->GetAccelerator() != 0)
                entry(*k);
    };
    for (const auto& t : m_dico->GetTables())
        rubric(*t);
    for (const auto& t : m_dico->GetStructures())
        rubric(*t);
    std::string text = out.str();
    text += EndLine(text);
    // Written whole under the file's native name, as it was read.
    if (!Chaine(text.data(), int(text.size())).WriteToFile(m_path))
        return false;
    m_dico->ClearModified();
    return true;
}
