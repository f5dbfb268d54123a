// The main frame's customisation: the sheet of command 35001 and what it changes on the
// toolbars, the shortcuts and the menus.
#include "shell/frame/MainFrame.h"

#include "platform/ui/CustomizeSheet.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowShortcuts.h"
#include "shell/frame/FormatBoxes.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {
constexpr UINT kDossierMenu = 159;
// Must name the same table as kDossierAccelerators in MainFrameBars.cpp: these are the defaults
// the user's keys are compared with, and that table is what gets loaded when they are equal.
constexpr UINT kDossierKeys = 159;
constexpr int kSmallIcons = 16;
constexpr int kLargeIcons = 24;
// The text-formatting bar, whose font and size are boxes.
constexpr UINT kFormattingBar = 4092;

// A resource that is not found gives an empty list, so for such a bar any entry at all counts as a
// change by the user.
std::vector<tx::ui::ToolbarEntry> ResourceEntries(UINT resource) {
    std::vector<tx::ui::ToolbarEntry> entries;
    if (const tx::ui::ToolbarResource* r = tx::ui::FindToolbarResource(resource))
        for (size_t i = 0; i < r->count; ++i)
            entries.push_back({r->buttons[i].command, 0, -1});
    return entries;
}
} // namespace

void CMainFrame::OnCustomize() {
    GCustomizeSheet sheet(GetCustomizeModel(), kDossierMenu, this);
    // The frame applies the sheet's model only on OK; any other result skips ApplyCustomizeModel.
    if (sheet.DoModal() == IDOK)
        ApplyCustomizeModel(sheet.GetModel());
}

tx::ui::CustomizeModel CMainFrame::GetCustomizeModel() const {
    tx::ui::CustomizeModel model;
    // isHidden() tells whether the bar itself is hidden; isVisible() would also be false while the
    // whole frame is not on screen.
    for (const Toolbar& bar : m_toolbars)
        model.bars.push_back({bar.resource, Chaine(bar.bar->GetWindowText().c_str()),
                              !bar.bar->GetWidget()->isHidden(), bar.bar->GetEntries(),
                              ResourceEntries(bar.resource)});
    model.defaultKeys = tx::ui::AcceleratorKeys(kDossierKeys);
    model.keys = m_layout.keys ? *m_layout.keys : model.defaultKeys;
    model.options = m_layout.options;
    return model;
}

void CMainFrame::ApplyCustomizeModel(const tx::ui::CustomizeModel& model) {
    for (const tx::ui::CustomizeBar& bar : model.bars) {
        // Only differences are kept: a bar brought back to its defaults loses its record.
        if (bar.entries == bar.defaults)
            m_layout.bars.erase(bar.resource);
        else
            m_layout.bars[bar.resource] = bar.entries;
        if (CToolBar* toolbar = GetToolbar(bar.resource)) {
            toolbar->SetEntries(bar.entries);
            // In restricted mode the entries still change, but the bar stays hidden.
            if (!m_bRestricted)
                toolbar->ShowWindow(bar.shown ? SW_SHOW : SW_HIDE);
        }
    }
    // Without keys of its own the layout falls back to the accelerator table in
    // LoadDossierShortcuts.
    if (model.keys == model.defaultKeys)
        m_layout.keys.reset();
    else
        m_layout.keys = model.keys;
    m_layout.options = model.options;
    if (model.resetUsage)
        m_shortened.UsedCommands().clear();
    // Both calls read m_layout, so they come after its keys, bars and options are filled in.
    LoadDossierShortcuts();
    ApplyLayout();
}

void CMainFrame::ApplyLayout() {
    for (const Toolbar& bar : m_toolbars) {
        const auto custom = m_layout.bars.find(bar.resource);
        // A bar without a record keeps the entries it has, and one that already matches its record
        // is not filled again.
        if (custom != m_layout.bars.end() && bar.bar->GetEntries() != custom->second)
            bar.bar->SetEntries(custom->second);
        bar.bar->SetIconSize(m_layout.options.largeIcons ? kLargeIcons : kSmallIcons);
        bar.bar->SetTips(m_layout.options.screenTips, m_layout.options.tipKeys);
    }
    // Done after the loop, when the formatting bar has its final entries.
    if (CToolBar* formatting = GetToolbar(kFormattingBar))
        tx::shell::InstallFormatBoxes(*formatting, *this);
    m_shortened.SetFullMenus(m_layout.options.fullMenus);
    m_shortened.SetExpandAfterDelay(m_layout.options.menusAfterDelay);
}

void CMainFrame::AttachShortenedMenus() {
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget()))
        m_shortened.Attach(main->menuBar());
}

void CMainFrame::ShowMenuShortcuts() {
    if (auto* main = qobject_cast<QMainWindow*>(GetWidget()))
        tx::ui::ShowShortcutsInMenus(main->menuBar(), this);
}
