/*
 * Turns tab-separated string tables into one list of entries. ReadStringSources gathers the lines
 * of the files through ReadFile, which splits, checks and converts them one at a time, then looks
 * for repeated ids and names across the entries that passed and sorts the list. Problems are
 * appended to one shared error text while reading goes on, so a single run reports several of
 * them; if that text is not empty at the end, no entries are returned.
 */
#include "tools/strgen/StringSource.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>

namespace tx::tools {
namespace {

// Fails on a backslash that ends the field or stands before anything but n, r, t or another
// backslash; `out` then holds only the part decoded so far.
bool Unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i == in.size())
            return false;
        switch (in[i]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Names follow the constants' style: 'k', an upper-case letter, then letters and digits.
bool IsConstantName(const std::string& name) {
    if (name.size() < 2 || name[0] != 'k' || name[1] < 'A' || name[1] > 'Z')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        // After the last tab `tab` is npos, and substr cuts the oversized count at the end of the
        // line. "a\t" gives "a" and an empty part, and a line without tabs gives one part.
        const size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

// Unescapes and converts one text field; reports a problem into `errors`.
bool ConvertField(const std::string& field, const std::string& origin, std::string& out,
                  std::string& errors) {
    std::string utf8;
    if (!Unescape(field, utf8)) {
        errors += origin + ": bad escape sequence\n";
        return false;
    }
    size_t bad = 0;
    if (!core::Utf8ToCp1252(utf8, out, &bad)) {
        errors += origin + ": text not representable in Windows-1252 at byte " +
                  std::to_string(bad) + "\n";
        return false;
    }
    return true;
}

void ReadFile(const std::string& path, std::vector<StringSourceEntry>& entries,
              std::string& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors += path + ": cannot open\n";
        return;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Binary mode leaves the carriage return of a CRLF line in place; kept, it would end up in
        // the last text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string origin = path + ":" + std::to_string(number);
        const auto parts = SplitTabs(line);
        StringSourceEntry entry;
        entry.origin = origin;
        // In "12 kTitle" the space is at 2, so the id text is "12" and the name "kTitle". Without
        // a space the id text is the whole first part.
        const size_t space = parts[0].find(' ');
        const std::string idText = parts[0].substr(0, space);
        if (space != std::string::npos)
            entry.name = parts[0].substr(space + 1);
        const auto [end, ec] =
            std::from_chars(idText.data(), idText.data() + idText.size(), entry.id);
        // from_chars stops at the first character it cannot use, as after 12 in "12x", so `end`
        // has to be compared as well as `ec`. An id beyond 32 bits fails through `ec`.
        if (ec != std::errc() || end != idText.data() + idText.size() || idText.empty() ||
            parts.size() < 2 || parts.size() > 3) {
            errors += origin + ": expected <id>[ <name>]<TAB><text>[<TAB><Swiss text>]\n";
            continue;
        }
        // Tests for the space, not for a name: "12 " with nothing after it is an error, while "12"
        // is an unnamed string.
        if (space != std::string::npos && !IsConstantName(entry.name)) {
            errors += origin + ": \"" + entry.name + "\" is not a name of the form kName\n";
            continue;
        }
        bool ok = ConvertField(parts[1], origin, entry.text, errors);
        if (parts.size() == 3) {
            entry.swiss.emplace();
            // ConvertField stands before `&& ok` so that the second text is checked even when the
            // first has failed.
            ok = ConvertField(parts[2], origin, *entry.swiss, errors) && ok;
        }
        if (ok)
            entries.push_back(std::move(entry));
    }
}

} // namespace

std::optional<std::vector<StringSourceEntry>>
ReadStringSources(const std::vector<std::string>& files, std::string& errors) {
    std::vector<StringSourceEntry> entries;
    for (const auto& file : files)
        ReadFile(file, entries, errors);
    // Both maps point into `entries`, which must not grow or be reordered until the checks below
    // are done.
    std::map<uint32_t, const StringSourceEntry*> byId;
    std::map<std::string, const StringSourceEntry*> byName;
    for (const auto& entry : entries) {
        const auto [it, inserted] = byId.emplace(entry.id, &entry);
        if (!inserted)
            errors += entry.origin + ": string " + std::to_string(entry.id) +
                      " is already defined at " + it->second->origin + "\n";
        if (entry.name.empty())
            continue;
        const auto [named, fresh] = byName.emplace(entry.name, &entry);
        if (!fresh)
            errors += entry.origin + ": name " + entry.name + " is already given at " +
                      named->second->origin + "\n";
    }
    // Text that was in `errors` before the call also counts as failure, so callers pass it in
    // empty.
    if (!errors.empty())
        return std::nullopt;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.id < b.id; });
    return entries;
}

} // namespace tx::tools
