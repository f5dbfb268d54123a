// Character-set conversions of Chaine texts (DOS code page 850, other single-byte code pages,
// accents, Mac text) and copies into fixed-size character fields of records.
#include "core/Chaine.h"
#include "core/CharTables.h"
#include "core/Cp1252.h"

#include <cstring>

namespace {

// Rewrites texts one byte at a time through 256-entry tables. The Chaine conversions choose or
// build a table and hand it to one shared mapper, which keeps the length; the Mac conversions also
// adjust line ends and so may change it. Raw buffers go through the accent table directly, and two
// copy methods fill fixed-size record fields.
Chaine& MapBytes(Chaine& text, const tx::core::ByteTable& table) {
    const int len = text.GetLength();
    if (len == 0)
        return text;
    char* data = text.GetBuffer(len);
    for (int i = 0; i < len; ++i)
        data[i] = static_cast<char>(table[static_cast<unsigned char>(data[i])]);
    text.ReleaseBuffer(len);
    return text;
}

} // namespace

char MapAccentChar(char c) {
    return static_cast<char>(tx::core::kAccentTable[static_cast<unsigned char>(c)]);
}

void RemoveAccentsBuffer(char* buf, unsigned len) {
    if (buf == nullptr)
        return;
    // Stops at len or at the first NUL, whichever comes first, so both unterminated fields and
    // terminated strings work.
    for (unsigned i = 0; i < len && buf[i] != '\0'; ++i)
        buf[i] = MapAccentChar(buf[i]);
}

Chaine& Chaine::AnsiToOem() {
    return MapBytes(*this, tx::core::AnsiToOemTable());
}
Chaine& Chaine::OemToAnsi() {
    return MapBytes(*this, tx::core::OemToAnsiTable());
}

Chaine& Chaine::ToCodePage(unsigned codePage) {
    if (!tx::core::IsKnownCodePage(codePage))
        return *this;
    // The route through Unicode is taken once per byte value, not once per character of the text.
    // A character the target page lacks comes back negative and becomes a blank, which keeps the
    // length unchanged.
    tx::core::ByteTable table{};
    for (int b = 0; b < 256; ++b) {
        const int mapped = tx::core::UnicodeToCodePage(
            codePage, tx::core::Cp1252ToUnicode(static_cast<unsigned char>(b)));
        table[b] = static_cast<unsigned char>(mapped < 0 ? ' ' : mapped);
    }
    return MapBytes(*this, table);
}

Chaine& Chaine::RemoveAccents() {
    return MapBytes(*this, tx::core::kAccentTable);
}

Chaine& Chaine::ToPlainAscii() {
    // The accent table followed by a blank for whatever is still outside ASCII, in one pass.
    static const tx::core::ByteTable kPlainAscii = [] {
        tx::core::ByteTable table{};
        for (int b = 0; b < 256; ++b) {
            const unsigned char plain = tx::core::kAccentTable[b];
            table[b] = static_cast<unsigned char>(plain >= 0x80 ? ' ' : plain);
        }
        return table;
    }();
    return MapBytes(*this, kPlainAscii);
}

Chaine& Chaine::FromMacText() {
    MapBytes(*this, tx::core::MacToWindowsTable());
    return *this = ToCrLf();
}

Chaine& Chaine::ToMacText() {
    MapBytes(*this, tx::core::WindowsToMacTable());
    return *this = RemoveCR();
}

// The last byte of the field is always fill, even if that cuts the text: "ABCDE" into 4 bytes
// gives "ABC" and one fill.
void Chaine::CopyPadded(char* dst, unsigned n, char fill) const {
    if (n == 0)
        return;
    const auto len = static_cast<unsigned>(GetLength());
    if (len < n) {
        std::memcpy(dst, c_str(), len);
        std::memset(dst + len, fill, n - len);
    } else {
        std::memcpy(dst, c_str(), n - 1);
        dst[n - 1] = fill;
    }
}

// Unlike CopyPadded, a text that reaches n may use the whole field: "ABCDE" into 4 bytes gives
// "ABCD", with no fill after it.
void Chaine::CopyToField(char* dst, unsigned n, char fill) const {
    const auto len = static_cast<unsigned>(GetLength());
    if (len < n)
        CopyPadded(dst, n, fill);
    else
        std::memcpy(dst, c_str(), n);
}
