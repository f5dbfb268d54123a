// The linked-items page of the item card ("Articles Liés"): the items proposed with this one
// when it is entered on a document, with their quantity, edited in the card's working copy
// until the item is saved. A line needs an item with a code, and names an existing item other
// than itself; a negative quantity is kept as positive.
#pragma once

#include "cards/items/ItemGridPage.h"

namespace tx::cards::items {

class CArtPageLies : public ItemGridPage {
public:
    enum : UINT { kTemplate = 28029, kGrid = 28132 };
    // The grid's columns (dictionary variables of the linked items).
    enum : uint32_t { kColItem = 31861, kColQuantity = 31862, kColPerUnit = 31863 };
    enum : uint32_t { kColFree = 31864, kColActive = 31865 };

    explicit CArtPageLies(CArticleView& card);

    BOOL OnSetActive() override;

protected:
    void BindControls() override;
};

} // namespace tx::cards::items
