// The stock posting of document lines on the item side: one set of cursors (items,
// item-warehouse pairs, item statistics, document lines) that a walk over a document reuses
// for every line. Posting a line adds its quantity and cost value to the item's counters and
// to its monthly statistics (both warehouses of a transfer); the same call with the add flag
// clear takes off exactly what was added, using the unit cost the line kept when it was posted.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/EcrituresDifferees.h"

#include <map>
#include <set>
#include <string>

namespace tx::stats {

// Item-warehouse pairs: a posting makes sure the pair exists.
class CArtDepot : public GDataTable {
public:
    CArtDepot();
    bool GetOrCreate(std::string_view article, std::string_view depot);
    // While on, a pair found or made is not looked up again (an operation posting many lines
    // of the same items); off forgets them.
    void Retient(bool on);

private:
    bool m_retient = false;
    std::set<std::string, std::less<>> m_connues;
};

struct SArticleStock {
    SArticleStock();

    // Reads the line's item by code; false when it does not exist.
    bool LitArticle(std::string_view code);
    // From here on, the item records and statistics records posted are kept in memory through
    // the lines of the operation (the reads here see them) and written once each by
    // EcritDifferees: a document of many lines on the same items rewrites each record once,
    // reads it from the store once and looks its item-warehouse pairs up once.
    void DiffereEcritures();
    // Writes the records kept since DiffereEcritures; false when a write failed.
    bool EcritDifferees();
    // For a pass that posts many documents and reads the item and statistics records only
    // through these cursors (the data recalculation): the records are kept through all its
    // documents, each document's EcritDifferees writing nothing while fewer than `plafond`
    // item and statistics records are kept (0: each document writes its own, as without the
    // pass). FinPasse writes what is left.
    void DebutPasse(size_t plafond);
    bool FinPasse();
    // During such a pass, keeps `record` (the buffer of another cursor over the items) as the
    // item at `pos` as stored, to be read by the postings and written once with what they add:
    // false (nothing kept, the caller writes it) outside a pass or once the pass keeps half as
    // many records as it may, room left for the records the documents post into.
    bool GardeArticle(int32_t pos, const unsigned char* record);
    // From here on, lines move only the stock: entries, exits and counts in the statistics and
    // the counters, none of their orders, purchases, sales or till sales (CStatMouvements).
    void StockSeul();
    // From here on, only the items of `codes` move (none when null: every item does); the
    // lines and components of the others post nothing. `codes` outlives the postings.
    void Seulement(const std::set<std::string>* codes) { m_seulement = codes; }
    // Whether the postings may move the item read last (the current record of `articles`).
    bool Bouge() const;
    // Posts one line as a document of kinds 9 to 27 does when it is saved or removed: reads
    // the item, and unless it is not stock-managed, writes the unit cost used into the line
    // (posting; removal keeps the cost written then), values the line and posts it.
    bool MajStatsLigne(tx::rec::Ligne ligne, bool add);
    // Posts quantity and value into the statistics (with the line's amounts and margin when
    // `avecMontants`) and into the item's counters, for both sides of a transfer. The item is
    // the current record of Articles(). False when the item-warehouse pair or the statistics
    // record cannot be had (nothing of that side is posted).
    bool PosteLigne(const tx::rec::Ligne& ligne, double quantite, double valeur, double marge,
                    bool add, bool avecMontants);
    // The item's counters for one line (the receiving side of a transfer with `destination`),
    // written under the item's record lock.
    bool MajStockLigne(const tx::rec::Ligne& ligne, double quantite, double valeur, bool add,
                       bool destination);

    // Posts one component line of a kit line whose item type is `typeKit`, `quantite` of it:
    // reads its item (the item-warehouse pair is created when missing), writes the item's unit
    // cost into the component when posting (the removal keeps it) and values the component's
    // quantity at it. False when the item or the pair cannot be had (nothing posted).
    bool MajStatsLigneComp(tx::rec::LigneComp comp, double quantite, int typeKit, bool add);
    // Posts a valued component into the statistics and the item's counters; the item is the
    // current record of `articles`. False when the pair or the statistics record cannot be had.
    bool PosteLigneComp(const tx::rec::LigneComp& comp, double quantite, double valeur, int typeKit,
                        bool add);
    // The item's counters for one component, written under the item's record lock.
    bool MajStockLigneComp(const tx::rec::LigneComp& comp, double quantite, double valeur,
                           int typeKit, bool add);
    // The unit cost a purchase line brings in (price decimals): its unit cost price as it
    // stands when it carries its own approach costs or purchase documents are priced at cost,
    // else the cost the cost operations of the item (the current record of `articles`) give
    // that price.
    double CoutAchat(const tx::rec::Ligne& ligne);
    // Gives the item (the current record of `articles`) a fresh cost from the purchase price
    // `prix`: its cost operands neutral, `prix` as pending purchase price, the pending cost and
    // fourth selling price computed from it; the item is rewritten.
    bool RecalculeCout(double prix);
    // Loads into the current item record (in memory, nothing written) its stock counters in
    // one warehouse at the end of `date`, from the statistics, then applies a movement not yet
    // posted: a count (kind 9) sets the inventory quantity, a stock entry (13) adds to the
    // stock and the entries, a stock exit (25) takes off the stock and adds to the exits.
    // Nothing is loaded when no warehouse is given.
    void ChargeStockDepot(int kind, double quantite, std::string_view depot, const EDate& date);
    // True when the component's dates fall on or after the last inventory of its item (the
    // current record of `articles`) in its warehouse.
    bool ApresInventaire(const tx::rec::LigneComp& comp);

    CArticle articles;
    CArtDepot artDepots;
    CStatArt stats;

private:
    bool PosteCote(const tx::rec::Ligne& ligne, double quantite, double valeur, double marge,
                   bool add, bool avecMontants, bool reception);
    void MajDernierAchat(const tx::rec::Ligne& ligne, double quantite, bool add);
    void MajDerniereVente(const tx::rec::Ligne& ligne, bool add);
    void MajDernierInventaire(const tx::rec::Ligne& ligne);
    // Positions the lines on the latest line of the item of that kind that does not belong to
    // the document of `retiree`; false when there is none.
    bool DerniereAutreLigne(int kind, const tx::rec::Ligne& retiree);
    void PosteMaster(const tx::rec::Ligne& ligne, int kind, double q, double v, bool add);
    bool ApresInventaire(const tx::rec::Ligne& ligne, std::string_view depot);
    bool EcritArticle(int32_t pos);
    // Reads the item at `pos` again under its lock, with what this operation left in it.
    bool RelitArticle(int32_t pos);

    CArtInventaire m_inventaires;
    GDataTable m_lignes;
    CArtMaster m_masters;
    EcrituresDifferees m_articlesDifferes{articles};
    // Where each item read here stands, so that reading it again is a read by position.
    std::map<std::string, int32_t, std::less<>> m_positions;
    bool m_stockSeul = false;
    bool m_passe = false;
    size_t m_plafondPasse = 0;
    const std::set<std::string>* m_seulement = nullptr;
};

} // namespace tx::stats
