// The items waiting for a stock entry.
#include "entry/stock/ArticlesEnAttente.h"

#include <utility>

namespace tx::entry {

namespace {
std::vector<ArticleEnAttente>& EnAttente() {
    static std::vector<ArticleEnAttente> articles;
    return articles;
}
} // namespace

void ConfieArticlesEnAttente(std::vector<ArticleEnAttente> articles) {
    EnAttente() = std::move(articles);
}

std::vector<ArticleEnAttente> PrendArticlesEnAttente() {
    return std::exchange(EnAttente(), {});
}

} // namespace tx::entry
