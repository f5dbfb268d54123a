// Toolbars and accelerator tables: their resources, CToolBar over QToolBar (buttons send their
// command to the frame and are enabled at idle through the command route), and the frame's
// keyboard shortcuts (a shortcut runs its command only while the command is enabled).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <cstddef>
#include <string>
#include <vector>

class CFrameWnd;
class QAction;
class QMenu;
class QToolBar;

namespace tx::ui {

struct ToolbarButton {
    UINT command; // 0 for a separator
    UINT image;
};

// One entry of a bar as the user arranged it: a command button, a separator (command 0), or,
// with `popup` set, a drop-down button showing popup `popup` of menu resource `menu`, or, with
// `popup` kUserMenu, a drop-down button of the user's own menu: `title` and the commands
// `items` (0 a separator).
struct ToolbarEntry {
    static constexpr int kUserMenu = -2;
    ToolbarEntry() = default;
    ToolbarEntry(UINT commandId, UINT menuResource, int popupIndex)
        : command(commandId), menu(menuResource), popup(popupIndex) {}
    static ToolbarEntry UserMenu(const Chaine& menuTitle, std::vector<UINT> commands) {
        ToolbarEntry entry(0, 0, kUserMenu);
        entry.title = menuTitle;
        entry.items = std::move(commands);
        return entry;
    }
    UINT command = 0;
    UINT menu = 0;
    int popup = -1;
    Chaine title;
    std::vector<UINT> items;
    bool IsUserMenu() const { return popup == kUserMenu; }
    bool operator==(const ToolbarEntry&) const = default;
};

struct ToolbarResource {
    UINT id;
    const ToolbarButton* buttons;
    size_t count;
};

struct Accelerator {
    const char* keys; // "Ctrl+S", "F2"...
    UINT command;
};

struct AcceleratorTable {
    UINT id;
    const Accelerator* keys;
    size_t count;
};

const ToolbarResource* FindToolbarResource(UINT id);
std::vector<const ToolbarResource*> AllToolbarResources();
void RegisterToolbarResources(const ToolbarResource* bars, size_t count);
const AcceleratorTable* FindAcceleratorTable(UINT id);
void RegisterAcceleratorTables(const AcceleratorTable* tables, size_t count);

// Adds a keyboard shortcut to `frame`: `keys` ("Ctrl+S") runs `command` while it is enabled.
// False when the keys are no shortcut.
bool AddFrameShortcut(CWnd* frame, const char* keys, UINT command);
// The shortcuts `frame` gives `command`, in the order they were added ("Ctrl+S").
std::vector<std::string> FrameShortcutsOf(const CWnd* frame, UINT command);

// Sends command `id` to `target` as a menu would, unless its update handler disables it.
// Returns whether the command was sent.
bool SendEnabledCommand(CWnd* target, UINT id);

} // namespace tx::ui

class CToolBar : public CWnd {
    DECLARE_DYNAMIC(CToolBar)
public:
    // Creates the bar at the top of `pParentWnd`.
    BOOL Create(CFrameWnd* pParentWnd);
    // Adds the buttons of toolbar resource `nIDResource`.
    BOOL LoadToolBar(UINT nIDResource);
    int GetCount() const;
    // The bar's entries in order, and replacing them (a popup that does not exist is left out).
    std::vector<tx::ui::ToolbarEntry> GetEntries() const;
    void SetEntries(const std::vector<tx::ui::ToolbarEntry>& entries);
    // Icon size in pixels (16 or 24 for large icons).
    void SetIconSize(int pixels);
    // Tooltips of the buttons: none, or the command's tooltip with, when `withKeys`, the keyboard
    // shortcut the frame gives the command, between brackets.
    void SetTips(bool show, bool withKeys);

private:
    void AddEntry(const tx::ui::ToolbarEntry& entry);
    // A drop-down button over `menu`, whose items run their commands through the frame.
    QAction* AddMenuButton(QToolBar* bar, QMenu* menu);
    static tx::ui::ToolbarEntry UserMenuEntry(const QAction& button);

    CFrameWnd* m_frame = nullptr;
    bool m_bTips = true;
    bool m_bTipKeys = false;
};
