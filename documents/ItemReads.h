// How document code reads items and their supplier links by code.
#pragma once

#include <string_view>

class CArticle;
class CArtFourn;

namespace tx::documents {

// Positions `items` on the item `code`; false when there is none.
bool LireArticle(CArticle& items, std::string_view code);
// Positions `links` on the link of `item` with `supplier`; false when there is none.
bool LireArticleFournisseur(CArtFourn& links, std::string_view item, std::string_view supplier);

} // namespace tx::documents
