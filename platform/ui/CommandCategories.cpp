// The customisation sheet's categories.
#include "platform/ui/CommandCategories.h"

#include "platform/ui/Menu.h"

#include <algorithm>
#include <set>
#include <string>

namespace tx::ui {

namespace {
// The toolkit's own category titles.
constexpr uint32_t kAllCommandsTitle = 9169;
constexpr uint32_t kBuiltInMenusTitle = 9174;
constexpr uint32_t kNewMenuTitle = 9162;

// Copies the text up to the first tab, dropping each '&' on the way, then strips dots and spaces
// from the end: "&Open...\tCtrl+O" becomes "Open". A null text gives an empty name.
Chaine CleanName(const char* text) {
    std::string name;
    for (const char* c = text ? text : ""; *c && *c != '\t'; ++c)
        if (*c != '&')
            name += *c;
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    return Chaine(name.c_str());
}

// Walks the tree depth first in menu order. A sub-menu contributes its commands but no entry of
// its own, and an id of 0 is skipped. `seen` is shared by the recursion, so a command met twice
// keeps the text of its first place.
void Collect(const tx::ui::MenuResourceItem* items, size_t count, std::set<UINT>& seen,
             std::vector<CommandItem>& out) {
    for (size_t i = 0; i < count; ++i) {
        const tx::ui::MenuResourceItem& it = items[i];
        if (it.children)
            Collect(it.children, it.count, seen, out);
        else if (it.id != 0 && seen.insert(it.id).second)
            out.push_back({CleanName(it.text), {it.id, 0, -1}});
    }
}

// Same depth-first order as Collect, so the item found is the one whose text Collect would keep.
// An item with children is searched but not itself compared with `command`.
const tx::ui::MenuResourceItem* FindItem(const tx::ui::MenuResourceItem* items, size_t count,
                                         UINT command) {
    for (size_t i = 0; i < count; ++i) {
        if (items[i].children) {
            if (const auto* found = FindItem(items[i].children, items[i].count, command))
                return found;
        } else if (items[i].id == command) {
            return &items[i];
        }
    }
    return nullptr;
}

Chaine CategoryText(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}
} // namespace

std::vector<CommandCategory> CommandCategories(UINT menuResource, bool withMenus) {
    std::vector<CommandCategory> categories;
    const tx::ui::MenuResource* menu = tx::ui::FindMenuResource(menuResource);
    if (!menu)
        return categories;
    CommandCategory popups{CategoryText(kBuiltInMenusTitle), {}};
    for (size_t i = 0; i < menu->count; ++i) {
        const tx::ui::MenuResourceItem& popup = menu->items[i];
        // A top-level item without children gets no category here; its command still appears in
        // the list of all commands, which is collected from the whole menu.
        if (!popup.children)
            continue;
        CommandCategory category{CleanName(popup.text), {}};
        // A fresh set for each popup: a command present in two popups is listed in both
        // categories, but once among all commands.
        std::set<UINT> seen;
        Collect(popup.children, popup.count, seen, category.items);
        categories.push_back(std::move(category));
        // The index stored is the position in the menu resource, skipped items included, not the
        // position among the categories. If item 0 has no children, the popup at 1 makes category
        // 0 yet stores 1.
        popups.items.push_back({CleanName(popup.text), {0, menuResource, int(i)}});
    }
    CommandCategory all{CategoryText(kAllCommandsTitle), {}};
    std::set<UINT> seen;
    Collect(menu->items, menu->count, seen, all.items);
    // Names compare byte by byte, so "Zoom" sorts before "about" and accented letters come after
    // the ASCII ones. Commands of equal name stay in menu order.
    std::stable_sort(all.items.begin(), all.items.end(),
                     [](const CommandItem& a, const CommandItem& b) {
                         return std::string(a.name.c_str()) < std::string(b.name.c_str());
                     });
    categories.push_back(std::move(all));
    if (withMenus) {
        categories.push_back(std::move(popups));
        // An empty menu of the user's, filled on the bar with the commands page.
        const Chaine newMenu = CategoryText(kNewMenuTitle);
        categories.push_back({newMenu, {{newMenu, tx::ui::ToolbarEntry::UserMenu(newMenu, {})}}});
    }
    return categories;
}

Chaine CommandName(UINT menuResource, UINT command) {
    const tx::ui::MenuResource* menu = tx::ui::FindMenuResource(menuResource);
    const tx::ui::MenuResourceItem* item =
        menu ? FindItem(menu->items, menu->count, command) : nullptr;
    return item ? CleanName(item->text) : Chaine();
}

} // namespace tx::ui
