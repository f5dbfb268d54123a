// The preparation of an inventory: the warehouse's open inventory is continued, or a new
// inventory document is made and recorded on the warehouses; then one line per item of the
// selection and warehouse, with the item's theoretical stock and unit value and, on request,
// a count equal to that stock. Items another open inventory counts, or whose stock an
// inventory at that date or later already fixed, get no line: they are listed as conflicts.
// Lines are written in batches, a transaction each, so that a stopped run keeps whole lines.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"
#include "stock/prices/PlageCodes.h"
#include "tables/company/PieceKey.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CArticle;
class IProgressDlg;
class TableTransaction;

namespace tx::stock {

struct ChoixInventaire {
    bool tournant = false;
    bool proposeStock = true;
    // Without lines, the document is only made (or kept).
    bool prepareLignes = false;
    bool tousArticles = true;
    PlageCodes articles, familles, fournisseurs, masters, localisations, collections;
    // Empty: every warehouse (a dossier of several warehouses only).
    std::string depot;
    EDate date;
    // The number of a new inventory, and the counter as it was before the wizard.
    sNumeroPiece numero, compteurSauve;
};

// An item that gets no line: the inventory that holds or fixed it, in its warehouse.
struct ConflitInventaire {
    std::string article, reference, depot;
};

class CPreparationInventaire {
public:
    enum class Fin { Terminee, Interrompue, Echouee };

    explicit CPreparationInventaire(const ChoixInventaire& choix);
    ~CPreparationInventaire();

    // The document to add to: the warehouse's open inventory, or a new one; false when the
    // open one is gone or the new one could not be written.
    bool PrepareDocument();
    bool NouveauDocument() const { return m_nouveau; }
    sPieceKey Cle() const;
    // The warehouse the document counts (the open inventory's when it is continued).
    const std::string& Depot() const { return m_choix.depot; }

    // The lines of the items chosen.
    Fin EcritLignes(IProgressDlg* progress);
    int32_t LignesEcrites() const { return m_lignesEcrites; }
    const std::vector<ConflitInventaire>& Conflits() const { return m_conflits; }

    // A new document goes with its lines and the counter comes back; the item and warehouse
    // records written stay.
    void Annule();

private:
    bool CreePieceInventaire();
    void RestaureCompteur();
    // 0 done, 1 the item is blocked by a later inventory, 2 a line could not be written.
    int AjouteArticle(CArticle& articles);
    bool ArticleChoisi(CArticle& articles) const;
    // The item's line for `depot`; false when the line could not be written.
    bool EcritLigne(CArticle& articles, const std::string& depot);
    // What keeps the item out of `depot`, added to the conflicts: 0 nothing, 1 a validated
    // inventory at the date or later, 2 an open inventory, or (rotating) a complete one in
    // preparation at the date or later. A rotating inventory records the item as counted in
    // it: 3 when that record could not be written.
    int Conflit(const std::string& article, const std::string& depot);
    void LitLignesExistantes();
    std::string CleLigne(const std::string& article, const std::string& depot) const;
    sNumeroPiece NumeroDocument() const;
    void PositionneDepart(CArticle& articles) const;
    bool ClotLot();

    ChoixInventaire m_choix;
    CPiece m_piece;
    bool m_nouveau = false;
    bool m_plusieursDepots = false;
    bool m_avecSommeil = false, m_avecNonFacturables = false;
    std::map<std::string, sNumeroPiece> m_clesInventaires;
    std::vector<ConflitInventaire> m_conflits;
    std::set<std::string> m_existantes;
    int32_t m_numLigne = 0;
    int32_t m_lignesEcrites = 0;
    int32_t m_lignesLot = 0;
    std::unique_ptr<TableTransaction> m_lot;
};

// "prefix number" (no space without prefix), as the item inventory records show it.
std::string ReferenceInventaire(const char prefixe[4], int32_t numero);

} // namespace tx::stock
