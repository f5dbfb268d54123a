// The prices page of the item card ("Tarifs"): the item's current prices, the card's first
// page. A change of the purchase price or of a price on a day the new prices take effect
// leaves them waiting no more: their date is cleared.
#pragma once

#include "cards/items/PriceSetPage.h"

namespace tx::cards::items {

class CArtTarifs : public PriceSetPage {
public:
    explicit CArtTarifs(CArticleView& card);

protected:
    void OnPurchasePriceChanged() override;
    void OnPriceEdited() override;
};

} // namespace tx::cards::items
