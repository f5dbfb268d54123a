// The change notice of a bound control: message 2125 (control id, the control) sent to its
// parent, which a card takes as the start of an edit.
#pragma once

#include "platform/ui/Wnd.h"
#include "windows/CardView.h"

namespace tx::bound {

inline void SendFieldModified(CWnd& control) {
    if (CWnd* parent = control.GetParent())
        parent->SendMessage(tx::windows::kMsgFieldModified, WPARAM(control.GetDlgCtrlID()),
                            LPARAM(&control));
}

} // namespace tx::bound
