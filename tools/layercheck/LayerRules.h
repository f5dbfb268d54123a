// The layer rules of the source tree and the check of every include against them.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tx::layercheck {

struct Rule {
    std::set<std::string> uses;  // folders this folder may include
    std::set<std::string> trees; // "folder/*": every folder under these may be included
    bool qt = false;             // may include Qt headers
    bool any = false;            // may include every folder
};

using Rules = std::map<std::string, Rule>;

// Reads the rules file; on a malformed line returns false with the reason in error.
bool ParseRules(const std::string& text, Rules& rules, std::string& error);

// One include going against the rules: "file:line: message".
struct Violation {
    std::string file;
    int line = 0;
    std::string message;
};

// Checks one source file (path relative to the tree's root) given its text. A file under
// tests/ includes test headers only from its own folder and from the shared fixtures
// (tests/support/), whatever its folder's rule allows.
std::vector<Violation> CheckFile(const Rules& rules, const std::string& path,
                                 const std::string& text);

// One quoted include of a source file: the file (relative to the tree's root), the line and the
// file it names.
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

// The quoted includes of one source file given its text.
std::vector<Include> QuotedIncludes(const std::string& path, const std::string& text);

// The cycles among top folders (the first part of a path, `maintenance` of
// `maintenance/copy/`): folders whose files include each other's, directly or through others,
// even where each include is allowed on its own. One violation per cycle, at the include that
// opens it, naming one include for each step. Only targets under a ruled folder count.
std::vector<Violation> TopFolderCycles(const Rules& rules, const std::vector<Include>& includes);

// The C++ sources of the tree under root, relative to it and sorted (build and hidden folders
// skipped).
std::vector<std::string> SourceFiles(const std::filesystem::path& root);

// The whole text of a file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

// Checks every C++ source of the tree under root (build folders skipped), then the cycles
// their includes make among top folders.
std::vector<Violation> CheckTree(const Rules& rules, const std::filesystem::path& root);

// The rule folders that no row of the map page names: a row is a table line ("| ... |") whose
// first cell names the folder as `folder/`.
std::vector<std::string> FoldersWithoutRow(const Rules& rules, const std::string& page);

} // namespace tx::layercheck
