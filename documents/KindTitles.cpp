#include "documents/KindTitles.h"

#include "core/ResourceText.h"

#include <iterator>

namespace tx::documents {

Chaine KindTitle(int kind) {
    const auto title = [](const auto& titles, int index) {
        return index >= 0 && index < int(std::size(titles)) ? tx::core::ResourceText(titles[index])
                                                            : Chaine();
    };
    return kind >= 19 ? title(kSalesKindTitles, kind - 19) : title(kPurchaseKindTitles, kind - 9);
}

} // namespace tx::documents
