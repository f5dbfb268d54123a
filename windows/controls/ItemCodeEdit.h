// ERaccourciCodeArticle: the item-code lookup edit of the entry grids. It looks the typed code
// up in the items table; when the code is not an item's but a master item's (an item with
// variants), it switches to the master items table (its alternate table), so that the user
// picks the master item and then its variant.
#pragma once

#include "windows/controls/GEditCombo.h"

class ERaccourciCodeArticle : public GEditCombo {
    DECLARE_DYNAMIC(ERaccourciCodeArticle)
public:
    // The button lists the items without what a master item left of a key range.
    void OnClicked() override;
    // Whether the typed text designates a master item; if so the master items table is now
    // the edit's table.
    bool SwitchToMasterItem();
    // As the lookup edit's search, from the items table; a text that no item's code begins
    // with and that designates a master item is sought among the master items.
    int32_t SearchText() override;
    // As the lookup edit's check, but not for the main frame; with the lookup check off the
    // edit only comes back to the items.
    void CheckOnLeave(CWnd* newFocus) override;
    // The execute keystroke is spent here.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
