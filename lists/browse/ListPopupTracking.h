// How a list shows its context menu: through the application's command bars once the shell
// registered its tracker at start, else as a plain popup menu.
#pragma once

#include "platform/ui/UiTypes.h"

#include <functional>

class CMenu;
class CWnd;

// Shows `popup` at the screen point (x, y) for `owner`; answers as the menu's tracking does.
using ListPopupTracker = std::function<int(CMenu* popup, UINT flags, int x, int y, CWnd* owner)>;
// An empty tracker goes back to the plain popup menu.
void RegisterListPopupTracker(ListPopupTracker tracker);
int TrackListPopup(CMenu* popup, UINT flags, int x, int y, CWnd* owner);
