// dictgen: reads the dictionary sources, refuses them with every fault listed when they do not
// hold together, and otherwise writes the compiled descriptors and the record views.
// Usage: dictgen <output folder> <source file>...
#include "Model.h"

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dictgen <output folder> <source file>...\n");
        return 2;
    }
    dictgen::Dictionary dico;
    std::vector<std::string> errors;
    for (int i = 2; i < argc; ++i)
        dictgen::ParseFile(argv[i], dico, errors);
    std::sort(dico.tables.begin(), dico.tables.end(),
              [](const dictgen::Table& a, const dictgen::Table& b) { return a.number < b.number; });
    if (errors.empty())
        dictgen::Validate(dico, errors);
    for (const std::string& e : errors)
        std::fprintf(stderr, "dictgen: %s\n", e.c_str());
    if (!errors.empty())
        return 1;
    std::string error;
    if (!dictgen::Emit(dico, argv[1], error)) {
        std::fprintf(stderr, "dictgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
