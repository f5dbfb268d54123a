// The naming checks: constants that repeat a table's generated number, and transactions started
// by hand, found line by line in the sources so that a slip fails the tests with its place.
#include "NamingRules.h"

#include "NativePathRule.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace tx::rulecheck {
namespace {

bool InFolder(const std::string& path, const std::set<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/')
            return true;
    return false;
}

// The line without its "//" comment; a line inside a block comment reads as empty.
std::string Code(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && (line[first] == '*' || line.compare(first, 2, "/*") == 0))
        return std::string();
    return line.substr(0, line.find("//"));
}

// The integer literals of a text, hexadecimal and floating ones left out.
std::vector<long> Literals(const std::string& text) {
    static const std::regex literal(R"((?:^|[^\w.])(\d+)[uUlL]*(?![\w.]))");
    std::vector<long> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
         it != std::sregex_iterator(); ++it)
        found.push_back(std::stol((*it)[1].str()));
    return found;
}

// From the braced initializer opening at lines[at] (after `from`), the text up to its closing
// brace.
std::string Initializer(const std::vector<std::string>& lines, size_t at, size_t from) {
    std::string text;
    int depth = 0;
    for (size_t i = at; i < lines.size(); ++i, from = 0) {
        const std::string code = Code(lines[i]);
        for (size_t c = std::min(from, code.size()); c < code.size(); ++c) {
            text += code[c];
            if (code[c] == '{')
                ++depth;
            else if (code[c] == '}' && --depth == 0)
                return text;
            else if (code[c] == ';' && depth == 0)
                return text;
        }
        text += ' ';
    }
    return text;
}

std::string Use(const std::map<long, std::string>& tables, long number) {
    return "tx::rec::" + tables.at(number) + "::kTable";
}

} // namespace

bool ParseNamingRules(const std::string& text, NamingRules& rules, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#')
            continue;
        const size_t colon = line.find(':');
        const std::string key = colon == std::string::npos ? "" : line.substr(0, colon);
        std::istringstream words(line.substr(colon + 1));
        std::vector<std::string> values;
        for (std::string word; words >> word;)
            values.push_back(word);
        if (key == "transactions")
            rules.transactionFolders.insert(values.begin(), values.end());
        else if (key == "table-numbers")
            rules.tableNumberFolders.insert(values.begin(), values.end());
        else if (key == "not-a-table" && values.size() == 2)
            rules.notTables.insert({values[0], values[1]});
        else if (key == "native-path")
            rules.nativePathFolders.insert(values.begin(), values.end());
        else {
            error = "line " + std::to_string(number) +
                    ": expected \"transactions: folders\", \"table-numbers: folders\", "
                    "\"not-a-table: file constant\" or \"native-path: folders or files\"";
            return false;
        }
    }
    return true;
}

std::map<long, std::string> TableNumbers(const std::filesystem::path& dictionary) {
    static const std::regex declared(R"(^table\s+(\d+)\s+(\w+))");
    std::map<long, std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(dictionary)) {
        if (entry.path().extension() != ".tbl")
            continue;
        std::istringstream lines(tx::layercheck::ReadText(entry.path()));
        std::smatch m;
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, m, declared))
                tables[std::stol(m[1].str())] = m[2].str();
    }
    return tables;
}

std::vector<Violation> CheckFile(const NamingRules& rules,
                                 const std::map<long, std::string>& tables, const std::string& path,
                                 const std::string& text) {
    static const std::regex constant(
        R"(^\s*#\s*define\s+(\w+)\s+(\d+)\s*$|\b(?:constexpr|const)\b[^=;(){}"]*?\b(\w+)\s*(\[[^\]]*\])?\s*=\s*)");
    static const std::regex scalar(R"(^(\d+)[uUlL]*\s*(?:[;,]|$))");
    static const std::regex further(R"(^\s*(\w+)\s*=\s*(\d+)[uUlL]*\s*(?:[;,]|$))");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const bool tablesNamed = !InFolder(path, rules.tableNumberFolders);
    const bool transactionsBarred = !InFolder(path, rules.transactionFolders);
    std::vector<Violation> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string code = Code(lines[i]);
        const int number = static_cast<int>(i + 1);
        if (transactionsBarred && code.find("StartTransaction(") != std::string::npos)
            found.push_back({path, number,
                             "starts a transaction by hand: a compound write goes through "
                             "EnUneTransaction or TableTransaction (tables/base/Transaction.h)"});
        std::smatch m;
        if (!tablesNamed ||
            (code.find("const") == std::string::npos && code.find('#') == std::string::npos) ||
            !std::regex_search(code, m, constant))
            continue;
        const std::string name = m[1].matched ? m[1].str() : m[3].str();
        if (rules.notTables.count({path, name}))
            continue;
        const size_t after = static_cast<size_t>(m.position(0) + m.length(0));
        const std::string value = m[1].matched ? m[2].str() : code.substr(after);
        std::smatch one;
        if (std::regex_search(value, one, scalar)) {
            // The first declarator, then those that follow it on the line ("kA = 1, kB = 2;").
            std::vector<std::pair<std::string, std::string>> declared = {{name, one[1].str()}};
            std::string rest = value.substr(static_cast<size_t>(one.length(0)));
            for (std::smatch next; std::regex_search(rest, next, further);
                 rest = rest.substr(static_cast<size_t>(next.length(0))))
                declared.push_back({next[1].str(), next[2].str()});
            for (const auto& [each, literal] : declared)
                if (tables.count(std::stol(literal)) && !rules.notTables.count({path, each}))
                    found.push_back({path, number,
                                     each + " = " + literal + " is a table's number: use " +
                                         Use(tables, std::stol(literal))});
            continue;
        }
        if (value.find('{') == std::string::npos && !m[4].matched)
            continue;
        const std::vector<long> literals = Literals(Initializer(lines, i, after));
        std::string named;
        size_t count = 0;
        for (long n : literals)
            if (tables.count(n) && ++count <= 3)
                named += (named.empty() ? "" : ", ") + Use(tables, n);
        if (count >= 2 && count * 2 >= literals.size())
            found.push_back({path, number,
                             name + " holds " + std::to_string(count) +
                                 " bare table numbers: use " + named + (count > 3 ? ", ..." : "")});
    }
    return found;
}

std::vector<Violation> CheckTree(const NamingRules& rules,
                                 const std::map<long, std::string>& tables,
                                 const std::filesystem::path& root) {
    std::vector<Violation> found;
    for (const std::string& file : tx::layercheck::SourceFiles(root)) {
        const std::string text = tx::layercheck::ReadText(root / file);
        for (Violation& v : CheckFile(rules, tables, file, text))
            found.push_back(std::move(v));
        if (InFolder(file, rules.nativePathFolders) || rules.nativePathFolders.count(file))
            continue;
        std::filesystem::path header = root / file;
        header.replace_extension(".h");
        const std::string own = header != root / file && std::filesystem::exists(header)
                                    ? tx::layercheck::ReadText(header)
                                    : std::string();
        for (Violation& v : CheckNativePaths(file, text, own))
            found.push_back(std::move(v));
    }
    return found;
}

} // namespace tx::rulecheck
