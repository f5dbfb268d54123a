// The customisation sheet's toolbars and commands pages, and what every page shares.
#include "platform/ui/CustomizePages.h"

#include "platform/ui/DataExchange.h"

#include <algorithm>

using tx::ui::CommandCategory;
using tx::ui::CustomizeBar;

// Lets the user show, reset and rearrange toolbars by editing the sheet's working copy directly.
// The base page fills and reads the category lists; the toolbars and commands pages derive from it
// and share the same bars through Model(). Lists carry no data of their own: a row number is the
// index into the matching vector, so after a change to the entries the list is refilled from the
// model. On the commands page the refills run in a chain, from target bar to entries to the
// selected user menu.
IMPLEMENT_DYNAMIC(GCustomizePage, CPropertyPage)

void GCustomizePage::FillCategories(CListBox& categories, bool withMenus) {
    // Rows follow the order of the sheet's categories, and SelectedCategory maps them back by
    // index. Both calls need the same `withMenus`, since the two values choose different vectors.
    categories.ResetContent();
    for (const CommandCategory& category : Sheet().GetCategories(withMenus))
        categories.AddString(category.name.c_str());
    categories.SetCurSel(0);
}

const CommandCategory* GCustomizePage::SelectedCategory(const CListBox& categories,
                                                        bool withMenus) const {
    const auto& all = Sheet().GetCategories(withMenus);
    const int at = categories.GetCurSel();
    // The result points into the sheet's own vector; it is null when nothing is selected or the
    // row is out of range.
    return at >= 0 && size_t(at) < all.size() ? &all[size_t(at)] : nullptr;
}

void GCustomizePage::FillItems(const CListBox& categories, CListBox& items, bool withMenus) {
    items.ResetContent();
    if (const CommandCategory* category = SelectedCategory(categories, withMenus))
        for (const tx::ui::CommandItem& item : category->items)
            items.AddString(item.name.c_str());
    // The first item is selected so that a command is ready to use; an empty category leaves no
    // selection, which callers must handle.
    if (items.GetCount() > 0)
        items.SetCurSel(0);
}

// ---- toolbars ----

IMPLEMENT_DYNAMIC(GCustomizeToolbarsPage, GCustomizePage)

BEGIN_MESSAGE_MAP(GCustomizeToolbarsPage, GCustomizePage)
ON_LBN_SELCHANGE(IDC_CUST_BARS, OnBarChanged)
ON_BN_CLICKED(IDC_CUST_BAR_SHOWN, OnShown)
ON_BN_CLICKED(IDC_CUST_BAR_RESET, OnReset)
END_MESSAGE_MAP()

void GCustomizeToolbarsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CUST_BARS, m_bars);
    DDX_Control(pDX, IDC_CUST_BAR_SHOWN, m_shown);
}

BOOL GCustomizeToolbarsPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // One row per bar in model order, as SelectedBar uses the row as the index.
    for (const CustomizeBar& bar : Model().bars)
        m_bars.AddString(bar.title.c_str());
    m_bars.SetCurSel(0);
    OnBarChanged();
    return TRUE;
}

// The pointer leads into the working copy, so writing through it changes the sheet's model even
// though the method is const.
CustomizeBar* GCustomizeToolbarsPage::SelectedBar() const {
    const int at = m_bars.GetCurSel();
    auto& bars = Model().bars;
    return at >= 0 && size_t(at) < bars.size() ? &bars[size_t(at)] : nullptr;
}

void GCustomizeToolbarsPage::OnBarChanged() {
    const CustomizeBar* bar = SelectedBar();
    m_shown.SetCheck(bar && bar->shown ? 1 : 0);
}

void GCustomizeToolbarsPage::OnShown() {
    if (CustomizeBar* bar = SelectedBar())
        bar->shown = m_shown.GetCheck() == 1;
}

void GCustomizeToolbarsPage::OnReset() {
    // Only the entries go back, including any change made on the commands page; the shown state
    // and title stay as they are.
    if (CustomizeBar* bar = SelectedBar())
        bar->entries = bar->defaults;
}

// ---- commands ----

IMPLEMENT_DYNAMIC(GCustomizeCommandsPage, GCustomizePage)

BEGIN_MESSAGE_MAP(GCustomizeCommandsPage, GCustomizePage)
ON_LBN_SELCHANGE(IDC_CUST_CATEGORIES, OnCategoryChanged)
ON_CBN_SELCHANGE(IDC_CUST_TARGET_BAR, OnTargetChanged)
ON_BN_CLICKED(IDC_CUST_ADD, OnAdd)
ON_BN_CLICKED(IDC_CUST_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_CUST_UP, OnUp)
ON_BN_CLICKED(IDC_CUST_DOWN, OnDown)
ON_LBN_SELCHANGE(IDC_CUST_BAR_ENTRIES, OnEntryChanged)
ON_EN_CHANGE(IDC_CUST_MENU_NAME, OnMenuRenamed)
ON_BN_CLICKED(IDC_CUST_MENU_ADD, OnMenuAdd)
ON_BN_CLICKED(IDC_CUST_MENU_REMOVE, OnMenuRemove)
END_MESSAGE_MAP()

void GCustomizeCommandsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CUST_CATEGORIES, m_categories);
    DDX_Control(pDX, IDC_CUST_COMMANDS, m_commands);
    DDX_Control(pDX, IDC_CUST_TARGET_BAR, m_target);
    DDX_Control(pDX, IDC_CUST_BAR_ENTRIES, m_entries);
    DDX_Control(pDX, IDC_CUST_MENU_NAME, m_menuName);
    DDX_Control(pDX, IDC_CUST_MENU_ITEMS, m_menuItems);
}

BOOL GCustomizeCommandsPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    FillCategories(m_categories, true);
    OnCategoryChanged();
    for (const CustomizeBar& bar : Model().bars)
        m_target.AddString(bar.title.c_str());
    m_target.SetCurSel(0);
    // Comes after the target's selection, because FillEntries asks TargetBar which bar to list.
    FillEntries(0);
    return TRUE;
}

// The window check skips the refill while the list has no control. The old row is passed on to
// keep the selection, and FillEntries clamps it if the reset bar is now shorter.
BOOL GCustomizeCommandsPage::OnSetActive() {
    // The toolbars page may have reset the bar shown here.
    if (m_entries.IsWindow())
        FillEntries(m_entries.GetCurSel());
    return TRUE;
}

void GCustomizeCommandsPage::OnCategoryChanged() {
    FillItems(m_categories, m_commands, true);
}

void GCustomizeCommandsPage::OnTargetChanged() {
    FillEntries(0);
}

CustomizeBar* GCustomizeCommandsPage::TargetBar() const {
    const int at = m_target.GetCurSel();
    auto& bars = Model().bars;
    return at >= 0 && size_t(at) < bars.size() ? &bars[size_t(at)] : nullptr;
}

void GCustomizeCommandsPage::FillEntries(int select) {
    m_entries.ResetContent();
    const CustomizeBar* bar = TargetBar();
    if (!bar)
        return;
    for (const tx::ui::ToolbarEntry& entry : bar->entries)
        m_entries.AddString(tx::ui::EntryName(Sheet().GetMenuResource(), entry).c_str());
    // The wanted row may lie past the end: removing the last of 4 entries asks for row 3, and the
    // clamp selects row 2. The count test is needed too, as an empty list would give std::clamp an
    // upper bound of -1.
    if (m_entries.GetCount() > 0)
        m_entries.SetCurSel(std::clamp(select, 0, m_entries.GetCount() - 1));
    // Must follow the selection above, which SelectedUserMenu reads to find the menu.
    FillMenu(0);
}

tx::ui::ToolbarEntry* GCustomizeCommandsPage::SelectedUserMenu() const {
    CustomizeBar* bar = TargetBar();
    const int at = m_entries.GetCurSel();
    if (!bar || at < 0 || size_t(at) >= bar->entries.size())
        return nullptr;
    // The pointer is into the bar's vector, so it must not be kept across an insertion into or
    // removal from that bar.
    tx::ui::ToolbarEntry& entry = bar->entries[size_t(at)];
    return entry.IsUserMenu() ? &entry : nullptr;
}

void GCustomizeCommandsPage::FillMenu(int select) {
    const tx::ui::ToolbarEntry* menu = SelectedUserMenu();
    for (UINT id :
         {IDC_CUST_MENU_NAME, IDC_CUST_MENU_ITEMS, IDC_CUST_MENU_ADD, IDC_CUST_MENU_REMOVE})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(menu != nullptr);
    // Only a different name is written: the edit keeps its caret while the user types.
    const Chaine name = menu ? menu->title : Chaine();
    if (m_menuName.GetWindowText() != name.c_str())
        m_menuName.SetWindowText(name.c_str());
    m_menuItems.ResetContent();
    if (!menu)
        return;
    // A user menu stores bare command ids; each is wrapped in a temporary entry because EntryName
    // takes an entry.
    for (UINT id : menu->items)
        m_menuItems.AddString(
            tx::ui::EntryName(Sheet().GetMenuResource(), tx::ui::ToolbarEntry(id, 0, -1)).c_str());
    if (m_menuItems.GetCount() > 0)
        m_menuItems.SetCurSel(std::clamp(select, 0, m_menuItems.GetCount() - 1));
}

void GCustomizeCommandsPage::OnEntryChanged() {
    FillMenu(0);
}

// Text written by FillMenu can also lead here through the edit's change notification. It then
// equals the menu's title or is empty, so the handler returns and the two do not call each other
// endlessly.
void GCustomizeCommandsPage::OnMenuRenamed() {
    tx::ui::ToolbarEntry* menu = SelectedUserMenu();
    const std::string name = m_menuName.GetWindowText();
    // A menu keeps a name: an emptied edit leaves the last one.
    if (!menu || name.empty() || menu->title == name.c_str())
        return;
    menu->title = name.c_str();
    // Refills the list to show the new title and keeps the row selected. FillMenu then finds the
    // edit already equal to the title and does not rewrite it.
    FillEntries(m_entries.GetCurSel());
}

void GCustomizeCommandsPage::OnMenuAdd() {
    const CommandCategory* category = SelectedCategory(m_categories, true);
    tx::ui::ToolbarEntry* menu = SelectedUserMenu();
    const int item = m_commands.GetCurSel();
    if (!category || !menu || item < 0 || size_t(item) >= category->items.size())
        return;
    // A menu of the user's holds commands only, not other menus.
    const tx::ui::ToolbarEntry& chosen = category->items[size_t(item)].entry;
    if (chosen.popup != -1 || chosen.command == 0)
        return;
    // Inserts after the selected command, or at the end without a selection: with row 1 selected
    // the new command becomes row 2.
    const int at =
        m_menuItems.GetCurSel() < 0 ? int(menu->items.size()) : m_menuItems.GetCurSel() + 1;
    menu->items.insert(menu->items.begin() + at, chosen.command);
    FillMenu(at);
}

void GCustomizeCommandsPage::OnMenuRemove() {
    tx::ui::ToolbarEntry* menu = SelectedUserMenu();
    const int at = m_menuItems.GetCurSel();
    if (!menu || at < 0 || size_t(at) >= menu->items.size())
        return;
    menu->items.erase(menu->items.begin() + at);
    // After the removal the same row number denotes the following command; FillMenu clamps it when
    // the last one was removed.
    FillMenu(at);
}

void GCustomizeCommandsPage::OnAdd() {
    const CommandCategory* category = SelectedCategory(m_categories, true);
    CustomizeBar* bar = TargetBar();
    const int item = m_commands.GetCurSel();
    if (!category || !bar || item < 0 || size_t(item) >= category->items.size())
        return;
    // After the selected entry, as a drop on it would put it.
    const int at = m_entries.GetCurSel() < 0 ? int(bar->entries.size()) : m_entries.GetCurSel() + 1;
    // Stores a copy of the category's entry, popups included, and does not look for duplicates, so
    // a command can be on a bar more than once.
    bar->entries.insert(bar->entries.begin() + at, category->items[size_t(item)].entry);
    // Selects the new entry, so commands added one after another line up in the order of the
    // clicks.
    FillEntries(at);
}

void GCustomizeCommandsPage::OnRemove() {
    CustomizeBar* bar = TargetBar();
    const int at = m_entries.GetCurSel();
    if (!bar || at < 0 || size_t(at) >= bar->entries.size())
        return;
    bar->entries.erase(bar->entries.begin() + at);
    FillEntries(at);
}

void GCustomizeCommandsPage::Move(int by) {
    CustomizeBar* bar = TargetBar();
    const int at = m_entries.GetCurSel();
    const int to = at + by;
    // The row is tested apart from the destination: with no selection, -1 moved by 1 gives 0,
    // which would pass as a destination.
    if (!bar || at < 0 || to < 0 || size_t(to) >= bar->entries.size())
        return;
    std::swap(bar->entries[size_t(at)], bar->entries[size_t(to)]);
    // The selection follows the moved entry, so repeated clicks keep moving the same one.
    FillEntries(to);
}

void GCustomizeCommandsPage::OnUp() {
    Move(-1);
}

void GCustomizeCommandsPage::OnDown() {
    Move(1);
}
