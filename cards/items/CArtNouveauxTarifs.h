// The new prices page of the item card ("Nouveaux Tarifs"): a second price set prepared with
// the date from which it applies. Ticking the date gives it today and the current VAT codes;
// clearing it leaves the set without a date.
#pragma once

#include "cards/items/PriceSetPage.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EDateEdit.h"

namespace tx::cards::items {

class CArtNouveauxTarifs : public PriceSetPage {
public:
    explicit CArtNouveauxTarifs(CArticleView& card);

    void Reload() override;
    EButton& DateTicked() { return m_dateTicked; }
    EDateEdit& Date() { return m_date; }

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    void OnPurchasePriceChanged() override;

private:
    void OnDateApplication();

    EButton m_dateTicked;
    EDateEdit m_date;
    uint8_t m_dateOn = 0; // what the check box shows: the set has a date
};

} // namespace tx::cards::items
