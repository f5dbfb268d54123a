// Reading the string table sources: one entry per line, `<id>[ <name>]<TAB><French>[<TAB><Swiss>]`,
// UTF-8 with the escapes \n \t \\, blank lines and lines starting with '#' ignored. A string
// that code names gets a C++ name (kSomething), generated as a constant of its id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::tools {

struct StringSourceEntry {
    uint32_t id = 0;
    std::string name;                 // C++ constant name, or empty
    std::string text;                 // Windows-1252
    std::optional<std::string> swiss; // Windows-1252
    std::string origin;               // "file:line", for error messages
};

// Parses every file and checks the whole set: each line well formed, every text representable
// in Windows-1252, no id or name defined twice. Returns the entries sorted by id, or nothing with
// the problems written to `errors`, one per line.
std::optional<std::vector<StringSourceEntry>>
ReadStringSources(const std::vector<std::string>& files, std::string& errors);

} // namespace tx::tools
