// The outstanding quantities of open orders that the replenishment proposal projects the stock
// with: read from the documents for each item asked about, or, for replenishment runs over many
// items, read once per kind group (customer orders, the others) and answered from memory until
// the owner asks for a rebuild.
#pragma once

#include "documents/CPiece.h"
#include "tables/stats/Reappro.h"

#include <functional>
#include <map>
#include <string>

namespace tx::documents {

// How a replenishment projects the stock (0 to 6) from the orders it counts (0 customers' and
// suppliers', 1 customers' only, 2 suppliers' only, any other the current stock alone): the
// outstanding kit components of open orders are counted (4 to 6) when the orders of a counted
// kind hold any.
int ModeReappro(int commandes);

// Reads every document of the kind for each item it is asked about.
class QteEnCoursArticle : public tx::stats::QteEnCours {
public:
    // The sum, for the item, of the quantities still outstanding on the lines and component
    // lines of the documents of that kind (in one warehouse when given).
    double CalcQteEnCours(std::string_view article, int kind, const char* depot) override;

protected:
    // Calls `f` with the item code and outstanding quantity of every line, then every
    // component line (only those dated as their document with `composantsDuJour`), of every
    // document of the kind not yet transferred, that has one (in `depot` when given).
    void PourChaqueReste(int kind, const char* depot, bool composantsDuJour,
                         const std::function<void(std::string_view, double)>& f);

    CPiece m_pieces;
};

class CArticleQteReappro : public QteEnCoursArticle {
public:
    // As above; the cache is built with the warehouse of the call that builds it.
    double CalcQteEnCours(std::string_view article, int kind, const char* depot) override;
    void Reconstruire() { m_caches[0].valide = m_caches[1].valide = false; }

private:
    struct Cache {
        bool valide = false;
        std::map<std::string, double> quantites;
    };
    void Construit(Cache& cache, int kind, const char* depot);

    Cache m_caches[2];
};

} // namespace tx::documents
