// The notifications of the tab control (WM_NOTIFY). Only a change the user makes is notified:
// TCN_SELCHANGING while the old tab is still the selection (a non-zero result keeps it), then
// TCN_SELCHANGE. The control is offered each one first as OCM_NOTIFY (lParam the NMHDR); a
// non-zero answer means the control handled it itself (a change it handles is allowed) and
// its parent is not told.
#pragma once

#include "platform/ui/UiTypes.h"

enum : UINT { TCN_SELCHANGE = UINT(-551), TCN_SELCHANGING = UINT(-552) };
enum : UINT { OCM_NOTIFY = 0x204E };
