// Pane clicks of the main frame's status bar.
#include "shell/frame/GStatusBar.h"

IMPLEMENT_DYNAMIC(GStatusBar, CStatusBar)

void GStatusBar::OnPaneClicked(int nIndex) {
    const UINT id = GetItemID(nIndex);
    if (id == ID_SEPARATOR)
        return;
    m_frame.SendMessage(WM_COMMAND, WPARAM(id), reinterpret_cast<LPARAM>(this));
}
