// The customisation sheet of the command bars (command 35001 of the main frame): the toolbars
// shown and reset, the commands on each toolbar, the keyboard shortcuts of the dossier menu and
// the options of the menus and bars. The sheet works on a copy of the frame's arrangement; the
// frame applies it when the sheet is closed with OK.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "shell/frame/CommandBarsLayout.h"
#include "shell/frame/CommandCategories.h"

#include <memory>
#include <vector>

namespace tx::shell {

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

// The text an entry shows in the lists: the command's (or popup's) name, "-" for a separator.
Chaine EntryName(UINT menuResource, const tx::ui::ToolbarEntry& entry);

} // namespace tx::shell

enum : UINT { IDD_CUSTOMIZE_SHEET = 64860 };

class GCustomizeSheet : public CPropertySheet {
    DECLARE_DYNAMIC(GCustomizeSheet)
public:
    // The categories come from menu `menuResource`.
    GCustomizeSheet(tx::shell::CustomizeModel model, UINT menuResource, CWnd* pParent);
    ~GCustomizeSheet() override;
    tx::shell::CustomizeModel& GetModel() { return m_model; }
    UINT GetMenuResource() const { return m_menuResource; }
    const std::vector<tx::shell::CommandCategory>& GetCategories(bool withMenus) const {
        return withMenus ? m_commandCategories : m_keyCategories;
    }

private:
    tx::shell::CustomizeModel m_model;
    UINT m_menuResource;
    std::vector<tx::shell::CommandCategory> m_commandCategories;
    std::vector<tx::shell::CommandCategory> m_keyCategories;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
