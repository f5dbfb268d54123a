// The text of a PDF file as pdftotext reads it, laid out as on the page: a reader independent
// of the one that wrote it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tx::test {

inline std::string PdfText(const std::filesystem::path& pdf) {
    // The path goes to the shell in single quotes, a quote of its own ("d'articles") escaped.
    std::string quoted = "'";
    for (const char c : pdf.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    std::string text;
    if (FILE* out = popen(("pdftotext -layout " + quoted + " -").c_str(), "r")) {
        char buffer[8192];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
            text.append(buffer, n);
        pclose(out);
    }
    return text;
}

} // namespace tx::test
