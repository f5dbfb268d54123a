// The commands of the payments windows as the user sees them: the context menus of their grids
// (the first popup of a menu resource, its commands enabled and checked through the window's own
// route, sent to that window when chosen) and the push buttons of their forms, greyed by the
// same enabling rules.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::payments {

void ShowPaymentMenu(UINT menuId, CWnd& target, CPoint screenPoint);

// Each push button of `window` enabled or greyed as the window's route answers for its command
// id; a button no handler answers for is left as it is.
void UpdateButtons(CWnd& window);

} // namespace tx::payments
