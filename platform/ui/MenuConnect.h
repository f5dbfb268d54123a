// Menus built outside a menu bar (a toolbar's drop-down of a popup) that still work as the
// menu bar's do.
#pragma once

class CCmdTarget;
class QMenu;

namespace tx::ui {

// Makes `menu`'s items send their commands to `target` and brings them up to date through
// `target`'s route each time the menu opens.
void ConnectMenu(QMenu* menu, CCmdTarget* target);

} // namespace tx::ui
