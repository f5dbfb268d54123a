// The base of the item card's pages: a page of the card's sheet built from its dialog
// template, whose bound controls edit the card's working item record. A change of one of its
// fields is taken into the record first, then the page's own rule runs, then the card hears of
// it (and enters edit mode).
#pragma once

#include "windows/frames/GResizablePage.h"

class CArticleView;
class EControl;

namespace tx::cards::items {

class ItemPage : public GResizablePage {
    DECLARE_DYNAMIC(ItemPage)
public:
    ItemPage(CArticleView& card, UINT templateId);

    BOOL OnInitDialog() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    LRESULT RelayOpenList(WPARAM wParam, LPARAM lParam) override;
    LRESULT RelayRestoreFocus(WPARAM wParam, LPARAM lParam) override;
    // The record changed under the page: its controls show it again.
    virtual void Reload();

protected:
    // Makes and binds the page's controls (the template's are there).
    virtual void BindControls() {}
    // Field `id` of the page was changed by the user and is in the record. False refuses the
    // change: the page has put the record back and the card hears nothing.
    virtual bool OnFieldChanged(UINT /*id*/) { return true; }

    CArticleView& m_card;
};

} // namespace tx::cards::items
