// The complements page of the master-item card ("Complément"): the variant items' fields that
// are neither prices nor web fields (purchase VAT code, minimum and alert stocks with a single
// warehouse, the choice of the warehouse's reorder multiple with several, the main supplier
// with the link's purchase price, reorder multiple, delivery delay and the variant's reference
// at the supplier, barcode, nomenclature code, then reorder multiple, packing, default
// quantity, weights, volume and sale unit), typed for one variant at a final item or for a
// group of variants above it. The supplier and the nomenclature code are picked in their lists;
// a supplier given to a variant brings the variant's purchase price and reorder multiple into
// its link, and the supplier's delivery delay.
#pragma once

#include "cards/items/ArtMasterGridPage.h"
#include "cards/parties/GridCodeLookup.h"
#include "windows/bound/EControl.h"

#include <map>
#include <memory>

class CArtMasterComplements : public CArtMasterGestionGrille {
public:
    enum : UINT { kTemplate = 4624 };
    enum : uint32_t {
        kPurchaseVat = 31418,
        kMinimumStock = 1136,
        kAlertStock = 31412,
        kWarehouseMultiple = 26726,
        kBarcode = 13846,
        kNomenclature = 33901,
    };
    // The main supplier link's columns (dictionary variables of the supplier links).
    enum : uint32_t {
        kSupplier = 1103,
        kLinkPrice = 31833,
        kLinkMultiple = 33940,
        kLinkDelay = 33941,
        kLinkReference = 31832,
    };

    explicit CArtMasterComplements(CArtMasterView& card);
    ~CArtMasterComplements() override;

    BOOL OnInitDialog() override;
    bool IsSideColumn(uint32_t column, Chaine& title) override;
    bool HasCellLookup(uint32_t column) override;
    void OpenCellList(uint32_t column, const Chaine& text) override;

protected:
    bool IsColumnEditable(uint32_t column) override;
    // The purchase VAT code is picked from the company's.
    bool GetColumnChoices(uint32_t column, ChoiceList& choices) override;
    Chaine SideText(uint32_t column, const std::vector<size_t>& variants) override;
    bool GiveSideText(uint32_t column, const std::vector<size_t>& variants,
                      const Chaine& text) override;

private:
    // The main supplier link held for variant `index` of the tree's combinations.
    unsigned char* Link(size_t index);
    // The value of `column` in a link record, bound on demand.
    EControl& LinkValue(uint32_t column, unsigned char* link);
    // The link of variant `index` takes its purchase price and reorder multiple, and the
    // delivery delay of its supplier when the supplier exists.
    void RefreshSupplier(size_t index);

    std::map<uint32_t, std::unique_ptr<EControl>> m_linkValues;
    tx::parties::GridCodeLookup m_suppliers, m_nomenclatures;
};
