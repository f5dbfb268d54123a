// The context menu of the list on a card's page: a menu of the resources whose commands are
// offered only when the page can act on them, sent to the card that runs them.
#pragma once

#include "platform/ui/UiTypes.h"

#include <functional>
#include <span>

class CWnd;
class EDataListCtrl;
class QWidget;

namespace tx::parties {

// Opens `menuId` at the screen point of a right click in `list`, each of `commands` enabled as
// `enabled` says; the chosen command goes to `target`.
void ConnectPageListMenu(EDataListCtrl& list, UINT menuId, std::span<const UINT> commands,
                         std::function<bool(UINT)> enabled, CWnd& target);
// Opens `menuId` at `at` (in `view`'s coordinates), each of `commands` enabled as `enabled`
// says; the command chosen, 0 for none.
UINT TrackPageMenu(QWidget& view, CPoint at, UINT menuId, std::span<const UINT> commands,
                   const std::function<bool(UINT)>& enabled, CWnd& owner);

} // namespace tx::parties
