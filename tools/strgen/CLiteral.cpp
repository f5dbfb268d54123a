/*
 * Builds a quoted C++ literal byte by byte, escaping what a source file could not carry unchanged.
 */
#include "tools/strgen/CLiteral.h"

#include <cstdio>

namespace tx::tools {

std::string CLiteral(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char octal[8];
            // Three octal digits are the most an escape takes, so a digit that follows stays text.
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

} // namespace tx::tools
