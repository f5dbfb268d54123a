// A control the program makes itself put where the dialog's template has a stand-in: the
// stand-in's place and identifier are taken over.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::windows {

inline void PlaceControlOver(CWnd& control, CWnd& dialog, unsigned id) {
    CWnd* place = dialog.GetDlgItem(int(id));
    if (place == nullptr)
        return;
    CRect rect;
    place->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    place->DestroyWindow();
    control.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &dialog, id);
}

} // namespace tx::windows
