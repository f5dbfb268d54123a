// The prices page of the item card ("Tarifs"): the item's current prices, the card's first
// page. A change of the purchase price or of a price on a day the new prices take effect
// leaves them waiting no more: their date is cleared. Its button opens the item's landed-cost
// formula; a formula changed there gives the cost price and the prices again. The button over
// the purchase price chooses whether the coefficients give the prices excluding or including
// VAT; below the prices, the parafiscal tax, which gives the prices again, and the eco-tax
// scales with the furniture eco-participation's forced amount.
#pragma once

#include "cards/items/PriceSetPage.h"
#include "windows/controls/GEditCombo.h"

namespace tx::cards::items {

class CArtTarifs : public PriceSetPage {
public:
    enum : UINT {
        kCalculationMode = 28093,
        kVat = 27134,
        kTpf = 27136,
        kDeee = 27633,
        kDeeeAmount = 27637,
        kFurnitureLevy = 27663,
        kFurnitureLevyLabel = 27665,
        kForcedLevy = 28332,
    };

    explicit CArtTarifs(CArticleView& card);
    ~CArtTarifs() override;

    void Reload() override;
    void OnFraisApproche();
    // Asks the calculation mode; another mode chosen sets the levels kept including VAT and
    // gives both price sets again.
    void OnModeCalcul();
    CComboBox& Tpf() { return m_tpf; }
    void OnTpfChosen();
    // The first level's VAT code from the hidden VAT list.
    void OnVatChosen();

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    void OnPurchasePriceChanged() override;
    void OnPriceEdited() override;
    DECLARE_MESSAGE_MAP()

private:
    // A code chosen in `combo` is given to the item by `set`; the prices follow.
    template <class Set> void OnCodeChosen(CComboBox& combo, UINT id, Set set);

    CComboBox m_vat, m_tpf;
    GEditCombo m_deee, m_furnitureLevy;
    EEdit m_forcedLevy;
};

} // namespace tx::cards::items
