// Reading and writing the settings file's text (format in SettingsText.h).
#include "platform/os/SettingsText.h"

#include "core/CaseTables.h"
#include "core/Cp1252.h"
#include "core/HexDigits.h"

#include <charconv>

namespace tx::os {
namespace {

// Bytes from 0x80 up pass, as they become UTF-8 later. In a name, a leading ';' would turn the
// line into a comment and a '=' would end the name early.
bool MustEscape(unsigned char c, bool isName) {
    if (c < 0x20 || c == 0x7F || c == '%')
        return true;
    return isName && (c == '=' || c == '[' || c == ']' || c == ';');
}

// Works on Windows-1252 bytes, before conversion to UTF-8. "50%" becomes "50%25", so a '%' in the
// original can't be mistaken for an escape when read back.
std::string Escape(std::string_view text, bool isName) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (MustEscape(byte, isName)) {
            out += '%';
            out += tx::core::HexDigitChar(byte >> 4, true);
            out += tx::core::HexDigitChar(byte, true);
        } else {
            out += c;
        }
    }
    return out;
}

// A '%' not followed by two hex digits is kept as it stands.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist: in "a%4" the '%' is copied as plain text.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = tx::core::HexDigitValue(text[i + 1]);
            const int low = tx::core::HexDigitValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // "%41" gives 4 * 16 + 1 = 65, 'A'; the two digits are then skipped here and the
                // '%' by the loop.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string ToUtf8(std::string_view cp1252) {
    return tx::core::Cp1252ToUtf8(cp1252);
}

std::string FromUtf8(std::string_view utf8) {
    return tx::core::Utf8ToCp1252Lossy(utf8);
}

std::string HexBytes(std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
        out += tx::core::HexDigitChar(static_cast<unsigned char>(c) >> 4, false);
        out += tx::core::HexDigitChar(static_cast<unsigned char>(c), false);
    }
    return out;
}

// Appends to bytes, which may hold a partial result on failure. Empty text succeeds, so an empty
// binary value survives a round trip.
bool ParseHexBytes(std::string_view text, std::string& bytes) {
    if (text.size() % 2 != 0)
        return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = tx::core::HexDigitValue(text[i]);
        const int low = tx::core::HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

// The whole text must be decimal digits: "12a" stops early, "-1" has a sign unsigned parsing
// refuses, and 4294967296 is out of range.
bool ParseNumber(std::string_view text, uint32_t& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

// One "name=kind:data" line; false when it is not one.
bool ParseValue(std::string_view line, SettingValue& value) {
    // The first '=' ends the name because Escape writes one inside a name as "%3D"; later ones
    // belong to the data.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view rest = line.substr(equals + 1);
    // Only the first colon separates, so "sz:Z:\home" keeps "Z:\home" as its data.
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view kind = rest.substr(0, colon);
    const std::string_view data = rest.substr(colon + 1);
    // Reverses the writing order: UTF-8 is converted first, since an escape stands for a
    // Windows-1252 byte. Unescaping "%E9" first would put a lone byte into the UTF-8 text and
    // spoil the conversion.
    value.name = Unescape(FromUtf8(line.substr(0, equals)));
    if (kind == "sz") {
        value.kind = SettingKind::Text;
        value.data = Unescape(FromUtf8(data));
        return true;
    }
    if (kind == "dword") {
        value.kind = SettingKind::Number;
        return ParseNumber(data, value.number);
    }
    if (kind == "hex") {
        value.kind = SettingKind::Binary;
        return ParseHexBytes(data, value.data);
    }
    return false;
}

} // namespace

// Serves both as the map key for paths and to compare value names, so the two match by the same
// rule.
std::string FoldSettingName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = ToUpperChar(c);
    return folded;
}

// Sections follow the order of the folded paths, values their stored order. A key without values
// still gets its header, which is what keeps it existing after a reload.
std::string FormatSettings(const SettingTree& tree) {
    std::string out = "; Tarlenix settings, written by the program (UTF-8).\n";
    for (const auto& [folded, key] : tree) {
        out += "\n[" + ToUtf8(Escape(key.path, true)) + "]\n";
        for (const SettingValue& value : key.values) {
            out += ToUtf8(Escape(value.name, true)) + '=';
            switch (value.kind) {
            case SettingKind::Text:
                out += "sz:" + ToUtf8(Escape(value.data, false));
                break;
            case SettingKind::Number:
                out += "dword:" + std::to_string(value.number);
                break;
            case SettingKind::Binary:
                out += "hex:" + HexBytes(value.data);
                break;
            }
            out += '\n';
        }
    }
    return out;
}

// Malformed lines are skipped without an error. They and comments don't enter the tree, so the
// next write of the file drops them.
SettingTree ParseSettings(std::string_view utf8) {
    SettingTree tree;
    // Stays valid while sections are added, because inserting into a std::map doesn't move its
    // elements.
    SettingKey* current = nullptr;
    for (size_t start = 0; start < utf8.size();) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        // Accepts CRLF files. No data is lost, as a carriage return inside a value is written as
        // "%0D".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[' && line.back() == ']' && line.size() >= 2) {
            const std::string path = Unescape(FromUtf8(line.substr(1, line.size() - 2)));
            // A section repeated in another case adds to the same key, which keeps the first
            // spelling of its path.
            SettingKey& key = tree[FoldSettingName(path)];
            if (key.path.empty())
                key.path = path;
            current = &key;
            continue;
        }
        // Fresh for each line, since ParseValue may fill in the name and kind before it fails.
        SettingValue value;
        if (current == nullptr || !ParseValue(line, value))
            continue;
        const std::string folded = FoldSettingName(value.name);
        bool replaced = false;
        for (SettingValue& existing : current->values)
            if (FoldSettingName(existing.name) == folded) {
                // The last duplicate wins but keeps the first one's place: "Mode=dword:0" then
                // "MODE=dword:1" leaves one value, MODE, holding 1.
                existing = value;
                replaced = true;
            }
        if (!replaced)
            current->values.push_back(std::move(value));
    }
    return tree;
}

} // namespace tx::os
