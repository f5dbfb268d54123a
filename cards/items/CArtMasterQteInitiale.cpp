/*
 * Edits the variants' initial stock, either as a single quantity or per warehouse with a date.
 * ShowValues puts the held values into a row's item record for the grid, and TakeValues carries
 * them back, so the two must use the same fields.
 */
#include "cards/items/CArtMasterQteInitiale.h"

#include "cards/items/CArtMasterView.h"
#include "cards/items/VariantWarehouseValues.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"

using tx::rec::Article;

namespace {

// The column sets: the quantity alone, or per warehouse with the day it enters.
enum : int { kQuantitySet, kWarehouseSet };

} // namespace

CArtMasterQteInitiale::CArtMasterQteInitiale(CArtMasterView& card)
    : ArtMasterWarehousePage(card, kTemplate, 2) {
    DeclareColumn(kInitialQuantity, kQuantitySet);
    DeclareColumn(kInitialQuantity, kWarehouseSet);
    // The item's date field carries the day in the grid's rows.
    DeclareColumn(kInitialDate, kWarehouseSet, tx::core::ResourceText(tx::res::ids::kDateInitiale));
}

BOOL CArtMasterQteInitiale::OnInitDialog() {
    ArtMasterWarehousePage::OnInitDialog();
    // The set can be selected only once the base class has set up the page.
    SelectColumnSet(PerWarehouse() ? kWarehouseSet : kQuantitySet);
    return TRUE;
}

// Only the quantity is checked: 0 is accepted, while -1 shows a warning and is refused.
bool CArtMasterQteInitiale::IsValueAccepted(uint32_t column, const unsigned char* row) {
    if (column != kInitialQuantity ||
        Article(const_cast<unsigned char*>(row)).QteStockInitial() >= 0)
        return true;
    TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kQuantiteInitialePositive),
                   kTaskOk, nullptr, TaskIcon::Warning, 0);
    return false;
}

void CArtMasterQteInitiale::ShowValues(const tx::cards::items::VariantWarehouseValues& values,
                                       unsigned char* record) {
    Article item(record);
    item.SetQteStockInitial(values.quantity);
    // The creation date field is borrowed to carry the entry day; TakeValues reads it back from
    // there.
    item.SetDateCreation(values.date);
}

void CArtMasterQteInitiale::TakeValues(const unsigned char* record,
                                       tx::cards::items::VariantWarehouseValues& values) {
    const Article item(const_cast<unsigned char*>(record));
    values.quantity = item.QteStockInitial();
    values.date = item.DateCreation();
}
