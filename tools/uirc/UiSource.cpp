// Parser, checks and code generator of the window resource sources.
#include "tools/uirc/UiSource.h"

#include "core/CaseTables.h"
#include "core/Cp1252.h"
#include "tools/strgen/CLiteral.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tx::tools {

namespace {

// Control accepts only these words, and KindName looks each of them up in its own table: a new
// kind has to be added to both.
const std::set<std::string> kKinds = {"static",   "edit",     "richedit", "button", "defbutton",
                                      "check",    "radio",    "group",    "combo",  "combolist",
                                      "listbox",  "progress", "icon",     "tab",    "tree",
                                      "listview", "date",     "slider",   "spin",   "time"};
const std::set<std::string> kControlStyles = {
    "hidden", "disabled", "multiline", "readonly", "password",   "smooth",   "right",    "center",
    "sort",   "tristate", "number",    "vscroll",  "tabsbottom", "tabsleft", "tabsright"};
// "popup", "3dlook" and "nosysmenu" are accepted in the sources, but Styles leaves them out of the
// generated flags.
const std::set<std::string> kDialogStyles = {"child",      "caption", "sysmenu",
                                             "modalframe", "center",  "visible",
                                             "popup",      "3dlook",  "nosysmenu"};

// The letter a menu text's '&' marks ("&&" writes an ampersand), in capitals; 0 for none.
char Mnemonic(const std::string& text) {
    // Stops at a tab, so an '&' in the shortcut text after it does not count, and one before the
    // last character, so a lone '&' at the end marks nothing. "Save && &Quit" skips the pair and
    // gives 'Q'.
    for (size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return ToUpperChar(text[i + 1]);
        ++i;
    }
    return 0;
}

// `quoted` keeps apart what the text alone cannot: "12" in quotes is not a number, and a bare word
// is not a caption. Only a quoted token can be empty.
struct Token {
    std::string text;
    bool quoted = false;
};

// Collects the problems of one source under its name. The error text belongs to the caller and may
// already hold messages about other sources, so failure is kept in a flag of its own and not read
// from that text.
class Context {
public:
    Context(std::string name, std::string& errors) : m_name(std::move(name)), m_errors(errors) {}
    void Error(int line, const std::string& what) {
        m_errors += m_name + ":" + std::to_string(line) + ": " + what + "\n";
        m_failed = true;
    }
    // The "name:line" origin stored with each resource, which CheckUnique later quotes for both
    // places of a double definition.
    std::string Where(int line) const { return m_name + ":" + std::to_string(line); }
    bool Failed() const { return m_failed; }

private:
    std::string m_name;
    std::string& m_errors;
    bool m_failed = false;
};

// Splits a line at blanks, with quoted stretches taken whole: `item 5 "Save as"` gives three
// tokens, the last one quoted. Returns false only for a quote that is not closed on its line;
// `out` then holds the tokens before it.
bool Tokenize(const std::string& line, std::vector<Token>& out) {
    size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as a blank because the files are read in binary mode and may
        // have CRLF line ends.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    const char e = line[i++];
                    c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                t.text += c;
            }
            if (!closed)
                return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return true;
}

// The whole text has to be a number: "-1" passes, while "12x", "+5" and an empty text fail. `v`
// may have been written even when the result is false, as with 12 for "12x".
bool ToInt(const std::string& s, long long& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Empty parts are dropped, so "hidden,,right" gives two styles and an empty text gives none.
std::vector<std::string> SplitStyles(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            out.push_back(part);
    return out;
}

// Reads a source line by line into `m_res`. Outside a block a line starts a resource; "dialog",
// "menu", "toolbar" and "accelerators" open a block that takes the following lines until its
// "end". Only one kind of block is open at a time, and only menus nest. An error is noted and
// reading goes on, so the contents of `m_res` are usable only if the context has not failed.
class Parser {
public:
    Parser(Context& ctx, UiResources& res) : m_ctx(ctx), m_res(res) {}

    void Parse(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::vector<Token> tokens;
            if (!Tokenize(line, tokens)) {
                m_ctx.Error(number, "unclosed quoted text");
                continue;
            }
            // A '#' starts a comment only as the first character of a line's first token. Reading
            // text[0] is in order because an unquoted token has at least one character.
            if (tokens.empty() || (!tokens[0].quoted && tokens[0].text[0] == '#'))
                continue;
            Line(number, tokens);
        }
        // A block still open at the end of the text is reported at the last line read.
        if (m_dialog || !m_menuStack.empty() || m_toolbar || m_accelerators)
            m_ctx.Error(number, "missing 'end'");
    }

private:
    // Requires a quoted token and converts it from UTF-8 to Windows-1252. The message is already
    // written when it returns false, so callers need not add one.
    bool Text(int line, const Token& t, std::string& out) {
        if (!t.quoted) {
            m_ctx.Error(line, "expected a quoted text, found '" + t.text + "'");
            return false;
        }
        size_t bad = 0;
        if (!tx::core::Utf8ToCp1252(t.text, out, &bad)) {
            m_ctx.Error(line, "text not representable in Windows-1252: " + t.text);
            return false;
        }
        return true;
    }

    // Both limits are allowed values. A number out of range gets the same message as a text that
    // is no number, and `v` may hold it although the call failed.
    bool Number(int line, const Token& t, long long lo, long long hi, long long& v) {
        if (t.quoted || !ToInt(t.text, v) || v < lo || v > hi) {
            m_ctx.Error(line, "expected a number, found '" + t.text + "'");
            return false;
        }
        return true;
    }

    void Line(int line, const std::vector<Token>& t) {
        const std::string& word = t[0].text;
        // "end" is handled before the line goes to the open block. In a menu it closes just the
        // innermost level: with a popup open inside a menu, the first "end" returns to the menu
        // and the second closes it.
        if (word == "end") {
            if (!m_menuStack.empty()) {
                m_menuStack.pop_back();
            } else if (m_dialog) {
                m_dialog = nullptr;
            } else if (m_toolbar) {
                m_toolbar = nullptr;
            } else if (m_accelerators) {
                m_accelerators = nullptr;
            } else {
                m_ctx.Error(line, "'end' without a block");
            }
            return;
        }
        // While a block is open its lines never reach the resource keywords below, so no resource
        // can be added to the lists in the meantime. The pointers to the open block depend on
        // this, since a growing vector moves its elements.
        if (m_dialog) {
            Control(line, t);
            return;
        }
        if (!m_menuStack.empty()) {
            MenuLine(line, t);
            return;
        }
        if (m_toolbar) {
            ToolbarLine(line, t);
            return;
        }
        if (m_accelerators) {
            AcceleratorLine(line, t);
            return;
        }
        if (word == "dialog")
            Dialog(line, t);
        else if (word == "menu")
            Menu(line, t);
        else if (word == "image")
            Image(line, t);
        else if (word == "toolbar" || word == "accelerators")
            Block(line, t);
        else
            m_ctx.Error(line, "unknown resource kind '" + word + "'");
    }

    void Dialog(int line, const std::vector<Token>& t) {
        UiDialog d;
        long long id = 0, cx = 0, cy = 0;
        // The size test comes first because the calls after it read t[1] to t[4]. Number and Text
        // report their own failures, so only a short line needs the message below.
        if (t.size() < 5 || !Number(line, t[1], 1, 65535, id) || !Text(line, t[2], d.caption) ||
            !Number(line, t[3], 1, 10000, cx) || !Number(line, t[4], 1, 10000, cy)) {
            if (t.size() < 5)
                m_ctx.Error(line, "dialog <id> \"<caption>\" <cx> <cy> expected");
            // A faulty heading still opens a dialog, so that its control lines and its "end" are
            // read as such and do not each raise an error of their own.
            m_res.dialogs.emplace_back();
            m_dialog = &m_res.dialogs.back();
            return;
        }
        d.id = uint32_t(id);
        d.cx = int(cx);
        d.cy = int(cy);
        d.origin = m_ctx.Where(line);
        for (size_t i = 5; i < t.size(); ++i) {
            // "font" uses three tokens: the word, the size and the name. `i` moves on by two here
            // and by one more in the loop. Without both values the word falls through to the
            // "unexpected" message.
            if (t[i].text == "font" && i + 2 < t.size()) {
                long long size = 0;
                // The results of these calls are not tested: a failure has already marked the
                // context, and the rest of the line can still be checked.
                Number(line, t[i + 1], 1, 72, size);
                d.fontSize = int(size);
                Text(line, t[i + 2], d.fontName);
                i += 2;
            } else if (t[i].text == "style" && i + 1 < t.size()) {
                d.styles = SplitStyles(t[++i].text);
                for (const std::string& s : d.styles)
                    if (!kDialogStyles.count(s))
                        m_ctx.Error(line, "unknown dialog style '" + s + "'");
            } else {
                m_ctx.Error(line, "unexpected '" + t[i].text + "'");
            }
        }
        m_res.dialogs.push_back(std::move(d));
        m_dialog = &m_res.dialogs.back();
    }

    // Adds one control to the open dialog: kind, id and text first, then options in any order. An
    // unknown kind or a bad start drops the line, whereas an error in an option is reported and
    // the control is still added.
    void Control(int line, const std::vector<Token>& t) {
        UiControl c;
        c.kind = t[0].text;
        if (!kKinds.count(c.kind)) {
            m_ctx.Error(line, "unknown control kind '" + c.kind + "'");
            return;
        }
        long long id = 0;
        if (t.size() < 3 || !Number(line, t[1], -1, 65535, id) || !Text(line, t[2], c.text)) {
            if (t.size() < 3)
                m_ctx.Error(line, "<kind> <id> \"<text>\" expected");
            return;
        }
        c.id = int(id);
        for (size_t i = 3; i < t.size(); ++i) {
            const std::string& w = t[i].text;
            if (w == "at" && i + 4 < t.size()) {
                long long v[4];
                for (int k = 0; k < 4; ++k)
                    Number(line, t[i + 1 + size_t(k)], 0, 10000, v[k]);
                c.x = int(v[0]);
                c.y = int(v[1]);
                c.cx = int(v[2]);
                c.cy = int(v[3]);
                i += 4;
            } else if (w == "style" && i + 1 < t.size()) {
                c.styles = SplitStyles(t[++i].text);
                for (const std::string& s : c.styles)
                    if (!kControlStyles.count(s))
                        m_ctx.Error(line, "unknown control style '" + s + "'");
            } else if (w == "anchor" && i + 1 < t.size()) {
                // The letters are checked but not their number or order, and the text is passed on
                // to the generated table as written.
                c.anchor = t[++i].text;
                if (c.anchor.find_first_not_of("LTRBH") != std::string::npos)
                    m_ctx.Error(line, "anchor takes letters of LTRBH");
            } else if (w == "bind" && i + 1 < t.size()) {
                c.bind = t[++i].text;
            } else if (w == "image" && i + 1 < t.size()) {
                long long img = 0;
                Number(line, t[++i], 1, 65535, img);
                c.image = uint32_t(img);
            } else {
                m_ctx.Error(line, "unexpected '" + w + "'");
            }
        }
        // Id -1 may be given to several controls of a dialog; ids from 0 up have to be unique
        // within it. The control is added after the loop, so it is not compared with itself.
        if (c.id >= 0)
            for (const UiControl& other : m_dialog->controls)
                if (other.id == c.id)
                    m_ctx.Error(line, "control id " + std::to_string(c.id) +
                                          " used twice in dialog " + std::to_string(m_dialog->id));
        m_dialog->controls.push_back(std::move(c));
    }

    void Menu(int line, const std::vector<Token>& t) {
        long long id = 0;
        UiMenu m;
        if (t.size() != 2 || !Number(line, t[1], 1, 65535, id))
            m_ctx.Error(line, "menu <id> expected");
        // The menu is added even when its id is bad, for the same reason as a dialog: its entries
        // need an open block to be read in.
        m.id = uint32_t(id);
        m.origin = m_ctx.Where(line);
        m_res.menus.push_back(std::move(m));
        // The stack holds the entry lists of the open levels, innermost last. New entries go only
        // into the last list, so the outer lists, and the entries that own the inner ones, do not
        // move while they are pointed to.
        m_menuStack.push_back(&m_res.menus.back().items);
    }

    // A key pressed in an open menu opens its entry only when no other entry of that menu has
    // the same mnemonic.
    void CheckMnemonic(int line, const std::vector<UiMenuItem>& items, const UiMenuItem& item) {
        // `items` must not contain `item` yet, or it would clash with itself. "&File" and "&find"
        // clash, as both give 'F'; entries without a mnemonic are not compared.
        const char key = Mnemonic(item.text);
        if (key == 0)
            return;
        for (const UiMenuItem& other : items)
            if (Mnemonic(other.text) == key)
                m_ctx.Error(line, "mnemonic '" + std::string(1, key) + "' of \"" + item.text +
                                      "\" already marks \"" + other.text + "\" in this menu");
    }

    void MenuLine(int line, const std::vector<Token>& t) {
        std::vector<UiMenuItem>& items = *m_menuStack.back();
        UiMenuItem item;
        if (t[0].text == "separator") {
            // A separator is an entry left at its defaults. Items have ids from 1 up, so EmitItems
            // can tell the two apart.
            items.push_back(item);
        } else if (t[0].text == "popup" && t.size() == 2) {
            item.popup = true;
            // A popup with a faulty text is still added and opened, to keep its entries and its
            // "end" at the right level. A faulty item has nothing nested in it and is left out.
            Text(line, t[1], item.text);
            CheckMnemonic(line, items, item);
            items.push_back(std::move(item));
            // The address is taken after the push, from the entry inside the list; `item` has been
            // moved from and goes away with this call.
            m_menuStack.push_back(&items.back().children);
        } else if (t[0].text == "item" && t.size() == 3) {
            long long id = 0;
            if (Number(line, t[1], 1, 65535, id) && Text(line, t[2], item.text)) {
                item.id = uint32_t(id);
                CheckMnemonic(line, items, item);
                items.push_back(std::move(item));
            }
        } else {
            m_ctx.Error(line, "popup, item or separator expected");
        }
    }

    // Opens a toolbar or an accelerator table, whichever the first word names. A bad id is
    // reported, yet the block opens so that the lines after it are read as its contents.
    void Block(int line, const std::vector<Token>& t) {
        long long id = 0;
        if (t.size() != 2 || !Number(line, t[1], 1, 65535, id))
            m_ctx.Error(line, t[0].text + " <id> expected");
        if (t[0].text == "toolbar") {
            m_res.toolbars.push_back({uint32_t(id), {}, m_ctx.Where(line)});
            m_toolbar = &m_res.toolbars.back();
        } else {
            m_res.accelerators.push_back({uint32_t(id), {}, m_ctx.Where(line)});
            m_accelerators = &m_res.accelerators.back();
        }
    }

    void ToolbarLine(int line, const std::vector<Token>& t) {
        long long command = 0, image = 0;
        // The conditions run from left to right: the token count is tested before t[1] and t[2]
        // are read. A bad number gets its own message and then the general one.
        if (t[0].text == "separator" && t.size() == 1)
            m_toolbar->buttons.push_back({});
        else if (t[0].text == "button" && t.size() == 3 && Number(line, t[1], 1, 65535, command) &&
                 Number(line, t[2], 1, 65535, image))
            m_toolbar->buttons.push_back({uint32_t(command), uint32_t(image)});
        else
            m_ctx.Error(line, "button <command> <image> or separator expected");
    }

    void AcceleratorLine(int line, const std::vector<Token>& t) {
        long long command = 0;
        if (t[0].text != "key" || t.size() != 3 || !t[1].quoted ||
            !Number(line, t[2], 1, 65535, command)) {
            m_ctx.Error(line, "key \"<keys>\" <command> expected");
            return;
        }
        // Keys are compared as they are spelled, so "Ctrl+S" and "ctrl+s" count as different. A
        // repeated key is reported against the table it is in; other tables may use the same key.
        for (const UiAccelerator& a : m_accelerators->keys)
            if (a.keys == t[1].text)
                m_ctx.Error(line, "key " + t[1].text + " given twice in accelerators " +
                                      std::to_string(m_accelerators->id));
        m_accelerators->keys.push_back({t[1].text, uint32_t(command)});
    }

    // An image is complete on its line and opens no block. Its source may be written with or
    // without quotes.
    void Image(int line, const std::vector<Token>& t) {
        long long id = 0;
        if (t.size() != 3 || !Number(line, t[1], 1, 65535, id)) {
            m_ctx.Error(line, "image <id> <source> expected");
            return;
        }
        m_res.images.push_back({uint32_t(id), t[2].text, m_ctx.Where(line)});
    }

    // The context and the resources belong to the caller and must outlive the parser.
    Context& m_ctx;
    UiResources& m_res;
    // The open block, null when there is none. It points into the lists of `m_res` and is set to
    // null again by "end".
    UiDialog* m_dialog = nullptr;
    std::vector<std::vector<UiMenuItem>*> m_menuStack;
    UiToolbar* m_toolbar = nullptr;
    UiAcceleratorTable* m_accelerators = nullptr;
};

// Works for any resource with an `id` and an `origin`. The map keeps the first definition, so with
// three of the same id the second and the third are both reported against the first.
template <class T>
void CheckUnique(const std::vector<T>& list, const char* kind, std::string& errors) {
    std::map<uint32_t, std::string> seen;
    for (const T& r : list) {
        auto [it, fresh] = seen.emplace(r.id, r.origin);
        if (!fresh)
            errors += r.origin + ": " + kind + " " + std::to_string(r.id) + " already defined at " +
                      it->second + "\n";
    }
}

std::string KindName(const std::string& kind) {
    static const std::map<std::string, std::string> names = {
        {"static", "Static"},       {"edit", "Edit"},
        {"richedit", "RichEdit"},   {"button", "Button"},
        {"defbutton", "DefButton"}, {"check", "Check"},
        {"radio", "Radio"},         {"group", "Group"},
        {"combo", "Combo"},         {"combolist", "ComboList"},
        {"listbox", "ListBox"},     {"progress", "Progress"},
        {"icon", "Icon"},           {"tab", "Tab"},
        {"tree", "Tree"},           {"listview", "ListView"},
        {"date", "Date"},           {"slider", "Slider"},
        {"spin", "Spin"},           {"time", "Time"}};
    // at() throws for a word that is not in the table. The parser lets only the words of kKinds
    // through, so resources built in another way have to keep to them too.
    return "ControlKind::" + names.at(kind);
}

// Writes the styles as a C++ flag expression: "center" and "tabsleft" with the prefix "CS_" give
// "CS_CENTER | CS_TABS_LEFT". If there are no styles, or all are left out, the result is "0", so
// the generated field always has a value.
std::string Styles(const std::vector<std::string>& styles, const char* prefix) {
    std::string out;
    // Taken by value because the name is changed below while the resource stays as it is.
    for (std::string s : styles) {
        if (s == "popup" || s == "3dlook" || s == "nosysmenu")
            continue; // the look every dialog has here
        if (s == "tabsbottom")
            s = "tabs_bottom";
        else if (s == "tabsleft")
            s = "tabs_left";
        else if (s == "tabsright")
            s = "tabs_right";
        // Style names are ASCII: no locale-dependent case mapping.
        std::transform(s.begin(), s.end(), s.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
        out += (out.empty() ? "" : " | ") + std::string(prefix) + s;
    }
    return out.empty() ? "0" : out;
}

void EmitItems(std::ostringstream& out, const std::vector<UiMenuItem>& items,
               const std::string& name) {
    std::vector<std::string> childNames(items.size());
    // The lists of the popups are written before the list that refers to them, as C++ needs a name
    // declared before its use. The index keeps the names apart: a popup that is the third entry of
    // kMenu100 becomes kMenu100_2, and one at the start of that becomes kMenu100_2_0.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].popup) {
            childNames[i] = name + "_" + std::to_string(i);
            EmitItems(out, items[i].children, childNames[i]);
        }
    out << "const MenuResourceItem " << name << "[] = {\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const UiMenuItem& it = items[i];
        // An entry that is neither a popup nor has an id is a separator, and gets nullptr in place
        // of a text.
        out << "    {" << (it.popup || it.id ? CLiteral(it.text) : "nullptr") << ", " << it.id
            << ", " << (it.popup ? childNames[i] : "nullptr") << ", "
            << (it.popup ? it.children.size() : 0) << "},\n";
    }
    // C++ has no arrays of length zero, so an empty list gets a placeholder row. The count written
    // beside the list's name stays 0.
    if (items.empty())
        out << "    {nullptr, 0, nullptr, 0},\n";
    out << "};\n";
}

} // namespace

std::optional<UiResources> ReadUiText(const std::string& text, const std::string& name,
                                      std::string& errors) {
    UiResources res;
    Context ctx(name, errors);
    Parser(ctx, res).Parse(text);
    // Measured after parsing, so growth from here on comes from CheckUnique alone; parse errors
    // are covered by the context's flag. The checks run even after a parse error, to report both
    // in one go.
    const size_t before = errors.size();
    CheckUnique(res.dialogs, "dialog", errors);
    CheckUnique(res.menus, "menu", errors);
    CheckUnique(res.toolbars, "toolbar", errors);
    CheckUnique(res.accelerators, "accelerators", errors);
    CheckUnique(res.images, "image", errors);
    if (ctx.Failed() || errors.size() != before)
        return std::nullopt;
    return res;
}

std::optional<UiResources> ReadUiSources(const std::vector<std::string>& files,
                                         std::string& errors) {
    // Only sources without errors are merged. A clash with an id from a faulty source therefore
    // shows up only once that source reads without errors.
    UiResources merged;
    bool ok = true;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors += file + ": cannot read\n";
            ok = false;
            continue;
        }
        std::stringstream buf;
        // An empty file leaves `buf` empty and yields no resources, which is not an error.
        buf << in.rdbuf();
        std::optional<UiResources> one = ReadUiText(buf.str(), file, errors);
        if (!one) {
            ok = false;
            continue;
        }
        auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        append(merged.dialogs, one->dialogs);
        append(merged.menus, one->menus);
        append(merged.toolbars, one->toolbars);
        append(merged.accelerators, one->accelerators);
        append(merged.images, one->images);
    }
    // Ids repeated within one file were reported by ReadUiText, and that file was not merged;
    // these checks find ids shared between files.
    const size_t before = errors.size();
    CheckUnique(merged.dialogs, "dialog", errors);
    CheckUnique(merged.menus, "menu", errors);
    CheckUnique(merged.toolbars, "toolbar", errors);
    CheckUnique(merged.accelerators, "accelerators", errors);
    CheckUnique(merged.images, "image", errors);
    if (!ok || errors.size() != before)
        return std::nullopt;
    return merged;
}

// Writes the resources as C++ source, relying on the checks made while reading: ids become parts
// of array names, so a repeated id would define an array twice. The lists of single resources come
// before the tables that name them, and the registering function comes last. Rows are filled by
// position, so a field added to one of the generated types has to be added to the matching row and
// to its placeholder row.
std::string GenerateUiResources(const UiResources& res) {
    std::ostringstream out;
    out << "// Generated from resources/ui by uirc: the window resources of the program.\n"
           "#include \"platform/ui/DialogTemplate.h\"\n#include \"platform/ui/Icons.h\"\n"
           "#include \"platform/ui/Menu.h\"\n#include \"platform/ui/ToolBar.h\"\n\nnamespace "
           "tx::ui::detail {\nnamespace {\n";
    for (const UiDialog& d : res.dialogs) {
        out << "const DialogControl kDialog" << d.id << "[] = {\n";
        // An anchor or binding that was not given is written as nullptr, not as an empty text.
        for (const UiControl& c : d.controls)
            out << "    {" << c.id << ", " << KindName(c.kind) << ", " << CLiteral(c.text) << ", "
                << Styles(c.styles, "CS_") << ", " << c.x << ", " << c.y << ", " << c.cx << ", "
                << c.cy << ", " << (c.anchor.empty() ? "nullptr" : CLiteral(c.anchor)) << ", "
                << (c.bind.empty() ? "nullptr" : CLiteral(c.bind)) << ", " << c.image << "},\n";
        // A dialog without controls still needs its array, because the row in kDialogs names it;
        // the count there is 0.
        if (d.controls.empty())
            out << "    {0, ControlKind::Static, \"\", 0, 0, 0, 0, 0, nullptr, nullptr, 0},\n";
        out << "};\n";
    }
    out << "const DialogTemplate kDialogs[] = {\n";
    for (const UiDialog& d : res.dialogs)
        out << "    {" << d.id << ", " << CLiteral(d.caption) << ", " << CLiteral(d.fontName)
            << ", " << d.fontSize << ", " << d.cx << ", " << d.cy << ", " << Styles(d.styles, "DS_")
            << ", kDialog" << d.id << ", " << d.controls.size() << "},\n";
    if (res.dialogs.empty())
        out << "    {0, \"\", \"\", 8, 1, 1, 0, nullptr, 0},\n";
    out << "};\n";
    // The underscore in the names of nested lists keeps them apart from those of menus, which end
    // in the bare id.
    for (const UiMenu& m : res.menus)
        EmitItems(out, m.items, "kMenu" + std::to_string(m.id));
    out << "const MenuResource kMenus[] = {\n";
    for (const UiMenu& m : res.menus)
        out << "    {" << m.id << ", kMenu" << m.id << ", " << m.items.size() << "},\n";
    if (res.menus.empty())
        out << "    {0, nullptr, 0},\n";
    out << "};\n";
    for (const UiToolbar& tb : res.toolbars) {
        out << "const ToolbarButton kToolbar" << tb.id << "[] = {\n";
        for (const UiToolbarButton& b : tb.buttons)
            out << "    {" << b.command << ", " << b.image << "},\n";
        if (tb.buttons.empty())
            out << "    {0, 0},\n";
        out << "};\n";
    }
    out << "const ToolbarResource kToolbars[] = {\n";
    for (const UiToolbar& tb : res.toolbars)
        out << "    {" << tb.id << ", kToolbar" << tb.id << ", " << tb.buttons.size() << "},\n";
    if (res.toolbars.empty())
        out << "    {0, nullptr, 0},\n";
    out << "};\n";
    for (const UiAcceleratorTable& a : res.accelerators) {
        out << "const Accelerator kAccel" << a.id << "[] = {\n";
        for (const UiAccelerator& k : a.keys)
            out << "    {" << CLiteral(k.keys) << ", " << k.command << "},\n";
        if (a.keys.empty())
            out << "    {\"\", 0},\n";
        out << "};\n";
    }
    out << "const AcceleratorTable kAccelerators[] = {\n";
    for (const UiAcceleratorTable& a : res.accelerators)
        out << "    {" << a.id << ", kAccel" << a.id << ", " << a.keys.size() << "},\n";
    if (res.accelerators.empty())
        out << "    {0, nullptr, 0},\n";
    // The counts come from the resource lists, so a table that holds only its placeholder row is
    // registered with 0 entries.
    out << "};\n} // namespace\n\nvoid RegisterCompiledResources()\n{\n"
        << "    RegisterDialogTemplates(kDialogs, " << res.dialogs.size() << ");\n"
        << "    RegisterMenuResources(kMenus, " << res.menus.size() << ");\n"
        << "    RegisterToolbarResources(kToolbars, " << res.toolbars.size() << ");\n"
        << "    RegisterAcceleratorTables(kAccelerators, " << res.accelerators.size() << ");\n";
    // Images have no table: each one becomes a call of its own in the registering function.
    for (const UiImage& img : res.images)
        out << "    RegisterImageResource(" << img.id << ", " << CLiteral(img.source) << ");\n";
    out << "}\n\n} // namespace tx::ui::detail\n";
    return out.str();
}

} // namespace tx::tools
