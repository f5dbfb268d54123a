// The outstanding quantities of open orders for replenishment runs over many items: the
// documents of a kind are read once per kind group (customer orders, the others) and every
// item's sum is answered from memory until the owner asks for a rebuild.
#pragma once

#include "documents/CPiece.h"
#include "tables/stats/Reappro.h"

#include <map>
#include <string>

namespace tx::documents {

class CArticleQteReappro : public tx::stats::QteEnCours {
public:
    // The sum, for the item, of the quantities still outstanding on the lines of the documents
    // of that kind (in one warehouse when given). The cache is built with the warehouse of the
    // call that builds it.
    double CalcQteEnCours(std::string_view article, int kind, const char* depot) override;
    void Reconstruire() { m_caches[0].valide = m_caches[1].valide = false; }

private:
    struct Cache {
        bool valide = false;
        std::map<std::string, double> quantites;
    };
    void Construit(Cache& cache, int kind, const char* depot);

    Cache m_caches[2];
    CPiece m_pieces;
};

} // namespace tx::documents
