// The two Windows-1252 case tables of the program and the character helpers built on them.
//
// Every case-insensitive comparison, search and key of the program goes through these tables,
// never through the C library's locale, so that texts sort and match the same way everywhere.
// The tables are deliberately not inverse for 0xCD/0xED: lower-casing 'Í' gives 'í' but
// upper-casing 'í' leaves it, so the two stay different under case-insensitive comparison.
#pragma once

#include <array>
#include <string_view>

namespace tx::core {

using CaseTable = std::array<unsigned char, 256>;

// Indexed by the unsigned byte value.
extern const CaseTable kUpperCase;
extern const CaseTable kLowerCase;

} // namespace tx::core

inline char ToUpperChar(char c) {
    return static_cast<char>(tx::core::kUpperCase[static_cast<unsigned char>(c)]);
}

inline char ToLowerChar(char c) {
    return static_cast<char>(tx::core::kLowerCase[static_cast<unsigned char>(c)]);
}

// a == b, or equal upper-case mappings when noCase.
inline bool CharsEqual(char a, char b, bool noCase) {
    return a == b || (noCase && ToUpperChar(a) == ToUpperChar(b));
}

// Same length and every byte equal under the upper-case mapping.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!CharsEqual(a[i], b[i], true))
            return false;
    return true;
}

// Map a character buffer in place from its start until a NUL byte or until len bytes are done
// (fixed-size code fields of records). Return the number of bytes done, 0 for a null buffer.
int UpperBuffer(char* buf, unsigned len);
int LowerBuffer(char* buf, unsigned len);
