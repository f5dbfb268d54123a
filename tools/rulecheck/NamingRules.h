// The naming rules a compiler cannot see: a table is named by its generated number, a compound
// write goes through the transaction helpers, not a hand-written start and end, and a path
// reaches the file system through the native conversion (NativePathRule.h).
#pragma once

#include "LayerRules.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tx::rulecheck {

using tx::layercheck::Violation;

struct NamingRules {
    std::set<std::string> transactionFolders; // may start and end a transaction by hand
    std::set<std::string> tableNumberFolders; // may name a table by a number of their own
    std::set<std::pair<std::string, std::string>> notTables; // (file, constant) equal by chance
    std::set<std::string> nativePathFolders; // may hand the program's text to the file system
};

// Reads the rules file; on a malformed line returns false with the reason in error.
bool ParseNamingRules(const std::string& text, NamingRules& rules, std::string& error);

// The table numbers declared by the dictionary sources ("table <number> <name>" lines), each
// with its table's name.
std::map<long, std::string> TableNumbers(const std::filesystem::path& dictionary);

// Checks one source file (path relative to the tree's root) given its text.
std::vector<Violation> CheckFile(const NamingRules& rules,
                                 const std::map<long, std::string>& tables, const std::string& path,
                                 const std::string& text);

// Checks every C++ source of the tree under root.
std::vector<Violation> CheckTree(const NamingRules& rules,
                                 const std::map<long, std::string>& tables,
                                 const std::filesystem::path& root);

} // namespace tx::rulecheck
