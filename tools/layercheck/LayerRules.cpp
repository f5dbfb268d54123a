// Include checking: each #include of a source file is matched against the rule of the folder
// holding the file, so a lower layer that reaches up fails the build's tests with the place and
// the rule it breaks.
#include "LayerRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tx::layercheck {
namespace {

// Removing the carriage return lets files with Windows line ends parse like the others. Blank text
// returns early because substr would throw on a start of npos.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The slash must follow the folder name, so "core" contains "core/a.h" but neither "core2/a.h" nor
// "core" itself. The size test comes first to keep the index within the path.
bool StartsWithFolder(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// The longest rule folder containing path; empty when none does.
std::string FolderOf(const Rules& rules, const std::string& path) {
    // With rules for "a" and "a/b", the path "a/b/x.h" gives "a/b": the inner folder's rule
    // replaces the outer one and adds nothing to it.
    std::string best;
    for (const auto& [folder, rule] : rules)
        if (StartsWithFolder(path, folder) && folder.size() > best.size())
            best = folder;
    return best;
}

// The any flag is not described, because CheckFile asks for this text only when that flag is off.
std::string Describe(const std::string& folder, const Rule& rule) {
    std::string text = folder + " may use only";
    if (rule.uses.empty() && rule.trees.empty() && !rule.qt)
        return folder + " may use no other folder";
    for (const std::string& use : rule.uses)
        text += " " + use;
    for (const std::string& tree : rule.trees)
        text += " " + tree + "/*";
    if (rule.qt)
        text += " qt";
    return text;
}

bool InTrees(const Rule& rule, const std::string& folder) {
    return std::any_of(rule.trees.begin(), rule.trees.end(),
                       [&](const std::string& tree) { return StartsWithFolder(folder, tree); });
}

// The test programs' tree, and the fixtures every test may include.
const std::string kTests = "tests";
const std::string kTestSupport = "tests/support";

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Without a slash the whole path is returned, so a bare file name becomes its own top, which
// normally matches no ruled folder.
std::string Top(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// One #include line: its number, the file it names and whether in angle brackets.
struct IncludeLine {
    int line = 0;
    std::string target;
    bool angled = false;
};

// Works on text alone, one line at a time, without running the preprocessor, so an include inside
// a disabled #if block is counted too.
std::vector<IncludeLine> Includes(const std::string& text) {
    std::vector<IncludeLine> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trim(line);
        if (line.compare(0, 1, "#") != 0)
            continue;
        // Trimming again after the hash accepts the spaced form "#  include".
        line = Trim(line.substr(1));
        // Only the prefix is compared, so include_next gets past this test, but what remains
        // starts with an underscore and is dropped below.
        if (line.compare(0, 7, "include") != 0)
            continue;
        line = Trim(line.substr(7));
        if (line.size() < 2)
            continue;
        // The opening character decides the closing one. An include that names a macro has
        // neither, gets 0 and is skipped. For "a/b.h" in quotes followed by a comment, the closing
        // quote is at position 6 and the five characters between are kept.
        const char close = line[0] == '<' ? '>' : line[0] == '"' ? '"' : 0;
        const size_t end = close ? line.find(close, 1) : std::string::npos;
        if (end != std::string::npos)
            found.push_back({number, line.substr(1, end - 1), close == '>'});
    }
    return found;
}

// Matches names such as QString through the capital second letter and QtCore through the prefix.
// The cast is needed because isupper is undefined for negative char values.
bool IsQtHeader(const std::string& name) {
    return name.size() > 1 && name[0] == 'Q' &&
           (std::isupper(static_cast<unsigned char>(name[1])) || name.compare(0, 2, "Qt") == 0);
}

} // namespace

bool ParseRules(const std::string& text, Rules& rules, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const size_t colon = line.find(':');
        // A missing colon yields an empty folder and so the same error as a missing name. The text
        // after the colon is taken only once that case has returned.
        const std::string folder = colon == std::string::npos ? "" : Trim(line.substr(0, colon));
        if (folder.empty() || rules.count(folder)) {
            error = "line " + std::to_string(number) +
                    (folder.empty() ? ": expected \"folder: uses\"" : ": folder ruled twice");
            return false;
        }
        // The entry is created even when nothing follows the colon: such a folder is ruled and may
        // use no other, whereas a folder without a line is not checked against any rule.
        Rule& rule = rules[folder];
        std::istringstream uses(line.substr(colon + 1));
        for (std::string use; uses >> use;) {
            if (use == "qt")
                rule.qt = true;
            else if (use == "*")
                rule.any = true;
            else if (use.size() > 2 && use.compare(use.size() - 2, 2, "/*") == 0)
                rule.trees.insert(use.substr(0, use.size() - 2));
            else
                rule.uses.insert(use);
        }
    }
    return true;
}

std::vector<Violation> CheckFile(const Rules& rules, const std::string& path,
                                 const std::string& text) {
    std::vector<Violation> found;
    const bool test = StartsWithFolder(path, kTests);
    const std::string folder = FolderOf(rules, path);
    // A file outside all ruled folders is passed over, except under tests, where the rule on test
    // headers applies even without a folder rule.
    if (folder.empty() && !test)
        return found;
    for (const IncludeLine& include : Includes(text)) {
        const std::string& target = include.target;
        if (include.angled) {
            // Angle brackets are checked for Qt headers only. The empty folder must be tested
            // first, since at throws for a folder without a rule.
            if (!folder.empty() && IsQtHeader(target) && !rules.at(folder).qt &&
                !rules.at(folder).any)
                found.push_back({path, include.line,
                                 "includes <" + target +
                                     ">: " + Describe(folder, rules.at(folder)) + " (no Qt)"});
            continue;
        }
        // Comes before the folder's own rule so that "*" cannot lift it. From tests/a/t.cpp,
        // "tests/b/h.h" is refused because the parents differ, while "tests/support/h.h" goes on
        // to the rule below.
        if (test && StartsWithFolder(target, kTests) && !StartsWithFolder(target, kTestSupport) &&
            Parent(target) != Parent(path)) {
            found.push_back({path, include.line,
                             "includes \"" + target +
                                 "\": a test includes only its own folder's headers and the "
                                 "shared fixtures of " +
                                 kTestSupport + "/"});
            continue;
        }
        if (folder.empty() || rules.at(folder).any)
            continue;
        const Rule& rule = rules.at(folder);
        const std::string used = FolderOf(rules, target);
        // A target under no ruled folder, such as a bare sibling name, is accepted. Uses are
        // compared with the innermost ruled folder, so allowing "core" does not allow "core/io"
        // when that has its own rule.
        if (used.empty() || used == folder || rule.uses.count(used) || InTrees(rule, used))
            continue;
        found.push_back(
            {path, include.line, "includes \"" + target + "\": " + Describe(folder, rule)});
    }
    return found;
}

std::vector<Include> QuotedIncludes(const std::string& path, const std::string& text) {
    std::vector<Include> quoted;
    for (const IncludeLine& include : Includes(text))
        if (!include.angled)
            quoted.push_back({path, include.line, include.target});
    return quoted;
}

std::vector<Violation> TopFolderCycles(const Rules& rules, const std::vector<Include>& includes) {
    // The top folders that hold a ruled folder, and for each pair of them the first include
    // that goes from one to the other.
    std::set<std::string> tops;
    for (const auto& [folder, rule] : rules)
        tops.insert(Top(folder));
    std::map<std::string, std::map<std::string, const Include*>> edges;
    for (const Include& include : includes) {
        const std::string from = Top(include.file), to = Top(include.target);
        // Includes within one top folder are left out, so each cycle has at least two folders.
        // Only the first include found for a pair is kept, which makes the report depend on the
        // order of the list. The stored pointers refer into the caller's vector.
        if (from != to && tops.count(from) && tops.count(to) &&
            !FolderOf(rules, include.target).empty() && !edges[from].count(to))
            edges[from][to] = &include;
    }
    // Each cycle is reported once, from its smallest folder: the shortest way back to it
    // through folders after it.
    std::vector<Violation> found;
    // A breadth-first search from each top folder, where cameFrom records the folder each one was
    // first reached from. For a to b to c to a, the search from a closes the cycle; the one from b
    // stops at c, because a sorts before b.
    for (const std::string& start : tops) {
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> queue = {start};
        bool closed = false;
        for (size_t at = 0; at < queue.size() && !closed; ++at)
            for (const auto& [next, include] : edges[queue[at]]) {
                if (next == start) {
                    cameFrom[start] = queue[at];
                    closed = true;
                    break;
                }
                if (next > start && !cameFrom.count(next)) {
                    cameFrom[next] = queue[at];
                    queue.push_back(next);
                }
            }
        if (!closed)
            continue;
        // The way is rebuilt backwards from the end. With b reached from a, c from b and a from c,
        // the path grows from {a} to {c, a}, then {b, c, a}, and the last insert makes it {a, b,
        // c, a}.
        std::vector<std::string> path = {start};
        for (std::string at = cameFrom[start]; at != start; at = cameFrom[at])
            path.insert(path.begin(), at);
        path.insert(path.begin(), start);
        std::string message = "top folders include each other:";
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // Each neighbouring pair in the path was joined by the search through an entry in
            // edges, so the pointer is set.
            const Include& step = *edges[path[i]][path[i + 1]];
            message += (i ? " -> " : " ") + path[i] + " (" + step.file + ":" +
                       std::to_string(step.line) + " includes \"" + step.target + "\")";
        }
        message += " -> " + start;
        const Include& first = *edges[path[0]][path[1]];
        found.push_back({first.file, first.line, message});
    }
    return found;
}

std::vector<std::string> SourceFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    // The iterator is handled by hand because skipping a folder's contents needs
    // disable_recursion_pending on it.
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // Any folder whose name begins with "build" is skipped, "builder" included. The root's own
        // name is not tested.
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp"))
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    }
    // Directory order is unspecified. Sorting keeps reports stable and fixes which include
    // TopFolderCycles picks for each pair.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each file is read once for both checks. Cycles can be sought only after the loop, when the
// includes of the whole tree are gathered.
std::vector<Violation> CheckTree(const Rules& rules, const std::filesystem::path& root) {
    std::vector<Violation> found;
    std::vector<Include> includes;
    for (const std::string& file : SourceFiles(root)) {
        const std::string text = ReadText(root / file);
        for (Violation& v : CheckFile(rules, file, text))
            found.push_back(std::move(v));
        for (Include& include : QuotedIncludes(file, text))
            includes.push_back(std::move(include));
    }
    for (Violation& v : TopFolderCycles(rules, includes))
        found.push_back(std::move(v));
    return found;
}

// A row starting "| `a/b/` and `c/` |" names a/b and c. A quoted word without the final slash is
// not taken as a folder. The result follows the sorted order of the rules.
std::vector<std::string> FoldersWithoutRow(const Rules& rules, const std::string& page) {
    std::set<std::string> named;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (line.size() < 2 || line[0] != '|')
            continue;
        // When the row has no second bar, find returns npos and the count stays huge, so the cell
        // runs to the end of the line.
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (size_t open = cell.find('`'); open != std::string::npos;
             open = cell.find('`', open + 1)) {
            const size_t close = cell.find('`', open + 1);
            if (close == std::string::npos)
                break;
            const std::string name = cell.substr(open + 1, close - open - 1);
            if (name.size() > 1 && name.back() == '/')
                named.insert(name.substr(0, name.size() - 1));
            // Moving on to the closing backquote makes the next search start after it, so the text
            // between two names is not mistaken for a name.
            open = close;
        }
    }
    std::vector<std::string> missing;
    for (const auto& [folder, rule] : rules)
        if (!named.count(folder))
            missing.push_back(folder);
    return missing;
}

} // namespace tx::layercheck
