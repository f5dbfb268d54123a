// uirc <output.cpp> <source.txt>...: compiles the window resource sources into C++.
#include "tools/uirc/UiSource.h"

#include <cstdio>
#include <fstream>

// Checks and parses all the sources in one go, then generates the C++ text. The output goes to a
// sibling .tmp file that is renamed over the target, so a source error leaves an existing output
// untouched.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: uirc <output.cpp> <source.txt>...\n");
        return 2;
    }
    std::string errors;
    const auto res = tx::tools::ReadUiSources({argv + 2, argv + argc}, errors);
    if (!res) {
        std::fputs(errors.c_str(), stderr);
        return 1;
    }
    const std::string code = tx::tools::GenerateUiResources(*res);
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << code;
        if (!out)
            return 1;
    }
    return std::rename(tmp.c_str(), argv[1]) == 0 ? 0 : 1;
}
