// Reading C++ sources without a compiler, for the path rules: the code with its comments and
// literals blanked, bracketed stretches, and the places where a pattern starts at a keyword.
// A regular expression run over a whole file takes minutes over the tree: each pattern is tried
// only where one of its keywords stands, over a bounded stretch of text.
#pragma once

#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tx::rulecheck {

// The file's text with its comments and string literals blanked, lines kept.
std::string CodeOnly(const std::string& text);

// From an opening bracket at `open`, the text up to its matching closing one (both included).
std::string Balanced(const std::string& code, size_t open);

// The arguments of a call's bracketed text ("(a, f(b, c))" gives "a" and "f(b, c)").
std::vector<std::string> Arguments(const std::string& bracketed);

int LineOf(const std::string& code, size_t at);

bool IsWord(char c);

using Match = std::match_results<std::string::const_iterator>;

// Each match of `pattern` that begins where one of `keywords` stands, not inside a longer word.
template <class Found>
void EachMatch(const std::string& code, const std::vector<const char*>& keywords,
               const std::regex& pattern, Found&& found) {
    constexpr size_t kWindow = 4096;
    std::set<size_t> seen;
    for (const char* keyword : keywords)
        for (size_t at = code.find(keyword); at != std::string::npos;
             at = code.find(keyword, at + 1)) {
            Match m;
            if ((at > 0 && IsWord(code[at - 1])) || seen.count(at) ||
                !std::regex_search(code.begin() + long(at),
                                   code.begin() + long(std::min(code.size(), at + kWindow)), m,
                                   pattern, std::regex_constants::match_continuous))
                continue;
            seen.insert(at);
            found(m, at);
        }
}

// The names the code declares with one of `types`, `declared` capturing the name as its first
// group.
std::set<std::string> DeclaredAs(const std::string& code, std::initializer_list<const char*> types,
                                 const std::regex& declared);

} // namespace tx::rulecheck
