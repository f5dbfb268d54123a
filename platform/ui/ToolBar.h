// Toolbars and accelerator tables: their resources, CToolBar over QToolBar (buttons send their
// command to the frame and are enabled at idle through the command route), and the frame's
// keyboard shortcuts (a shortcut runs its command only while the command is enabled).
#pragma once

#include "platform/ui/Wnd.h"

#include <cstddef>

class CFrameWnd;

namespace tx::ui {

struct ToolbarButton {
    UINT command; // 0 for a separator
    UINT image;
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
void RegisterToolbarResources(const ToolbarResource* bars, size_t count);
const AcceleratorTable* FindAcceleratorTable(UINT id);
void RegisterAcceleratorTables(const AcceleratorTable* tables, size_t count);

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

private:
    CFrameWnd* m_frame = nullptr;
};
