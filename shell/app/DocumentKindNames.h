// The names of the document kinds, read once at start from the string table: the plural list
// titles of kinds 9 to 13 and 19 to 27, and the singular titles of sales, purchase and stock
// documents. The document tables and lists take a title by its position.
#pragma once

#include "core/Chaine.h"

#include <vector>

namespace tx::shell {

struct DocumentKindNames {
    std::vector<Chaine> purchasePlurals; // kinds 9 to 13
    std::vector<Chaine> salesPlurals;    // kinds 19 to 27
    std::vector<Chaine> salesTitles;
    std::vector<Chaine> purchaseTitles;
    std::vector<Chaine> stockTitles;

    // Appends the names of the string table to each list.
    void Declare();
};

} // namespace tx::shell
