// The naming checks: constants that repeat a table's generated number, and transactions started
// by hand, found line by line in the sources so that a slip fails the tests with its place.
#include "NamingRules.h"

#include "NativePathRule.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace tx::rulecheck {
namespace {

// A folder matches only what lies below it, at a path separator: "tables/base" covers
// "tables/base/Transaction.h", but neither "tables/base2/X.h" nor the bare path "tables/base".
// Entries are therefore written without a trailing slash.
bool InFolder(const std::string& path, const std::set<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
            path[folder.size()] == '/')
            return true;
    return false;
}

// The line without its "//" comment and with the insides of its string and character literals
// blanked; a line inside a block comment reads as empty.
std::string Code(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && (line[first] == '*' || line.compare(first, 2, "/*") == 0))
        return std::string();
    std::string code;
    // The quote character of the literal being read, 0 outside one. It starts at 0 again on the
    // next line, so a literal ends with its line at the latest.
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            // An escaped character takes two blanks, so an escaped quote does not close the
            // literal and the columns stay those of the source line. The callers rely on this when
            // they cut the result by position.
            if (c == '\\' && i + 1 < line.size()) {
                code += "  ";
                ++i;
            } else if (c == quote) {
                code += c;
                quote = 0;
            } else {
                code += ' ';
            }
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else {
            // A quote after a digit separates digits ("1'000"), it opens nothing.
            if (c == '"' ||
                (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(line[i - 1])))))
                quote = c;
            code += c;
        }
    }
    return code;
}

// The integer literals of a text, hexadecimal and floating ones left out.
std::vector<long> Literals(const std::string& text) {
    // The character after a number is only looked at, not consumed, so in "1116,1427" the comma
    // can still introduce the second number. "{1116, 0x1F, 2.5}" gives 1116 alone: the 0 is
    // followed by a letter, the 2 by a point, and the 5 is preceded by one.
    static const std::regex literal(R"((?:^|[^\w.])(\d+)[uUlL]*(?![\w.]))");
    std::vector<long> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
         it != std::sregex_iterator(); ++it)
        found.push_back(std::stol((*it)[1].str()));
    return found;
}

// From the braced initializer opening at lines[at] (after `from`), the text up to its closing
// brace; `last` is the line where it ends.
std::string Initializer(const std::vector<std::string>& lines, size_t at, size_t from,
                        size_t& last) {
    std::string text;
    int depth = 0;
    // `from` counts for the first line only; later lines are read from column 0. The text also
    // ends at a semicolon outside braces, as in "= kOther;", and at the end of the file, with
    // `last` then on the last line.
    for (size_t i = at; i < lines.size(); ++i, from = 0) {
        last = i;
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
        // Stands for the line break; without it a line ending in 1116 and a next one starting with
        // 1427 would read as the single number 11161427.
        text += ' ';
    }
    return text;
}

// The point counts as part of a word so that neither half of "2.5" is taken for a whole number.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// The last character of the code before column `at` of line `i` that is not a blank, looking
// back over earlier lines; 0 when there is none.
char Before(const std::vector<std::string>& code, size_t i, size_t at) {
    for (;;) {
        // Column 0 has nothing before it, and at - 1 would wrap around there. An empty line, which
        // is also what a comment line becomes, takes this path too and sends the search one line
        // further up.
        const size_t last = at == 0 ? std::string::npos : code[i].find_last_not_of(" \t\r", at - 1);
        if (last != std::string::npos)
            return code[i][last];
        if (i == 0)
            return 0;
        --i;
        at = code[i].size();
    }
}

// The number must be a key of `tables`, since at() throws otherwise; the callers test it with
// count() first.
std::string Use(const std::map<long, std::string>& tables, long number) {
    return "tx::rec::" + tables.at(number) + "::kTable";
}

// Constants and macros whose value is a table's number, and constant arrays that hold mostly
// table numbers.
void CheckConstants(const NamingRules& rules, const std::map<long, std::string>& tables,
                    const std::string& path, const std::vector<std::string>& lines,
                    const std::vector<std::string>& code, std::vector<bool>& covered,
                    std::vector<Violation>& found) {
    // Groups 1 and 2 are a macro's name and value, group 3 a constant's name and group 4 its array
    // brackets. The match runs past an "=" and the blanks after it, but stops before a "{", so
    // what follows it is the whole value, opening brace included.
    static const std::regex constant(
        R"(^\s*#\s*define\s+(\w+)\s+(\d+)\s*$|\b(?:constexpr|const)\b[^=;(){}"]*?\b(\w+)\s*(\[[^\]]*\])?\s*(?:=\s*|(?=\{)))");
    // The number has to be the whole value: "1190;", "1190," and "{1190}" match, "1190 + 1" does
    // not.
    static const std::regex scalar(R"(^(?:(\d+)[uUlL]*\s*(?:[;,]|$)|\{\s*(\d+)[uUlL]*\s*\}))");
    static const std::regex further(R"(^\s*(\w+)\s*=\s*(\d+)[uUlL]*\s*(?:[;,]|$))");
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        std::smatch m;
        // The plain searches spare most lines the far slower regular expression.
        if ((code[i].find("const") == std::string::npos &&
             code[i].find('#') == std::string::npos) ||
            !std::regex_search(code[i], m, constant))
            continue;
        // Marked before the exemption below is looked up, so that a constant listed as not-a-table
        // does not come back from CheckLiterals as a bare number on this line.
        covered[i] = true;
        const std::string name = m[1].matched ? m[1].str() : m[3].str();
        if (rules.notTables.count({path, name}))
            continue;
        // For "constexpr long kA = 1190;" the value is "1190;", for "constexpr long kA{1190};" it
        // is "{1190};". `scalar` is anchored at its start and needs it without leading blanks.
        const size_t after = static_cast<size_t>(m.position(0) + m.length(0));
        const std::string value = m[1].matched ? m[2].str() : code[i].substr(after);
        std::smatch one;
        if (std::regex_search(value, one, scalar)) {
            // The first declarator, then those that follow it on the line ("kA = 1, kB = 2;").
            std::vector<std::pair<std::string, std::string>> declared = {
                {name, one[1].matched ? one[1].str() : one[2].str()}};
            // The scalar's match includes its comma: from "1190, kB = 1116;" the rest is " kB =
            // 1116;", which `further` reads as the next declarator. The loop ends at the first
            // piece of another form. Name and number are copied before `rest` is cut, because
            // `next` points into it.
            std::string rest = value.substr(static_cast<size_t>(one.length(0)));
            for (std::smatch next; std::regex_search(rest, next, further);
                 rest = rest.substr(static_cast<size_t>(next.length(0))))
                declared.push_back({next[1].str(), next[2].str()});
            // The exemption is looked up again for each name, as the test above knew only the
            // first one on the line.
            for (const auto& [each, literal] : declared)
                if (tables.count(std::stol(literal)) && !rules.notTables.count({path, each}))
                    found.push_back({path, number,
                                     each + " = " + literal + " is a table's number: use " +
                                         Use(tables, std::stol(literal))});
            continue;
        }
        // Array brackets are enough to go on, since the opening brace may stand on the next line.
        if (value.find('{') == std::string::npos && !m[4].matched)
            continue;
        size_t last = i;
        const std::vector<long> literals = Literals(Initializer(lines, i, after, last));
        // Covers the initializer down to its last line, reported or not, so that CheckLiterals
        // does not report its elements one by one.
        std::fill(covered.begin() + long(i), covered.begin() + long(last) + 1, true);
        std::string named;
        size_t count = 0;
        // All table numbers are counted, repeated ones too, but only the first three are spelled
        // out in the message.
        for (long n : literals)
            if (tables.count(n) && ++count <= 3)
                named += (named.empty() ? "" : ", ") + Use(tables, n);
        // At least two, and at least half of the literals: {1116, 1427, 5, 6} is reported (2 * 2
        // >= 4), {1116, 1427, 5, 6, 7} is not (4 < 5).
        if (count >= 2 && count * 2 >= literals.size())
            found.push_back({path, number,
                             name + " holds " + std::to_string(count) +
                                 " bare table numbers: use " + named + (count > 3 ? ", ..." : "")});
    }
}

// Enumerations whose values are mostly table numbers ("kGraphClient = 1190,"): two at least
// and half of the enumerators given a value. A lone enumerator that equals a table's number
// among others is a control or a command that does by chance.
void CheckEnumerations(const NamingRules& rules, const std::map<long, std::string>& tables,
                       const std::string& path, const std::vector<std::string>& code,
                       std::vector<bool>& covered, std::vector<Violation>& found) {
    // The opening brace must be on the line of the "enum"; a forward declaration ends in a
    // semicolon first and does not match.
    static const std::regex enumeration(R"(\benum\b[^;{]*\{)");
    // The end of the text is accepted after the value because the body is cut just before its
    // closing brace: the last enumerator of "kA = 1190, kB = 1116 }" is seen without the brace.
    static const std::regex enumerator(R"((\w+)\s*=\s*(\d+)[uUlL]*\s*(?=[,}]|$))");
    for (size_t i = 0; i < code.size(); ++i) {
        std::smatch m;
        if (code[i].find("enum") == std::string::npos ||
            !std::regex_search(code[i], m, enumeration))
            continue;
        // The body, line by line, up to the brace that closes it.
        std::vector<Violation> named;
        size_t valued = 0;
        int depth = 0;
        // Starts on the opening brace itself, the last character of the match, so depth is 1 from
        // the first step and returns to 0 only at the brace that closes the enumeration.
        for (size_t at = i, from = size_t(m.position(0) + m.length(0)) - 1; at < code.size();
             ++at, from = 0) {
            // Body lines are covered even when nothing is reported, so an enumerator that equals a
            // table's number by chance is not picked up again by CheckLiterals.
            covered[at] = true;
            size_t end = from;
            for (; end < code[at].size(); ++end)
                if (code[at][end] == '{')
                    ++depth;
                else if (code[at][end] == '}' && --depth == 0)
                    break;
            const std::string body = code[at].substr(from, end - from);
            for (auto it = std::sregex_iterator(body.begin(), body.end(), enumerator);
                 it != std::sregex_iterator(); ++it) {
                // Only enumerators with a decimal value count towards the half; those without a
                // value do not water it down.
                ++valued;
                const long value = std::stol((*it)[2].str());
                if (tables.count(value) && !rules.notTables.count({path, (*it)[1].str()}))
                    named.push_back({path, int(at + 1),
                                     (*it)[1].str() + " = " + (*it)[2].str() +
                                         " is a table's number: use " + Use(tables, value)});
            }
            if (depth == 0) {
                // The scan goes on at the line after the closing brace.
                i = at;
                break;
            }
        }
        if (named.size() >= 2 && named.size() * 2 >= valued)
            found.insert(found.end(), named.begin(), named.end());
    }
}

// Table numbers written as a call's argument, an element of a braced list or a case label
// ("AllocTable(1190)", "{1116, 1427}", "case 2005:"), outside the constants and enumerations
// judged above. The year of a date ("EDate(31, 12, 9999)") is not a table.
void CheckLiterals(const NamingRules& rules, const std::map<long, std::string>& tables,
                   const std::string& path, const std::vector<std::string>& code,
                   const std::vector<bool>& covered, std::vector<Violation>& found) {
    // Applied to the text left of the number: before 9999 in "EDate(31, 12, 9999)" it finds "(31,
    // 12, ". Day, month and year must therefore stand on the same line.
    static const std::regex dateBefore(R"(\(\s*\d{1,2}\s*,\s*\d{1,2}\s*,\s*$)");
    static const std::regex caseBefore(R"(\bcase\s+$)");
    for (size_t i = 0; i < code.size(); ++i) {
        const std::string& line = code[i];
        if (covered[i])
            continue;
        // The loop has no step of its own, so each path through the body must move `at` forward,
        // or it would not end.
        for (size_t at = 0; at < line.size();) {
            // Digits inside a name, behind a decimal point or behind a digit separator do not
            // start a number: "k1190" and the 190 of "1'190" are passed over one character at a
            // time.
            if (!std::isdigit(static_cast<unsigned char>(line[at])) ||
                (at > 0 && (IsWordChar(line[at - 1]) || line[at - 1] == '\''))) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
                ++end;
            const std::string digits = line.substr(at, end - at);
            const size_t start = at;
            // Moved past the digits before the tests below, so that their `continue` cannot meet
            // the same number again. `end` then goes on over a suffix such as "UL".
            at = end;
            while (end < line.size() && std::strchr("uUlL", line[end]) != nullptr)
                ++end;
            // Numbers of one or two digits are not judged here. The limit of nine keeps std::stol
            // in range even where long has 32 bits, as 999999999 is below 2147483647.
            if (digits.size() < 3 || digits.size() > 9 ||
                (end < line.size() && IsWordChar(line[end])))
                continue;
            const long value = std::stol(digits);
            // The exemption is looked up under the digits themselves, so a not-a-table rule can
            // name a bare number of a file as well as a constant.
            if (!tables.count(value) || rules.notTables.count({path, digits}))
                continue;
            const size_t next = line.find_first_not_of(" \t\r", end);
            const char after = next == std::string::npos ? 0 : line[next];
            // Looks back over line breaks, so an element that opens a line of a long list still
            // finds the comma or brace before it. In the other direction a line's end, `after`
            // being 0, is accepted as a separator.
            const char before = Before(code, i, start);
            const bool label = after == ':' && std::regex_search(line.substr(0, start), caseBefore);
            const bool listed = (before == '(' || before == ',' || before == '{') &&
                                (after == ')' || after == ',' || after == '}' || after == 0);
            // In "AllocTable(1190)" the number stands between "(" and ")" and is reported; in "if
            // (n == 1190)" the "=" before it rules it out. "case 2005:" passes as a label, while
            // the colon of "a ? 1190 : 0" does not count, having no "case" in front.
            if (!label && !(listed && !std::regex_search(line.substr(0, start), dateBefore)))
                continue;
            found.push_back(
                {path, int(i + 1), digits + " is a table's number: use " + Use(tables, value)});
        }
    }
}

// A right or a command asked for by its bare number ("HasRight(173)", "PostCommand(20213)").
void CheckRightsAndCommands(const std::string& path, const std::vector<std::string>& code,
                            std::vector<Violation>& found) {
    // The number must be the only argument: a call with a second one does not match.
    static const std::regex bare(R"(\b(HasRight|PostCommand)\s*\(\s*(\d+)[uUlL]*\s*\))");
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i].find("HasRight") == std::string::npos &&
            code[i].find("PostCommand") == std::string::npos)
            continue;
        for (auto m = std::sregex_iterator(code[i].begin(), code[i].end(), bare);
             m != std::sregex_iterator(); ++m)
            found.push_back({path, int(i + 1),
                             (*m)[0].str() + " names a " +
                                 ((*m)[1].str() == "HasRight" ? "right" : "command") +
                                 " by its number: give the number a name"});
    }
}

// A document kind compared with or set to a bare number (a TypePiece() equal to 23, a kind from
// 19 on, "case 24:" of a switch on a kind, "SetTypePiece(23)", a kind given 25): the kinds have
// names and predicates of their own.
void CheckKinds(const std::string& path, const std::vector<std::string>& code,
                std::vector<Violation>& found) {
    // Groups 1 and 2 are the number to the right and to the left of a comparison; 3 and 4 are
    // numbers being set, by SetTypePiece or by assignment to `kind`. The assignment counts only
    // for 9 to 27, the others for any number of one or two digits. The message below is chosen by
    // which group matched.
    static const std::regex compared(
        R"((?:TypePiece\(\)|\bkind)\s*(?:==|!=|>=|<=|>|<)\s*(\d{1,2})\b|\b(\d{1,2})\s*(?:==|!=|>=|<=|>|<)\s*(?:\w+\.)*(?:TypePiece\(\)|kind\b)|\bSetTypePiece\s*\(\s*(\d{1,2})\s*\)|\bkind\s*=\s*(9|1\d|2[0-7])\s*;)");
    // The condition may hold one level of nested parentheses before the kind, as a call with
    // arguments does.
    static const std::regex kindSwitch(
        R"(\bswitch\s*\((?:[^()]|\([^()]*\))*(?:TypePiece\(\)|\bkind\b)[^)]*\)\s*\{?)");
    static const std::regex label(R"(\bcase\s+(\d{1,2})\s*:)");
    const std::string advice = ": use the kinds' names and predicates (dossier/PieceKinds.h)";
    for (size_t i = 0; i < code.size(); ++i) {
        const std::string& line = code[i];
        if (line.find("kind") == std::string::npos && line.find("TypePiece") == std::string::npos)
            continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), compared);
             it != std::sregex_iterator(); ++it)
            found.push_back({path, int(i + 1),
                             (*it)[3].matched || (*it)[4].matched
                                 ? "a document kind set to " +
                                       ((*it)[3].matched ? (*it)[3].str() : (*it)[4].str()) + advice
                                 : "a document kind compared with " +
                                       ((*it)[1].matched ? (*it)[1].str() : (*it)[2].str()) +
                                       advice});
        std::smatch m;
        if (line.find("switch") == std::string::npos || !std::regex_search(line, m, kindSwitch))
            continue;
        // The switch's body, up to the brace that closes it.
        int depth = 0;
        // Depth is also 0 before the first brace, which may stand on a later line; without this
        // flag the loop would stop before reading the body.
        bool opened = false;
        for (size_t at = i; at < code.size() && !(opened && depth == 0); ++at) {
            // Starts at the "switch", so that a brace closing an earlier block on the same line
            // does not upset the depth. The outer `i` stays where it is, so the body's lines still
            // get their own check for comparisons.
            const size_t from = at == i ? size_t(m.position(0)) : 0;
            for (size_t c = from; c < code[at].size(); ++c)
                if (code[at][c] == '{')
                    ++depth, opened = true;
                else if (code[at][c] == '}')
                    --depth;
            std::smatch l;
            // Labels are looked for below the switch's own line, one to a line.
            if (at != i && std::regex_search(code[at], l, label))
                found.push_back(
                    {path, int(at + 1),
                     "a document kind compared with " + l[1].str() + " (a case label)" + advice});
        }
    }
}

} // namespace

// Reads one "key: words" rule per line. A key may come back on several lines, whose values add up
// in the sets. It stops at the first line it cannot read, and `rules` then keeps what the lines
// before it gave.
bool ParseNamingRules(const std::string& text, NamingRules& rules, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A comment needs its "#" in the first column; an indented one is read as a rule and
        // refused.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#')
            continue;
        const size_t colon = line.find(':');
        const std::string key = colon == std::string::npos ? "" : line.substr(0, colon);
        // Without a colon, npos + 1 wraps to 0 and the whole line is split, which does no harm:
        // the key is empty and the line ends in the error below. Splitting at white space also
        // drops the "\r" of a Windows line end.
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

// Reads the .tbl files directly in the folder, not those of its subfolders. A line "table 1190
// Foo" gives tables[1190] = "Foo", which the messages turn into tx::rec::Foo::kTable. A folder
// that cannot be opened throws.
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

// `path` is compared as text with the folders and files of the rules, so it must be written as
// they are, relative to the source root.
std::vector<Violation> CheckFile(const NamingRules& rules,
                                 const std::map<long, std::string>& tables, const std::string& path,
                                 const std::string& text) {
    // The two run in parallel, the same index being the same source line; a reported line number
    // is that index plus one.
    std::vector<std::string> lines, code;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        code.push_back(Code(line));
    }
    std::vector<Violation> found;
    // The listed folders are the ones allowed to start transactions. This check comes before the
    // return below, so it also holds for folders exempt from the table numbers.
    if (!InFolder(path, rules.transactionFolders))
        for (size_t i = 0; i < code.size(); ++i)
            if (code[i].find("StartTransaction(") != std::string::npos)
                found.push_back(
                    {path, int(i + 1),
                     "starts a transaction by hand: a compound write goes through "
                     "EnUneTransaction or TableTransaction (tables/base/Transaction.h)"});
    // The exemption reaches beyond table numbers: the checks of rights, commands and document
    // kinds are skipped as well.
    if (InFolder(path, rules.tableNumberFolders))
        return found;
    // The lines that declared constants and enumerations cover: their numbers are judged as
    // such, not again as bare literals.
    std::vector<bool> covered(lines.size(), false);
    // CheckConstants and CheckEnumerations must run before CheckLiterals, which only reads
    // `covered`; the other way round their numbers would be reported twice.
    CheckConstants(rules, tables, path, lines, code, covered, found);
    CheckEnumerations(rules, tables, path, code, covered, found);
    CheckLiterals(rules, tables, path, code, covered, found);
    CheckRightsAndCommands(path, code, found);
    CheckKinds(path, code, found);
    // The checks append one after the other, each from the top of the file. Sorting by line merges
    // them, and the stable sort keeps the order of the checks for findings on the same line.
    std::stable_sort(found.begin(), found.end(),
                     [](const Violation& a, const Violation& b) { return a.line < b.line; });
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
        // An entry may be a folder or a single file: InFolder matches the first kind, the exact
        // lookup the second.
        if (InFolder(file, rules.nativePathFolders) || rules.nativePathFolders.count(file))
            continue;
        std::filesystem::path header = root / file;
        header.replace_extension(".h");
        // For "a/B.cpp" this is the text of "a/B.h" when that exists. A header's replaced name is
        // its own, so it gets an empty text instead of being read a second time as its own
        // companion.
        const std::string own = header != root / file && std::filesystem::exists(header)
                                    ? tx::layercheck::ReadText(header)
                                    : std::string();
        for (Violation& v : CheckNativePaths(file, text, own))
            found.push_back(std::move(v));
    }
    return found;
}

} // namespace tx::rulecheck
