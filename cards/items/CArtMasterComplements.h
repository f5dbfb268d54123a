// The complements page of the master-item card ("Complément"): the variant items' fields that
// are neither prices nor web fields (purchase VAT code, minimum and alert stocks with a single
// warehouse, the choice of the warehouse's reorder multiple with several, main supplier and
// reorder multiple, barcode, packing, weight, volume, second reference), typed for one variant
// at a final item or for a group of variants above it.
#pragma once

#include "cards/items/ArtMasterGridPage.h"

class CArtMasterComplements : public CArtMasterGestionGrille {
public:
    enum : UINT { kTemplate = 4624 };
    enum : uint32_t {
        kPurchaseVat = 31418,
        kMinimumStock = 1136,
        kAlertStock = 31412,
        kWarehouseMultiple = 26726,
        kBarcode = 13846
    };

    explicit CArtMasterComplements(CArtMasterView& card);

protected:
    bool IsColumnEditable(uint32_t column) override;
    // The purchase VAT code is picked from the company's.
    bool GetColumnChoices(uint32_t column, ChoiceList& choices) override;
};
