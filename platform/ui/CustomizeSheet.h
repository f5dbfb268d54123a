// The customisation sheet of a window's command bars (its command 35001): the toolbars shown
// and reset, the commands on each toolbar, the keyboard shortcuts of the window's menu and the
// options of the menus and bars. The sheet works on a copy of the window's arrangement; the
// window applies it when the sheet is closed with OK.
#pragma once

#include "platform/ui/CommandBarsLayout.h"
#include "platform/ui/CommandCategories.h"
#include "platform/ui/PropertySheet.h"

#include <memory>
#include <vector>

namespace tx::ui {

struct CustomizeBar {
    UINT resource = 0;
    Chaine title;
    bool shown = false;
    std::vector<tx::ui::ToolbarEntry> entries;
    std::vector<tx::ui::ToolbarEntry> defaults; // the resource's own buttons
};

struct CustomizeModel {
    std::vector<CustomizeBar> bars;
    std::vector<KeyBinding> keys;
    std::vector<KeyBinding> defaultKeys;
    CustomizeOptions options;
    // The user asked to forget which commands the shortened menus have seen used.
    bool resetUsage = false;
};

// The pages a sheet can show.
enum class CustomizePage { Toolbars, Commands, Options, Keyboard };

// The text an entry shows in the lists: the command's (or popup's) name, "-" for a separator.
Chaine EntryName(UINT menuResource, const tx::ui::ToolbarEntry& entry);

} // namespace tx::ui

enum : UINT { IDD_CUSTOMIZE_SHEET = 64860 };

class GCustomizeSheet : public CPropertySheet {
    DECLARE_DYNAMIC(GCustomizeSheet)
public:
    // The categories come from menu `menuResource`; `pages` in the order shown.
    GCustomizeSheet(tx::ui::CustomizeModel model, UINT menuResource, CWnd* pParent,
                    const std::vector<tx::ui::CustomizePage>& pages = {
                        tx::ui::CustomizePage::Toolbars, tx::ui::CustomizePage::Commands,
                        tx::ui::CustomizePage::Options, tx::ui::CustomizePage::Keyboard});
    ~GCustomizeSheet() override;
    tx::ui::CustomizeModel& GetModel() { return m_model; }
    UINT GetMenuResource() const { return m_menuResource; }
    const std::vector<tx::ui::CommandCategory>& GetCategories(bool withMenus) const {
        return withMenus ? m_commandCategories : m_keyCategories;
    }

private:
    tx::ui::CustomizeModel m_model;
    UINT m_menuResource;
    std::vector<tx::ui::CommandCategory> m_commandCategories;
    std::vector<tx::ui::CommandCategory> m_keyCategories;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
