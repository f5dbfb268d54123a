/*
 * Looks up items and their supplier links through key 0, with codes brought to the key's fixed
 * widths.
 */
#include "documents/ItemReads.h"

#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"

#include <string>

namespace tx::documents {

namespace {
constexpr int kItemCodeLength = 17, kTiersLength = 11;
}

bool LireArticle(CArticle& items, std::string_view code) {
    const std::string key = KeyText(code, kItemCodeLength);
    return items.GetEqual(0, key.data(), kItemCodeLength) >= 0;
}

bool LireArticleFournisseur(CArtFourn& links, std::string_view item, std::string_view supplier) {
    // Item code first, then supplier code: 17 + 11 characters, so the key is 28 bytes long.
    const std::string key = KeyText(item, kItemCodeLength) + KeyText(supplier, kTiersLength);
    return links.GetEqual(0, key.data(), int(key.size())) >= 0;
}

} // namespace tx::documents
