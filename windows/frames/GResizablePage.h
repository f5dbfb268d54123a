// The base of the pages of the record cards and of the preferences: the card's private messages
// and keys go up to the card view (as for every card page), Ctrl+S saves the card from any
// field of the page, and F2 is left to the card view, which makes a new record of it.
#pragma once

#include "windows/frames/EPropertyPage.h"

class GResizablePage : public EPropertyPage {
    DECLARE_DYNAMIC(GResizablePage)
public:
    GResizablePage() : GResizablePage(0, 0) {}
    GResizablePage(UINT nIDTemplate, UINT nIDCaption);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
