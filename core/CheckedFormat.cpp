// Checked printf formats: each conversion is read, matched with its value and printed on its
// own, so that a format from outside the source text can never read a value that was not given.
#include "core/CheckedFormat.h"

#include "core/CLocaleScope.h"
#include "core/Cp1252.h"
#include "core/RefusedFormats.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace tx::core {

namespace {

using Kind = FormatValue::Kind;

// A conversion rewritten in the runtime library's own terms ("%I64d" as "%lld").
struct Conversion {
    std::string spec;
    Kind kind = Kind::Integer;
    bool wide = false; // an integer read as long long
    int stars = 0;     // a width or precision given as a value before the conversion's own
};

// The widths and precisions allowed: larger ones only serve to exhaust memory.
constexpr int kLargestWidth = 999;

// Digits (at most three) or a '*' whose value comes first.
bool ReadNumber(const char*& p, Conversion& c) {
    std::string& spec = c.spec;
    if (*p == '*') {
        spec += *p++;
        ++c.stars;
        return true;
    }
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits)
        spec += *p;
    return digits <= 3;
}

// The length modifier before an integer conversion's letter: "ll" for every 64-bit one.
void ReadLength(const char*& p, Conversion& c, std::string& length) {
    if (std::strncmp(p, "I64", 3) == 0 || std::strncmp(p, "ll", 2) == 0) {
        p += *p == 'I' ? 3 : 2;
        c.wide = true;
        length = "ll";
    } else if (*p == 'l') {
        ++p;
        c.wide = true;
        length = "ll";
    } else if (*p == 'h') {
        length = *++p == 'h' ? "hh" : "h";
        p += length.size() - 1;
    }
}

// The conversion after a '%' (p just past it); nothing for one refused.
std::optional<Conversion> ReadConversion(const char*& p) {
    Conversion c;
    c.spec = "%";
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
        c.spec += *p++;
    if (!ReadNumber(p, c))
        return std::nullopt;
    if (*p == '.') {
        c.spec += *p++;
        if (!ReadNumber(p, c))
            return std::nullopt;
    }
    std::string length;
    ReadLength(p, c, length);
    const char letter = *p;
    if (letter == '\0')
        return std::nullopt;
    ++p;
    if (std::strchr("diouxX", letter) != nullptr) {
        c.spec += length;
    } else if (!length.empty() && !(length == "ll" && std::strchr("feEgGaA", letter))) {
        return std::nullopt; // "%ls", "%hf" and the like
    } else if (letter == 'c') {
        c.kind = Kind::Integer;
        c.wide = false;
    } else if (std::strchr("feEgGaA", letter) != nullptr) {
        c.kind = Kind::Real;
    } else if (letter == 's') {
        c.kind = Kind::Text;
    } else if (letter == 'p') {
        c.kind = Kind::Pointer;
    } else {
        return std::nullopt; // %n, '*', '$', 'L' and unknown letters
    }
    c.spec += letter;
    return c;
}

// A '*' value: a width or precision no larger than the written ones may be.
bool IsStarValue(const FormatValue& value) {
    return value.kind == Kind::Integer && value.integer >= -kLargestWidth &&
           value.integer <= kLargestWidth;
}

bool Accepts(const Conversion& c, const FormatValue& value) {
    if (c.kind == Kind::Pointer)
        return value.kind == Kind::Pointer || value.kind == Kind::Text;
    return c.kind == value.kind;
}

// The spec is one conversion built by ReadConversion for a value of its kind.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void Append(std::string& out, const char* spec, auto... values) {
    char small[128];
    const int len = std::snprintf(small, sizeof small, spec, values...);
    if (len < 0)
        return;
    if (static_cast<size_t>(len) < sizeof small) {
        out.append(small, static_cast<size_t>(len));
        return;
    }
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(len) + 1);
    std::snprintf(out.data() + start, static_cast<size_t>(len) + 1, spec, values...);
    out.resize(start + static_cast<size_t>(len));
}
#pragma GCC diagnostic pop

// The value with the '*' values before it (`stars` holds them).
void AppendValue(std::string& out, const Conversion& c, const int* stars, auto value) {
    if (c.stars == 2)
        Append(out, c.spec.c_str(), stars[0], stars[1], value);
    else if (c.stars == 1)
        Append(out, c.spec.c_str(), stars[0], value);
    else
        Append(out, c.spec.c_str(), value);
}

void AppendValue(std::string& out, const Conversion& c, const int* stars,
                 const FormatValue& value) {
    switch (c.kind) {
    case Kind::Integer:
        if (c.wide)
            AppendValue(out, c, stars, value.integer);
        else
            AppendValue(out, c, stars, static_cast<int>(value.integer));
        break;
    case Kind::Real:
        AppendValue(out, c, stars, value.real);
        break;
    case Kind::Text:
        AppendValue(out, c, stars, value.text != nullptr ? value.text : "");
        break;
    case Kind::Pointer:
        AppendValue(out, c, stars,
                    value.kind == Kind::Text ? static_cast<const void*>(value.text)
                                             : value.pointer);
        break;
    }
}

std::atomic<uint64_t> g_refusedFormats{0};

} // namespace

void NoteRefusedFormat([[maybe_unused]] const char* fmt) {
    ++g_refusedFormats;
#ifndef NDEBUG
    std::string text;
    for (const char c : Cp1252ToUtf8(fmt != nullptr ? fmt : ""))
        text += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    std::fprintf(stderr, "Format refus\u00e9 (valeurs qui ne lui correspondent pas) : \"%s\"\n",
                 text.c_str());
#endif
}

uint64_t RefusedFormatCount() {
    return g_refusedFormats.load();
}

// Every refusal is counted and, with assertions, reported (RefusedFormats.h).
void ShowRefusedFormat(const char* fmt, std::span<const FormatValue> values, std::string& out) {
    NoteRefusedFormat(fmt);
    out = fmt;
    const char* separator = " (";
    for (const FormatValue& value : values) {
        out += separator;
        separator = ", ";
        switch (value.kind) {
        case Kind::Integer:
            Append(out, "%lld", value.integer);
            break;
        case Kind::Real:
            Append(out, "%g", value.real);
            break;
        case Kind::Text:
            out += value.text != nullptr ? value.text : "";
            break;
        case Kind::Pointer:
            Append(out, "%p", value.pointer);
            break;
        }
    }
    if (!values.empty())
        out += ')';
}

bool FillCheckedFormat(const char* fmt, std::span<const FormatValue> values, std::string& out) {
    CLocaleScope cLocale;
    out.clear();
    if (fmt == nullptr)
        fmt = "";
    size_t used = 0;
    for (const char* p = fmt; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (*++p == '%') {
            out += *p++;
            continue;
        }
        const std::optional<Conversion> c = ReadConversion(p);
        int stars[2] = {};
        bool fits = c.has_value();
        for (int i = 0; fits && i < c->stars; ++i) {
            fits = used < values.size() && IsStarValue(values[used]);
            if (fits)
                stars[i] = static_cast<int>(values[used++].integer);
        }
        if (!fits || used == values.size() || !Accepts(*c, values[used])) {
            ShowRefusedFormat(fmt, values, out);
            return false;
        }
        AppendValue(out, *c, stars, values[used++]);
    }
    return true;
}

} // namespace tx::core
