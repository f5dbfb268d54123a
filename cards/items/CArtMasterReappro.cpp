/*
 * Copies a warehouse's three replenishment settings between the variant values and the item record
 * behind a grid row, in both directions.
 */
#include "cards/items/CArtMasterReappro.h"

#include "cards/items/VariantWarehouseValues.h"
#include "dictionary/rec/Article.h"

using tx::rec::Article;

CArtMasterReappro::CArtMasterReappro(CArtMasterView& card)
    : ArtMasterWarehousePage(card, kTemplate, 1) {
    for (uint32_t column : {kMinimum, kAlert, kMultiple})
        DeclareColumn(column, 0);
}

void CArtMasterReappro::ShowValues(const tx::cards::items::VariantWarehouseValues& values,
                                   unsigned char* record) {
    // Article works directly on the record's bytes, so these setters fill the caller's buffer.
    Article item(record);
    item.SetStockMini(values.minimum);
    item.SetStockMaxi(values.alert);
    item.SetMultipleReappro(values.multiple);
}

void CArtMasterReappro::TakeValues(const unsigned char* record,
                                   tx::cards::items::VariantWarehouseValues& values) {
    // The cast only satisfies Article's constructor; the record is read, not written.
    const Article item(const_cast<unsigned char*>(record));
    values.minimum = item.StockMini();
    values.alert = item.StockMaxi();
    values.multiple = item.MultipleReappro();
    values.settingsModified = true;
}
