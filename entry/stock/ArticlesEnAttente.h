// The items a kit assembly lacks, handed to the next new stock entry, which starts with one line
// for each of them.
#pragma once

#include <string>
#include <vector>

namespace tx::entry {

struct ArticleEnAttente {
    std::string article;
    // The warehouse the assembly takes the item from; empty when none was named.
    std::string depot;
    // The quantity the assembly needs of the item.
    double quantite = 0;
};

// Replaces the items waiting for an entry.
void ConfieArticlesEnAttente(std::vector<ArticleEnAttente> articles);
// The items waiting, which wait no more.
std::vector<ArticleEnAttente> PrendArticlesEnAttente();

} // namespace tx::entry
