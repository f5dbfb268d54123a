// The customisation sheet.
#include "shell/frame/CustomizeSheet.h"

#include "shell/frame/CustomizePages.h"

namespace tx::shell {

// A popup is found by comparing the whole entry with the menu's categories, and gives an empty
// text when none matches. It is tested before the zero command, so a popup whose command is 0
// never reads as a separator.
Chaine EntryName(UINT menuResource, const tx::ui::ToolbarEntry& entry) {
    if (entry.IsUserMenu())
        return entry.title;
    if (entry.popup >= 0) {
        for (const CommandCategory& category : CommandCategories(menuResource, true))
            for (const CommandItem& item : category.items)
                if (item.entry == entry)
                    return item.name;
        return Chaine();
    }
    if (entry.command == 0)
        return Chaine("-");
    const Chaine name = CommandName(menuResource, entry.command);
    // A command without a name shows its number, so 35001 would read "35001" instead of a blank.
    return name.IsEmpty() ? Chaine(std::to_string(entry.command).c_str()) : name;
}

} // namespace tx::shell

IMPLEMENT_DYNAMIC(GCustomizeSheet, CPropertySheet)

GCustomizeSheet::GCustomizeSheet(tx::shell::CustomizeModel model, UINT menuResource, CWnd* pParent)
    : CPropertySheet(UINT(IDD_CUSTOMIZE_SHEET), pParent), m_model(std::move(model)),
      m_menuResource(menuResource),
      m_commandCategories(tx::shell::CommandCategories(menuResource, true)),
      m_keyCategories(tx::shell::CommandCategories(menuResource, false)) {
    m_pages.push_back(std::make_unique<GCustomizeToolbarsPage>());
    m_pages.push_back(std::make_unique<GCustomizeCommandsPage>());
    m_pages.push_back(std::make_unique<GCustomizeOptionsPage>());
    m_pages.push_back(std::make_unique<GCustomizeKeyboardPage>());
    // The sheet receives plain pointers; m_pages keeps the ownership.
    for (const auto& page : m_pages)
        AddPage(page.get());
}

// m_pages is declared last, so the pages are destroyed before the model and categories.
GCustomizeSheet::~GCustomizeSheet() = default;
