// The prices page of the item card ("Tarifs"): the item's current prices, the card's first
// page. A change of the purchase price or of a price on a day the new prices take effect
// leaves them waiting no more: their date is cleared. Its button opens the item's landed-cost
// formula; a formula changed there gives the cost price and the prices again.
#pragma once

#include "cards/items/PriceSetPage.h"

namespace tx::cards::items {

class CArtTarifs : public PriceSetPage {
public:
    explicit CArtTarifs(CArticleView& card);

    void OnFraisApproche();

protected:
    void OnPurchasePriceChanged() override;
    void OnPriceEdited() override;
    DECLARE_MESSAGE_MAP()
};

} // namespace tx::cards::items
