// The suppliers page of the item card ("Fournisseurs"): the item's purchase VAT code, whether
// its eco-tax scales come from the supplier, its replenishment quantities (with one warehouse
// the item's own, with several a grid of one row per warehouse) and the grid of its suppliers,
// each grid edited in the card's working copy until the item is saved.
// One supplier line may be the main one: the item names its supplier and reference, and
// marking another line moves the mark.
#pragma once

#include "cards/items/ItemGridPage.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

#include <memory>
#include <vector>

namespace tx::cards::items {

class CGridArtReapproMsg;

class CArtFrn : public ItemGridPage {
public:
    enum : UINT { kSingleTemplate = 4134, kMultiTemplate = 28126, kGrid = 25141 };
    enum : UINT { kReplenishmentGrid = 25142, kWarehouseMultiple = 28235 };
    enum : UINT { kPurchaseVat = 27138 };
    // The grid's columns (dictionary variables of the supplier links).
    enum : uint32_t { kColMain = 31834, kColSupplier = 1103, kColReference = 31832 };
    enum : uint32_t { kColPrice = 31833, kColMultiple = 33940, kColDelay = 33941 };
    enum : uint32_t { kColDeee = 31835, kColFurniture = 31838 };
    // The replenishment grid's columns (dictionary variables of the replenishment settings).
    enum : uint32_t { kColAlert = 31872, kColMinimum = 31873, kColReorderMultiple = 31874 };

    explicit CArtFrn(CArticleView& card);
    ~CArtFrn() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void Reload() override;
    // The replenishment grid of a dossier with several warehouses (no window otherwise).
    EGrid& ReplenishmentGrid() { return m_replenishment; }
    // Writes the lines being typed into the working copies; false when one was refused.
    bool SaveLines();

protected:
    void BindControls() override;
    void OnPurchaseVat();
    // The replenishment grid keeps its columns.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void MakeReplenishmentGrid();
    // The rows of the item's replenishment copy shown again, titled with their warehouses.
    void ResetReplenishment();

    std::vector<std::unique_ptr<EControl>> m_fields;
    CComboBox m_purchaseVat;
    std::unique_ptr<CGridArtReapproMsg> m_replenishmentMsg;
    EGrid m_replenishment;
};

} // namespace tx::cards::items
