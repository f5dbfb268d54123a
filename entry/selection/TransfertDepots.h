// The transfer document that brings to a billed warehouse the stock taken from the others:
// the quantities entered for each item are kept as prepared lines (one per warehouse row,
// in row order, empty ones included) until the document is written, numbered, with its lines
// posted to the item statistics.
#pragma once

#include "core/Chaine.h"
#include "entry/selection/StockDispoGrille.h"

#include <map>
#include <string>
#include <vector>

class CArticle;

namespace tx::entry {

class TransfertDepots {
public:
    TransfertDepots();

    // Whether the header was prepared (a quantity was validated).
    bool Prepare() const { return m_prepare; }
    // Kind 27 into `depotFacture`, dated as the caller's document (`piece`, may be null) or
    // today.
    void InitEntete(const unsigned char* piece, const Chaine& depotFacture);
    // The rows of `article` become its prepared lines, replacing those it had.
    void Memorise(CArticle& article, const std::vector<LigneStockDepot>& rows,
                  const Chaine& depotFacture);
    // The quantities recorded for an item, in row order; empty when none were.
    std::vector<double> Quantites(const std::string& article) const;
    // Numbers and writes the document with its lines; the header's position, or -1 when it
    // could not be written (nothing of it is then left in the dossier).
    int32_t Cree();

    const std::vector<unsigned char>& Entete() const { return m_entete; }

private:
    std::vector<unsigned char> m_entete;
    bool m_prepare = false;
    std::map<std::string, std::vector<std::vector<unsigned char>>> m_lignes;
    // Items in the order they were first recorded: lines are numbered in that order.
    std::vector<std::string> m_ordre;
};

} // namespace tx::entry
