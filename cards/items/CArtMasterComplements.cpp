#include "cards/items/CArtMasterComplements.h"

#include "cards/items/CArtMasterView.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/AppTables.h"
#include "tables/company/CSociete.h"

namespace {

// Supplier code, reorder multiple, barcode, packing, unit weight, unit volume, second
// reference.
constexpr uint32_t kComplementColumns[] = {
    1138, 1137, CArtMasterComplements::kBarcode, 31409, 31410, 71901, 71902};

} // namespace

CArtMasterComplements::CArtMasterComplements(CArtMasterView& card)
    : CArtMasterGestionGrille(card, kTemplate, 1) {
    DeclareColumn(kPurchaseVat, 0);
    // With several warehouses the minimum and alert stocks are kept per warehouse, and each
    // variant says whether the warehouse's reorder multiple is used instead of the supplier's.
    if (AppTables::Get().PlusieursDepots()) {
        DeclareColumn(kWarehouseMultiple, 0);
    } else {
        DeclareColumn(kMinimumStock, 0);
        DeclareColumn(kAlertStock, 0);
    }
    for (uint32_t column : kComplementColumns)
        DeclareColumn(column, 0);
}

bool CArtMasterComplements::IsColumnEditable(uint32_t column) {
    if (column != kBarcode || IsFinalItem())
        return true;
    // A barcode names one item: above a final item it is typed only in the tree's fill mode 2,
    // and there not for the whole of a three-level tree.
    const GGammeDataTreeCtrl& tree = m_card.Tree();
    return tree.GetFillMode() == 2 &&
           !(tree.GetSelectedDepth() == 0 && tree.ShownRanges().size() == 3);
}

bool CArtMasterComplements::GetColumnChoices(uint32_t column, ChoiceList& choices) {
    CSociete* company = AppTables::Get().societe;
    if (column != kPurchaseVat || company == nullptr)
        return false;
    company->FillComboTVA(choices);
    return true;
}
