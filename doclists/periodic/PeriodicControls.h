// Small helpers over the controls of the periodic invoicing windows, found by id.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::doclists::periodic {

inline bool IsChecked(const CWnd& parent, UINT id) {
    CWnd* item = parent.GetDlgItem(int(id));
    return item != nullptr && item->SendMessage(BM_GETCHECK) != 0;
}
inline void Check(const CWnd& parent, UINT id, bool on) {
    if (CWnd* item = parent.GetDlgItem(int(id)))
        item->SendMessage(BM_SETCHECK, on ? 1 : 0);
}
inline void Enable(const CWnd& parent, UINT id, bool on) {
    if (CWnd* item = parent.GetDlgItem(int(id)))
        item->EnableWindow(on ? TRUE : FALSE);
}
// The radios of a window are grouped by the code, not by the toolkit: several groups share one
// parent.
void UngroupRadios(CWnd& parent);

} // namespace tx::doclists::periodic
