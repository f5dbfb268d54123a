// EResourceModule: a table of string resources other than the program's own, read as data.
//
// The program's strings are compiled in (resources/StringTable.h) and are what a null module
// means everywhere. A resource module holds the strings of one outside file (such as the brand
// texts of "Editor.skn"), written like the program's string sources: one entry per line,
// `<id><TAB><French text>[<TAB><German text>]`, UTF-8, escapes \n \t \\, '#' comment lines.
// Nothing in such a file is ever run.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class EResourceModule {
public:
    struct Entry {
        std::string text;                  // Windows-1252
        std::optional<std::string> german; // Windows-1252
    };

    // Reads the file at path (program form); false, leaving the module empty, when it cannot
    // be read. Lines that are not well formed are skipped.
    bool LoadFromFile(const Chaine& path);
    // The same from the text of such a file.
    void LoadFromText(std::string_view text);

    const Entry* Find(uint32_t id) const;
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::map<uint32_t, Entry> m_entries;
};

namespace tx::core {

// The text of string id in a language column of a module (null: the program's table).
// language: 0xFFFF any language and 0 the neutral one both mean the first (French) column;
// a French language the first column, a German one the second; any other language has no
// strings. blockFound tells whether the block of 16 holding id exists in that column.
std::optional<Chaine> FindResourceString(const EResourceModule* module, uint32_t id,
                                         uint16_t language, bool& blockFound);

} // namespace tx::core
