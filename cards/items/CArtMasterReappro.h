// The replenishment page of the master-item card in a dossier with several warehouses
// ("Réapprovisionnement"): the minimum stock, alert stock and reorder multiple of the variants
// in the warehouse of the selected tab, typed for one variant at a final item or for every
// variant of a row above it. The card's save writes them as the variants' settings there.
#pragma once

#include "cards/items/ArtMasterWarehousePage.h"

class CArtMasterReappro : public ArtMasterWarehousePage {
public:
    enum : UINT { kTemplate = 28127 };
    // The variables of the items the grid shows the settings in.
    enum : uint32_t { kMinimum = 1136, kAlert = 31412, kMultiple = 1137 };

    explicit CArtMasterReappro(CArtMasterView& card);

protected:
    void ShowValues(const tx::cards::items::VariantWarehouseValues& values,
                    unsigned char* record) override;
    void TakeValues(const unsigned char* record,
                    tx::cards::items::VariantWarehouseValues& values) override;
};
