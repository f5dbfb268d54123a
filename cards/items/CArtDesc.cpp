/*
 * Loads and saves the item's description through the descriptions table, under the page's kind and
 * the item's code.
 */
#include "cards/items/CArtDesc.h"

#include "tables/items/CDescArt.h"

namespace tx::cards::items {

Chaine CArtDesc::ReadText(std::string_view code) {
    CDescArt descriptions;
    // A negative result means no description, shown as empty text.
    return descriptions.GetEqualDesc(kKind, code) < 0 ? Chaine() : BlobText(descriptions);
}

void CArtDesc::WriteText(std::string_view code, const Chaine& rtf, bool empty) {
    CDescArt descriptions;
    descriptions.InitBuffer();
    SetBlobText(descriptions, rtf);
    descriptions.SaveDesc(kKind, code, empty);
}

} // namespace tx::cards::items
