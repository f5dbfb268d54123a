// The text form of the settings store: keys, their named values, and the file that holds them.
//
// A settings file is UTF-8 text, one section per key:
//
//     [Software\Tarlenix\Settings]
//     LastDoc=sz:Z:\home\anne\Dossiers\Demo.tlx
//     Mode=dword:0
//     State=hex:0a1b2c
//
// The section header is the key's full path, '\' between names. Each line below it is one value:
// its name, '=', its kind ("sz" text, "dword" unsigned 32-bit decimal number, "hex" bytes), ':'
// and its data. Inside the program names and texts are Windows-1252; the file holds them in
// UTF-8. Bytes that would break the line structure are written as '%' and two hex digits: '%'
// and control characters everywhere, and also '=', '[', ']' and ';' in paths and value names.
// Lines starting with ';' are comments; a line that is none of these is skipped when read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tx::os {

enum class SettingKind { Text, Number, Binary };

struct SettingValue {
    std::string name; // Windows-1252
    SettingKind kind = SettingKind::Text;
    std::string data; // text or bytes
    uint32_t number = 0;
};

struct SettingKey {
    std::string path;                 // as first created, Windows-1252
    std::vector<SettingValue> values; // in the order they were first set
};

// Keys by their folded path (FoldSettingName), so that names match without case.
using SettingTree = std::map<std::string, SettingKey>;

// The name upper-cased with the program's Windows-1252 tables.
std::string FoldSettingName(std::string_view name);

std::string FormatSettings(const SettingTree& tree);
SettingTree ParseSettings(std::string_view utf8);

} // namespace tx::os
