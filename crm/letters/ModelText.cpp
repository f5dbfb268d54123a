/*
 * Brings a model's text to Windows-1252 on its way into the merge, and makes the page that comes
 * out of it name that character set. ReadModel loads a file and hands its bytes to
 * ModelInProgramText, while DeclareWindows1252 works on the rendered page by position. Nothing is
 * kept between calls.
 */
#include "crm/letters/ModelText.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tx::crm {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr const char* kCharsetName = "windows-1252";

// Where the tag opening with `name` ("<head", "<html") ends, past its ">"; -1 when there is none.
int AfterOpeningTag(const Chaine& page, const char* name) {
    const int length = int(std::char_traits<char>::length(name));
    for (int at = page.Find(name, true); at >= 0; at = page.Find(name, true, at + 1)) {
        const char next = page.c_str()[at + length]; // the closing NUL past the end
        if (next != '>' && next != ' ' && next != '\t' && next != '\r' && next != '\n')
            continue; // "<header" is not "<head"
        const int close = page.Find(">", false, at);
        return close < 0 ? -1 : close + 1;
    }
    return -1;
}

bool IsValueEnd(char c) {
    return c == '"' || c == '\'' || c == ';' || c == '>' || c == ' ' || c == '/' || c == '\t' ||
           c == '\r' || c == '\n';
}

} // namespace

Chaine ModelInProgramText(const Chaine& model) {
    std::string_view text(model.c_str(), size_t(model.GetLength()));
    const bool bom = text.substr(0, kUtf8Bom.size()) == kUtf8Bom;
    if (bom)
        text.remove_prefix(kUtf8Bom.size());
    const bool pastAscii =
        std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c >= 0x80; });
    if (!pastAscii)
        return bom ? Chaine(std::string(text).c_str()) : model;
    // Pure ASCII has returned above, so text well formed to its end holds a real multi-byte
    // character. A Windows-1252 "é" (0xE9) followed by a plain letter breaks the sequence, the
    // prefix stops short and the model is kept.
    if (tx::core::Utf8WellFormedPrefix(text) != text.size())
        return model; // already Windows-1252
    return Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str());
}

Chaine ReadModel(const Chaine& path) {
    Chaine text;
    if (!text.ReadFromFile(path))
        return Chaine();
    return ModelInProgramText(text);
}

Chaine DeclareWindows1252(const Chaine& page) {
    const int headEnd = page.Find("</head", true);
    const int declared = page.Find("charset=", true);
    // A "charset=" after "</head" is page content, not the declaration.
    if (declared >= 0 && (headEnd < 0 || declared < headEnd)) {
        const char* text = page.c_str();
        // Skips the 8 characters of "charset=" and an opening quote: in charset="utf-8" only utf-8
        // is replaced and both quotes stay.
        int start = declared + 8;
        if (text[start] == '"' || text[start] == '\'')
            ++start;
        int end = start;
        while (end < page.GetLength() && !IsValueEnd(text[end]))
            ++end;
        return page.Left(start) + kCharsetName + page.Mid(end);
    }
    const Chaine meta = Chaine("<meta charset=\"") + kCharsetName + "\">";
    int at = AfterOpeningTag(page, "<head");
    if (at < 0)
        at = AfterOpeningTag(page, "<html");
    // With neither tag `at` is -1, and the maximum puts the declaration at position 0.
    return page.Left(std::max(at, 0)) + meta + page.Mid(std::max(at, 0));
}

} // namespace tx::crm
