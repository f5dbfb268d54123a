// The shortened menus of the main frame's menu bar: a few rarely used commands stay out of a
// menu until the user asks for the whole menu (its last item, "Développer") or has used them
// once. A menu that stays open a short while without a choice opens whole the next time, when
// that option is on: an open menu never changes by itself, so no entry moves under the pointer.
// With full menus on, every command shows.
#pragma once

#include "platform/ui/UiTypes.h"

#include <set>

class QMenu;
class QMenuBar;

namespace tx::shell {

// The commands a shortened menu leaves out.
const std::set<UINT>& RarelyUsedCommands();

class ShortenedMenus {
public:
    static constexpr int kExpandDelayMs = 4000;

    // Watches every menu of `bar`; called again after the bar was filled anew.
    void Attach(QMenuBar* bar);
    void SetFullMenus(bool on) { m_fullMenus = on; }
    bool IsFullMenus() const { return m_fullMenus; }
    void SetExpandAfterDelay(bool on) { m_afterDelay = on; }
    // The rarely used commands already chosen from a menu: they show from then on.
    std::set<UINT>& UsedCommands() { return m_used; }

    // What the menu shows when it opens; public so that the frame's tests can open it.
    void Shorten(QMenu* menu);
    // Shows the commands `menu` left out, while it is open.
    static void Expand(QMenu* menu);
    // The short wait with `menu` open is over: when still open, it opens whole next time.
    static void DelayElapsed(QMenu* menu);

private:
    void Watch(QMenu* menu);

    bool m_fullMenus = false;
    bool m_afterDelay = true;
    std::set<UINT> m_used;
};

} // namespace tx::shell
