// The context menus of the payments grids: the first popup of a menu resource, its commands
// enabled and checked through the window's own route, sent to that window when chosen.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::payments {

void ShowPaymentMenu(UINT menuId, CWnd& target, CPoint screenPoint);

} // namespace tx::payments
