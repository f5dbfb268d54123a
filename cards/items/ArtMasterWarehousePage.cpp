/*
 * Directs a grid page's reads and writes either to the variants' items or to the values of one
 * warehouse. m_entry holds the selected place in ListeDepots, and ValuesOf combines it with a
 * variant's index to find the values in the card's store. VariantRecord and StoreVariant both go
 * through ValuesOf, so what is typed returns to the warehouse it was shown for.
 */
#include "cards/items/ArtMasterWarehousePage.h"

#include "cards/items/CArtMasterView.h"
#include "cards/items/ItemFields.h"
#include "cards/items/VariantWarehouseValues.h"
#include "tables/base/AppTables.h"
#include "windows/InPlaceControl.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(ArtMasterWarehousePage, CArtMasterGestionGrille)
ON_NOTIFY(TCN_SELCHANGE, ArtMasterWarehousePage::kWarehouseTabs, OnWarehouseTabChanged)
END_MESSAGE_MAP()

ArtMasterWarehousePage::ArtMasterWarehousePage(CArtMasterView& card, UINT templateId,
                                               int columnSets)
    : CArtMasterGestionGrille(card, templateId, columnSets) {}

bool ArtMasterWarehousePage::PerWarehouse() {
    return AppTables::Get().PlusieursDepots();
}

BOOL ArtMasterWarehousePage::OnInitDialog() {
    CArtMasterGestionGrille::OnInitDialog();
    // The tab control is created even with one warehouse and then hidden.
    tx::windows::CreateInPlaceOf(m_tabs, *this, kWarehouseTabs);
    const auto& warehouses = AppTables::Get().ListeDepots;
    if (PerWarehouse()) {
        // Entry 0 of the list gets no tab, so tab 0 is entry 1, tab 1 is entry 2, and so on; the
        // code is shown when an entry has no label.
        for (size_t i = 1; i < warehouses.size(); ++i)
            m_tabs.InsertItem(int(i - 1), warehouses[i].libelle.IsEmpty()
                                              ? warehouses[i].code.c_str()
                                              : warehouses[i].libelle.c_str());
        m_tabs.SetCurSel(0);
    }
    m_tabs.ShowWindow(PerWarehouse() ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void ArtMasterWarehousePage::SelectWarehouse(int entry) {
    const int last = int(AppTables::Get().ListeDepots.size()) - 1;
    // With four entries in the list, asking for 9 gives 3, shown as tab 2. The inner max keeps the
    // upper bound at 1 or more, as clamp needs bounds in order even when the list is empty.
    m_entry = std::clamp(entry, 1, std::max(last, 1));
    if (m_tabs.GetSafeHwnd())
        m_tabs.SetCurSel(m_entry - 1);
    if (IsWindow())
        RebuildGrid();
}

void ArtMasterWarehousePage::OnWarehouseTabChanged(NMHDR*, LRESULT* result) {
    SelectWarehouse(m_tabs.GetCurSel() + 1);
    *result = 0;
}

// The result is a reference into the card's store, so changes made by TakeValues stay there. An
// entry beyond the list gives an empty warehouse code instead of reading past its end.
tx::cards::items::VariantWarehouseValues& ArtMasterWarehousePage::ValuesOf(size_t index) {
    const GammeCombinations::Codes& codes = m_card.Tree().GetCombinations()->CodesAt(index);
    const auto& warehouses = AppTables::Get().ListeDepots;
    const Chaine warehouse =
        size_t(m_entry) < warehouses.size() ? warehouses[size_t(m_entry)].code : Chaine();
    // A new master's variants have no stored settings yet.
    const Chaine code = m_card.IsNewMaster() ? Chaine() : m_card.VariantCode(codes);
    return m_card.WarehouseValues().At(codes, code, warehouse,
                                       tx::cards::items::InitialQuantityDate());
}

std::vector<unsigned char> ArtMasterWarehousePage::VariantRecord(size_t index) {
    // The base record is a copy, so laying the warehouse's values over it changes what the grid
    // shows and not the item.
    std::vector<unsigned char> record = CArtMasterGestionGrille::VariantRecord(index);
    if (PerWarehouse())
        ShowValues(ValuesOf(index), record.data());
    return record;
}

void ArtMasterWarehousePage::StoreVariant(size_t index, const std::vector<unsigned char>& record) {
    if (!PerWarehouse()) {
        CArtMasterGestionGrille::StoreVariant(index, record);
        return;
    }
    // The base class is not called here, which keeps one warehouse's values out of the variant's
    // item.
    TakeValues(record.data(), ValuesOf(index));
}
