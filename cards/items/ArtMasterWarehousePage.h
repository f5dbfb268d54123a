// A page of the master-item card whose values are kept per warehouse in a dossier with several:
// one tab per warehouse of the program's list, the grid showing and taking the variants' values
// in the warehouse of the selected tab. Those values live in the card's store of variant values
// per warehouse, not in the variants' items; with one warehouse the page has no tabs and works
// on the variants' items as the other grid pages do.
#pragma once

#include "cards/items/ArtMasterGridPage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TabNotify.h"

namespace tx::cards::items {
struct VariantWarehouseValues;
}

class ArtMasterWarehousePage : public CArtMasterGestionGrille {
public:
    enum : UINT { kWarehouseTabs = 28072 };

    BOOL OnInitDialog() override;
    // The grid shows the values in warehouse entry `entry` (from 1) of the program's list.
    void SelectWarehouse(int entry);
    // Whether the values are kept per warehouse (the dossier has several).
    static bool PerWarehouse();

protected:
    ArtMasterWarehousePage(CArtMasterView& card, UINT templateId, int columnSets);

    // The values of the selected warehouse shown in the variant's `record`, and taken back.
    virtual void ShowValues(const tx::cards::items::VariantWarehouseValues& values,
                            unsigned char* record) = 0;
    virtual void TakeValues(const unsigned char* record,
                            tx::cards::items::VariantWarehouseValues& values) = 0;
    std::vector<unsigned char> VariantRecord(size_t index) override;
    void StoreVariant(size_t index, const std::vector<unsigned char>& record) override;
    void OnWarehouseTabChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    tx::cards::items::VariantWarehouseValues& ValuesOf(size_t index);

    CTabCtrl m_tabs;
    int m_entry = 1;
};
