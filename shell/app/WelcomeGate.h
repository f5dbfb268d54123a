// The commands the application holds back while the welcome screen holds the start.
#pragma once

#include "platform/ui/UiTypes.h"

namespace tx::shell {

// The frame's panes, copy and paste, "About", exit and help, and the window's system commands:
// they keep their own enabling.
bool StaysRoutedWhileWelcomeHolds(UINT id);
// True when the request (`code`) for command `id` is answered "disabled" at once: an update
// request while the start level is 0, for a command that does not stay routed.
bool HeldByWelcome(UINT id, int code, int startLevel);

} // namespace tx::shell
