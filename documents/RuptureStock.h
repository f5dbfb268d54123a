// The stock shortage check before sales documents are copied, transferred or grouped: the
// quantities that the documents will take out are added up per item and warehouse, in
// document order, and compared with the stock; the items short of stock are listed by
// document. The stock of a pair is computed once per check (in multi-warehouse mode from ten
// years of statistics it is the costly part).
#pragma once

#include "core/Chaine.h"
#include "tables/CArticle.h"
#include "tables/stats/CStatArt.h"

#include <map>
#include <string>
#include <vector>

class CPiece;

namespace tx::documents {

struct RuptureDocument {
    std::string titre;
    std::string texte;  // the document's text shown after its title
    std::vector<std::pair<std::string, std::string>> articles;  // (item, warehouse), in order
};

class CRuptureStock {
public:
    // `avecCache` false recomputes the stock of a pair at each line (measurements only).
    explicit CRuptureStock(bool avecCache = true);

    // Adds the item lines of the current document of `pieces` (sales documents only);
    // quantities are negated with `negation`.
    void AjoutePiece(CPiece& pieces, bool negation);
    const std::vector<RuptureDocument>& Ruptures() const { return m_ruptures; }
    // The details shown with the question: by document (with headers and indents unless
    // `courante`), each item once per document, with its designation and, in multi-warehouse
    // mode, its warehouse and the warehouse's name.
    Chaine Details(bool courante);
    double Besoin(std::string_view article, std::string_view depot) const;

private:
    double Stock(std::string_view article, std::string_view depot);

    bool m_avecCache;
    bool m_multiDepot;
    std::map<std::string, double> m_besoins;
    std::map<std::string, double> m_stocks;
    std::vector<RuptureDocument> m_ruptures;
    CArticle m_articles;
    tx::stats::CStatArt m_stats{0, false};
};

} // namespace tx::documents
