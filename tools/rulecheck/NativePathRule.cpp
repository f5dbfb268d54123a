// The native-path rule, read from the sources: the names a file declares as Chaine, the strings
// and helpers it makes from them, and the file-system calls they reach.
#include "NativePathRule.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <regex>
#include <sstream>

namespace tx::rulecheck {
namespace {

using tx::layercheck::Violation;

// The file's text with its comments and string literals blanked, lines kept.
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

// From an opening bracket at `open`, the text up to its matching closing one (both included).
std::string Balanced(const std::string& code, size_t open) {
    const char opening = code[open], closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == opening)
            ++depth;
        else if (code[i] == closing && --depth == 0)
            return code.substr(open, i - open + 1);
    }
    return code.substr(open);
}

int LineOf(const std::string& code, size_t at) {
    return 1 + int(std::count(code.begin(), code.begin() + long(at), '\n'));
}

bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

using Match = std::match_results<std::string::const_iterator>;

// Each match of `pattern` that begins where one of `keywords` stands, not inside a longer word:
// the pattern is tried there only, over a bounded stretch of text, as a search of the whole
// text through a regular expression would take minutes over the tree.
template <class Found>
void EachMatch(const std::string& code, std::initializer_list<const char*> keywords,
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

std::set<std::string> DeclaredAs(const std::string& code, std::initializer_list<const char*> types,
                                 const std::regex& declared) {
    std::set<std::string> names;
    EachMatch(code, types, declared,
              [&names](const Match& m, size_t) { names.insert(m[1].str()); });
    return names;
}

std::set<std::string> ChaineNames(const std::string& code) {
    static const std::regex declared(R"(Chaine\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,=({)\[])");
    return DeclaredAs(code, {"Chaine"}, declared);
}

// Names the file also declares as a native text or path: taken for those, a name being read
// file-wide (a `path` that is a Chaine in one function and a std::string in the next).
std::set<std::string> NativeNames(const std::string& code) {
    static const std::regex declared(
        R"((?:std::string|std::filesystem::path|fs::path|char)\b\s*(?:const\s*)?[&*]?\s*(\w+)\s*[;,=({)\[])");
    return DeclaredAs(code, {"std::string", "std::filesystem::path", "fs::path", "char"}, declared);
}

// Whether `expression` hands on the bytes of a Chaine (`name.c_str()`, `Name(...).c_str()`), or
// names a string or helper made from one, without the native conversion.
bool FromChaine(const std::string& expression, const std::set<std::string>& chaines,
                const std::set<std::string>& made) {
    if (expression.find("NativePath(") != std::string::npos)
        return false;
    static const std::regex bytes(
        R"((\w+)\s*(\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(?:\.|->)\s*c_str\s*\()");
    for (auto it = std::sregex_iterator(expression.begin(), expression.end(), bytes);
         it != std::sregex_iterator(); ++it)
        if (chaines.count((*it)[1].str()))
            return true;
    static const std::regex word(R"(\b\w+\b)");
    for (auto it = std::sregex_iterator(expression.begin(), expression.end(), word);
         it != std::sregex_iterator(); ++it)
        if (made.count(it->str()))
            return true;
    return false;
}

// The strings and paths a file makes from a Chaine's bytes, and its helpers returning one.
std::set<std::string> MadeFromChaines(const std::string& code,
                                      const std::set<std::string>& chaines) {
    static const std::regex local(
        R"((?:std::string|std::filesystem::path|fs::path|auto)\s+(\w+)\s*(=|\(|\{))");
    static const std::regex helper(
        R"((?:std::string|std::filesystem::path|fs::path)\s+(\w+)\s*(\([^;{]*\))\s*(?:const\s*)?\{)");
    std::set<std::string> made;
    for (size_t pass = 0; pass < 2; ++pass) {
        EachMatch(code, {"std::string", "std::filesystem::path", "fs::path", "auto"}, local,
                  [&](const Match& m, size_t at) {
                      const size_t start = at + size_t(m.length(0));
                      const size_t end = code.find(';', start);
                      if (FromChaine(code.substr(start, end - start), chaines, made))
                          made.insert(m[1].str());
                  });
        EachMatch(code, {"std::string", "std::filesystem::path", "fs::path"}, helper,
                  [&](const Match& m, size_t at) {
                      if (FromChaine(Balanced(code, at + size_t(m.length(0)) - 1), chaines, made))
                          made.insert(m[1].str());
                  });
    }
    return made;
}

// Whether `text` may call the file system at all: most files do not, and are left at once.
bool MayCallFileSystem(const std::string& text) {
    static const char* const kCalls[] = {
        "open(",   "opendir(",     "stat(",  "access(", "unlink(",   "remove(",
        "rename(", "mkdir(",       "rmdir(", "chmod(",  "truncate(", "creat(",
        "fstream", "filesystem::", "fs::",   "QFile",   "QDir"};
    if (text.find("c_str") == std::string::npos)
        return false;
    for (const char* call : kCalls)
        if (text.find(call) != std::string::npos)
            return true;
    return false;
}

} // namespace

std::vector<Violation> CheckNativePaths(const std::string& path, const std::string& text,
                                        const std::string& header) {
    if (!MayCallFileSystem(text))
        return {};
    const std::string code = CodeOnly(text);
    std::set<std::string> chaines = ChaineNames(code);
    for (const std::string& name : ChaineNames(CodeOnly(header)))
        chaines.insert(name);
    for (const std::string& name : NativeNames(code))
        chaines.erase(name);
    const std::set<std::string> made = MadeFromChaines(code, chaines);
    std::vector<Violation> found;
    const auto refuse = [&](size_t at, const std::string& name) {
        found.push_back({path, LineOf(code, at),
                         name + " is given a path in the program's text: convert it with "
                                "tx::core::NativePath (core/NativePath.h)"});
    };
    // A path of the standard library set from a Chaine's bytes ("fs::path p = text.c_str();").
    static const std::regex declared(R"((std::filesystem::path|fs::path)\s+\w+\s*=([^;]*);)");
    EachMatch(code, {"std::filesystem::path", "fs::path"}, declared,
              [&](const Match& m, size_t at) {
                  if (FromChaine(m[2].str(), chaines, {}))
                      refuse(at, m[1].str());
              });
    // The calls that name a file or a folder: the C library's and POSIX's (not a member of that
    // name), the standard streams and filesystem, Qt's files, folders and file information.
    static const std::regex function(
        R"((fopen|freopen|opendir|open|stat|lstat|access|unlink|remove|rename|mkdir|rmdir|chmod|truncate|creat|dlopen|zip_open)\s*\()");
    static const std::regex type(
        R"((std::(?:i|o)?fstream|std::filesystem::\w+|fs::\w+|QFileInfo|QFile|QDir)\b\s*\w*\s*(?:\(|\{))");
    const auto check = [&](const Match& m, size_t at) {
        const std::string name = m[1].str();
        const std::string arguments = Balanced(code, at + size_t(m.length(0)) - 1);
        // std::remove of an algorithm takes iterators, not a file.
        if (FromChaine(arguments, chaines, made) &&
            !(name == "remove" && arguments.find("begin(") != std::string::npos))
            refuse(at, name);
    };
    EachMatch(code,
              {"fopen", "freopen", "opendir", "open", "stat", "lstat", "access", "unlink", "remove",
               "rename", "mkdir", "rmdir", "chmod", "truncate", "creat", "dlopen", "zip_open"},
              function, [&](const Match& m, size_t at) {
                  // Not a member (x.open, p->open) nor another namespace's (fs::remove).
                  const char before = at > 0 ? code[at - 1] : ' ';
                  const bool qualified = before == ':' && at >= 2 && code[at - 2] == ':';
                  const bool global =
                      qualified && (at < 3 || !IsWord(code[at - 3]) ||
                                    (at >= 5 && code.compare(at - 5, 5, "std::") == 0));
                  if (before == '.' || before == '>' || (before == ':' && !global))
                      return;
                  check(m, at);
              });
    EachMatch(code, {"std::", "fs::", "QFile", "QDir"}, type, check);
    std::sort(found.begin(), found.end(),
              [](const Violation& a, const Violation& b) { return a.line < b.line; });
    return found;
}

} // namespace tx::rulecheck
