// The suppliers page of the item card ("Fournisseurs"): the item's purchase VAT code, whether
// its eco-tax scales come from the supplier, its replenishment quantities (with one warehouse)
// and the grid of its suppliers, edited in the card's working copy until the item is saved.
// One supplier line may be the main one: the item names its supplier and reference, and
// marking another line moves the mark.
#pragma once

#include "cards/items/ItemGridPage.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <memory>
#include <vector>

namespace tx::cards::items {

class CArtFrn : public ItemGridPage {
public:
    enum : UINT { kSingleTemplate = 4134, kMultiTemplate = 28126, kGrid = 25141 };
    enum : UINT { kPurchaseVat = 27138 };
    // The grid's columns (dictionary variables of the supplier links).
    enum : uint32_t { kColMain = 31834, kColSupplier = 1103, kColReference = 31832 };
    enum : uint32_t { kColPrice = 31833, kColMultiple = 33940, kColDelay = 33941 };
    enum : uint32_t { kColDeee = 31835, kColFurniture = 31838 };

    explicit CArtFrn(CArticleView& card);

    BOOL OnSetActive() override;
    void Reload() override;

protected:
    void BindControls() override;
    void OnPurchaseVat();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<EControl>> m_fields;
    CComboBox m_purchaseVat;
};

} // namespace tx::cards::items
