/*
 * Reads the text in a single pass, keeping in a few strings which section the current line belongs
 * to. Scheme and size sections fill two name maps, and a file section gathers a colour and a size
 * and yields a variant once it has both. Names are looked up as each file section is read, so a
 * display name has no effect on the variants already stored.
 */
#include "shell/frame/ThemesIni.h"

#include <QString>

#include <map>
#include <sstream>

namespace tx::shell {

namespace {

bool StartsNoCase(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() &&
           QString::fromUtf8(line.data(), qsizetype(prefix.size()))
                   .compare(QString::fromUtf8(prefix.data(), qsizetype(prefix.size())),
                            Qt::CaseInsensitive) == 0;
}

// The characters of a section line from `first` (0-based) to the last but one.
std::string SectionName(std::string_view line, size_t first) {
    // The last character is dropped as the closing bracket: "[File.Blue]" has 11 characters, so
    // from 6 on the 4 characters "Blue" are taken. "[File.]" gives an empty name.
    return line.size() > first + 1 ? std::string(line.substr(first, line.size() - 1 - first))
                                   : std::string();
}

std::string_view TrimLeft(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The display name `names` holds for `value`, else its entry for `normal`, else the value.
std::string DisplayName(const std::map<std::string, std::string>& names, const std::string& value,
                        const char* normal) {
    // With "NormalColor" named "Standard" and no entry for "Metallic", the value "Metallic" comes
    // out as "Standard".
    if (auto it = names.find(value); it != names.end())
        return it->second;
    if (auto it = names.find(normal); it != names.end())
        return it->second;
    return value;
}

} // namespace

std::vector<ThemeVariant> ParseThemesIni(std::string_view text) {
    std::vector<ThemeVariant> variants;
    std::map<std::string, std::string> colorNames, sizeNames;
    std::string fileSection, pendingColor, pendingSize;
    std::string colorValue, sizeValue;
    // Run at each section header, so that a colour read in one file section cannot pair with a
    // size from the next.
    const auto clearValues = [&] {
        colorValue.clear();
        sizeValue.clear();
    };
    std::istringstream lines{std::string(text)};
    for (std::string read; std::getline(lines, read);) {
        std::string_view line = TrimLeft(read);
        // std::getline leaves the carriage return of a CRLF line in place; SectionName would take
        // it for the closing bracket, and it would end up in the values.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        // At most one of fileSection, pendingColor and pendingSize is set at a time, which is why
        // each branch clears the other two.
        if (StartsNoCase(line, "[file")) {
            fileSection = SectionName(line, 6) + ".ini";
            clearValues();
            pendingColor.clear();
            pendingSize.clear();
        } else if (StartsNoCase(line, "[ColorScheme")) {
            pendingColor = SectionName(line, 13);
            fileSection.clear();
            clearValues();
            pendingSize.clear();
        } else if (StartsNoCase(line, "[Size")) {
            pendingSize = SectionName(line, 6);
            fileSection.clear();
            clearValues();
            pendingColor.clear();
        } else if (line.front() == '[') {
            // An unknown section still ends the one before it, so its keys are ignored.
            fileSection.clear();
            clearValues();
            pendingColor.clear();
            pendingSize.clear();
        } else {
            const size_t equals = line.find('=');
            if (equals == std::string_view::npos || equals == 0)
                continue;
            const std::string_view key = line.substr(0, equals);
            const std::string value(TrimLeft(line.substr(equals + 1)));
            if (!fileSection.empty()) {
                // Keys are matched by their beginning, so "Sizes =" with a blank before the equals
                // sign is accepted too.
                if (StartsNoCase(key, "ColorSchemes"))
                    colorValue = DisplayName(colorNames, value, "NormalColor");
                else if (StartsNoCase(key, "Sizes"))
                    sizeValue = DisplayName(sizeNames, value, "NormalSize");
                // The two keys may come in either order. Forgetting the section afterwards limits
                // it to one variant, and its later keys are ignored.
                if (!colorValue.empty() && !sizeValue.empty()) {
                    variants.push_back({fileSection, colorValue, sizeValue});
                    fileSection.clear();
                }
            } else if (!pendingColor.empty() && StartsNoCase(key, "DisplayName")) {
                colorNames[pendingColor] = value;
                // The first DisplayName of a section counts; further ones find no pending name.
                pendingColor.clear();
            } else if (!pendingSize.empty() && StartsNoCase(key, "DisplayName")) {
                sizeNames[pendingSize] = value;
                pendingSize.clear();
            }
        }
    }
    return variants;
}

} // namespace tx::shell
