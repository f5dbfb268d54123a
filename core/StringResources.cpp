// String resources: reading a string by id from the program's table or from a resource
// module, in a language, with the fallback of the program's resource loading.
//
// The program's table plays the part of the string blocks of a Windows module: strings live
// in blocks of 16 (id / 16 + 1), each block present in a language when one of its strings has
// a text in that language. French is the first language of every string; the second column
// holds the German text.
#include "core/ChaineW.h"
#include "core/Cp1252.h"
#include "core/Loc.h"
#include "core/ResourceModule.h"

#include "resources/StringTable.h"

#include <cstdlib>
#include <string>

namespace {

// ColumnOf compares this value whole, before any masking, because its low ten bits (0x3FF) name
// neither French nor German.
constexpr uint16_t kAnyLanguage = 0xFFFF;
constexpr uint16_t kPrimaryFrench = 0x0C;
constexpr uint16_t kPrimaryGerman = 0x07;

enum class Column { French, German, None };

// Regional variants share a column: 0x040C masks to 0x0C and reads French, 0x0807 masks to 0x07
// and reads German. Zero counts as French. Any other language, such as 0x0409, has no column, and
// callers that want a text anyway must retry with kAnyLanguage.
Column ColumnOf(uint16_t language) {
    if (language == kAnyLanguage || language == 0 || (language & 0x3FF) == kPrimaryFrench)
        return Column::French;
    if ((language & 0x3FF) == kPrimaryGerman)
        return Column::German;
    return Column::None;
}

// The text of id in a column, or null when that column has no text for it.
const char* TextIn(const EResourceModule* module, uint32_t id, Column column) {
    // A module replaces the program's table for the lookup: an id it lacks is not searched in the
    // table.
    if (module) {
        const EResourceModule::Entry* entry = module->Find(id);
        if (!entry)
            return nullptr;
        if (column == Column::French)
            return entry->text.c_str();
        return entry->german ? entry->german->c_str() : nullptr;
    }
    const tx::res::StringEntry* entry = tx::res::FindString(id);
    if (!entry)
        return nullptr;
    return column == Column::French ? entry->text : entry->swiss;
}

// Line feeds and tabs separate the fields of a module's text, so strings write them as "\n" and
// "\t". Any other character after a backslash stands for itself, and a lone backslash at the end
// is kept.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // Advancing i here consumes the escaped character, so a doubled backslash followed by
            // 'n' gives a backslash and an 'n', not a line feed.
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

namespace tx::core {

// Whenever blockFound is true the result holds a value, perhaps an empty one; ChaineW::LoadString
// relies on this when it dereferences the result.
std::optional<Chaine> FindResourceString(const EResourceModule* module, uint32_t id,
                                         uint16_t language, bool& blockFound) {
    const Column column = ColumnOf(language);
    blockFound = false;
    if (column == Column::None)
        return std::nullopt;
    // Id 37 belongs to the block 32 to 47; one text in the column among those ids is enough for
    // the block to exist.
    const uint32_t first = id / 16 * 16;
    for (uint32_t other = first; other < first + 16 && !blockFound; ++other)
        blockFound = TextIn(module, other, column) != nullptr;
    if (!blockFound)
        return std::nullopt;
    // A string absent from an existing block is an empty text, not a missing one.
    const char* text = TextIn(module, id, column);
    return text ? Chaine(text) : Chaine();
}

} // namespace tx::core

bool EResourceModule::LoadFromFile(const Chaine& path) {
    // Cleared before reading, so a failed read leaves the module empty rather than with its former
    // strings.
    m_entries.clear();
    Chaine data;
    if (!data.ReadFromFile(path))
        return false;
    LoadFromText(std::string_view(data.c_str(), static_cast<size_t>(data.GetLength())));
    return true;
}

// Each line holds a decimal id, a tab, the French text and, optionally, another tab and the German
// text, in UTF-8. A line that does not fit is skipped and the rest still loads.
void EResourceModule::LoadFromText(std::string_view text) {
    m_entries.clear();
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed takes all that remains, and the emptied view ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0)
            continue;
        // strtoul needs a terminated string, which a view into the middle of the text is not.
        const std::string digits(line.substr(0, tab));
        char* digitsEnd = nullptr;
        const unsigned long id = std::strtoul(digits.c_str(), &digitsEnd, 10);
        // strtoul itself accepts leading blanks and a sign, hence the test of the first character;
        // digitsEnd rejects ids such as "12x".
        if (*digitsEnd != '\0' || digits[0] < '0' || digits[0] > '9' || id > 0xFFFF)
            continue;
        const std::string_view rest = line.substr(tab + 1);
        // The fields are split before Unescape runs, so an escaped tab stays inside its text.
        // Without a second tab, the whole rest is the French text.
        const size_t secondTab = rest.find('\t');
        Entry entry;
        if (!tx::core::Utf8ToCp1252(Unescape(rest.substr(0, secondTab)), entry.text))
            continue;
        if (secondTab != std::string_view::npos) {
            std::string german;
            if (!tx::core::Utf8ToCp1252(Unescape(rest.substr(secondTab + 1)), german))
                continue;
            // Set even when the text after the tab is empty; such an entry still makes its block
            // exist in German.
            entry.german = std::move(german);
        }
        // The last valid line for an id wins.
        m_entries[static_cast<uint32_t>(id)] = std::move(entry);
    }
}

const EResourceModule::Entry* EResourceModule::Find(uint32_t id) const {
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

// Without the block this object keeps its content and the result is false. With the block it takes
// the string's text, and an empty string also gives false.
bool ChaineW::LoadString(uint32_t id, const EResourceModule* module, uint16_t language) {
    bool blockFound = false;
    const std::optional<Chaine> text =
        tx::core::FindResourceString(module, id, language, blockFound);
    if (!blockFound)
        return false;
    *this = *text;
    return !IsEmpty();
}

bool ChaineW::LoadStringFallback(uint32_t id, const EResourceModule* module, uint16_t language) {
    if (LoadString(id, module, language))
        return true;
    // The second try reads the French column. Language 0 has already read it, so a retry could
    // find nothing new.
    return language != 0 && LoadString(id, module, kAnyLanguage);
}

bool ChaineW::LoadStringNeutral(uint32_t id, const EResourceModule* module) {
    return LoadString(id, module, 0);
}

bool ChaineW::LoadStringCurrent(uint32_t id, const EResourceModule* module) {
    return LoadStringFallback(id, module, ELoc::Instance().UILanguage());
}

// Out is replaced even when the load fails, so its former text does not survive.
bool ChaineW::LoadStringNew(uint32_t id, const EResourceModule* module, ChaineW& out) {
    ChaineW fresh;
    const bool ok = fresh.LoadStringCurrent(id, module);
    out = std::move(fresh);
    return ok;
}

// No French fallback here: when the interface language yields no text, or an empty one, the
// default is taken.
ChaineW& ChaineW::LoadStringOr(uint32_t id, const EResourceModule* module,
                               const ChaineW& defaultText) {
    if (!LoadString(id, module, ELoc::Instance().UILanguage()))
        *this = defaultText;
    return *this;
}

// Unlike ChaineW::LoadString, a failure empties this text instead of leaving the former one.
bool Chaine::LoadString(uint32_t id, const EResourceModule* module) {
    ChaineW wide;
    const bool ok = wide.LoadStringCurrent(id, module);
    *this = ok ? wide.ToChaine() : Chaine();
    return ok;
}

bool Chaine::LoadString(uint32_t id, const EResourceModule* module, uint16_t language) {
    ChaineW wide;
    const bool ok = wide.LoadStringFallback(id, module, language);
    *this = ok ? wide.ToChaine() : Chaine();
    return ok;
}

bool Chaine::LoadStringNeutral(uint32_t id, const EResourceModule* module) {
    ChaineW wide;
    const bool ok = wide.LoadStringNeutral(id, module);
    *this = ok ? wide.ToChaine() : Chaine();
    return ok;
}

Chaine& Chaine::LoadString(uint32_t id, const EResourceModule* module, const Chaine& defaultText) {
    ChaineW wide;
    wide.LoadStringOr(id, module, ChaineW(defaultText));
    return *this = wide.ToChaine();
}

bool Chaine::LoadString(uint32_t id) {
    return LoadString(id, nullptr);
}
