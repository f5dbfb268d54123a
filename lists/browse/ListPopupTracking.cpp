/*
 * Hands a list's context menu to the single tracker held for the process, or shows a plain popup
 * while none is set.
 */
#include "lists/browse/ListPopupTracking.h"

#include "platform/ui/Menu.h"

namespace {

ListPopupTracker& Tracker() {
    static ListPopupTracker tracker;
    return tracker;
}

} // namespace

void RegisterListPopupTracker(ListPopupTracker tracker) {
    Tracker() = std::move(tracker);
}

int TrackListPopup(CMenu* popup, UINT flags, int x, int y, CWnd* owner) {
    if (Tracker())
        return Tracker()(popup, flags, x, y, owner);
    return popup->TrackPopupMenu(flags, x, y, owner);
}
