// Reading C++ sources without a compiler (see SourceScan.h).
#include "SourceScan.h"

#include <algorithm>
#include <cctype>

namespace tx::rulecheck {

// Works as a state machine over a copy and overwrites characters in place, never adding or
// removing one. An offset found in the result is therefore the same offset in the source, and
// LineOf gives the real line. The quotes stay while their contents go, so a bracket or a comma
// inside a literal cannot mislead Balanced or Arguments.
std::string CodeOnly(const std::string& text) {
    std::string code = text;
    enum { kCode, kLine, kBlock, kString, kChar } state = kCode;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i], next = i + 1 < code.size() ? code[i + 1] : '\0';
        switch (state) {
        case kCode:
            if (c == '/' && next == '/')
                state = kLine;
            else if (c == '/' && next == '*')
                state = kBlock;
            else if (c == '"')
                state = kString;
            else if (c == '\'')
                state = kChar;
            else
                continue;
            if (state == kLine || state == kBlock)
                code[i] = ' ';
            continue;
        case kLine:
            if (c == '\n')
                state = kCode;
            else
                code[i] = ' ';
            continue;
        case kBlock:
            if (c == '*' && next == '/') {
                code[i] = code[i + 1] = ' ';
                ++i;
                state = kCode;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        case kString:
        case kChar:
            // An escaped character goes with its backslash, so \" does not end the literal. Before
            // a line break only the backslash is blanked, which keeps the line count.
            if (c == '\\' && next != '\n') {
                code[i] = code[i + 1] = ' ';
                ++i;
            } else if (c == (state == kString ? '"' : '\'')) {
                state = kCode;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        }
    }
    return code;
}

// Counts only the kind of bracket found at `open`, where anything but '(' is taken for a brace. On
// "(a(b))c" the depth runs 1, 2, 1, 0 and "(a(b))" comes back.
std::string Balanced(const std::string& code, size_t open) {
    const char opening = code[open], closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == opening)
            ++depth;
        else if (code[i] == closing && --depth == 0)
            return code.substr(open, i - open + 1);
    }
    // Never closed: the rest of the text is returned.
    return code.substr(open);
}

// Splits at commas outside inner brackets, spaces kept: "(a, f(b, c))" gives "a" and " f(b, c)".
std::vector<std::string> Arguments(const std::string& bracketed) {
    std::vector<std::string> arguments;
    int depth = 0;
    size_t start = 1;
    for (size_t i = 1; i + 1 < bracketed.size(); ++i) {
        const char c = bracketed[i];
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if (c == ')' || c == '}' || c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            arguments.push_back(bracketed.substr(start, i - start));
            start = i + 1;
        }
    }
    // No comma ends the last argument, so "()" yields one empty string.
    if (bracketed.size() >= 2)
        arguments.push_back(bracketed.substr(start, bracketed.size() - 1 - start));
    return arguments;
}

// Lines count from 1; `at` must not exceed the size of `code`.
int LineOf(const std::string& code, size_t at) {
    return 1 + int(std::count(code.begin(), code.begin() + long(at), '\n'));
}

bool IsWord(char c) {
    // The cast matters for accented bytes: isalnum is undefined for a negative char.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The first capture group of `declared` must be the name.
std::set<std::string> DeclaredAs(const std::string& code, std::initializer_list<const char*> types,
                                 const std::regex& declared) {
    std::set<std::string> names;
    EachMatch(code, types, declared,
              [&names](const Match& m, size_t) { names.insert(m[1].str()); });
    return names;
}

} // namespace tx::rulecheck
