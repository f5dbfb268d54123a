// INI-form text lookup, shared by the program's INI files and the identity values.
#include "core/IniText.h"

#include "core/CaseTables.h"
#include "core/Cp1252.h"

#include <algorithm>

namespace tx::core {

std::string_view TrimIniBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

Chaine FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // For the last line, end is npos and substr takes the rest of the text. Trimming also
        // removes the '\r' of a CRLF ending.
        const std::string_view line = TrimIniBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // A header without ']' closes the current section, so its keys are skipped until the
            // next matching header. A section that appears twice is searched in both places.
            inSection = close != std::string_view::npos &&
                        EqualsNoCase(TrimIniBlanks(line.substr(1, close - 1)), section);
            continue;
        }
        // Only the first '=' splits the line, so "a=b=c" gives the key "a" and the value "b=c".
        // The first matching key wins.
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos ||
            !EqualsNoCase(TrimIniBlanks(line.substr(0, equals)), key))
            continue;
        std::string_view value = TrimIniBlanks(line.substr(equals + 1));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return Chaine(value.data(), static_cast<int>(value.size()));
    }
    return Chaine();
}

std::string DecodeIniFile(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (marked)
        bytes.remove_prefix(kByteOrderMark.size());
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // ASCII bytes are the same in both encodings and need no conversion. After a byte-order mark
    // the bytes are taken as UTF-8 even if malformed; without one, a single malformed sequence
    // makes the whole text Windows-1252.
    if (ascii || (!marked && Utf8WellFormedPrefix(bytes) != bytes.size()))
        return std::string(bytes);
    return Utf8ToCp1252Lossy(bytes);
}

std::string EncodeIniFile(std::string_view text) {
    return Cp1252ToUtf8(text);
}

} // namespace tx::core
