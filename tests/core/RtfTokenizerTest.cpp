// Cutting RTF into tokens.
#include "core/RtfTokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tx::core::RtfToken;

// The tokens of source, each written back in a short form: { } \word or \wordN, \<symbol>,
// #hex, and the text bytes as they are.
std::string Tokens(std::string_view source) {
    tx::core::RtfTokenizer tokens(source);
    RtfToken token;
    std::string out;
    while (tokens.Next(token)) {
        switch (token.kind) {
        case RtfToken::kGroupStart:
        case RtfToken::kGroupEnd:
        case RtfToken::kText:
            out += token.character;
            break;
        case RtfToken::kWord:
            out += "[" + std::string(token.word) +
                   (token.hasParameter ? std::to_string(token.parameter) : "") + "]";
            break;
        case RtfToken::kSymbol:
            out += std::string("[\\") + token.character + "]";
            break;
        case RtfToken::kHexByte:
            // Written in decimal: \'e9 shows as #233.
            out += "#" + std::to_string(token.byte);
            break;
        }
    }
    return out;
}

TEST(RtfTokenizer, CutsEveryKindOfToken) {
    const struct {
        std::string_view source;
        std::string tokens;
    } cases[] = {
        {"{\\b bold}", "{[b]bold}"},
        {"\\fs24  x", "[fs24] x"},
        {"\\li-360x\\fi- y", "[li-360]x[fi]- y"},
        {"\\u8364?\\uc0", "[u8364]?[uc0]"},
        {"\\fs99999999999999", "[fs2147483647]"},
        {"a\r\n\tb", "a\tb"},
        {"\\'e9\\'4\\'zzq\\'", "#233#4#0q#0"},
        {"\\{\\}\\\\\\~\\*\\\n", "[\\{][\\}][\\\\][\\~][\\*][\\\n]"},
        {"\\bin3 {}\\x\\bin0 y\\bin99 z", "[bin3]x[bin0]y[bin99]"},
        {"x\\", "x"},
        {std::string_view("a\0b", 3), std::string("a\0b", 3)},
        {"\\'4}x", "#4}x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(c.source), c.tokens) << c.source;
}

} // namespace
