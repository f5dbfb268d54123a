// The customisation sheet.
#include "platform/ui/CustomizeSheet.h"

#include "platform/ui/CustomizePages.h"

namespace tx::ui {

// Names toolbar entries for the lists and builds the sheet from the pages its caller asks for. The
// sheet takes over the model it is given, computes its two category lists once and creates its
// pages, which then read and edit that model through the sheet.
Chaine EntryName(UINT menuResource, const tx::ui::ToolbarEntry& entry) {
    if (entry.IsUserMenu())
        return entry.title;
    if (entry.popup >= 0) {
        // A popup has no command to look up, so its name comes from the category item equal to the
        // whole entry; one that the menu does not contain gets an empty name.
        for (const CommandCategory& category : CommandCategories(menuResource, true))
            for (const CommandItem& item : category.items)
                if (item.entry == entry)
                    return item.name;
        return Chaine();
    }
    if (entry.command == 0)
        return Chaine("-");
    const Chaine name = CommandName(menuResource, entry.command);
    // A command without a name shows its number, such as "35001", so its row is not blank.
    return name.IsEmpty() ? Chaine(std::to_string(entry.command).c_str()) : name;
}

} // namespace tx::ui

IMPLEMENT_DYNAMIC(GCustomizeSheet, CPropertySheet)

namespace {
std::unique_ptr<CPropertyPage> MakeCustomizePage(tx::ui::CustomizePage page) {
    switch (page) {
    case tx::ui::CustomizePage::Toolbars:
        return std::make_unique<GCustomizeToolbarsPage>();
    case tx::ui::CustomizePage::Commands:
        return std::make_unique<GCustomizeCommandsPage>();
    case tx::ui::CustomizePage::Options:
        return std::make_unique<GCustomizeOptionsPage>();
    case tx::ui::CustomizePage::Keyboard:
        return std::make_unique<GCustomizeKeyboardPage>();
    }
    return nullptr;
}
} // namespace

GCustomizeSheet::GCustomizeSheet(tx::ui::CustomizeModel model, UINT menuResource, CWnd* pParent,
                                 const std::vector<tx::ui::CustomizePage>& pages)
    : CPropertySheet(UINT(IDD_CUSTOMIZE_SHEET), pParent), m_model(std::move(model)),
      m_menuResource(menuResource),
      m_commandCategories(tx::ui::CommandCategories(menuResource, true)),
      m_keyCategories(tx::ui::CommandCategories(menuResource, false)) {
    // m_pages owns the pages while AddPage receives plain pointers, so the pages must stay in
    // m_pages as long as the sheet uses them.
    for (tx::ui::CustomizePage page : pages)
        m_pages.push_back(MakeCustomizePage(page));
    for (const auto& page : m_pages)
        AddPage(page.get());
}

GCustomizeSheet::~GCustomizeSheet() = default;
