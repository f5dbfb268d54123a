// The command bars' customisation in the settings.
#include "platform/ui/CommandBarsLayout.h"

#include "platform/os/RegKey.h"

#include <charconv>

namespace tx::ui {

namespace {
// Turns the bars' customisation into settings text and back. SaveLayout writes one value per bar,
// plus the keyboard, the options and the used commands, and LoadLayout reads them through the
// matching parsers. Separators nest: commas part entries, semicolons part a user menu's ids and a
// colon precedes its title, so titles are escaped. Parsers of entries and keys refuse the whole
// text on one bad part, while the used commands just skip it. Numbers must fill their whole part,
// so an empty, overflowing or trailing-garbage part such as "12a" is refused.
std::optional<UINT> ReadNumber(std::string_view text) {
    UINT value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Empty text gives no parts, but empty parts between or after separators are kept: "5,,7" gives
// "5", "" and "7", and the middle one then fails as a number.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string FormatCommands(const std::set<UINT>& commands) {
    std::string text;
    for (UINT id : commands)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

std::set<UINT> ParseCommands(const std::string& text) {
    std::set<UINT> commands;
    for (std::string_view part : Split(text, ','))
        if (const std::optional<UINT> id = ReadNumber(part))
            commands.insert(*id);
    return commands;
}

Chaine EntriesName(UINT bar) {
    return Chaine((std::to_string(bar) + "Buttons").c_str());
}

std::string Text(const ERegValue& value) {
    return value.Get("").c_str();
}

// A menu's title inside the entries' text: the separators of the text and '%' as %XX.
std::string EscapeTitle(const Chaine& title) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const char* c = title.c_str(); *c; ++c) {
        // Unsigned, so that accented letters above 0x7F do not compare as negative and get escaped
        // as control characters. A title "A,B" becomes "A%2CB".
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || std::string_view(",:;%").find(*c) != std::string_view::npos)
            text += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        else
            text += *c;
    }
    return text;
}

std::optional<Chaine> UnescapeTitle(std::string_view text) {
    std::string title;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            title += text[i];
            continue;
        }
        unsigned byte = 0;
        const char* from = text.data() + i + 1;
        // The length is checked first so that both digits lie inside the text. Stopping short of
        // two digits, as in "%2G", refuses the title.
        if (i + 2 >= text.size() || std::from_chars(from, from + 2, byte, 16).ptr != from + 2)
            return std::nullopt;
        title += char(byte);
        i += 2;
    }
    return Chaine(title.c_str());
}

// Ids 10 and 11 with the title "Mine" give "u10;11:Mine". A menu without items gives "u:Mine",
// which reads back as an empty list.
std::string FormatUserMenu(const tx::ui::ToolbarEntry& e) {
    std::string text = "u";
    for (size_t i = 0; i < e.items.size(); ++i)
        text += (i ? ";" : "") + std::to_string(e.items[i]);
    return text + ":" + EscapeTitle(e.title);
}

std::optional<tx::ui::ToolbarEntry> ParseUserMenu(std::string_view text) {
    // The first colon ends the ids, and any colon of the title is stored as %3A.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    tx::ui::ToolbarEntry entry = tx::ui::ToolbarEntry::UserMenu(Chaine(), {});
    for (std::string_view part : Split(text.substr(0, colon), ';')) {
        const std::optional<UINT> id = ReadNumber(part);
        if (!id)
            return std::nullopt;
        entry.items.push_back(*id);
    }
    const std::optional<Chaine> title = UnescapeTitle(text.substr(colon + 1));
    if (!title || title->IsEmpty())
        return std::nullopt;
    entry.title = *title;
    return entry;
}

struct OptionValue {
    const char* name;
    bool CustomizeOptions::*flag;
};
// Saving and loading both go through this table, so an option added here is stored and read under
// the same name.
constexpr OptionValue kOptionValues[] = {
    {"MenusAfterDelay", &CustomizeOptions::menusAfterDelay},
    {"LargeIcons", &CustomizeOptions::largeIcons},
    {"ScreenTips", &CustomizeOptions::screenTips},
    {"TipKeys", &CustomizeOptions::tipKeys},
};
} // namespace

std::string FormatEntries(const std::vector<tx::ui::ToolbarEntry>& entries) {
    std::string text;
    for (const tx::ui::ToolbarEntry& e : entries) {
        if (!text.empty())
            text += ',';
        // A popup of an existing menu is written as "m5.2" (menu 5, popup 2) and a plain command
        // as its bare number. The leading letter is what ParseEntries tells them apart by.
        if (e.IsUserMenu())
            text += FormatUserMenu(e);
        else
            text += e.popup >= 0 ? "m" + std::to_string(e.menu) + "." + std::to_string(e.popup)
                                 : std::to_string(e.command);
    }
    return text;
}

std::optional<std::vector<tx::ui::ToolbarEntry>> ParseEntries(const std::string& text) {
    std::vector<tx::ui::ToolbarEntry> entries;
    // Cutting at commas before looking at titles works because EscapeTitle leaves no bare comma in
    // them.
    for (std::string_view part : Split(text, ',')) {
        if (part.starts_with('u')) {
            std::optional<tx::ui::ToolbarEntry> menu = ParseUserMenu(part.substr(1));
            if (!menu)
                return std::nullopt;
            entries.push_back(std::move(*menu));
        } else if (part.starts_with('m')) {
            const std::vector<std::string_view> menu = Split(part.substr(1), '.');
            const std::optional<UINT> id = menu.size() == 2 ? ReadNumber(menu[0]) : std::nullopt;
            const std::optional<UINT> popup = id ? ReadNumber(menu[1]) : std::nullopt;
            if (!popup)
                return std::nullopt;
            entries.push_back({0, *id, int(*popup)});
        } else if (const std::optional<UINT> id = ReadNumber(part)) {
            // The popup index -1 marks a plain command, matching the test for popup >= 0 in
            // FormatEntries.
            entries.push_back({*id, 0, -1});
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

std::string FormatKeys(const std::vector<KeyBinding>& keys) {
    std::string text;
    // One line per binding, such as "57 Ctrl+C". The command comes first so that the key text may
    // itself contain blanks.
    for (const KeyBinding& k : keys)
        text += std::to_string(k.command) + " " + k.keys + "\n";
    return text;
}

std::optional<std::vector<KeyBinding>> ParseKeys(const std::string& text) {
    std::vector<KeyBinding> keys;
    for (std::string_view line : Split(text, '\n')) {
        // The newline after the last binding leaves an empty final part, which is not an error.
        if (line.empty())
            continue;
        const size_t blank = line.find(' ');
        const std::optional<UINT> id =
            blank == std::string_view::npos ? std::nullopt : ReadNumber(line.substr(0, blank));
        if (!id || blank + 1 >= line.size())
            return std::nullopt;
        keys.push_back({std::string(line.substr(blank + 1)), *id});
    }
    return keys;
}

void SaveLayout(const ERegKey& key, const CommandBarsLayout& layout) {
    for (const auto& [bar, entries] : layout.bars)
        ERegValue(key, EntriesName(bar)).Set(FormatEntries(entries).c_str());
    // No keys and an empty key list differ: the first removes the value, the second stores an
    // empty text that ParseKeys reads back as an empty list.
    if (layout.keys)
        ERegValue(key, "Keyboard").Set(FormatKeys(*layout.keys).c_str());
    else
        ERegValue(key, "Keyboard").Delete();
    for (const OptionValue& option : kOptionValues)
        ERegValue(key, option.name).SetBool(layout.options.*option.flag);
    ERegValue(key, "UsedCommands").Set(FormatCommands(layout.usedCommands).c_str());
}

CommandBarsLayout LoadLayout(const ERegKey& key) {
    CommandBarsLayout layout;
    const PTableau<Chaine> names = key.GetValueNames();
    for (int i = 0; i < names.GetSize(); ++i) {
        const Chaine& name = names[i];
        const std::string text = name.c_str();
        if (!text.ends_with("Buttons"))
            continue;
        // Drops the 7 letters of "Buttons", so "12Buttons" gives bar 12. A name with anything but
        // a number before the suffix is passed over.
        const std::optional<UINT> bar =
            ReadNumber(std::string_view(text).substr(0, text.size() - 7));
        if (!bar)
            continue;
        // A bar whose text cannot be parsed is left out of the layout, and the other bars still
        // load.
        if (auto entries = ParseEntries(Text(ERegValue(key, name))))
            layout.bars[*bar] = std::move(*entries);
    }
    const ERegValue keyboard(key, "Keyboard");
    // A keyboard text that fails to parse leaves keys unset, just as when the value is absent.
    if (keyboard.Exists())
        layout.keys = ParseKeys(Text(keyboard));
    // The fallback for each option is its value in a default-constructed CustomizeOptions, so
    // defaults are kept in one place.
    for (const OptionValue& option : kOptionValues)
        layout.options.*option.flag =
            ERegValue(key, option.name).GetBool(CustomizeOptions{}.*option.flag);
    layout.usedCommands = ParseCommands(Text(ERegValue(key, "UsedCommands")));
    return layout;
}

} // namespace tx::ui
