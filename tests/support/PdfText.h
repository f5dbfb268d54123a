// The text of a PDF file as pdftotext reads it, laid out as on the page, and its document
// information as pdfinfo reads it: readers independent of the one that wrote it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace tx::test {

// What `tool` (a poppler command with its options) prints for `pdf` followed by `after`.
inline std::string PdfToolOutput(const std::string& tool, const std::filesystem::path& pdf,
                                 const std::string& after = {}) {
    // The path goes to the shell in single quotes, a quote of its own ("d'articles") escaped.
    std::string quoted = "'";
    for (const char c : pdf.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    std::string text;
    if (FILE* out = popen((tool + " " + quoted + after).c_str(), "r")) {
        char buffer[8192];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
            text.append(buffer, n);
        pclose(out);
    }
    return text;
}

inline std::string PdfText(const std::filesystem::path& pdf) {
    return PdfToolOutput("pdftotext -layout", pdf, " -");
}

// "Creator:", "Pages:", "Page size:" and the other lines of pdfinfo.
inline std::string PdfInfo(const std::filesystem::path& pdf) {
    return PdfToolOutput("pdfinfo", pdf);
}

} // namespace tx::test
