// rulecheck <rules file> <source root>: lists every constant that repeats a table's generated
// number, every transaction started by hand where the rules do not allow it and every path
// handed to the file system in the program's text, as "file:line: message", and fails when
// there is one.
#include "NamingRules.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rulecheck <rules file> <source root>\n";
        return 2;
    }
    tx::rulecheck::NamingRules rules;
    std::string error;
    const std::string text = tx::layercheck::ReadText(argv[1]);
    if (text.empty() || !tx::rulecheck::ParseNamingRules(text, rules, error)) {
        std::cerr << argv[1] << ": " << (text.empty() ? "cannot be read" : error) << "\n";
        return 2;
    }
    const std::filesystem::path root = argv[2];
    const auto tables = tx::rulecheck::TableNumbers(root / "dictionary");
    if (tables.empty()) {
        std::cerr << (root / "dictionary").string() << ": no table declared\n";
        return 2;
    }
    const auto violations = tx::rulecheck::CheckTree(rules, tables, root);
    for (const auto& v : violations)
        std::cerr << v.file << ":" << v.line << ": " << v.message << "\n";
    if (!violations.empty())
        std::cerr << violations.size() << " place(s) against the naming rules of " << argv[1]
                  << "\n";
    return violations.empty() ? 0 : 1;
}
