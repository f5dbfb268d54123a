// layercheck <rules file> <source root> [<map page>]: lists every include that goes against the
// layer rules as "file:line: message", and every ruled folder the map page has no row for, and
// fails when there is one.
#include "LayerRules.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: layercheck <rules file> <source root> [<map page>]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream text;
    text << in.rdbuf();
    tx::layercheck::Rules rules;
    std::string error;
    if (!in || !tx::layercheck::ParseRules(text.str(), rules, error)) {
        std::cerr << argv[1] << ": " << (in ? error : "cannot be read") << "\n";
        return 2;
    }
    const auto violations = tx::layercheck::CheckTree(rules, argv[2]);
    for (const auto& v : violations)
        std::cerr << v.file << ":" << v.line << ": " << v.message << "\n";
    if (!violations.empty())
        std::cerr << violations.size() << " include(s) against the layer rules of " << argv[1]
                  << "\n";
    std::vector<std::string> missing;
    if (argc == 4) {
        const std::string page = tx::layercheck::ReadText(argv[3]);
        if (page.empty()) {
            std::cerr << argv[3] << ": cannot be read\n";
            return 2;
        }
        missing = tx::layercheck::FoldersWithoutRow(rules, page);
        for (const std::string& folder : missing)
            std::cerr << argv[3] << ": no row for `" << folder << "/`, ruled in " << argv[1]
                      << "\n";
    }
    return violations.empty() && missing.empty() ? 0 : 1;
}
