/*
 * Looks up an eco-tax scale by its code in a table allocated for the call, and turns one of its
 * fields into display text. Both functions go through Scale and give an empty text when it returns
 * null.
 */
#include "cards/items/EcoTaxText.h"

#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDataTable.h"

#include <memory>
#include <string>

namespace tx::cards::items {

namespace {

// The record of scale `code` in `table` (both scales are keyed by their 2-byte code); null
// when there is none.
std::unique_ptr<EDataTable> Scale(uint32_t table, int16_t code) {
    if (code == 0)
        return nullptr;
    std::unique_ptr<EDataTable> records = DossierApp::AllocTable(table);
    // The key is the code's own two bytes, on index 0; a negative result counts as no scale.
    if (!records || records->GetEqual(0, &code, 2) < 0)
        return nullptr;
    return records;
}

} // namespace

Chaine DeeeAmountText(int16_t code) {
    const std::unique_ptr<EDataTable> scale = Scale(tx::rec::DEEE::kTable, code);
    if (!scale)
        return Chaine();
    // With an amount precision of 2, 1.5 gives "1.50".
    return Chaine().Format("%.*f", AppContext::Get().precisions.montant,
                           tx::rec::DEEE(scale->GetBuffer()).MontantTTC());
}

Chaine FurnitureLevyLabel(int16_t code) {
    const std::unique_ptr<EDataTable> scale = Scale(tx::rec::EcoMobilier::kTable, code);
    if (!scale)
        return Chaine();
    return Chaine(std::string(tx::rec::EcoMobilier(scale->GetBuffer()).LibelleEco()).c_str());
}

} // namespace tx::cards::items
