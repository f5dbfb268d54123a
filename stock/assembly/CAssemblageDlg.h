// The assembly of composed items: one line of a manufacturing order per composed item, the item
// entering the warehouse (assembly) or leaving it (disassembly), with one component line per
// component moving the other way, each posted into its item's stock and statistics; and the
// check that the stock allows the movement before anything is written.
#pragma once

#include "platform/engine/EDate.h"
#include "stock/assembly/PrintComposants.h"
#include "stock/prices/PlageCodes.h"
#include "tables/items/CArticle.h"

#include <cstdint>
#include <string>
#include <vector>

class CPiece;
class IProgressDlg;

// An item whose stock in the warehouse does not cover what the operation takes of it.
struct ManqueAssemblage {
    std::string article, designation;
    double stock = 0, besoin = 0;
};

// What the program offers beyond the print for the items an assembly lacks.
class SuiteManques {
public:
    virtual ~SuiteManques() = default;
    virtual void Reappro(const std::vector<tx::stock::ComposantIndisponible>& manques) = 0;
    virtual void BonEntree(const std::vector<tx::stock::ComposantIndisponible>& manques) = 0;
};

class CAssemblageDlg {
public:
    CAssemblageDlg();
    // Installed by the program at start-up.
    static void SetSuiteManques(SuiteManques* suite);

    // Writes into the manufacturing order whose header `ordre` holds (key, date, currency) the
    // line of the current item of m_articles numbered `numLigne`, then its component lines, all
    // posted; `numLigne` advances once the item's line is written. False when a write failed.
    bool AssembleArticle(bool assemblage, CPiece& ordre, int32_t& numLigne,
                         const std::string& depot);

    // What the operation lacks over the items of `articles` within its range: for an assembly
    // the components short of quantity x their quantity per unit (rounded to the quantity
    // decimals), for a disassembly the composed items short of the quantity.
    std::vector<ManqueAssemblage> Manques(bool assemblage, double quantite, CArticle& articles,
                                          const std::string& depot, IProgressDlg* progress);
    // Manques; true when nothing is missing. Otherwise the user chooses what to do with them
    // (an assembly: print their list, replenish or enter them into stock; a disassembly: print
    // the list or not) and nothing is to be done now.
    bool CheckDisponibilite(bool assemblage, double quantite, CArticle& articles,
                            const std::string& depot, IProgressDlg* progress);

    // A composed item whose supplier code lies in m_fournisseurs.
    bool Retenu(const tx::rec::Article& article) const;

    // The selection by supplier; every supplier when not active.
    tx::stock::PlageCodes m_fournisseurs;
    // The request of the current composed item.
    float m_quantite = 0;
    std::string m_commentaire;
    EDate m_date;
    CArticle m_articles;

private:
    // The stock of `article` in `depot` (the item's own stock in a single warehouse).
    double Stock(CArticle& article, const std::string& depot);
    bool EcritComposants(bool assemblage, CPiece& ordre, int32_t numLigne,
                         const std::string& depot);
};
