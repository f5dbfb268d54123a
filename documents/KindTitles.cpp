/*
 * Picks a document kind's title from the sales or purchase list, by its distance from that list's
 * first kind.
 */
#include "documents/KindTitles.h"

#include "core/ResourceText.h"
#include "dossier/PieceKinds.h"

#include <iterator>

namespace tx::documents {

Chaine KindTitle(int kind) {
    const auto title = [](const auto& titles, int index) {
        // A kind before or past its list gives an empty text.
        return index >= 0 && index < int(std::size(titles)) ? tx::core::ResourceText(titles[index])
                                                            : Chaine();
    };
    return IsCoteClient(kind) ? title(kSalesKindTitles, kind - kFactureAcompte)
                              : title(kPurchaseKindTitles, kind - kInventaire);
}

} // namespace tx::documents
