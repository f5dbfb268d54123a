// Builds the Windows-1252 case tables at compile time from their ranges.
#include "core/CaseTables.h"

namespace tx::core {
namespace {

struct CaseRange {
    int first;
    int last;
    int shift; // added to every byte of the range
};

template <std::size_t N> constexpr CaseTable BuildTable(const CaseRange (&ranges)[N]) {
    CaseTable table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>(i);
    for (const CaseRange& r : ranges)
        for (int i = r.first; i <= r.last; ++i)
            table[i] = static_cast<unsigned char>(i + r.shift);
    return table;
}

// 0xED (í), 0xF0 (ð), 0xF7 (÷), 0xFE (þ), 0xFF (ÿ), 0x9A (š), 0x9C (œ), 0x9E (ž) stay as they are.
constexpr CaseRange kToUpper[] = {
    {0x61, 0x7A, -0x20}, {0xE0, 0xEC, -0x20}, {0xEE, 0xEF, -0x20},
    {0xF1, 0xF6, -0x20}, {0xF8, 0xFD, -0x20},
};

// 0xD0 (Ð), 0xD7 (×), 0xDE (Þ), 0x8A (Š), 0x8C (Œ), 0x8E (Ž), 0x9F (Ÿ) stay as they are.
constexpr CaseRange kToLower[] = {
    {0x41, 0x5A, 0x20},
    {0xC0, 0xCF, 0x20},
    {0xD1, 0xD6, 0x20},
    {0xD8, 0xDD, 0x20},
};

int MapBuffer(char* buf, unsigned len, const CaseTable& table) {
    if (!buf)
        return 0;
    unsigned done = 0;
    for (; done < len && buf[done] != 0; ++done)
        buf[done] = static_cast<char>(table[static_cast<unsigned char>(buf[done])]);
    return static_cast<int>(done);
}

} // namespace

constinit const CaseTable kUpperCase = BuildTable(kToUpper);
constinit const CaseTable kLowerCase = BuildTable(kToLower);

} // namespace tx::core

int UpperBuffer(char* buf, unsigned len) {
    return tx::core::MapBuffer(buf, len, tx::core::kUpperCase);
}

int LowerBuffer(char* buf, unsigned len) {
    return tx::core::MapBuffer(buf, len, tx::core::kLowerCase);
}
