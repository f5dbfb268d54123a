// The main frame's toolbars, its keyboard shortcuts and the restricted mode of the
// command-line runs that show one window.
#include "shell/frame/MainFrame.h"

#include "platform/ui/Menu.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowShortcuts.h"

#include <algorithm>

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace {
// Both tables go through LoadDossierShortcuts: the first serves when the user has no keys of his
// own, the second replaces any keys in restricted mode.
constexpr UINT kDossierAccelerators = 159;
constexpr UINT kRestrictedAccelerators = 7253;

struct ToolbarSpec {
    uint32_t title; // string id
    UINT resource;
    bool shownAtFirst;
};

// In the order they are added. The bars whose buttons are not known start empty.
constexpr ToolbarSpec kToolbars[] = {
    {5322, 128, true},   {5104, 4094, true},  {5105, 4920, true},  {5840, 4092, false},
    {5742, 4837, false}, {5116, 4895, false}, {6894, 6890, false}, {5059, 4840, false},
    {5080, 4922, false}, {4766, 4844, false}, {5102, 4923, false}, {5112, 4790, false},
    {5101, 4842, false}, {6470, 7165, false},
};

// Goes down through submenus to the commands themselves. An action that opens a submenu is not
// shown or hidden, even when everything under it is.
void ShowActionsOf(const QList<QAction*>& actions, UINT nID, bool visible) {
    for (QAction* a : actions) {
        if (a->menu())
            ShowActionsOf(a->menu()->actions(), nID, visible);
        else if (a->property("txCmdId").toUInt() == nID)
            a->setVisible(visible);
    }
}
} // namespace

// Stops with 0 at the first bar that fails; the bars added before it stay in m_toolbars.
int CMainFrame::CreateToolbars(bool bFirstTime) {
    LoadDossierShortcuts();
    DestroyToolbars();
    for (const ToolbarSpec& spec : kToolbars) {
        auto bar = std::make_unique<CToolBar>();
        if (!bar->Create(this))
            return 0;
        Chaine title;
        title.LoadString(spec.title);
        bar->SetWindowText(title.c_str());
        // A resource that is not found is no failure: the bar stays empty. Only one that is found
        // and does not load ends the work.
        if (tx::ui::FindToolbarResource(spec.resource) && !bar->LoadToolBar(spec.resource))
            return 0;
        if (bFirstTime && !spec.shownAtFirst)
            bar->ShowWindow(SW_HIDE);
        m_toolbars.push_back({spec.resource, std::move(bar)});
    }
    // Needs all the bars in m_toolbars, since it walks that list and looks up the formatting bar
    // in it.
    ApplyLayout();
    if (m_bRestricted)
        for (const Toolbar& bar : m_toolbars)
            bar.bar->ShowWindow(SW_HIDE);
    return 1;
}

void CMainFrame::LoadDossierShortcuts() {
    // Restricted mode wins over the user's own keys, which stay in m_layout untouched.
    if (m_bRestricted || !m_layout.keys) {
        ReplaceAccelerators(m_bRestricted ? kRestrictedAccelerators : kDossierAccelerators);
    } else {
        tx::ui::SetWindowShortcuts(this, *m_layout.keys);
    }
    // Comes after the keys are replaced, so that the menus name the shortcuts now in force.
    ShowMenuShortcuts();
}

void CMainFrame::DestroyToolbars() {
    for (Toolbar& bar : m_toolbars)
        bar.bar->DestroyWindow();
    m_toolbars.clear();
}

void CMainFrame::RenameUserMenus() {
    for (const Toolbar& bar : m_toolbars) {
        // GetEntries gives the bar's present entries; handing the same ones back to SetEntries
        // makes the bar take them anew. Bars without a user menu are left alone.
        const std::vector<tx::ui::ToolbarEntry> entries = bar.bar->GetEntries();
        if (std::any_of(entries.begin(), entries.end(),
                        [](const tx::ui::ToolbarEntry& entry) { return entry.IsUserMenu(); }))
            bar.bar->SetEntries(entries);
    }
}

// The bar stays owned by m_toolbars, so the pointer must not be kept across CreateToolbars or
// DestroyToolbars.
CToolBar* CMainFrame::GetToolbar(UINT nIDResource) const {
    for (const Toolbar& bar : m_toolbars)
        if (bar.resource == nIDResource)
            return bar.bar.get();
    return nullptr;
}

void CMainFrame::SetCommandVisible(CCmdUI* pCmdUI, bool visible) {
    // A request that carries its action changes that one only. Without it, every menu and toolbar
    // action with the same command id changes.
    if (pCmdUI->m_pAction) {
        pCmdUI->m_pAction->setVisible(visible);
        return;
    }
    auto* main = qobject_cast<QMainWindow*>(GetWidget());
    if (!main)
        return;
    ShowActionsOf(main->menuBar()->actions(), pCmdUI->m_nID, visible);
    for (const Toolbar& bar : m_toolbars)
        ShowActionsOf(bar.bar->GetWidget()->actions(), pCmdUI->m_nID, visible);
}

void CMainFrame::ReplaceAccelerators(UINT nIDResource) {
    if (!GetWidget())
        return;
    // Only the frame's own shortcuts go, not those of widgets inside it. They are deleted at once
    // because Qt activates neither of two enabled shortcuts that share a key.
    for (QShortcut* shortcut : GetWidget()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        delete shortcut;
    LoadAccelTable(nIDResource);
}

void CMainFrame::EnterRestrictedMode() {
    // Set first, because LoadDossierShortcuts chooses the table by this flag.
    m_bRestricted = true;
    LoadDossierShortcuts();
    for (const Toolbar& bar : m_toolbars)
        bar.bar->ShowWindow(SW_HIDE);
    if (m_taskPane)
        m_taskPane->hide();
}
