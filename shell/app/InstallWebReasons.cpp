/*
 * Supplies the cards' web pages with a pair of functions that read and write the unavailability
 * texts through the web-shop settings. Both walk the same scenario table, so label i always
 * belongs to entry i, and each call builds its own settings object.
 */
#include "shell/app/InstallWebReasons.h"

#include "cards/items/WebReasons.h"
#include "exchange/webshop/OxaParams.h"

namespace tx::shell {

namespace {

// The causes 1 to 3, in the order of the pages' texts.
constexpr COxaParams::StockScenario kWebReasonScenarios[] = {
    COxaParams::OutOfStock, COxaParams::SupplierAvailable, COxaParams::Discontinued};

} // namespace

void InstallWebReasonStore() {
    using tx::cards::items::WebReasonLabels;
    tx::cards::items::SetWebReasonStore(
        {[] {
             const COxaParams settings;
             WebReasonLabels labels;
             // The bound is the label array's size, so that array must not outgrow the three-entry
             // scenario table.
             for (size_t i = 0; i < labels.size(); ++i)
                 labels[i] = settings.GetLabel(kWebReasonScenarios[i]);
             return labels;
         },
         [](const WebReasonLabels& labels) {
             COxaParams settings;
             for (size_t i = 0; i < labels.size(); ++i)
                 settings.SetLabel(kWebReasonScenarios[i], labels[i]);
             // One save after the loop covers all the labels.
             settings.Save();
         }});
}

} // namespace tx::shell
