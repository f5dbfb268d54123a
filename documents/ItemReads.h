// How document code reads items and their supplier links by code, and which cost an item's
// movements take.
#pragma once

#include <string_view>

class CArticle;
class CArtFourn;
namespace tx::rec {
class Article;
}

namespace tx::documents {

// Positions `items` on the item `code`; false when there is none.
bool LireArticle(CArticle& items, std::string_view code);
// Positions `links` on the link of `item` with `supplier`; false when there is none.
bool LireArticleFournisseur(CArtFourn& links, std::string_view item, std::string_view supplier);
// True when the item's family costs its movements at the last purchase price.
bool CoutDernierAchat(const tx::rec::Article& item);

} // namespace tx::documents
