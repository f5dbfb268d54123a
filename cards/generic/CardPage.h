// A page of a card that lays its controls out itself: a plain child window of the card view.
// The card's private messages from its controls (field modified, open a list, give the focus
// back) go on to the view, and the view's redisplay request reaches every control of the page.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::cards {

class CardPage : public CWnd {
public:
    LRESULT RelayModified(WPARAM wParam, LPARAM lParam);
    LRESULT RelayOpenList(WPARAM wParam, LPARAM lParam);
    LRESULT RelayRestoreFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedisplay(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    LRESULT RelayToCard(UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace tx::cards
